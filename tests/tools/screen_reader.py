#!/usr/bin/python3
"""A screen reader's way through Zenthari, over the accessibility bus (AT-SPI).

Starts the program given as the first argument on the display in $DISPLAY and, as a blind user
would, reads the welcome panel's captions, opens the Vedic Ascendant calculator by pressing its
caption, enters a reading with key presses only, runs the calculation with Tab and Enter and
reads the sign on the result screen. The sign the screen shows, by its Vedic and its English
name, must be the one that zenthari-cli (the second argument) gives for the same birth time, and
the result screen must announce it when it opens. Then F1 opens the manual, whose headings must be
headings named as the manual's file names them, in its order, with the keyboard on the first.

Exits 0 when every step holds, 1 with a message naming the first step that did not.
"""
import html.parser
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

KEY_TAB, KEY_DOWN, KEY_RETURN, KEY_F1 = 0xFF09, 0xFF54, 0xFF0D, 0xFFBE

WELCOME_CAPTIONS = [
    "Welcome to Zenthari",
    "Welcome to Zenthari! Zenthari calculates your rising sign or ascendant based on Western & "
    "Vedic astrology concepts. The rising sign describes your outer personality.",
    "Zenthari includes the following programs",
    "Zodiac Rising Sign",
    "Vedic Ascendant",
]


class StepFailed(Exception):
    pass


class _Headings(html.parser.HTMLParser):
    """The headings of an HTML page that have an id, with their text."""

    def __init__(self):
        super().__init__()
        self.found = []
        self._inside = None

    def handle_starttag(self, tag, attrs):
        if tag in ("h1", "h2", "h3") and dict(attrs).get("id"):
            self._inside = []

    def handle_endtag(self, tag):
        if tag in ("h1", "h2", "h3") and self._inside is not None:
            self.found.append(" ".join("".join(self._inside).split()))
            self._inside = None

    def handle_data(self, data):
        if self._inside is not None:
            self._inside.append(data)


def manual_headings():
    """The manual's headings as its file writes them (the program shows each as a heading)."""
    source = os.path.join(os.environ["ZENTHARI_SOURCE_DIR"], "content", "manual", "index.html")
    parser = _Headings()
    with open(source, encoding="utf-8") as page:
        parser.feed(page.read())
    return parser.found


def role_name(role):
    """The words for a role, for messages only: controls are always compared by their role
    constant, since the words differ between releases of the accessibility library (a push
    button is "push button" in 2.46 and "button" in 2.56)."""
    return pyatspi.Atspi.role_get_name(role)


def pump():
    """Lets the events of the accessibility bus that we listen for arrive."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Announcements:
    """What the program announces: an announcement where Qt has them, a notification that
    appears before."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(
            self._event, "object:announcement", "object:state-changed:showing")

    def _event(self, event):
        try:
            if event.type.startswith("object:announcement"):
                self.heard.append(str(event.any_data))
            elif (event.detail1 and event.source is not None
                  and event.source.getRole() == pyatspi.ROLE_NOTIFICATION):
                self.heard.append(event.source.name)
        except Exception:  # an object that has gone while it was read
            pass


def wait_for(what, probe, seconds=20.0):
    """Polls probe() until it returns something true; fails the step after the given time.
    An object that goes away while it is being read (a screen closing) is tried again."""
    deadline = time.monotonic() + seconds
    error = None
    while True:
        pump()
        try:
            found = probe()
        except Exception as failure:  # how the bus reports an object that has gone
            found, error = None, failure
        if found:
            return found
        if time.monotonic() > deadline:
            detail = f" (last error: {error})" if error else ""
            raise StepFailed(f"{what}: not seen within {seconds:.0f} s{detail}")
        time.sleep(0.1)


def walk(node):
    yield node
    for child in node:
        # A combo box lists every entry of its list: nothing to find there.
        if child is not None and node.getRole() != pyatspi.ROLE_COMBO_BOX:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    return node.queryText().getText(0, -1)


