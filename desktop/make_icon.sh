#!/usr/bin/env bash
# Draws the desktop icon with the game's own renderer: the Icon scene (the robot before a plain
# sky) rendered headless in portrait, then its middle square cut out at 256x256.
# Usage: desktop/make_icon.sh [build folder]   (writes desktop/pylonix.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shot=$(mktemp --suffix .png)
trap 'rm -f "$shot"' EXIT
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} "$build/pylonix" --headless --scene Icon --frames 1 \
  --size 288x512 --screenshot "$shot" 2>/dev/null
python3 - "$shot" desktop/pylonix.png <<'PY'
# The screenshot is an 8-bit RGB PNG without interlacing: undo the row filters, keep the square.
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat, width, height = 8, b"", 0, 0
while pos < len(data):
    size, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + size]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and colour == 2, "an RGB screenshot was expected"
    elif kind == b"IDAT":
        idat += body
    pos += 12 + size
raw, stride, rows, prev = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 3] if i >= 3 else 0
        b = prev[i]
        c = prev[i - 3] if i >= 3 else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
side, left, top = 256, (width - 256) // 2, (height - 256) // 2
out = b"".join(b"\0" + bytes(rows[top + y][left * 3:(left + side) * 3]) for y in range(side))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(out, 9)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
PY
echo "desktop/pylonix.png drawn"
