"""Finds Kalto on the accessibility bus and checks what a screen reader gets:
the names and roles of its controls, and conversion results read back after
amounts come in through the real X server: typed, typed with the keypad's
decimal key, and pasted from the X primary selection with a middle click.
Then the mends a user meets: the other decimal mark dropped with a hint
(read as the box's description), a result copied from its menu, text set
through the accessibility bus going through the paste rules, and the error
box over Kalto's window while another program is active.
Kalto runs under the Occitan locale, whose decimal mark is the comma, with
French as the desktop's language.
  accessibility_read.py AUTHOR_URL KALTO_PID
Prints 'N passed, N failed'."""

import os
import re
import subprocess
import sys
import threading
import time

import pyatspi

from atspi_tree import SLOWDOWN, controls, find_application, labelled, walk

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

check("the list's hidden header, which Qt shows assistive technology, reads its name",
      [name for name, _, _ in by_role.get("table column header", [])] == ["Pays"])
check("the country list is named 'Pays'",
      any(name == "Pays" for role in ("tree", "tree table", "list") for name, _, _ in by_role.get(role, [])))
texts = [name for name, _, _ in by_role.get("text", [])]
check("the currency box is named by its direction (%r)" % texts, "Francs  >  Euros" in texts)
check("the euro box is named by its direction", "Euros  >  Francs" in texts)
check("the window is a frame named by its title",
      any(name == "Kalto  v 1.2" for name, _, _ in by_role.get("frame", [])))
check("the close disc is a button named 'Fermer'",
      any(name == "Fermer" for role in ("push button", "button") for name, _, _ in by_role.get(role, [])))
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
    deadline = time.time() + 5 * SLOWDOWN
    while time.time() < deadline:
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
# xclip serves the selection from a child of its own: the click waits until
# the selection reads back.
for _ in range(int(100 * SLOWDOWN)):
    if subprocess.run(["xclip", "-o", "-selection", "primary"], capture_output=True).stdout == b"1,5\nmore lines\n":
        break
    time.sleep(0.05)
subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "2"], check=True)
result = read_back("Résultat en monnaie nationale", "9,84 Francs")
check("the primary selection pastes as 1,5 (got %r)" % result, result == "9,84 Francs")



def wait_for(condition, seconds=5):
    """Whether `condition()` holds within `seconds`."""
    deadline = time.time() + seconds * SLOWDOWN
    while not condition():
        if time.time() > deadline:
            return False
        time.sleep(0.05)
    return True


def x11(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout.strip()


def box_text(node):
    return node.queryText().getText(0, -1)


def description(node):
    """The node's description as it is now, not as the bus's cache holds it."""
    node.clear_cache()
    return node.description


def error_boxes():
    """The error boxes showing, as (node, its texts)."""
    return [(node, [n.name for n in walk(node)]) for role, _, _, node in controls(app) if role in ("alert", "dialog")]


def clear_clipboard():
    """Puts "nothing" on the clipboard, once it reads back (xclip serves it
    from a process of its own, which a busy machine may start late)."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"nothing", check=True)
    wait_for(lambda: x11("xclip", "-o", "-selection", "clipboard") == "nothing")


def act(node, action):
    """Does the node's named action over the bus; how long the call took."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    start = time.time()
    actions.doAction(names.index(action))
    return time.time() - start


def our_windows():
    """Kalto's windows on the screen but the main one."""
    return [w for w in x11("xdotool", "search", "--onlyvisible", "--pid", sys.argv[2]).split() if w != main_window]


def geometry(window):
    """(x, y, width, height) of an X window, or None once it is gone."""
    found = re.findall(r"-?\d+", x11("xdotool", "getwindowgeometry", "--shell", window))
    return tuple(int(n) for n in found[1:5]) if len(found) >= 5 else None


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def extents(node):
    return tuple(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


main_window = x11("xdotool", "search", "--onlyvisible", "--pid", sys.argv[2]).split()[0]
hint = "The decimal separator is ','."

# The other decimal mark is dropped with a hint that stays 2.5 s after the
# last dropped key, whatever is typed next (here at 60 ms a key), above the
# box, clear of the amount and its result; screen readers hear it once per
# burst, as a tooltip that shows and as the box's description.
euro_box.queryEditableText().setTextContents("")
# The listener hears the kinds in order; once Kalto sends it the second
# (a focus change), it knows of the first.
listener = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "atspi_events.py"),
                             "object:state-changed:showing", "object:state-changed:focused"],
                            stdout=subprocess.PIPE, text=True)
heard = []


def hear():
    for line in listener.stdout:
        heard.append(line.rstrip("\n").split("\t"))


