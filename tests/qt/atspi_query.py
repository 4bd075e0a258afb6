"""Prints what a screen reader reads of the running Kalto:
  atspi_query.py label DESCRIPTION   the text of the label so described
  atspi_query.py dialogs             how many dialogs it shows"""

import sys

from atspi_tree import controls, find_application, labelled

app = find_application("kalto")
if app is None:
    sys.exit("kalto is not on the accessibility bus")
if sys.argv[1] == "label":
    node = labelled(app, sys.argv[2])
    print(node.name if node is not None else "")
else:
    print(sum(1 for role, _, _, _ in controls(app) if role in ("alert", "dialog")))
