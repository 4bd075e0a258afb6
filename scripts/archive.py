#!/usr/bin/python3
"""A folder as a .tar.gz or a .zip that is the same, byte for byte, on every
build: its files in name order under one top folder, each with the time
SOURCE_DATE_EPOCH gives, owned by root, read-only to all but the owner.

  archive.py FOLDER TOP_NAME OUT.tar.gz|OUT.zip
"""
import gzip
import os
import sys
import tarfile
import time
import zipfile


def files_of(folder):
    for parent, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(parent, name)
            yield path, os.path.relpath(path, folder)


def main():
    folder, top, out = sys.argv[1:]
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    if out.endswith(".tar.gz"):
        with open(out, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=epoch, filename="") as packed:
            with tarfile.open(fileobj=packed, mode="w", format=tarfile.PAX_FORMAT) as tar:
                for path, name in files_of(folder):
                    info = tar.gettarinfo(path, f"{top}/{name}")
                    info.mtime, info.uid, info.gid, info.uname, info.gname = epoch, 0, 0, "root", "root"
                    info.mode = 0o755 if os.access(path, os.X_OK) else 0o644
                    with open(path, "rb") as data:
                        tar.addfile(info, data)
    elif out.endswith(".zip"):
        # A zip's times are local times to 2 s, and none before 1980.
        stamp = time.gmtime(max(epoch, 315532800))[:6]
        with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
            for path, name in files_of(folder):
                entry = zipfile.ZipInfo(f"{top}/{name}", stamp)
                entry.external_attr = (0o100755 if os.access(path, os.X_OK) else 0o100644) << 16
                entry.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as data:
                    archive.writestr(entry, data.read(), compresslevel=9)
    else:
        sys.exit(f"archive.py: {out}: neither .tar.gz nor .zip")


if __name__ == "__main__":
    main()
