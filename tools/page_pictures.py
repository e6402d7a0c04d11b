#!/usr/bin/python3
"""The page's pictures, in one file: the same pixels as the desktop's files, stored compactly.

Usage:
  page_pictures.py pack OUT.pack PATH=FILE...   FILE as the page's picture PATH, into one pack

A pack is a line "mypabu pictures", a line "SIZE CRC PATH" for each picture, a line "list CRC"
of the lines above it, an empty line, then the pictures' bytes one after the other in that
order: the page fetches every picture it may show in one request, and checks each picture as
it arrives against its CRC-32 (eight hexadecimal digits), and the list itself, so that bytes
damaged on the way are said rather than drawn. The pictures are stored as the page draws them:
- an icon file keeps its 32 x 32 image and its largest, the two the page draws from, with the
  other entries of its directory left out; each 32-bit image is stored as the smallest of a PNG
  (browsers and Qt read one in an icon file as they read the uncompressed image), the same PNG
  optimised by zopflipng and a lossless WebP (which the page reads by itself), each with its
  own colours and alpha unchanged, as Pillow decodes them;
- a GIF (the banner) becomes the smaller of two PNGs of the same pixels, Pillow's and
  zopflipng's;
- any other file is packed as it is.
zopflipng (Debian's zopfli) and cwebp (webp) are used where they are installed.
"""

import concurrent.futures
import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile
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


def pixels(data):
    """The pixels of a picture file, as Pillow decodes them."""
    from PIL import Image
    with Image.open(io.BytesIO(data)) as picture:
        return picture.size, picture.convert("RGBA").tobytes()


def made_by(command, data, suffix):
    """What a tool makes of a PNG, named IN in its command, as OUT with that suffix; None where
    the tool is not installed."""
    if not shutil.which(command[0]):
        return None
    with tempfile.TemporaryDirectory() as folder:
        source, made = os.path.join(folder, "in.png"), os.path.join(folder, "out" + suffix)
        with open(source, "wb") as file:
            file.write(data)
        subprocess.run([{"IN": source, "OUT": made}.get(word, word) for word in command],
                       check=True, stdout=subprocess.DEVNULL)
        with open(made, "rb") as file:
            return file.read()


def smallest(data, webp):
    """The smallest of a PNG and what zopflipng, and cwebp's lossless WebP where asked, make
    of it: of those whose pixels are the PNG's own."""
    made = [made_by(["zopflipng", "-y", "IN", "OUT"], data, ".png")]
    if webp:
        made.append(made_by(["cwebp", "-quiet", "-lossless", "-exact", "-z", "9",
                             "-metadata", "none", "IN", "-o", "OUT"], data, ".webp"))
    own = pixels(data)
    same = [candidate for candidate in made if candidate and pixels(candidate) == own]
    return min([data, *same], key=len)


def image_stored(image):
    """A 32-bit image of an icon file as the page stores it; None for an image of another
    kind."""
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
    return smallest(png(width, width, rows), webp=True)


def compact_icon(data):
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    entries = [list(struct.unpack("<BBBBHHII", data[6 + 16 * i:22 + 16 * i]))
               for i in range(count)]
    largest = max(entry[0] or 256 for entry in entries)
    entries = [entry for entry in entries if (entry[0] or 256) in (32, largest)]
    images = [data[entry[7]:entry[7] + entry[6]] for entry in entries]
    images = [image_stored(image) or image for image in images]
    out_entries, out_images = b"", b""
    offset = 6 + 16 * len(entries)
    for entry, image in zip(entries, images):
        entry[6], entry[7] = len(image), offset + len(out_images)
        out_entries += struct.pack("<BBBBHHII", *entry)
        out_images += image
    return data[:4] + struct.pack("<H", len(entries)) + out_entries + out_images


def compact(file):
    """A picture file as the page draws it."""
    with open(file, "rb") as source:
        data = source.read()
    if file.endswith(".ico"):
        return compact_icon(data)
    if file.endswith(".gif"):
        from PIL import Image
        out = io.BytesIO()
        with Image.open(io.BytesIO(data)) as picture:
            picture.save(out, format="PNG", optimize=True)
        return smallest(out.getvalue(), webp=False)
    return data


SIGNATURE = b"mypabu pictures\n"


def crc(data):
    return b"%08x" % (zlib.crc32(data) & 0xFFFFFFFF)


def pack(pictures):
    """The pack of (path, bytes) pairs, in their order."""
    listed = SIGNATURE + b"".join(b"%d %s %s\n" % (len(data), crc(data), path.encode())
                                  for path, data in pictures)
    return listed + b"list " + crc(listed) + b"\n\n" + b"".join(data for _, data in pictures)


def unpack(data):
    """The (path, bytes) pairs of a pack; ValueError for a file that is not one whole."""
    if not data.startswith(SIGNATURE):
        raise ValueError("not a pack of pictures")
    end = data.find(b"\n\n")
    listed, _, check = data[:end + 1].rpartition(b"\nlist ")
    listed += b"\n"
    if end < 0 or check != crc(listed) + b"\n":
        raise ValueError("the pack's list is damaged")
    pictures, offset = [], end + 2
    for line in listed[len(SIGNATURE):-1].split(b"\n") if listed != SIGNATURE else []:
        size, check, path = line.split(b" ", 2)
        picture = data[offset:offset + int(size)]
        if crc(picture) != check:
            raise ValueError(f"the pack's {path.decode()} is damaged")
        pictures.append((path.decode(), picture))
        offset += int(size)
    if offset != len(data):
        raise ValueError("the pack is not whole")
    return pictures


def main():
    kind, out, *pairs = sys.argv[1:] or ["help", None]
    if kind != "pack" or not pairs or not all("=" in pair for pair in pairs):
        sys.exit(__doc__)
    paths, files = zip(*(pair.split("=", 1) for pair in pairs))
    with concurrent.futures.ProcessPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        pictures = list(zip(paths, pool.map(compact, files)))
    with open(out, "wb") as written:
        written.write(pack(pictures))


if __name__ == "__main__":
    main()
