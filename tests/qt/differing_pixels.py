"""Prints in how many pixels two pictures differ, counted exactly here:
ImageMagick only decodes them (to 8-bit RGB), since its own count
(compare -metric AE) was seen to vary for the same two pictures. Pictures
of different sizes fail.
    differing_pixels.py PICTURE PICTURE"""
import re
import subprocess
import sys


def decoded(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not header:
        sys.exit(f"{path}: not decoded as 8-bit RGB")
    return (int(header[1]), int(header[2])), data[header.end():]


(size_a, a), (size_b, b) = decoded(sys.argv[1]), decoded(sys.argv[2])
if size_a != size_b:
    sys.exit(f"the pictures differ in size: {size_a} and {size_b}")
print(sum(a[i:i + 3] != b[i:i + 3] for i in range(0, len(a), 3)))
