#!/usr/bin/python3
"""What a blind person hears in Zenthari: a walk through both calculators with Orca listening.

Starts Orca (Debian's screen reader) with no speech server and its debug log on, then the program
given as the first argument on the display in $DISPLAY, and walks each calculator by keyboard
alone: Tab through the input screen, choose in the lists with the arrow keys, type a reading, meet
one message box, Find, then Tab through the result and its tabs. Then F1 opens the manual, whose
headings must be heard as headings, from the keys and from its contents. Last, a second start
hands over a saved reading while another window has the focus, and its result must be announced
as the button's is. After every key it takes the
lines Orca would have spoken (its log's "SPEECH OUTPUT" lines) and checks that the stop was heard
with its caption, its value and its role, and that the result was announced with the sign that
zenthari-cli (the second argument) gives for the same birth time.

Prints every step with what was spoken. Exits 0 when every step holds, 1 naming the first that
did not.
"""
import json
import os
import re
import subprocess
import sys
import threading
import time
import tty

import pyatspi

sys.dont_write_bytecode = True  # no cache of screen_reader beside the sources
import screen_reader as sr  # noqa: E402

KEY_SPACE, KEY_RIGHT, KEY_ESCAPE = 0x20, 0xFF53, 0xFF1B
# Role words as Orca says them; Orca 48 says "button" where Orca 43 says "push button".
BUTTON = ("push button", "button")
LIST = ("combo box",)
TEXT = ("text",)
PAGE_TAB = ("page tab", "tab")
RADIO = ("radio button",)
HEADING = ("heading",)


