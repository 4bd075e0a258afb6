"""Prints, one per line and as they come, the accessibility events of the
given kinds that Kalto sends, as a screen reader would hear them:
  atspi_events.py KIND...   e.g. object:state-changed:showing
Each line: the kind, the source's role, the source's name and the event's
first detail (for a state change, 1 when the state was set), tab-separated.
Runs until it is terminated."""

import signal
import sys

import pyatspi


def heard(event):
    try:
        if event.host_application is None or event.host_application.name != "kalto":
            return
        source = event.source
        print("\t".join(str(part) for part in (event.type, source.getRoleName(), source.name, event.detail1)),
              flush=True)
    except Exception:  # a source gone before it was read
        pass


signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
for kind in sys.argv[1:]:
    pyatspi.Registry.registerEventListener(heard, kind)
print("listening", flush=True)
pyatspi.Registry.start()
