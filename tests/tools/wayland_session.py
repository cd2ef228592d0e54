#!/usr/bin/python3
"""Zenthari on a Wayland compositor, over the accessibility bus and the compositor's own IPC.

Run by tests/scripts/test_wayland.sh inside a headless sway and a private session bus:

    wayland_session.py ZENTHARI ZENTHARI_CLI FOCUS_TAKER APP_ID WORK_FOLDER

Starts the program on Qt's Wayland plugin and checks, step by step, that the main window shows
with the program's application id and takes the focus; that a calculation, its entries made and
its button pressed over the accessibility bus, shows the sign zenthari-cli gives; that a later
start with a saved reading hands it over (the running copy shows its sign) and, with an
activation token from the compositor, brings the running copy to the front from behind another
program; that without a token the running copy asks for attention; and that closing the window
ends the program. With ZENTHARI_WAYLAND_SHOTS naming a folder, grim takes a screenshot there
at each step.

Exits 0 when every step holds, 1 with a message naming the first step that did not.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # no cache of screen_reader beside the sources
import screen_reader as sr  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "Zenthari v1.30"


# The waiting and the walking of the accessibility tree are the screen reader test's own.
StepFailed, pump, walk, showing = sr.StepFailed, sr.pump, sr.walk, sr.showing


def wait_for(what, probe, seconds=30.0):
    """Polls probe() until it returns something true; fails the step after the given time."""
    return sr.wait_for(what, probe, seconds)


def find(app, role, name):
    return next((n for n in walk(app) if n.getRole() == role and n.name == name and showing(n)),
                None)


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        raise StepFailed(f"'{node.name}' offers no Press action (it offers {names})")
    actions.doAction(names.index("Press"))


def views():
    """The compositor's windows: (application id, title, focused, urgent, process)."""
    tree = json.loads(subprocess.run(["swaymsg", "-t", "get_tree", "--raw"], check=True,
                                     capture_output=True, text=True).stdout)
    found = []

    def visit(node):
        if node.get("type") in ("con", "floating_con") and node.get("pid"):
            found.append((node.get("app_id"), node.get("name"), node.get("focused"),
                          node.get("urgent"), node.get("pid")))
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            visit(child)

    visit(tree)
    return found


def view_of(pid):
    return next((v for v in views() if v[4] == pid), None)


def focused_view():
    return next((v for v in views() if v[2]), None)


