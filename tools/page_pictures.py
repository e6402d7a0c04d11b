#!/usr/bin/python3
"""The page's pictures: the same pixels as the desktop's files, stored compactly.

Usage:
  page_pictures.py icon IN.ico... OUT_FOLDER   each icon file again, its images as PNG
  page_pictures.py png IN OUT.png               a picture file (the banner's GIF) as PNG

An icon file keeps its directory, its sizes and its order: each 32-bit image (the question
pictures' 32, 64 and 128 pixel ones) is stored as PNG, which browsers and Qt read in an icon
file as they read the uncompressed image; any other image is kept as it is. The PNG holds the
image's own colours and alpha, unchanged, as the page's decoder takes them from the file.
"""

import concurrent.futures
import os
import struct
import sys
import zlib


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def filtered(rows, stride, kinds):
    """Each row under the one of these PNG filters that makes it smallest by the usual
    measure."""
    out = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        candidates = []
        for kind in kinds:
            line = bytearray(len(row))
            for i, value in enumerate(row):
                left = row[i - stride] if i >= stride else 0
                up = previous[i]
                corner = previous[i - stride] if i >= stride else 0
                predictor = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
                line[i] = (value - predictor) & 0xFF
            candidates.append((sum(v if v < 128 else 256 - v for v in line), kind, line))
        _, kind, line = min(candidates)
        out.append(kind)
        out += line
        previous = row
    return bytes(out)


def deflated(data, strategy):
    compressor = zlib.compressobj(9, zlib.DEFLATED, 15, 9, strategy)
    return compressor.compress(data) + compressor.flush()


def png(width, height, rows):
    """An 8-bit RGBA PNG of rows, top first, filtered and compressed as it comes out
    smallest."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = min((deflated(filtered(rows, 4, kinds), strategy)
                for kinds in ([0], [1], [2], [3], [4], range(5))
                for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED)), key=len)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def image_as_png(image):
    """A 32-bit image of an icon file as PNG; None for an image of another kind."""
    size, width, height, planes, bits, compression = struct.unpack("<IiiHHI", image[:20])
    if size != 40 or bits != 32 or compression != 0 or height != 2 * width:
        return None
    stride = 4 * width
    pixels = image[size:size + stride * width]
    rows = []
    for y in reversed(range(width)):  # stored bottom-up, as BGRA
        row = bytearray(pixels[y * stride:(y + 1) * stride])
        row[0::4], row[2::4] = row[2::4], row[0::4]
        rows.append(bytes(row))
    return png(width, width, rows)


def compact_icon(data):
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    entries, images = [], []
    for i in range(count):
        entry = list(struct.unpack("<BBBBHHII", data[6 + 16 * i:22 + 16 * i]))
        image = data[entry[7]:entry[7] + entry[6]]
        images.append(image_as_png(image) or image)
        entries.append(entry)
    out_entries, out_images = b"", b""
    offset = 6 + 16 * count
    for entry, image in zip(entries, images):
        entry[6], entry[7] = len(image), offset + len(out_images)
        out_entries += struct.pack("<BBBBHHII", *entry)
        out_images += image
    return data[:6] + out_entries + out_images


def compact_icon_file(file):
    with open(file, "rb") as source:
        return compact_icon(source.read())


def main():
    kind, *paths = sys.argv[1:]
    if kind == "icon":
        *files, folder = paths
        os.makedirs(folder, exist_ok=True)
        with concurrent.futures.ProcessPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
            for file, future in [(file, pool.submit(compact_icon_file, file)) for file in files]:
                with open(os.path.join(folder, os.path.basename(file)), "wb") as out:
                    out.write(future.result())
    elif kind == "png":
        from PIL import Image
        source, out = paths
        with Image.open(source) as picture:
            picture.save(out, format="PNG", optimize=True)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