class OrcaLog:
    """Orca's debug log, read as Orca writes it. Orca writes the log through Python's buffered
    files, which hold back the last lines until more come; a terminal gets every line at once,
    so the log goes to a pseudo-terminal and a thread collects it."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\}|\S*ACSS.*)?$")

    def __init__(self):
        self._master, slave = os.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self._slave = slave
        self._lock = threading.Lock()
        self._lines = []
        self._last = time.monotonic()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 1 << 16)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            with self._lock:
                self._lines += [line.decode("utf-8", "replace").rstrip("\r") for line in lines]
                self._last = time.monotonic()

    def mark(self):
        with self._lock:
            return len(self._lines)

    def has(self, pattern, since=0):
        with self._lock:
            return any(re.search(pattern, line) for line in self._lines[since:])

    def settle(self, since=None, quiet=1.2, most=15.0):
        """Waits until Orca has written nothing for a while: it has handled every event. With
        since, first until Orca has handled an event of the program's after that mark (the
        program may tell the bus before Orca has heard of it): "^^^^^ PROCESS OBJECT EVENT" in
        Orca 43, "^^^^^ FINISHED PRIORITY-4 OBJECT EVENT" in Orca 48."""
        end = time.monotonic() + most
        while since is not None and time.monotonic() < end and not self.has(
                r"^\^\^\^\^\^ .*OBJECT EVENT", since):
            sr.pump()
            time.sleep(0.05)
        while time.monotonic() < end:
            sr.pump()
            with self._lock:
                if time.monotonic() - self._last > quiet:
                    return
            time.sleep(0.05)

    def spoken(self, since):
        with self._lock:
            lines = self._lines[since:]
        said = []
        for line in lines:
            match = self.SPEECH.search(line)
            if match and match.group(1).strip():
                said.append(match.group(1).strip())
        return said

    def text(self):
        with self._lock:
            return "\n".join(self._lines)


def start_orca(log, prefs):
    """Orca with braille and key echo off, its settings in a folder of its own, and its speech
    on but with no speech server to reach: it logs every line it speaks, and nothing is heard.
    (With its speech switched off, Orca 48 leaves announcements out of its log.) Orca refuses to
    start while another copy runs for the same user (another test run): then it is tried again
    for a while."""
    command = ["orca", "--user-prefs", prefs, "--debug-file", log.path, "--disable", "braille",
               "--disable", "key-echo"]
    environment = dict(os.environ,
                       SPEECHD_ADDRESS=f"unix_socket:{prefs}/no-speech-server",
                       SPEECHD_CMD=f"{prefs}/no-speech-server-to-start")
    deadline = time.monotonic() + 240
    while True:
        mark = log.mark()
        orca = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, env=environment)
        ready = r"ORCA: (ATSPI registry initialized|Starting Atspi main event loop)"
        while orca.poll() is None and not log.has(ready, mark):
            time.sleep(0.1)
        if orca.poll() is None:
            log.settle()
            return orca
        said = orca.stdout.read()
        if "already running" not in said.lower() or time.monotonic() > deadline:
            raise sr.StepFailed(f"Orca did not start: {said.strip()}")
        time.sleep(2)


COMPLAINTS = []


def complain(message):
    """A step that did not hold: the walk fails at once, or, where it only records what is heard
    (ORCA_WALK_RECORD_ONLY=1, to hear what an older build says), at its end."""
    if not os.environ.get("ORCA_WALK_RECORD_ONLY"):
        raise sr.StepFailed(message)
    COMPLAINTS.append(message)
    print(f"    not as expected: {message}")


def describe(node):
    try:
        return f"the {node.getRoleName()} '{node.name}'" if node is not None else "nowhere"
    except Exception:  # gone
        return "an object that has gone"


class Walk:
    def __init__(self, log, app, title):
        self.log = log
        self.app = app
        print(f"== {title}")

    def step(self, what, action, expect=(), roles=None, forbid=(), moves=True):
        """Does action (a key press), waits until the focus has moved (when it should) and Orca
        is done, and checks that every text in expect and one word of roles was spoken, and no
        text in forbid."""
        mark = self.log.mark()
        before = sr.focused(self.app) if moves else None
        action()
        if moves:
            sr.wait_for(f"{what}: the focus moving from {describe(before)}",
                        lambda: (lambda now: now if now is not None and now != before else None)(
                            sr.focused(self.app)))
        self.log.settle(since=mark)
        said = self.log.spoken(mark)
        print(f"{what}: {said}")
        try:
            self._check(what, said, expect, roles, forbid)
        except sr.StepFailed as failure:
            complain(str(failure))
        return said

    @staticmethod
    def _check(what, said, expect, roles, forbid):
        heard = " ".join(said)
        if not said:
            raise sr.StepFailed(f"{what}: nothing was spoken")
        missing = [text for text in expect if text not in heard]
        if roles and not any(re.search(rf"\b{role}\b", heard) for role in roles):
            missing.append(" or ".join(roles))
        if missing:
            raise sr.StepFailed(f"{what}: {missing} not spoken; heard {said}")
        wrong = [text for text in forbid if text in heard]
        if wrong:
            raise sr.StepFailed(f"{what}: {wrong} spoken; heard {said}")

    def tab(self, what, expect=(), roles=None, forbid=()):
        return self.step(f"Tab to {what}", lambda: sr.press(sr.KEY_TAB), expect, roles, forbid)

    def choose(self, caption, downs):
        """Down arrow in the list that has the focus until its entry has changed downs times;
        the entry chosen must be heard."""
        box = sr.focused(self.app)
        for _ in range(downs - 1):
            before = sr.list_entry(box)
            sr.press(sr.KEY_DOWN)
            sr.wait_for(f"{caption} moving on", lambda: sr.list_entry(box) != before)
        self.log.settle()
        entry_before = sr.list_entry(box)
        said = self.step(f"Down in {caption}", lambda: sr.press(sr.KEY_DOWN), roles=LIST,
                         moves=False)
        entry = sr.list_entry(box)
        if entry == entry_before:
            raise sr.StepFailed(f"{caption} did not move on from {entry}")
        if not any(re.search(rf"\b{re.escape(entry)}\b", line) for line in said):
            complain(f"{caption}: the new entry {entry} was not spoken ({said})")
        return entry

    def type(self, text):
        sr.type_text(self.app, text)
        self.log.settle()


def announced_once_after(said, announcement, focus):
    """The announcement is heard once, after the first stop of the result screen: a screen
    reader cuts short what it is saying when the focus moves."""
    at = [i for i, line in enumerate(said) if announcement in line]
    stop = next((i for i, line in enumerate(said) if focus in line), None)
    if len(at) != 1 or stop is None or at[0] < stop:
        complain(f"'{announcement}' not heard once after '{focus}': {said}")


def start_program(program):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    zenthari = subprocess.Popen([program], env=environment)
    desktop = pyatspi.Registry.getDesktop(0)
    app = sr.wait_for(
        "the program on the accessibility bus",
        lambda: next((a for a in desktop if a is not None and a.name == "zenthari"), None), 60)
    sr.wait_for("the focus on the welcome panel",
                lambda: (lambda n: n if n is not None and n.name == "Zodiac Rising Sign"
                         else None)(sr.focused(app)))
    return zenthari, app


def stop_program(zenthari):
    zenthari.terminate()
    try:
        zenthari.wait(10)
    except subprocess.TimeoutExpired:
        zenthari.kill()


def cli_json(cli, *arguments):
    return json.loads(subprocess.run([cli, *arguments, "--json"], check=True,
                                     capture_output=True, text=True).stdout)


def vedic_walk(log, app, cli):
    walk = Walk(log, app, "Vedic Ascendant")
    walk.tab("Vedic Ascendant", ["Vedic Ascendant"], BUTTON)
    walk.step("Space on Vedic Ascendant", lambda: sr.press(KEY_SPACE), ["Name"], TEXT)
    walk.type("ASHA")
    # Each list: its caption and its entry, then a new entry heard as it is chosen.
    walk.tab("the month", ["Month", "January"], LIST)
    month = walk.choose("the month", 2)
    walk.tab("the day", ["Day", "1"], LIST)
    day = walk.choose("the day", 14)
    walk.tab("the year", ["Year", "1900"], LIST)
    walk.tab("the hour", ["Hour", "0"], LIST)
    hour = walk.choose("the hour", 10)
    walk.tab("the minute", ["Minute", "0"], LIST)
    minute = walk.choose("the minute", 30)
    walk.tab("the second", ["Second", "0"], LIST)
    # Every text box is heard, empty or not.
    walk.tab("City", ["City"], TEXT)
    walk.tab("State", ["State"], TEXT)
    walk.tab("Country", ["Country"], TEXT)
    walk.tab("the place search", ["Click Here To Find Latitude & Longitude"], BUTTON)
    for frame, boxes, direction in [("Longitude", [("Deg", "77"), ("Min", "12"), ("Sec", "30")],
                                     "East"),
                                    ("Latitude", [("Deg", "28"), ("Min", "36"), ("Sec", "50")],
                                     "North")]:
        for column, value in boxes:
            walk.tab(f"{frame} {column}", [f"{frame} {column}"], TEXT)
            walk.type(value)
        walk.tab(f"{frame} {direction}", [f"{frame} {direction}"], RADIO)
    # One message box, read whole, and the way back to the box it was about.
    walk.step("Shift+Tab back to Latitude Sec",
              lambda: press_with_shift(sr.KEY_TAB), ["Latitude Sec", "50"], TEXT)
    walk.step("a letter in Latitude Sec", lambda: sr.press(ord("x")),
              ["Zenthari", "Only Numbers Are Accepted", "OK"], BUTTON)
    walk.step("Enter on OK", lambda: sr.press(sr.KEY_RETURN), ["Latitude Sec"], TEXT)
    walk.tab("Latitude North", ["Latitude North"], RADIO)

    expected = cli_json(cli, "lagna", "--month", str(month_number(month)), "--day", day,
                        "--hour", hour, "--minute", minute)
    vedic, english = expected["VedicName"], expected["EnglishName"]
    walk.tab("Find My Vedic Ascendant", ["Find My Vedic Ascendant"], BUTTON)
    announcement = f"Vedic Ascendant {vedic}, English Name {english}"
    said = walk.step("Enter on Find My Vedic Ascendant", lambda: sr.press(sr.KEY_RETURN),
                     [announcement, "Back"], BUTTON)
    announced_once_after(said, announcement, "Back")
    walk.tab("Save", ["Save"], BUTTON)
    # The facts beside the sign: caption and whole value, nothing read as a selection.
    facts = cli_json(cli, "lagna-info", "--vedic", vedic)
    for caption, field in [("Rulling Planet", "RulingPlanet"), ("English Name", "EnglishName"),
                           ("Inborn Nature", "InbornNature"), ("Symbol", "Symbol"),
                           ("Sign Color", "SignColor")]:
        walk.tab(caption, [caption, facts[field]], TEXT, forbid=["selected"])
    walk.tab("the tabs", ["Sign Characteristics"], PAGE_TAB)
    walk.step("Right to the next tab", lambda: sr.press(KEY_RIGHT), ["Physique And Looks"],
              PAGE_TAB, moves=False)
    walk.tab("Physique", ["Physique", facts["Physique"]], TEXT, forbid=["selected"])
    walk.tab("Looks", ["Looks"], TEXT, forbid=["selected"])
    walk.tab("Back", ["Back"], BUTTON)


def handover_walk(log, app, cli, program, folder):
    """A saved reading opened by a second start, as a file manager opens it, while another
    program's window has the focus: the running copy comes forward with the result, and the
    result is announced as when it is reached by its button."""
    walk = Walk(log, app, "Reading handed over")
    reading = os.path.join(folder, "handed-over.ved")
    birth = {"Name": "Asha", "Month": "March", "Day": "15", "Year": "1980", "Hour": "10",
             "Minute": "30", "Second": "0", "LongitudeDegrees": "73", "LongitudeMinutes": "51",
             "LongitudeSeconds": "20", "LongitudeDirection": "East", "LatitudeDegrees": "18",
             "LatitudeMinutes": "31", "LatitudeSeconds": "12", "LatitudeDirection": "North"}
    subprocess.run([cli, "reading", "write", reading], input=json.dumps(birth), text=True,
                   check=True)
    expected = cli_json(cli, "lagna", "--month", "3", "--day", "15", "--hour", "10", "--minute",
                        "30")
    vedic, english = expected["VedicName"], expected["EnglishName"]
    announcement = f"Vedic Ascendant {vedic}, English Name {english}"
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    other = None
    try:
        if os.environ.get("ZENTHARI_FOCUS_TAKER"):
            other = subprocess.Popen([os.environ["ZENTHARI_FOCUS_TAKER"]], env=environment)
            sr.wait_for("another program's window taking the focus",
                        lambda: not any(window.getState().contains(pyatspi.STATE_ACTIVE)
                                        for window in app))
            log.settle()
        said = walk.step("a second start with a saved reading",
                         lambda: subprocess.run([program, reading], env=environment, timeout=60,
                                                check=True),
                         [announcement, "Back"], BUTTON)
        announced_once_after(said, announcement, "Back")
    finally:
        if other is not None:
            other.terminate()
            other.wait(10)


def rising_walk(log, app, cli):
    walk = Walk(log, app, "Zodiac Rising Sign")
    walk.step("Space on Zodiac Rising Sign", lambda: sr.press(KEY_SPACE), ["Name"], TEXT)
    walk.type("ASHA")
    walk.tab("the time of birth", ["Time Of Birth", "4am-6am"], LIST)
    window = walk.choose("the time of birth", 3)
    walk.tab("the date", ["Date", "1"], LIST)
    day = walk.choose("the date", 14)
    walk.tab("the month", ["Month", "January"], LIST)
    month = walk.choose("the month", 7)
    walk.tab("the year", ["Year", "1900"], LIST)
    walk.tab("Exit", ["Exit"], BUTTON)
    walk.tab("Find My Zodiac Rising Sign", ["Find My Zodiac Rising Sign"], BUTTON)

    expected = cli_json(cli, "rising-sign", "--month", str(month_number(month)), "--day", day,
                        "--window", window)
    rising, sun = expected["RisingSign"], expected["SunSign"]
    announcement = f"Your Rising Sign {rising}, Your Sun Sign {sun}"
    said = walk.step("Enter on Find My Zodiac Rising Sign", lambda: sr.press(sr.KEY_RETURN),
                     [announcement, "Exit"], BUTTON)
    announced_once_after(said, announcement, "Exit")
    walk.tab("Back", ["Back"], BUTTON)
    for caption, field in [("Your Looks", "Looks"), ("Your Nature", "Nature"),
                           ("Your Career and Finance", "CareerAndFinance"),
                           ("Your Love and Domestic Life", "LoveAndDomesticLife"),
                           ("Your Health", "Health")]:
        # A long text is read from its first line.
        first_words = " ".join(expected[field].split()[:4])
        walk.tab(caption, [caption, first_words], TEXT)
    walk.tab("Exit, round again", ["Exit"], BUTTON)


def manual_walk(log, app, cli):
    """F1 on the welcome panel opens the manual on its title; Tab goes from heading to text to
    heading; in the contents, the arrow keys go from part to part and Enter to the part's
    heading; Escape closes the manual."""
    del cli  # the manual asks nothing of the command line
    walk = Walk(log, app, "Manual")
    headings = sr.manual_headings()
    walk.step("F1 on the welcome panel", lambda: sr.press(sr.KEY_F1), [headings[0]], HEADING)
    walk.tab("the text under the title", ["Zenthari finds two signs"])
    walk.tab(f"the heading {headings[1]}", [headings[1]], HEADING)
    walk.step("Shift+Tab back to the text", lambda: press_with_shift(sr.KEY_TAB),
              ["Zenthari finds two signs"])
    walk.step("Shift+Tab back to the title", lambda: press_with_shift(sr.KEY_TAB), [headings[0]],
              HEADING)
    # Orca 43 names the contents as a tree; Orca 48 (with Qt 6.8, which puts the focus on the
    # entry) says the entry the contents are on, the manual's title.
    said = walk.step("Shift+Tab to the contents", lambda: press_with_shift(sr.KEY_TAB))
    heard = " ".join(said)
    if not (("Contents" in heard and re.search(r"\btree\b", heard)) or headings[0] in heard):
        complain(f"Shift+Tab to the contents: neither the contents nor their entry heard: {said}")
    walk.step("Down in the contents", lambda: sr.press(sr.KEY_DOWN), [headings[1]], moves=False)
    walk.step("Down again", lambda: sr.press(sr.KEY_DOWN), [headings[2]], moves=False)
    walk.step("Enter on it", lambda: sr.press(sr.KEY_RETURN), [headings[2]], HEADING)
    walk.step("Escape closes the manual", lambda: sr.press(KEY_ESCAPE), ["Zodiac Rising Sign"],
              BUTTON)


MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]


def month_number(name):
    return MONTHS.index(name) + 1


def press_with_shift(key):
    pyatspi.Registry.generateKeyboardEvent(50, None, pyatspi.KEY_PRESS)  # Shift_L
    pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(50, None, pyatspi.KEY_RELEASE)


def run(program, cli, prefs):
    os.makedirs(prefs, exist_ok=True)
    log = OrcaLog()
    orca = None
    zenthari = None
    try:
        version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
        print(f"Orca {version.strip()}")
        orca = start_orca(log, prefs)
        handover = (lambda log, app, cli:
                    handover_walk(log, app, cli, program, os.path.dirname(prefs)))
        for walk in (vedic_walk, rising_walk, manual_walk, handover):
            zenthari, app = start_program(program)
            walk(log, app, cli)
            stop_program(zenthari)
            zenthari = None
        if COMPLAINTS:
            print(f"FAIL: {len(COMPLAINTS)} steps not as expected", file=sys.stderr)
            return 1
        return 0
    except sr.StepFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if zenthari is not None:
            stop_program(zenthari)
        if orca is not None:
            orca.terminate()
            try:
                orca.wait(10)
            except subprocess.TimeoutExpired:
                orca.kill()
        if os.environ.get("ORCA_WALK_LOG"):
            with open(os.environ["ORCA_WALK_LOG"], "w", encoding="utf-8") as saved:
                saved.write(log.text())


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2], sys.argv[3]))