class Session:
    def __init__(self, program, cli, focus_taker, app_id, work):
        self.program, self.cli, self.focus_taker = program, cli, focus_taker
        self.app_id, self.work = app_id, work
        self.shots = os.environ.get("ZENTHARI_WAYLAND_SHOTS")
        self.qt_version = tuple(int(part) for part in
                                os.environ.get("ZENTHARI_QT_VERSION", "0.0").split(".")[:2])
        self.environment = dict(os.environ, QT_QPA_PLATFORM="wayland",
                                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.environment.pop("XDG_ACTIVATION_TOKEN", None)
        # A later start ends as soon as its reading is handed over. Qt 6.8 asks the desktop
        # portal for its settings when it starts and frees what waits for the answer only when
        # the answer comes, which the sanitizer build then counts as a leak of Qt's: later
        # starts here leave the portal alone.
        self.later_start = dict(self.environment, QT_NO_XDG_DESKTOP_PORTAL="1")
        self.processes = []

    def start(self, arguments, log, environment=None):
        process = subprocess.Popen(arguments, env=environment or self.environment,
                                   stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(self.work, log), "w"))
        self.processes.append(process)
        return process

    def shot(self, name):
        if self.shots:
            # sway 1.7 draws a focus change made by an activation request only with its next
            # change of layout: an empty command makes one.
            subprocess.run(["swaymsg", "nop"], check=False, capture_output=True)
            time.sleep(1)
            subprocess.run(["grim", os.path.join(self.shots, f"{name}.png")], check=False)

    def sign_for(self, month, day, hour, minute):
        answer = subprocess.run(
            [self.cli, "lagna", "--month", str(month), "--day", str(day), "--hour", str(hour),
             "--minute", str(minute), "--json"], check=True, capture_output=True, text=True)
        return json.loads(answer.stdout)["VedicName"]

    def write_reading(self, name, month, day, hour, minute):
        path = os.path.join(self.work, name)
        reading = {"Name": "Asha", "Month": month, "Day": str(day), "Year": "1980",
                   "Hour": str(hour), "Minute": str(minute), "Second": "0",
                   "LongitudeDegrees": "73", "LongitudeMinutes": "51", "LongitudeSeconds": "20",
                   "LongitudeDirection": "East", "LatitudeDegrees": "18",
                   "LatitudeMinutes": "31", "LatitudeSeconds": "12",
                   "LatitudeDirection": "North"}
        subprocess.run([self.cli, "reading", "write", path], input=json.dumps(reading),
                       check=True, text=True)
        return path

    def sign_shown(self, app, sign):
        return wait_for(f"the result screen naming the sign {sign}",
                        lambda: find(app, pyatspi.ROLE_LABEL, sign))

    def take_focus_away(self):
        """Another program's window comes to the front, as when the person works elsewhere."""
        if not any(v[0] == "focus-taker" for v in views()):
            self.start([self.focus_taker], "focus_taker.log")
        else:
            subprocess.run(["swaymsg", "[app_id=focus-taker] focus"], check=True,
                           capture_output=True)
        wait_for("another program's window with the focus",
                 lambda: (focused_view() or (None,))[0] == "focus-taker")

    def hand_over(self, path, token):
        """A later start with a reading, run at once, with the token given or none."""
        environment = dict(self.later_start)
        if token:
            environment["XDG_ACTIVATION_TOKEN"] = token
        second = subprocess.run([self.program, path], env=environment, capture_output=True,
                                text=True, timeout=60)
        if second.returncode != 0:
            raise StepFailed(f"the second start with {path} ended with {second.returncode}: "
                             f"{second.stderr}")

    def desktop_gives_tokens(self):
        """Whether the compositor hands the programs it starts an activation token (sway does
        from 1.8 on), found by having it start one that writes down what it got."""
        probe = os.path.join(self.work, "desktop-token")
        subprocess.run(["swaymsg", "exec", f"printf %s \"$XDG_ACTIVATION_TOKEN\" >{probe}"],
                       check=True, capture_output=True)
        wait_for("the compositor starting a program", lambda: os.path.exists(probe))
        time.sleep(0.2)
        with open(probe) as written:
            return bool(written.read())

    def hand_over_as_the_desktop_starts_it(self, path):
        """A later start with a reading as a desktop makes it when a file is opened: started
        by the compositor, with the activation token that the compositor gives it, or, where
        the compositor gives none (sway before 1.8, which honours any token), with one asked
        for as a launcher does."""
        if self.desktop_gives_tokens():
            status = os.path.join(self.work, "second.status")
            launcher = os.path.join(self.work, "second_start.sh")
            with open(launcher, "w") as script:
                script.write("#!/bin/sh\n" + "".join(
                    f"export {name}='{self.later_start[name]}'\n"
                    for name in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                                 "QT_NO_XDG_DESKTOP_PORTAL")) +
                    f"'{self.program}' '{path}' 2>'{self.work}/second.log'\n"
                    f"echo $? >'{status}.new' && mv '{status}.new' '{status}'\n")
            os.chmod(launcher, 0o755)
            subprocess.run(["swaymsg", "exec", launcher], check=True, capture_output=True)
            wait_for("the second start to end", lambda: os.path.exists(status), 60)
            with open(status) as written:
                code = written.read().strip()
            if code != "0":
                raise StepFailed(f"the second start with {path} ended with {code}")
            return "the compositor started it with a token"
        token = subprocess.run([sys.executable, os.path.join(HERE, "wayland_activation_token.py")],
                               capture_output=True, text=True)
        if token.returncode == 2:
            raise StepFailed("the compositor offers no activation (xdg_activation_v1)")
        if token.returncode != 0 or not token.stdout.strip():
            raise StepFailed(f"no activation token from the compositor: {token.stderr}")
        self.hand_over(path, token.stdout.strip())
        return "started with a token asked from the compositor"

    def run(self):
        running = self.start([self.program], "zenthari.log")
        desktop = pyatspi.Registry.getDesktop(0)

        # The main window shows, with the program's application id, and has the focus.
        window = wait_for("the main window in the compositor", lambda: view_of(running.pid))
        if window[0] != self.app_id or window[1] != TITLE:
            raise StepFailed(f"the window is {window[:2]}, not {(self.app_id, TITLE)}")
        wait_for("the main window with the focus", lambda: (view_of(running.pid) or [0] * 5)[2])
        print(f"the main window shows: {window[1]} ({window[0]}), with the focus")
        app = wait_for(
            "the program on the accessibility bus",
            lambda: next((a for a in desktop if a is not None and a.name == "zenthari"), None),
            60)
        wait_for("the main window's frame",
                 lambda: find(app, pyatspi.ROLE_FRAME, TITLE))
        self.shot("1-started")

        # A calculation: the Vedic Ascendant caption pressed, the entries made, the button
        # pressed. The lists keep their first entries: 1 January, 0:00.
        press(wait_for("the Vedic Ascendant caption",
                       lambda: find(app, pyatspi.ROLE_LINK, "Vedic Ascendant")))
        for field, value in [("Name", "Asha"), ("Longitude Deg", "77"), ("Longitude Min", "12"),
                             ("Longitude Sec", "30"), ("Latitude Deg", "28"),
                             ("Latitude Min", "36"), ("Latitude Sec", "50")]:
            box = wait_for(f"the {field} entry", lambda f=field: find(app, pyatspi.ROLE_TEXT, f))
            box.queryEditableText().setTextContents(value)
            wait_for(f"{field} reading '{value}'",
                     lambda b=box, v=value: b.queryText().getText(0, -1) == v)
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "Find My Vedic Ascendant"))
        calculated = self.sign_for(1, 1, 0, 0)
        self.sign_shown(app, calculated)
        print(f"a calculation shows its sign: {calculated}")
        self.shot("2-calculated")

        # A later start with a reading, with the token the desktop gives the programs it starts,
        # while another program has the focus: the reading opens and the running copy comes
        # to the front.
        self.take_focus_away()
        self.shot("3-behind-another-program")
        july = self.write_reading("july.ved", "July", 4, 18, 0)
        how = self.hand_over_as_the_desktop_starts_it(july)
        self.sign_shown(app, self.sign_for(7, 4, 18, 0))
        wait_for("the running copy with the focus after a hand-over with a token",
                 lambda: (view_of(running.pid) or [0] * 5)[2])
        print(f"a hand-over with a token ({how}) opens its reading, and the running copy "
              "takes the focus")
        self.shot("4-handed-over-with-token")

        # Without a token the running copy may not take the focus; it asks for attention, which
        # this compositor, told to, answers by bringing it to the front. Qt's Wayland plugin
        # can ask for attention from Qt 6.5 on; before, the reading opens behind the other
        # program.
        self.take_focus_away()
        march = self.write_reading("march.ved", "March", 15, 10, 30)
        self.hand_over(march, None)
        self.sign_shown(app, self.sign_for(3, 15, 10, 30))
        if self.qt_version >= (6, 5):
            wait_for("the running copy asking for attention after a hand-over without a token",
                     lambda: (lambda v: v and (v[2] or v[3]))(view_of(running.pid)))
            print("a hand-over without a token opens its reading, and the running copy asks "
                  "for attention")
        else:
            print("a hand-over without a token opens its reading (Qt "
                  f"{'.'.join(map(str, self.qt_version))} cannot ask for attention on Wayland)")

        # Closing the window ends the program.
        subprocess.run(["swaymsg", f"[pid={running.pid}] kill"], check=True, capture_output=True)
        try:
            status = running.wait(30)
        except subprocess.TimeoutExpired:
            raise StepFailed("the program did not end when its window was closed")
        if status != 0:
            raise StepFailed(f"the program ended with status {status}")
        print("closing the window ends the program")
        return 0

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()


def main():
    session = Session(*sys.argv[1:6])
    try:
        return session.run()
    except StepFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
