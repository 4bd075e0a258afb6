"""Finds Kalto on the accessibility bus and checks what a screen reader gets:
the names and roles of its controls, and conversion results read back after
amounts come in through the real X server: typed, typed with the keypad's
decimal key, and pasted from the X primary selection with a middle click.
Kalto runs under a French locale. Prints 'N passed, N failed'."""

import subprocess
import sys
import time

import pyatspi

from atspi_tree import controls, find_application, labelled

passed = failed = 0


def check(description, condition):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print("FAILED:", description)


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


rate = labelled(app, "Taux de conversion")
check("the rate line reads '1 Euros  =  6.55957 Francs'", rate is not None and rate.name.startswith("1 Euros  =  6"))

# Type an amount into the currency box and read the euro result back.
box = next(node for role, name, _, node in found if role == "text" and name == "Francs  >  Euros")
x, y, w, h = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
subprocess.run(["xdotool", "type", "--delay", "30", "1000"], check=True)


def read_back(description, expected):
    """The label with this description once it reads `expected`, or its last text."""
    text = None
    for _ in range(50):
        node = labelled(app, description)
        text = node.name if node is not None else None
        if text == expected:
            break
        time.sleep(0.1)
    return text


result = read_back("Résultat en euros", "152,45 Euros")
check("the euro result reads '152,45 Euros' (got %r)" % result, result == "152,45 Euros")

# The keypad's decimal key gives "." on this keyboard: it must type the comma.
euro_box = next(node for role, name, _, node in found if role == "text" and name == "Euros  >  Francs")
x, y, w, h = euro_box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1",
                "type", "--delay", "30", "2"], check=True)
subprocess.run(["xdotool", "key", "--delay", "30", "KP_Decimal", "KP_5"], check=True)
result = read_back("Résultat en monnaie nationale", "16,40 Francs")
check("keypad 2, decimal, 5 converts as 2,5 (got %r)" % result, result == "16,40 Francs")

# A middle click pastes the primary selection, up to its first line break.
subprocess.run(["xdotool", "key", "--delay", "30", "End", "BackSpace", "BackSpace", "BackSpace"], check=True)
subprocess.run(["xclip", "-selection", "primary"], input=b"1,5\nmore lines\n", check=True)
subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "2"], check=True)
result = read_back("Résultat en monnaie nationale", "9,84 Francs")
check("the primary selection pastes as 1,5 (got %r)" % result, result == "9,84 Francs")

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
