// A picture file read as the desktop's reader reads it, decoded by the browser: run before the
// page's glue (page.js), which reads each picture of the pack with loadPicture.

// The images of an icon file that the desktop's reader can read, in the file's order: its
// directory is read entry by entry, up to the first entry that the file does not hold whole.
// Null for a file that is not an icon file.
function iconImages(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.length < 6 || view.getUint16(0, true) !== 0 || view.getUint16(2, true) !== 1)
        return null;
    const images = [];
    for (let i = 0; i < view.getUint16(4, true); ++i) {
        const entry = 6 + 16 * i;
        if (entry + 16 > bytes.length)
            break;
        const size = view.getUint32(entry + 8, true), offset = view.getUint32(entry + 12, true);
        if (size === 0 || offset + size > bytes.length)
            break;
        images.push({entry, size, offset, width: bytes[entry] || 256, height: bytes[entry + 1] || 256});
    }
    return images;
}

// An image of the pack's own icon files may be a lossless WebP (tools/page_pictures.py), which
// browsers read by itself, not in an icon file: "RIFF", its size, "WEBP".
const isWebp = (bytes, image) => [[0, "RIFF"], [8, "WEBP"]].every(([at, word]) =>
    String.fromCharCode(...bytes.subarray(image.offset + at, image.offset + at + 4)) === word);

// An icon file of one of the images of another; a WebP image, alone.
function iconOf(bytes, image) {
    if (isWebp(bytes, image))
        return bytes.subarray(image.offset, image.offset + image.size);
    const one = new Uint8Array(22 + image.size);
    one.set(bytes.subarray(0, 6));
    one.set(bytes.subarray(image.entry, image.entry + 16), 6);
    new DataView(one.buffer).setUint16(4, 1, true);
    new DataView(one.buffer).setUint32(6 + 12, 22, true);
    one.set(bytes.subarray(image.offset, image.offset + image.size), 22);
    return one;
}

// The kinds of picture file the page reads, by their first bytes. A file of none of them is
// refused as the desktop's reader refuses it; one of them that cannot be decoded, likewise.
const pictureKinds = [[[0, 0, 1, 0], "image/x-icon"], [[0x89, 0x50, 0x4E, 0x47], "image/png"],
                      [[0x47, 0x49, 0x46, 0x38], "image/gif"], [[0x42, 0x4D], "image/bmp"],
                      [[0xFF, 0xD8, 0xFF], "image/jpeg"]];
const unsupportedFormat = "Unsupported image format", unreadableData = "Unable to read image data";

const kindOf = bytes => pictureKinds.find(([signature]) => signature.every((byte, i) => bytes[i] === byte));

function readerProblem(bytes) {
    return {unreadable: kindOf(bytes) ? unreadableData : unsupportedFormat};
}

// A file's bytes as a data address. A picture is shown from one rather than from an object
// URL: making a blob and its URL costs the page a round to the browser's own process, for each
// of some sixty pictures, at every load.
function dataAddress(bytes) {
    let text = "";
    for (let at = 0; at < bytes.length; at += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    const kind = isWebp(bytes, {offset: 0}) ? [null, "image/webp"] : kindOf(bytes);
    return "data:" + (kind ? kind[1] : "application/octet-stream") + ";base64," + btoa(text);
}

// The picture of a file's bytes, as the browser decodes it; null where it cannot.
async function decoded(bytes) {
    const url = dataAddress(bytes);
    const image = new Image();
    image.src = url;
    try {
        await image.decode();
        return {url, width: image.naturalWidth, height: image.naturalHeight};
    } catch (error) {
        return null;
    }
}

// A picture as the desktop reads its file. From an icon file, its 32 x 32 image is shown (or
// its first), cut out of the file alone, which the browser then decodes; a picture drawn
// larger than its own size is drawn from the file's largest image, as the browser draws a
// whole icon file. Images past the first the file does not hold whole are not read.
async function loadPicture(bytes) {
    if (bytes.length === 0)
        return {problem: "the file is empty"};
    const images = iconImages(bytes);
    if (!images)
        return await decoded(bytes) || readerProblem(bytes);
    if (images.length === 0)
        return readerProblem(bytes);
    const main = images.find(image => image.width === 32 && image.height === 32) || images[0];
    // Whole, and each of its images one the browser reads in an icon file.
    const whole = images.length === (bytes[4] | bytes[5] << 8) &&
        !images.some(image => isWebp(bytes, image));
    const picture = await decoded(whole && images.length === 1 ? bytes : iconOf(bytes, main));
    if (!picture)
        return readerProblem(bytes);
    // A sound file the browser reads whole is shown whole, as it came; of any other, its
    // largest image that the browser can decode.
    const largest = images.reduce((a, b) => b.width > a.width ? b : a);
    if (largest.width > picture.width && whole)
        picture.sharpUrl = dataAddress(bytes);
    else if (largest.width > picture.width) {
        const sharp = await decoded(iconOf(bytes, largest));
        if (sharp)
            picture.sharpUrl = sharp.url;
    }
    return picture;
}