threading.Thread(target=hear, daemon=True).start()
for _ in range(3):
    for target in (box, euro_box):
        tx, ty, tw, th = extents(target)
        subprocess.run(["xdotool", "mousemove", str(tx + tw // 2), str(ty + th // 2), "click", "1"], check=True)
    if wait_for(lambda: any(event[0] == "object:state-changed:focused" for event in heard), 2):
        break
check("a screen reader's listener hears Kalto", any(event[0] == "object:state-changed:focused" for event in heard))
typing = subprocess.Popen(["xdotool", "type", "--delay", "120", "12...5678"])
check("the hint shows", wait_for(lambda: len(our_windows()) == 1))
tip = our_windows()[0] if our_windows() else "0"
typing.wait()
check("the box's description tells the mark (%r)" % description(euro_box), description(euro_box) == hint)
check("the point was dropped under a comma locale (box %r)" % box_text(euro_box),
      wait_for(lambda: box_text(euro_box) == "125678"))
check("the keys typed after it leave the hint showing", our_windows() == [tip])
result_label = labelled(app, "Résultat en monnaie nationale")
tip_rect = geometry(tip)
check("the hint covers neither the box nor its result (%r)" % (tip_rect,),
      tip_rect is not None and not overlaps(tip_rect, extents(euro_box))
      and not overlaps(tip_rect, extents(result_label)))
subprocess.run(["xdotool", "key", "Escape"], check=True)
check("Escape takes it away", wait_for(lambda: our_windows() == [], 10))
check("and its description", wait_for(lambda: description(euro_box) == ""))
listener.terminate()
listener.wait()
shows = [event for event in heard if len(event) == 4 and event[1] == "notification" and event[2] == hint and event[3] == "1"]
check("a screen reader hears the tooltip once for the three dropped points (%r)" % heard, len(shows) == 1)

# The hint follows the window when it moves.
subprocess.run(["xdotool", "type", "."], check=True)
moved = False
if wait_for(lambda: len(our_windows()) == 1):
    tip = our_windows()[0]
    before, window_before = geometry(tip), geometry(main_window)
    subprocess.run(["xdotool", "windowmove", main_window, str(window_before[0] + 40), str(window_before[1] + 30)])
    moved = wait_for(lambda: our_windows() == [tip] and geometry(tip)[:2] == (before[0] + 40, before[1] + 30))
check("the hint follows the window", moved)

# A result's menu copies its amount without the unit.
euro_box.queryEditableText().setTextContents("12")
result = read_back("Résultat en monnaie nationale", "78,71 Francs")
label = labelled(app, "Résultat en monnaie nationale")
lx, ly, lw, lh = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
clear_clipboard()
subprocess.run(["xdotool", "mousemove", str(lx + lw // 2), str(ly + lh // 2), "click", "3"], check=True)
# The menu is the program's second window on the screen.
shown = lambda: x11("xdotool", "search", "--onlyvisible", "--pid", sys.argv[2]).split()
check("a right click opens the result's menu", wait_for(lambda: len(shown()) >= 2))
subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
copied = lambda selection: x11("xclip", "-o", "-selection", selection)
check("Copy puts '78,71' on the clipboard (got %r)" % copied("clipboard"),
      wait_for(lambda: copied("clipboard") == "78,71"))
check("and on the primary selection (got %r)" % copied("primary"), copied("primary") == "78,71")

# Without a mouse: the box's menu, opened with Shift+F10 or the menu key,
# offers its result first; the result label's Copy action on the bus does
# the same.
for keys in (["shift+F10"], ["Menu"]):
    clear_clipboard()
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1", "key"] + keys, check=True)
    check("%s opens the box's menu" % keys[0], wait_for(lambda: len(shown()) >= 2))
    subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
    check("its first entry copies the result (got %r)" % copied("clipboard"),
          wait_for(lambda: copied("clipboard") == "78,71"))
clear_clipboard()
# Its name is Qt's own word for it, in the desktop's language (French here).
actions = label.queryAction()
names = [actions.getName(i) for i in range(actions.nActions)]
check("the result offers Copy in the desktop's language (%r)" % names, names == ["Copier"])
if names == ["Copier"]:
    act(label, "Copier")
check("the result's Copy action on the bus copies it (got %r)" % copied("clipboard"),
      wait_for(lambda: copied("clipboard") == "78,71"))

# Text set through the accessibility bus takes the paste rules: up to its
# first line break, and refused whole when too long, with the error box.
euro_box.queryEditableText().setTextContents("2\n34")
check("text set by assistive technology stops at its line break (box %r)" % box_text(euro_box),
      wait_for(lambda: box_text(euro_box) == "2"))
euro_box.queryEditableText().setTextContents("9" * 40000)
check("40,000 characters set by assistive technology bring up the error box", wait_for(lambda: len(error_boxes()) == 1))
texts = error_boxes()[0][1] if error_boxes() else []
check("which says they are too long (%r)" % texts,
      any("40000 characters, at most 32767." in t for t in texts if t))
subprocess.run(["xdotool", "key", "Return"], check=True)
check("Return closes it", wait_for(lambda: not error_boxes()))
check("and the box keeps its text", box_text(euro_box) == "2")


def running():
    return os.path.exists("/proc/%s" % sys.argv[2]) and "zombie" not in x11("ps", "-o", "stat=", "-p", sys.argv[2])


country = lambda: labelled(app, "Pays choisi").name
cell = lambda name: next(node for role, n, _, node in controls(app) if role == "table cell" and n == name)
close_disc = next(node for role, name, _, node in controls(app) if role == "push button" and name == "Fermer")
currency_box = next(node for role, name, _, node in controls(app) if role == "text" and name == "Francs  >  Euros")
currency_text = box_text(currency_box)

# While the error box shows, nothing reaches the window from the bus: no
# country, no close, and a text only once the box has closed (none is
# lost); every call returns at once.
euro_box.queryEditableText().setTextContents("abc")
check("text that is no number brings the error box", wait_for(lambda: len(error_boxes()) == 1))
currency_box.queryEditableText().setTextContents("xyz")
toggled = act(cell("Allemagne"), "Toggle")
pressed = act(close_disc, "Press")
check("the bus calls return at once (%.2f s, %.2f s)" % (toggled, pressed), max(toggled, pressed) < 1 * SLOWDOWN)
check("and bring no second box", not wait_for(lambda: len(error_boxes()) > 1, 1))
check("the other box keeps its text (%r)" % box_text(currency_box), box_text(currency_box) == currency_text)
check("the country stays (%r)" % country(), country() == "France")
check("the close picture's Press did not end the program", running())
subprocess.run(["xdotool", "key", "Return"], check=True)
check("once Return closes the box, the text set while it showed arrives",
      wait_for(lambda: box_text(currency_box) == "xyz"))
check("and its own box says why", wait_for(lambda: len(error_boxes()) == 1))
subprocess.run(["xdotool", "key", "Return"], check=True)
check("Return closes that one", wait_for(lambda: not error_boxes()))
currency_box.queryEditableText().setTextContents(currency_text)
check("and none follows", wait_for(lambda: box_text(currency_box) == currency_text) and
      not wait_for(lambda: error_boxes() != [], 1))

# A country chosen over the bus while a box holds no number: the call
# returns at once, the country changes and one box says why.
toggled = act(cell("Allemagne"), "Toggle")
check("the list's Toggle returns at once (%.2f s)" % toggled, toggled < 1 * SLOWDOWN)
check("one error box shows", wait_for(lambda: len(error_boxes()) == 1) and not wait_for(lambda: len(error_boxes()) > 1, 1))
check("the country changed (%r)" % country(), country() == "Allemagne")
subprocess.run(["xdotool", "key", "Return"], check=True)
check("Return closes it", wait_for(lambda: not error_boxes()))
euro_box.queryEditableText().setTextContents("2")

# The error box belongs to Kalto's window, above it, even while another
# program is active; minimised, it comes back.
other = subprocess.Popen(["xmessage", "-center", "another program"], stderr=subprocess.DEVNULL)
other_window = ""
if wait_for(lambda: x11("xdotool", "search", "--onlyvisible", "--class", "xmessage") != ""):
    other_window = x11("xdotool", "search", "--onlyvisible", "--class", "xmessage").split()[0]


def activated(window):
    """Asks the window manager to activate `window`; whether it is active."""
    subprocess.run(["xdotool", "windowactivate", window], capture_output=True)
    return window != "" and x11("xdotool", "getactivewindow") == window


check("another program is active", wait_for(lambda: activated(other_window), 10))
euro_box.queryEditableText().setTextContents("abc")
ours = our_windows
check("the error box shows", wait_for(lambda: len(ours()) == 1))
box_window = ours()[0] if ours() else "0"
transient = x11("xprop", "-id", box_window, "WM_TRANSIENT_FOR")
check("it belongs to Kalto's window (%s)" % transient, transient.endswith(hex(int(main_window))))
stacking = [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", x11("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))]
check("it is stacked above Kalto's window",
      int(box_window) in stacking and int(main_window) in stacking
      and stacking.index(int(box_window)) > stacking.index(int(main_window)))
subprocess.run(["xdotool", "windowminimize", box_window])
viewable = lambda window: "IsViewable" in x11("xwininfo", "-id", window)
check("minimised, it comes back", wait_for(lambda: viewable(box_window) and viewable(main_window)))
subprocess.run(["xdotool", "windowactivate", "--sync", box_window])
subprocess.run(["xdotool", "key", "Return"], check=True)
check("Return closes it", wait_for(lambda: not ours()))
other.kill()

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
