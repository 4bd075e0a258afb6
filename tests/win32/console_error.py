#!/usr/bin/python3
"""kalto-convert.exe under wine with a terminal for its console: the error
stream's text, as the console shows it (its cursor and erase sequences
taken out), for a currency named with an accent.
  console_error.py KALTO_CONVERT_EXE SECONDS
"""
import os
import pty
import re
import select
import sys
import time

pid, terminal = pty.fork()
if pid == 0:
    os.execvp("wine", ["wine", sys.argv[1], "N\u00e9erlandais", "EUR", "1"])
shown = b""
deadline = time.monotonic() + float(sys.argv[2])
while time.monotonic() < deadline:
    ready, _, _ = select.select([terminal], [], [], 0.2)
    if not ready:
        continue
    try:
        data = os.read(terminal, 4096)
    except OSError:  # the program has ended and closed the terminal
        break
    if not data:
        break
    shown += data
os.kill(pid, 9) if os.waitpid(pid, os.WNOHANG)[0] == 0 else None
print(re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", shown).decode("utf-8", "replace").replace("\r", ""), end="")
