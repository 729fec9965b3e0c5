#!/usr/bin/env python3
# Crops a rectangle out of a PNG screenshot: crop_png.py IN OUT X Y WIDTH HEIGHT (pixels from the
# top left). Reads the picture through `convert IN ppm:-`, writes an 8-bit RGB PNG.
import sys, subprocess, zlib, struct
src, dst, x0, y0, w, h = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:7])
data = subprocess.run(['convert', src, 'ppm:-'], capture_output=True, check=True).stdout
# P6 header: magic, width, height, maxval, each separated by whitespace
parts = []; i = 0
while len(parts) < 4:
    while data[i:i+1].isspace(): i += 1
    j = i
    while not data[j:j+1].isspace(): j += 1
    parts.append(data[i:j]); i = j
i += 1
W, H = int(parts[1]), int(parts[2])
px = data[i:]
rows = b''.join(b'\x00' + px[((y0+y)*W + x0)*3:((y0+y)*W + x0 + w)*3] for y in range(h))
def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
open(dst, 'wb').write(png)
