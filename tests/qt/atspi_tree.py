"""Finding Kalto and its controls on the accessibility bus, for the tests
that read the real program as a screen reader would."""

import os
import time

import pyatspi

# Deadlines stretch on a busy machine (scripts/virtual-screen.sh sets it);
# every wait still ends as soon as its condition holds.
SLOWDOWN = float(os.environ.get("KALTO_TEST_SLOWDOWN", "1"))


def find_application(name, seconds=10):
    deadline = time.time() + seconds * SLOWDOWN
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def controls(app):
    return [(n.getRoleName(), n.name, n.description, n) for n in walk(app)]


def labelled(app, description):
    """The control whose description is `description`, or None."""
    for role, name, desc, node in controls(app):
        if desc == description:
            return node
    return None