def focused(app):
    for node in walk(app):
        state = node.getState()
        if not state.contains(pyatspi.STATE_FOCUSED) or node.getRole() == pyatspi.ROLE_FRAME:
            continue
        # Qt 6.4 reports the current tab focused whether or not its tab bar has the focus.
        if node.getRole() == pyatspi.ROLE_PAGE_TAB and not (
                node.parent is not None
                and node.parent.getState().contains(pyatspi.STATE_FOCUSED)):
            continue
        return node
    return None


def press(key, times=1):
    for _ in range(times):
        pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
        time.sleep(0.03)


def type_text(app, text):
    field = focused(app)
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    wait_for(f"'{text}' typed into '{field.name}'", lambda: text_of(field) == text)


def tab(app):
    """Presses Tab and waits until the focus has moved on: under load the program may take a
    while, and a second Tab meanwhile would skip a control."""
    before = focused(app)
    press(KEY_TAB)
    return wait_for("the focus moving on after Tab",
                    lambda: (lambda now: now if now is not None and now != before else None)(
                        focused(app)))


def tab_to(app, role, name, most=25):
    """Presses Tab until the focus is on the control of that role (a pyatspi.ROLE_ constant)
    and name."""
    for _ in range(most):
        node = tab(app)
        if node.getRole() == role and node.name == name:
            return node
    raise StepFailed(f"Tab never reached the {role_name(role)} '{name}'")


def list_entry(box):
    """The entry chosen in a list: the selected entry of its pop-up list where the bus offers a
    selection (Qt 6.5 on), else the list's name, which is then its entry."""
    try:
        selection = box[0].querySelection()
        if selection.nSelectedChildren == 1:
            return selection.getSelectedChild(0).name
    except (NotImplementedError, IndexError, AttributeError):
        pass
    return box.name


def list_caption(box):
    """What a list says it is: its name, or its description where its name is its entry."""
    return box.description if box.name == list_entry(box) else box.name


def choose_in_list(box, downs, shown):
    """In a list (a combo box) that has the focus: Down arrow the given number of times."""
    if box.getRole() != pyatspi.ROLE_COMBO_BOX:
        raise StepFailed(f"expected a list to have the focus, found the {box.getRoleName()} "
                         f"'{box.name}'")
    press(KEY_DOWN, downs)
    wait_for(f"the list to show '{shown}'", lambda: list_entry(box) == shown)


def describe(app):
    """What a screen reader finds showing, for the message of a failed step."""
    lines = []
    for node in walk(app):
        if showing(node) and node.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_LIST_ITEM):
            try:
                value = " = " + repr(text_of(node))
            except NotImplementedError:
                value = ""
            lines.append(f"  {node.getRoleName()} '{node.name}'{value}")
    return "\n".join(lines)


