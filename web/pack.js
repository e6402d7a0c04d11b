// The pack of the page's pictures (tools/page_pictures.py): a line "mypabu pictures", a line
// "SIZE CRC PATH" for each picture, a line "list CRC" of the lines above it, an empty line,
// then the pictures' bytes in the list's order. The page reads it as it arrives, and the
// offline worker before it keeps a copy: both are built with this one reader.

// CRC-32, as zlib computes it. Not SHA-256: the browser's digests are given to secure pages
// alone, and a school's server is often plain http.
const crcTable = Array.from({length: 256}, (_, byte) => {
    for (let bit = 0; bit < 8; ++bit)
        byte = byte & 1 ? 0xEDB88320 ^ byte >>> 1 : byte >>> 1;
    return byte >>> 0;
});

function crc32(bytes) {
    let crc = 0xFFFFFFFF;
    for (let i = 0; i < bytes.length; ++i)
        crc = crcTable[(crc ^ bytes[i]) & 0xFF] ^ crc >>> 8;
    return (crc ^ 0xFFFFFFFF) >>> 0;
}

const packSignature = new TextEncoder().encode("mypabu pictures\n");

// The pack's list, once its first bytes hold all of it: { places, size }, each place
// { path, start, end, crc } in the file's order, and the whole file's size. Undefined while
// the list has not all arrived; { problem } for a file that is not a pack, or whose list does
// not match its check.
function packList(bytes, complete) {
    if (packSignature.some((byte, i) => i < bytes.length && bytes[i] !== byte))
        return {problem: "it is not a pack of pictures"};
    const end = bytes.findIndex((byte, i) => byte === 10 && bytes[i + 1] === 10);
    if (end < 0)
        return complete ? {problem: "it is not a pack of pictures"} : undefined;
    const lines = new TextDecoder().decode(bytes.subarray(0, end)).split("\n");
    const check = lines.pop(), listed = new TextEncoder().encode(lines.join("\n") + "\n");
    if (check !== "list " + crc32(listed).toString(16).padStart(8, "0"))
        return {problem: "its list of pictures is damaged"};
    const places = [];
    let offset = end + 2;
    for (const line of lines.slice(1)) {
        const [, size, crc, path] = line.match(/^(\d+) ([0-9a-f]{8}) (.*)$/);
        places.push({path, start: offset, end: offset + Number(size), crc: parseInt(crc, 16)});
        offset += Number(size);
    }
    return {places, size: offset};
}

// Whether a picture's bytes in the pack are those its list was made with.
const packedWhole = (bytes, place) =>
    place.end <= bytes.length && crc32(bytes.subarray(place.start, place.end)) === place.crc;
