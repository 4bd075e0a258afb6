"""Prints what a screen reader reads of the running Kalto:
  atspi_query.py label DESCRIPTION   the text of the label so described
  atspi_query.py dialogs             how many dialogs it shows
  atspi_query.py dialog              the first dialog's size and its buttons'
                                     names in order, as "W H: name, name"
  atspi_query.py focused             the roles of the controls said to have the
                                     keyboard focus, one a line
"""

import sys

import pyatspi

from atspi_tree import controls, find_application, labelled

app = find_application("kalto")
if app is None:
    sys.exit("kalto is not on the accessibility bus")
if sys.argv[1] == "label":
    node = labelled(app, sys.argv[2])
    print(node.name if node is not None else "")
elif sys.argv[1] == "dialog":
    for role, _, _, node in controls(app):
        if role in ("alert", "dialog"):
            size = node.queryComponent().getSize()
            buttons = sorted(name for role, name, _, _ in controls(node) if role in ("button", "push button"))
            print(f"{size[0]} {size[1]}: {', '.join(buttons)}")
            break
elif sys.argv[1] == "focused":
    for role, _, _, node in controls(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            print(role)
else:
    print(sum(1 for role, _, _, _ in controls(app) if role in ("alert", "dialog")))