def run(program, cli):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    zenthari = subprocess.Popen([program], env=environment)
    app = None
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(
            "the program on the accessibility bus",
            lambda: next((a for a in desktop if a is not None and a.name == "zenthari"), None),
            60,
        )

        # The welcome panel's five captions (0 to 4), read in their order.
        panel = wait_for(
            "the welcome panel",
            lambda: next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_PANEL
                          and n.name == WELCOME_CAPTIONS[0]), None),
        )
        captions = [child.name for child in panel]
        if captions != WELCOME_CAPTIONS:
            raise StepFailed(f"the welcome panel reads {captions}")
        vedic = panel[4]
        if vedic.getRole() != pyatspi.ROLE_LINK or not showing(vedic):
            raise StepFailed(f"caption 4 is a {vedic.getRoleName()}, not a link one can press")
        actions = vedic.queryAction()
        if [actions.getName(i) for i in range(actions.nActions)] != ["Press"]:
            raise StepFailed("caption 4 offers no Press action")

        # Pressing it opens the calculator with the focus on the name.
        actions.doAction(0)
        name = wait_for(
            "the focus on the Name entry of the Vedic Ascendant screen",
            lambda: (lambda n: n if n is not None and n.getRole() == pyatspi.ROLE_TEXT
                     and n.name == "Name" else None)(focused(app)),
        )

        # Each list says what it is (the first of a row with the row's caption) and its entry.
        lists = [(list_caption(n), list_entry(n)) for n in walk(app)
                 if showing(n) and n.getRole() == pyatspi.ROLE_COMBO_BOX]
        expected = [("Date of Birth, Month", "January"), ("Day", "1"), ("Year", "1900"),
                    ("Time of Birth, Hour", "0"), ("Minute", "0"), ("Second", "0")]
        if [entry for _, entry in lists] != [entry for _, entry in expected] or not all(
                said.endswith(caption.split(", ")[-1]) for (said, _), (caption, _) in
                zip(lists, expected)):
            raise StepFailed(f"the lists say they are {lists}")

        # The reading, with keys only: born 15 March at 10:30, at 77 12 30 E, 28 36 50 N.
        type_text(app, "ASHA")
        choose_in_list(tab(app), 2, "March")
        choose_in_list(tab(app), 14, "15")
        tab(app)  # the year stays
        choose_in_list(tab(app), 10, "10")
        choose_in_list(tab(app), 30, "30")
        for field, value in [("Longitude Deg", "77"), ("Longitude Min", "12"),
                             ("Longitude Sec", "30"), ("Latitude Deg", "28"),
                             ("Latitude Min", "36"), ("Latitude Sec", "50")]:
            tab_to(app, pyatspi.ROLE_TEXT, field)
            type_text(app, value)
        if text_of(name) != "ASHA":
            raise StepFailed(f"the name reads '{text_of(name)}'")

        # The screen names no default button: Enter presses the button that has the focus.
        tab_to(app, pyatspi.ROLE_PUSH_BUTTON, "Find My Vedic Ascendant")
        announcements = Announcements()
        press(KEY_RETURN)
        expected = json.loads(subprocess.run(
            [cli, "lagna", "--month", "3", "--day", "15", "--hour", "10", "--minute", "30",
             "--json"], check=True, capture_output=True, text=True).stdout)
        vedic_name, english_name = expected["VedicName"], expected["EnglishName"]
        wait_for(
            f"the result screen naming the sign {vedic_name}",
            lambda: next((n for n in walk(app) if showing(n) and n.getRole() == pyatspi.ROLE_LABEL
                          and n.name == vedic_name), None),
        )
        english = wait_for(
            "the result's English Name",
            lambda: next((n for n in walk(app) if showing(n) and n.getRole() == pyatspi.ROLE_TEXT
                          and n.name == "English Name"), None),
        )
        if text_of(english) != english_name:
            raise StepFailed(f"English Name reads '{text_of(english)}', not '{english_name}'")
        print(f"the result screen reads the sign: {vedic_name} ({text_of(english)})")
        announced = f"Vedic Ascendant {vedic_name}, English Name {english_name}"
        wait_for(f"the result announced as '{announced}' (heard {announcements.heard})",
                 lambda: announced in announcements.heard)
        print(f"the result screen announces: {announced}")

        # F1 opens the manual, over the result: its headings are headings, in its order, and
        # the keyboard starts on the first; Tab goes on to the text under it.
        press(KEY_F1)
        manual = wait_for(
            "the manual's window",
            lambda: next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME
                          and w.name == "Zenthari Manual" and showing(w)), None))
        expected_headings = manual_headings()
        headings = wait_for(
            "the manual's headings",
            lambda: [n.name for n in walk(manual) if n.getRole() == pyatspi.ROLE_HEADING] or None)
        if headings != expected_headings:
            raise StepFailed(f"the manual's headings read {headings}, not {expected_headings}")
        wait_for(f"the focus on the heading '{expected_headings[0]}'",
                 lambda: (lambda n: n if n is not None and n.getRole() == pyatspi.ROLE_HEADING
                          and n.name == expected_headings[0] else None)(focused(app)))
        text = tab(app)
        if text.getRole() != pyatspi.ROLE_TEXT or not text_of(text).startswith("Zenthari finds"):
            raise StepFailed(f"Tab from the title reached the {text.getRoleName()} '{text.name}'")
        print(f"the manual reads {len(headings)} headings as headings, the first with the focus")
        return 0
    except StepFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        if app is not None:
            print(f"What is showing:\n{describe(app)}", file=sys.stderr)
        return 1
    finally:
        zenthari.terminate()
        try:
            zenthari.wait(10)
        except subprocess.TimeoutExpired:
            zenthari.kill()


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2]))
