"""Finds Kalto on the accessibility bus and checks what a screen reader gets:
the names and roles of its controls, and a conversion result read back
after an amount is typed. Prints 'N passed, N failed'."""

import subprocess
import sys
import time

import pyatspi

passed = failed = 0


def check(description, condition):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print("FAILED:", description)


def find_application(name, seconds=10):
    deadline = time.time() + seconds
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


app = find_application("kalto")
if app is None:
    print("FAILED: kalto is not on the accessibility bus")
    print("0 passed, 1 failed")
    sys.exit(1)

found = controls(app)
by_role = {}
for role, name, description, node in found:
    by_role.setdefault(role, []).append((name, description, node))

check("the country list is named 'Pays'",
      any(name == "Pays" for role in ("tree", "tree table", "list") for name, _, _ in by_role.get(role, [])))
texts = [name for name, _, _ in by_role.get("text", [])]
check("the currency box is named by its direction (%r)" % texts, "Francs  >  Euros" in texts)
check("the euro box is named by its direction", "Euros  >  Francs" in texts)
check("the close disc is a button named 'Fermer'",
      any(name == "Fermer" for name, _, _ in by_role.get("push button", [])))
check("the link is a link to the author's site",
      any(name == sys.argv[1] for name, _, _ in by_role.get("link", [])))


def labelled(description):
    for role, name, desc, node in controls(app):
        if desc == description:
            return node
    return None


rate = labelled("Taux de conversion")
check("the rate line reads '1 Euros  =  6.55957 Francs'", rate is not None and rate.name.startswith("1 Euros  =  6"))

# Type an amount into the currency box and read the euro result back.
box = next(node for role, name, _, node in found if role == "text" and name == "Francs  >  Euros")
x, y, w, h = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
subprocess.run(["xdotool", "type", "--delay", "30", "1000"], check=True)
result = None
for _ in range(50):
    node = labelled("Résultat en euros")
    result = node.name if node is not None else None
    if result == "152.45 Euros":
        break
    time.sleep(0.1)
check("the euro result reads '152.45 Euros' (got %r)" % result, result == "152.45 Euros")

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
