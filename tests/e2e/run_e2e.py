#!/usr/bin/env python3
"""End-to-end runs on a private X server: Xvfb started here on a free display number,
xdotool as the person at the keyboard and mouse, xclip as another program using the clipboard,
screenshots from the server (xwd, converted to PNG here) kept in the output folder. With
--window-manager the run starts openbox on its server first, as a desktop would have it.

The program under test must write "text id=<n> "<text>"" lines to standard error for every
change of a window's text when VANTRELL_TRACE=text is set; the checks read those lines.

Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or xwd on this machine).
"""

import argparse
import datetime
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# The moment the program under test starts its clock at (VANTRELL_NOW), so that what the phrases
# mean never depends on the day the tests run.
REFERENCE_MOMENT = "2026-06-15 09:30:00"
REFERENCE_DAY = datetime.date(2026, 6, 15)

SKIP = 77


class Failure(Exception):
    pass


class Xvfb:
    def __init__(self, screen="1024x768x24"):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while time.monotonic() < deadline:
                c = pipe.read(1)
                if not c or c == b"\n":
                    break
                number += c
        if not number:
            self.stop()
            raise Failure("Xvfb did not report a display number")
        self.name = ":" + number.decode()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()


# A plain desktop: click to focus and raise, the pointer moves windows only for the program.
# The window manager's own keys are left out but for a keyboard move, so that the program's
# keys (Alt+Space opens its system menu) reach it.
OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F7"><action name="Move"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""


class WindowManager:
    """openbox on the session's server, with a configuration of its own in the output folder."""

    def __init__(self, display, out_dir):
        if shutil.which("openbox") is None:
            raise Failure("openbox is not installed")
        home = os.path.join(out_dir, "openbox-home")
        os.makedirs(home, exist_ok=True)
        config = os.path.join(home, "rc.xml")
        with open(config, "w", encoding="utf-8") as out:
            out.write(OPENBOX_CONFIG)
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home,
                   XDG_DATA_HOME=home)
        self.process = subprocess.Popen(["openbox", "--sm-disable", "--config-file", config], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            check(self.process.poll() is None, "openbox ended at once")
            root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                                  text=True, timeout=10).stdout
            if "window id" in root:
                return
            time.sleep(0.1)
        self.stop()
        raise Failure("openbox did not take over the screen")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Program:
    """The program under test, with its standard error read line by line as it comes."""

    def __init__(self, command, env):
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.lines = []
        self.seen = 0  # lines before this index have been matched by an expectation
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stderr:
            line = raw.rstrip(b"\n").decode("latin-1")  # the program's text is Latin-1
            with self.changed:
                self.lines.append(line)
                self.changed.notify_all()
        with self.changed:
            self.changed.notify_all()

    def expect(self, pattern, timeout=5.0):
        """Waits for a line matching `pattern` after the last matched one; returns the match."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                for i in range(self.seen, len(self.lines)):
                    found = regex.search(self.lines[i])
                    if found:
                        self.seen = i + 1
                        return found
                left = deadline - time.monotonic()
                if left <= 0 or (self.process.poll() is not None and not self.reader.is_alive()):
                    recent = "\n    ".join(self.lines[-12:]) or "(nothing)"
                    raise Failure(f"no line matching {pattern!r} within {timeout}s; last lines:\n    {recent}")
                self.changed.wait(min(left, 0.2))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.returncode


class Image:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows  # rows: bytes of RGB triples

    def paste(self, other, left, top):
        for j in range(other.height):
            y = top + j
            if not 0 <= y < self.height:
                continue
            x0, x1 = max(0, left), min(self.width, left + other.width)
            if x0 < x1:
                row = self.rows[y]
                self.rows[y] = row[:3 * x0] + other.rows[j][3 * (x0 - left):3 * (x1 - left)] + row[3 * x1:]

    def pixel(self, x, y):
        r, g, b = self.rows[y][3 * x:3 * x + 3]
        return (r << 16) | (g << 8) | b


def image_from_xwd(data):
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, _, width, height, _, byte_order, _, _, _, bpp, bytes_per_line = fields[:13]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if bpp not in (24, 32):
        raise Failure(f"screenshot has {bpp} bits per pixel; only 24 and 32 are read here")
    offset = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    for y in range(height):
        start = offset + y * bytes_per_line
        if bpp == 32:
            values = struct.unpack(f"{order}{width}I", data[start:start + 4 * width])
        else:  # three bytes a pixel, as xwd writes some screens
            row = data[start:start + 3 * width]
            values = [int.from_bytes(row[3 * x:3 * x + 3], "little" if byte_order == 0 else "big")
                      for x in range(width)]
        rows.append(bytes(c for v in values for c in ((v >> rs) & 255, (v >> gs) & 255, (v >> bs) & 255)))
    return Image(width, height, rows)


def write_png(path, image):
    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in image.rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


class Session:
    def __init__(self, xvfb, out_dir, scenario, calendar=True, window_manager=False, overlay_popups=False):
        self.calendar = calendar
        self.window_manager = window_manager
        self.overlay_popups = overlay_popups
        self.display = xvfb.name
        self.env = dict(os.environ, DISPLAY=xvfb.name, VANTRELL_TRACE="text", VANTRELL_NOW=REFERENCE_MOMENT)
        self.out_dir = out_dir
        self.scenario = scenario
        self.shots = 0
        # The folder keeps this run's pictures only, not those of an older run.
        for name in os.listdir(out_dir):
            if name.startswith(f"{scenario}-") and name.endswith(".png"):
                os.remove(os.path.join(out_dir, name))

    def xdo(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=20)

    def capture(self):
        """The screen as the server has it; with `overlay_popups`, each mapped override-redirect
        window's own picture laid over it (a Qt popup reads as black from the root window)."""
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, check=True, capture_output=True,
                              timeout=20).stdout
        image = image_from_xwd(data)
        if self.overlay_popups:
            for window_id, (x, y, _, _) in popup_windows(self):
                shot = subprocess.run(["xwd", "-id", window_id, "-silent"], env=self.env, capture_output=True,
                                      timeout=20)
                if shot.returncode == 0:
                    image.paste(image_from_xwd(shot.stdout), x, y)
        return image

    def screenshot(self, name):
        self.shots += 1
        image = self.capture()
        path = os.path.join(self.out_dir, f"{self.scenario}-{self.shots:02d}-{name}.png")
        write_png(path, image)
        return image

    def wait_for_screen(self, name, condition, timeout=3.0):
        """Screenshots until `condition` holds for one (or time is up); keeps the last."""
        deadline = time.monotonic() + timeout
        while True:
            image = self.capture()
            if condition(image) or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        self.shots += 1
        write_png(os.path.join(self.out_dir, f"{self.scenario}-{self.shots:02d}-{name}.png"), image)
        return image

    def clipboard_in(self, utf8_text):
        self.selection_in("clipboard", utf8_text)

    def clipboard_out(self):
        return self.selection_out("clipboard")

    def selection_in(self, selection, utf8_text):
        # xclip stays in the background as the owner until another program takes the selection.
        subprocess.run(["xclip", "-selection", selection, "-i"], input=utf8_text, env=self.env, check=True,
                       stderr=subprocess.DEVNULL, timeout=10)
        deadline = time.monotonic() + 5
        while self.selection_out(selection) != utf8_text:
            if time.monotonic() > deadline:
                raise Failure(f"xclip never took the {selection} selection")
            time.sleep(0.05)

    def selection_out(self, selection):
        return subprocess.run(["xclip", "-selection", selection, "-o"], env=self.env, capture_output=True,
                              timeout=10).stdout


def check(condition, message):
    if not condition:
        raise Failure(message)


def scenario_no_display(program):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    done = subprocess.run([program], env=env, capture_output=True, timeout=20)
    check(done.returncode == 1, f"without DISPLAY the program exited {done.returncode}, not 1")
    check(b"DISPLAY" in done.stderr, f"without DISPLAY it said {done.stderr!r}")
    print("  without a display: exit 1 with a message")


def scenario_sample(session, program):
    """The back end's own sample: fields, popup, a press outside, a drag, the clipboard."""
    app = Program([program], session.env)
    try:
        app.expect(r"^sample: ready$")
        origin_x, origin_y = 100, 100  # where the sample puts its window
        session.screenshot("start")

        session.xdo("type", "--delay", "30", "hello")
        app.expect(r'^text id=1 "hello"$')
        session.xdo("key", "Tab")
        app.expect(r'^text id=1 "HELLO"$')
        session.xdo("type", "--delay", "30", "ab")
        app.expect(r'^text id=2 "ab"$')
        print("  typing and tabbing out rewrite the field")

        session.clipboard_in("d\u00eda".encode("utf-8"))
        session.xdo("key", "ctrl+v")
        app.expect('^text id=2 "abd\u00eda"$')
        session.xdo("key", "ctrl+c")
        app.expect(r"^sample: copied$")
        pasted = session.clipboard_out()
        check(pasted == "abd\u00eda".encode("utf-8"), f"xclip read {pasted!r} from our clipboard")
        print("  clipboard both ways with xclip, Latin-1 inside, UTF-8 outside")

        session.xdo("mousemove", origin_x + 273, origin_y + 32, "click", "1")
        app.expect(r"^sample: popup open$")
        inside = (origin_x + 18 + 90, origin_y + 44 + 60)
        shot = session.wait_for_screen("popup-open", lambda image: image.pixel(*inside) == 0x3060C0)
        check(shot.pixel(*inside) == 0x3060C0, f"popup colour not on screen: {shot.pixel(*inside):06x}")
        # A person's click lasts a while; the popup samples the button every 10 ms.
        session.xdo("mousemove", 800, 600, "mousedown", "1", "sleep", "0.1", "mouseup", "1")
        app.expect(r"^sample: popup closed by a press outside$")
        shot = session.wait_for_screen("popup-closed", lambda image: image.pixel(*inside) != 0x3060C0)
        check(shot.pixel(*inside) != 0x3060C0, "popup still on screen after the press outside")
        print("  popup shows above the window and closes on a press outside")

        session.xdo("key", "F4")
        app.expect(r"^sample: popup open$")
        session.xdo("key", "Escape")
        app.expect(r"^sample: popup closed by Escape$")
        print("  Escape reaches the popup's keyboard owner")

        session.xdo("key", "F4")
        app.expect(r"^sample: popup open$")
        session.xdo("mousemove", inside[0], inside[1], "mousedown", "1")
        app.expect(r"^sample: drag started$")
        session.xdo("mousemove", 600, 500, "sleep", "0.1", "mousemove", 700, 650)
        time.sleep(0.2)
        session.screenshot("dragging-outside")
        session.xdo("mouseup", "1")
        app.expect(r"^sample: drag ended at 700,650 over none$")
        print("  a drag from the popup keeps the pointer: the release outside arrives")
    finally:
        status = app.stop()
    check(status in (0, -signal.SIGTERM), f"sample ended with status {status}")


def window_geometry(session, window_id):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id], env=session.env, check=True,
                         capture_output=True, text=True, timeout=10).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def find_window(session, title, timeout=10):
    """The id of the visible window with exactly this title, waiting for it to appear."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                               env=session.env, capture_output=True, text=True, timeout=10).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise Failure(f"no window titled {title!r} appeared")


def popups(session):
    """Mapped override-redirect windows: (x, y, width, height) of each."""
    return [box for _, box in popup_windows(session)]


def popup_windows(session):
    """Mapped override-redirect windows: (id, (x, y, width, height)) of each."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=session.env, check=True, capture_output=True,
                          text=True, timeout=10).stdout
    result = []
    for window_id in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M):
        info = subprocess.run(["xwininfo", "-id", window_id], env=session.env, capture_output=True, text=True,
                              timeout=10).stdout
        if "Override Redirect State: yes" not in info or "Map State: IsViewable" not in info:
            continue
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        x, y, width, height = (number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                               number("Height"))
        if x + width > 0 and y + height > 0:  # a window manager keeps a window of its own off the screen
            result.append((window_id, (x, y, width, height)))
    return result


def wait_for_popups(session, count, timeout=5):
    deadline = time.monotonic() + timeout
    while True:
        found = popups(session)
        if len(found) == count:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"expected {count} popup windows on screen, found {len(found)}")
        time.sleep(0.1)


# The drop-down arrow of the date field's button, as drawn: black, dark grey, light grey.
ARROW = [[0x000000] * 7,
         [0x808080] + [0x000000] * 5 + [0x808080],
         [0xC0C0C0, 0x808080, 0x000000, 0x000000, 0x000000, 0x808080, 0xC0C0C0],
         [0xC0C0C0] * 3 + [0x000000] + [0xC0C0C0] * 3]


def find_picture(image, picture, area):
    """Top-left corner of the first place in `area` (x0, y0, x1, y1) where `picture` is."""
    x0, y0, x1, y1 = area
    for y in range(max(0, y0), min(image.height - len(picture), y1)):
        for x in range(max(0, x0), min(image.width - len(picture[0]), x1)):
            if all(image.pixel(x + i, y + j) == picture[j][i] for j in range(len(picture))
                   for i in range(len(picture[0]))):
                return x, y
    return None


def find_fields(image, area):
    """White boxes in `area`, top to bottom, as (x, y) points inside them: the edit fields.
    A field's rows all hold a long white run, beside its text or without any."""
    x0, y0, x1, y1 = area
    white = b"\xff\xff\xff" * 40
    groups = []  # rows in a run of consecutive rows, each as (y, x inside its white run)
    for y in range(max(0, y0), min(image.height, y1)):
        row = image.rows[y]
        start = row.find(white, 3 * max(0, x0), 3 * min(image.width, x1))
        while start >= 0 and start % 3 != 0:
            start = row.find(white, start + 1, 3 * min(image.width, x1))
        if start < 0:
            continue
        if groups and groups[-1][-1][0] == y - 1:
            groups[-1].append((y, start // 3 + 20))
        else:
            groups.append([(y, start // 3 + 20)])
    # The middle row: the first and last may be a neighbouring button's highlight.
    return [(g[len(g) // 2][1], g[len(g) // 2][0]) for g in groups if len(g) >= 7]


def header_middle(image, popup):
    """The middle of the calendar's month title in `popup` (x, y, width, height): level with
    the black arrow at its left, which is the first black in the popup's top left corner."""
    px, py, pw, ph = popup
    rows = [y for y in range(py, min(py + 40, image.height))
            if any(image.pixel(x, y) == 0x000000 for x in range(px + 2, min(px + 25, image.width)))]
    check(rows, "no arrow in the calendar's title")
    return px + pw // 2, (rows[0] + rows[-1]) // 2


def start_other_program(session, geometry):
    """Another program's window on the same screen: xlogo, placed by its geometry."""
    if shutil.which("xlogo") is None:
        raise Failure("xlogo is not installed (x11-apps)")
    other = subprocess.Popen(["xlogo", "-geometry", geometry], env=session.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        window = find_window(session, "xlogo")
    except Failure:
        other.kill()
        other.wait()
        raise
    return other, window


def hold_click(session, x, y):
    """A person's click: the button stays down long enough for a 10 ms watch to see it."""
    session.xdo("mousemove", x, y, "mousedown", "1", "sleep", "0.1", "mouseup", "1")


ACTIVE_CAPTION, INACTIVE_CAPTION = 0x000080, 0x808080


def caption_colour(image, window):
    """The colour most of the caption row of `window` (x, y, width, height) is drawn in."""
    x, y, width, _ = window
    counts = {}
    for i in range(x + 4, x + width - 4):
        colour = image.pixel(i, y + 6)
        counts[colour] = counts.get(colour, 0) + 1
    return max(counts, key=counts.get)


def focused_window(session):
    return int(subprocess.run(["xdotool", "getwindowfocus"], env=session.env, check=True, capture_output=True,
                              text=True, timeout=10).stdout.split()[0])


def desktop_steps(session, app, step, state, main, moved):
    """Living beside other programs: leaving for one and coming back, a click into one while the
    calendar is open, the dialog moved by the desktop. `moved(dx, dy)` tells the scenario that
    the dialog moved."""
    field = lambda ident, text: f'^text id={ident} "{re.escape(text)}"$'

    def caption_is(colour, name):
        geometry = window_geometry(session, main)
        shot = session.wait_for_screen(name, lambda image: caption_colour(image, geometry) == colour)
        found = caption_colour(shot, geometry)
        check(found == colour, f"the caption is drawn in {found:06x}, not {colour:06x}")

    def come_back():
        # A person clicks the dialog's caption: the program takes the keyboard back itself
        # when no window manager gives it.
        x, y, width, _ = window_geometry(session, main)
        hold_click(session, x + width - 80, y + 8)

    def switch_away():
        other, xlogo = start_other_program(session, "160x120+760+500")
        try:
            ox, oy, ow, oh = window_geometry(session, xlogo)
            session.xdo("mousemove", *state["date"], "click", "1", "key", "End", "shift+Home")
            session.xdo("type", "--delay", "40", "tomorrow")
            caption_is(ACTIVE_CAPTION, "typed-tomorrow")
            if session.window_manager:
                hold_click(session, ox + ow // 2, oy + oh // 2)
            else:
                session.xdo("windowfocus", "--sync", xlogo)
            tomorrow = (REFERENCE_DAY + datetime.timedelta(days=1)).strftime("%m/%d/%Y")
            app.expect(field(1000, tomorrow))
            state["date_text"] = tomorrow
            caption_is(INACTIVE_CAPTION, "switched-away")
            come_back()
            caption_is(ACTIVE_CAPTION, "came-back")
            # The keyboard is in the date field again, where it was.
            session.xdo("key", "End", "shift+Home")
            session.xdo("type", "--delay", "40", "christmas")
            session.xdo("key", "Tab")
            app.expect(field(1000, f"12/25/{REFERENCE_DAY.year}"))
            state["date_text"] = f"12/25/{REFERENCE_DAY.year}"
        finally:
            other.terminate()
            other.wait(5)

    def click_reaches_other():
        other, xlogo = start_other_program(session, "160x120+760+500")
        try:
            ox, oy, ow, oh = window_geometry(session, xlogo)
            session.xdo("mousemove", *state["button"], "click", "1")
            wait_for_popups(session, 1)
            hold_click(session, ox + ow // 2, oy + oh // 2)
            wait_for_popups(session, 0)
            time.sleep(0.5)  # time enough for a dialog that takes the activation back to do so
            focus = focused_window(session)
            check(focus == int(xlogo), f"the keyboard is with window {focus:#x}, not with xlogo ({int(xlogo):#x})")
            caption_is(INACTIVE_CAPTION, "clicked-other-program")
        finally:
            other.terminate()
            other.wait(5)
            come_back()

    def move_closes(how, name):
        session.xdo("mousemove", *state["button"], "click", "1")
        wait_for_popups(session, 1)
        x, y, _, _ = window_geometry(session, main)
        try:
            how(x, y)
            wait_for_popups(session, 0)
        finally:
            if popups(session):
                session.xdo("key", "Escape")
                wait_for_popups(session, 0)
            after = window_geometry(session, main)
            moved(after[0] - x, after[1] - y)
        check((after[0], after[1]) != (x, y), f"the dialog did not move from {(x, y)}")
        session.screenshot(name)

    def primary_selection():
        # Selecting is enough to offer the text; a middle click pastes another program's.
        session.xdo("mousemove", *state["date"], "click", "1", "key", "End", "shift+Home")
        deadline = time.monotonic() + 3
        while session.selection_out("primary") != state["date_text"].encode():
            check(time.monotonic() < deadline, f"xclip read {session.selection_out('primary')!r} from PRIMARY")
            time.sleep(0.1)
        # Emptied by selecting its text, which the field offers in turn, until xclip takes over.
        session.xdo("mousemove", *state["time"], "click", "1", "key", "End", "shift+Home", "Delete")
        session.selection_in("primary", b"half past 7")
        session.xdo("click", "2", "key", "Tab")
        app.expect(field(1001, "07:30 AM"))

    if "date" in state:
        step("switching to another program reformats the field and greys the caption", switch_away)
        if "date_text" in state:
            step("selected text goes to PRIMARY and a middle click pastes it", primary_selection)
    if "button" in state:
        if session.window_manager:
            step("a click into another program while the calendar is open keeps the keyboard there",
                 click_reaches_other)
        step("moving the dialog closes its calendar",
             lambda: move_closes(lambda x, y: session.xdo("windowmove", "--sync", main, x - 40, y + 30),
                                 "moved-calendar-closed"))
        if session.window_manager:
            step("the window manager's keyboard move closes the calendar",
                 lambda: move_closes(lambda x, y: session.xdo("key", "alt+F7", "Right", "Right", "Down", "Return"),
                                     "keyboard-moved-calendar-closed"))


def scenario_vantrell(session, program):
    """The demonstration as a person uses it. Each step is checked on its own, so that one
    that fails does not hide what the others show."""
    field = lambda ident, text: f'^text id={ident} "{re.escape(text)}"$'
    year = REFERENCE_DAY.year
    failures = []
    app = Program([program], session.env)

    def step(name, action):
        began = time.monotonic()
        try:
            action()
            print(f"  {name}: ok ({time.monotonic() - began:.1f}s)")
        except (Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            failures.append(f"{name}: {failure}")
            print(f"  {name}: FAILED ({time.monotonic() - began:.1f}s)")

    try:
        main = find_window(session, "Vantrell: Demonstration")
        time.sleep(0.5)
        left, top, width, height = window_geometry(session, main)
        session.screenshot("start")
        state = {}

        def parse_date():
            # Typing changes the edit's own text; only what the field writes back is traced.
            session.xdo("type", "--delay", "40", "christmas")
            session.xdo("key", "Tab")
            app.expect(field(1000, f"12/25/{year}"))
            state["date_text"] = f"12/25/{year}"

        def parse_time():
            session.xdo("type", "--delay", "40", "noon")
            session.xdo("key", "Tab")
            app.expect(field(1001, "12:00 PM"))
            session.screenshot("fields-parsed")

        def click_out():
            shot = session.screenshot("fields")
            boxes = find_fields(shot, (left, top, left + width, top + height))
            check(len(boxes) == 2, f"found {len(boxes)} edit fields on screen, not 2")
            state["date"], state["time"] = boxes
            session.xdo("mousemove", *state["date"], "click", "1", "key", "End", "shift+Home")
            session.xdo("type", "--delay", "40", "2 weeks from now")
            session.xdo("mousemove", *state["time"], "click", "1")
            expected = (REFERENCE_DAY + datetime.timedelta(days=14)).strftime("%m/%d/%Y")
            app.expect(field(1000, expected))
            state["date_text"] = expected

        def copy_out():
            session.xdo("mousemove", *state["date"], "click", "1", "key", "End", "shift+Home", "ctrl+c")
            time.sleep(0.3)
            copied = session.clipboard_out().decode("utf-8", "replace")
            check(re.fullmatch(r"\d\d/\d\d/\d{4}", copied) is not None, f"xclip read {copied!r}")

        def paste_in():
            session.clipboard_in(b"midnight")
            session.xdo("mousemove", *state["time"], "click", "1", "key", "End", "shift+Home", "ctrl+v", "Tab")
            app.expect(field(1001, "12:00 AM"))

        def drag_caption():
            nonlocal left, top
            grab = (left + width // 2, top + 8)
            session.xdo("mousemove", *grab, "mousedown", "1")
            session.xdo("mousemove", grab[0] + 60, grab[1] + 30, "sleep", "0.1",
                        "mousemove", grab[0] + 120, grab[1] + 60, "sleep", "0.1", "mouseup", "1")
            time.sleep(0.3)
            moved = window_geometry(session, main)
            check(moved[:2] == (left + 120, top + 60), f"dragged from {(left, top)} to {moved[:2]}")
            session.screenshot("dragged")
            left, top = moved[0], moved[1]
            for key in ("date", "time"):
                if key in state:
                    state[key] = (state[key][0] + 120, state[key][1] + 60)

        def find_button():
            shot = session.screenshot("looking-for-the-arrow")
            arrow = find_picture(shot, ARROW, (left, top, left + width, top + height))
            check(arrow is not None, "the drop-down arrow is nowhere in the dialog")
            state["button"] = (arrow[0] + 3, arrow[1] + 2)

        def pick_day():
            session.xdo("mousemove", *state["button"], "click", "1")
            (px, py, pw, ph), = wait_for_popups(session, 1)
            time.sleep(0.3)
            session.screenshot("calendar-open")
            # The calendar opens on the month the field holds; the middle of it is a day of
            # that month.
            hold_click(session, px + pw // 2, py + ph // 2)
            # Leaving the field for the button rewrites its text as it was; the pick is the
            # first other text.
            shown = state.get("date_text", f"{REFERENCE_DAY:%m/%d/%Y}")
            found = app.expect(r'^text id=1000 "(?!%s")((\d\d)/\d\d/(\d{4}))"$' % re.escape(shown))
            wait_for_popups(session, 0)
            session.screenshot("day-picked")
            check((found.group(2), found.group(3)) == (shown[:2], shown[6:]),
                  f"picked {found.group(1)} in a calendar that showed the month of {shown}")
            print(f"    picked {found.group(1)}")
            state["date_text"] = found.group(1)

        def drag_out_of_calendar():
            session.xdo("mousemove", *state["button"], "click", "1")
            (px, py, pw, ph), = wait_for_popups(session, 1)
            time.sleep(0.2)
            day = (px + pw // 2, py + ph // 2)
            session.xdo("mousemove", *day, "mousedown", "1")
            try:
                session.xdo("sleep", "0.1", "mousemove", day[0], day[1] + 17, "sleep", "0.1", "mousemove", 900, 700,
                            "sleep", "0.2")
                check(len(popups(session)) == 1,
                      "the calendar closed while its day was held with the pointer outside")
                session.screenshot("calendar-drag-outside")
            finally:
                session.xdo("mouseup", "1")  # a failure here leaves no button held for the steps after
            found = app.expect(r'^text id=1000 "(?!%s")(\d\d/\d\d/\d{4})"$' % re.escape(state["date_text"]))
            wait_for_popups(session, 0)
            state["date_text"] = found.group(1)
            print(f"    dragged to {found.group(1)} and released outside")

        def hold_on_title(shot_name):
            """Opens the calendar and holds the button down on its month title. Gives the
            calendar, the title's middle, the date the field shows and the month list; the
            caller releases the button."""
            session.xdo("mousemove", *state["button"], "click", "1")
            (calendar,) = wait_for_popups(session, 1)
            shot = session.wait_for_screen(shot_name,
                                           lambda image: image.pixel(calendar[0] + 5, calendar[1] + 5) != 0)
            title = header_middle(shot, calendar)
            shown = state.get("date_text", f"{REFERENCE_DAY:%m/%d/%Y}")
            session.xdo("mousemove", *title, "mousedown", "1")
            found = [p for p in wait_for_popups(session, 2) if p != calendar]
            check(len(found) == 1, f"the month list is not a new window: {found}")
            return calendar, title, shown, found[0]

        def month_from_picker():
            try:
                calendar, title, shown, found = hold_on_title("calendar-for-the-picker")
                lx, ly, lw, lh = found
                check(abs(lx + lw // 2 - title[0]) <= 2 and abs(ly + lh // 2 - title[1]) <= 2,
                      f"the month list {found[0]} is not centred on the press at {title}")
                row = lh // 7  # seven rows of the day font's height, the shown month in the middle
                target = (title[0], title[1] + 2 * row)
                session.xdo("mousemove", title[0], title[1] + row, "sleep", "0.05", "mousemove", *target)
                # The highlight follows the pointer: the band two rows below the middle is lit,
                # the middle row (lit when the list opened) and the last row are not.
                edge = lx + 3

                def lit(image):
                    plain = image.pixel(edge, ly + lh - 3)
                    return image.pixel(edge, target[1]) != plain and image.pixel(edge, title[1]) == plain

                shot = session.wait_for_screen("picker-open", lit)
                check(lit(shot), "the row under the pointer is not the one highlighted in the month list")
            finally:
                session.xdo("mouseup", "1")
            wait_for_popups(session, 1)
            time.sleep(0.2)
            session.screenshot("calendar-after-the-picker")
            hold_click(session, calendar[0] + calendar[2] // 2, calendar[1] + calendar[3] // 2)
            month = (int(shown[:2]) + 1) % 12 + 1
            later = f"{month:02d}/\\d\\d/{int(shown[6:]) + (1 if month < int(shown[:2]) else 0)}"
            found = app.expect(r'^text id=1000 "(%s)"$' % later)
            wait_for_popups(session, 0)
            state["date_text"] = found.group(1)
            print(f"    two rows down from {shown[:2]}/{shown[6:]}, then picked {found.group(1)}")

        def picker_scrolls():
            try:
                calendar, title, shown, found = hold_on_title("calendar-for-scrolling")
                lx, ly, lw, lh = found
                session.xdo("mousemove", title[0], ly + lh + 40, "sleep", "1.0")
                session.screenshot("picker-scrolled")
            finally:
                session.xdo("mouseup", "1")
            wait_for_popups(session, 1)
            hold_click(session, calendar[0] + calendar[2] // 2, calendar[1] + calendar[3] // 2)
            # The list holds three months after the shown one; the pointer held far below it
            # scrolled on past them for as long as it stayed there.
            last = (int(shown[6:]) * 12 + int(shown[:2]) - 1) + 3
            # Leaving the field for the button rewrote its text as it was; the pick is another.
            found = app.expect(r'^text id=1000 "(?!%s")((\d\d)/\d\d/(\d{4}))"$' % re.escape(shown))
            wait_for_popups(session, 0)
            state["date_text"] = found.group(1)
            picked = int(found.group(3)) * 12 + int(found.group(2)) - 1
            check(last < picked <= last + 5 * 12,
                  f"after holding below the list for a second, {found.group(1)} was picked from {shown}")
            print(f"    held below the list from {shown[:2]}/{shown[6:]}, then picked {found.group(1)}")

        def escape_closes():
            session.xdo("mousemove", *state["button"], "click", "1")
            wait_for_popups(session, 1)
            mark = len(app.lines)
            session.xdo("key", "Escape")
            wait_for_popups(session, 0)
            time.sleep(0.2)
            for line in app.lines[mark:]:
                check(not line.startswith("text id=1000 ") or line == f'text id=1000 "{state["date_text"]}"',
                      f"Escape changed the field: {line}")

        def press_outside_closes():
            session.xdo("mousemove", *state["button"], "click", "1")
            wait_for_popups(session, 1)
            hold_click(session, 1000, 740)  # nothing of ours there
            wait_for_popups(session, 0)

        def other_program_closes(click, shot_name):
            other, window = start_other_program(session, "160x120+760+500")
            try:
                ox, oy, ow, oh = window_geometry(session, window)
                session.xdo("mousemove", *state["button"], "click", "1")
                (calendar,) = wait_for_popups(session, 1)
                check(not (calendar[0] < ox + ow and ox < calendar[0] + calendar[2] and calendar[1] < oy + oh
                           and oy < calendar[1] + calendar[3]), "the other program's window is under the calendar")
                mark = len(app.lines)
                click(ox + ow // 2, oy + oh // 2)
                wait_for_popups(session, 0)
                session.screenshot(shot_name)
                time.sleep(0.2)
                for line in app.lines[mark:]:
                    check(not line.startswith("text id=1000 ") or line == f'text id=1000 "{state["date_text"]}"',
                          f"a click on another program changed the field: {line}")
            finally:
                other.terminate()
                other.wait(5)
                if popups(session):  # a calendar left open would fail the steps after this one
                    session.xdo("key", "Escape")
                    wait_for_popups(session, 0)

        def about_box():
            session.xdo("key", "alt+space")
            time.sleep(0.5)
            session.screenshot("system-menu")
            session.xdo("key", "a")
            find_window(session, "About Vantrell")
            time.sleep(0.3)
            session.screenshot("about")
            session.xdo("key", "Return")
            deadline = time.monotonic() + 5
            while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^About Vantrell$"],
                                 env=session.env, capture_output=True, text=True).stdout.strip():
                check(time.monotonic() < deadline, "the About box did not close")
                time.sleep(0.1)

        def escape_ends():
            if "date" in state and "date_text" in state:
                # Closing from inside the date field: losing the focus on the way out rewrites
                # the field, which must keep what it holds.
                session.xdo("mousemove", *state["date"], "click", "1")
            mark = len(app.lines)
            session.xdo("key", "Escape")
            app.process.wait(10)
            check(app.process.returncode == 0, f"vantrell ended with {app.process.returncode}")
            app.reader.join(5)
            if "date_text" in state:
                for line in app.lines[mark:]:
                    check(not line.startswith("text id=1000 ") or line == f'text id=1000 "{state["date_text"]}"',
                          f"closing the dialog changed the date field: {line}")

        def move_dialog(dx, dy):
            """Drags the dialog by its caption; the places found in it move along."""
            nonlocal left, top
            grab = (left + width // 2, top + 8)
            session.xdo("mousemove", *grab, "mousedown", "1")
            session.xdo("mousemove", grab[0] + dx // 2, grab[1] + dy // 2, "sleep", "0.1",
                        "mousemove", grab[0] + dx, grab[1] + dy, "sleep", "0.1", "mouseup", "1")
            time.sleep(0.3)
            moved = window_geometry(session, main)
            check(moved[:2] == (left + dx, top + dy), f"dragged from {(left, top)} to {moved[:2]}")
            for key in ("date", "time", "button"):
                if key in state:
                    state[key] = (state[key][0] + moved[0] - left, state[key][1] + moved[1] - top)
            left, top = moved[0], moved[1]

        def calendar_near_the_bottom():
            screen_h = 768
            dy = (screen_h - 40) - state["date"][1]
            move_dialog(0, dy)
            try:
                session.xdo("mousemove", *state["button"], "click", "1")
                (px, py, pw, ph), = wait_for_popups(session, 1)
                time.sleep(0.3)
                session.screenshot("calendar-near-the-bottom")
                check(py >= 0 and py + ph <= screen_h, f"the calendar at {(px, py, pw, ph)} leaves the screen")
                check(py + ph <= state["date"][1], f"the calendar at {(px, py, pw, ph)} is not above the field")
                # Today, at the bottom of the calendar, can be reached: it picks today.
                mark = len(app.lines)
                session.xdo("key", "Escape")
                wait_for_popups(session, 0)
                for line in app.lines[mark:]:
                    check(not line.startswith("text id=1000 ") or line == f'text id=1000 "{state["date_text"]}"',
                          f"Escape changed the field: {line}")
            finally:
                if popups(session):
                    session.xdo("key", "Escape")
                move_dialog(0, -dy)

        def focus_back_after_a_pick():
            session.xdo("mousemove", *state["button"], "click", "1")
            (px, py, pw, ph), = wait_for_popups(session, 1)
            time.sleep(0.2)
            # A day of the shown month (perhaps the one the field holds): the pick closes it.
            hold_click(session, px + pw // 2, py + ph // 2)
            wait_for_popups(session, 0)
            # The keyboard is in the field again, its text selected: typing replaces it.
            session.xdo("type", "--delay", "40", "tomorrow")
            session.xdo("key", "Tab")
            expected = (REFERENCE_DAY + datetime.timedelta(days=1)).strftime("%m/%d/%Y")
            app.expect(field(1000, expected))
            state["date_text"] = expected
            check(not popups(session), "typing after the pick opened the calendar again")

        def keyboard_picks_a_day():
            session.xdo("mousemove", *state["date"], "click", "1")
            session.xdo("key", "alt+Down")
            (calendar,) = wait_for_popups(session, 1)
            time.sleep(0.2)
            session.screenshot("calendar-from-the-keyboard")
            session.xdo("key", "--delay", "60", "Right", "Down", "Return")
            start = datetime.datetime.strptime(state["date_text"], "%m/%d/%Y").date()
            expected = (start + datetime.timedelta(days=8)).strftime("%m/%d/%Y")
            app.expect(field(1000, expected))
            wait_for_popups(session, 0)
            state["date_text"] = expected
            # F4 opens it too, and Escape closes it.
            session.xdo("key", "F4")
            wait_for_popups(session, 1)
            session.xdo("key", "Escape")
            wait_for_popups(session, 0)

        def preview_while_typing():
            session.xdo("mousemove", *state["date"], "click", "1", "key", "End", "shift+Home")
            session.xdo("type", "--delay", "40", "christmas")
            (preview,) = wait_for_popups(session, 1)
            px, py, pw, ph = preview
            info = 0xFFFFE1  # the tooltip background

            def shown(image):
                return sum(image.pixel(x, py + ph // 2) == info for x in range(px, px + pw)) > pw // 4

            shot = session.wait_for_screen("preview", shown)
            check(shown(shot), f"the preview at {preview} does not show its background")
            check(py > state["date"][1], f"the preview at {preview} is not under the field")
            # Escape takes it away and leaves the dialog and the text; Tab then parses.
            session.xdo("key", "Escape")
            wait_for_popups(session, 0)
            session.xdo("key", "Tab")
            app.expect(field(1000, f"12/25/{year}"))
            state["date_text"] = f"12/25/{year}"

        step(f"'christmas' and Tab give 12/25/{year}", parse_date)
        step("'noon' and Tab give 12:00 PM", parse_time)
        step("clicking the other field reformats the one left", click_out)
        if "date" in state:
            step("copying from a field reaches another program", copy_out)
            step("pasting from another program into a field", paste_in)
        step("dragging the caption moves the window", drag_caption)
        if not session.calendar:
            print("  calendar steps: skipped, this build has no drop-down button yet")
        else:
            step("the drop-down button is on screen", find_button)
        if "button" in state:
            step("a day picked in the calendar goes into the field", pick_day)
            step("a day dragged to and released outside the calendar is picked", drag_out_of_calendar)
            step("a month chosen from the title's list is shown", month_from_picker)
            step("holding the pointer below the month list scrolls it", picker_scrolls)
            step("Escape closes the calendar", escape_closes)
            step("a press outside closes the calendar", press_outside_closes)
            step("a click on another program's window closes the calendar",
                 lambda: other_program_closes(lambda x, y: hold_click(session, x, y), "other-program-clicked"))
            # xdotool's click lets go of the button at once: no watch that only samples the
            # button would ever see it down.
            step("an instant click on another program's window closes the calendar",
                 lambda: other_program_closes(lambda x, y: session.xdo("mousemove", x, y, "click", "1"),
                                              "other-program-clicked-at-once"))
            step("near the bottom of the screen the calendar opens above the field", calendar_near_the_bottom)
            step("after a pick the keyboard is back in the field", focus_back_after_a_pick)
            step("Alt+Down opens the calendar, the arrows and Enter pick a day", keyboard_picks_a_day)
        if "date" in state:
            step("a preview of the text shows while typing", preview_while_typing)
        def moved(dx, dy):
            nonlocal left, top
            left, top = left + dx, top + dy
            for key in ("date", "time", "button"):
                if key in state:
                    state[key] = (state[key][0] + dx, state[key][1] + dy)

        desktop_steps(session, app, step, state, main, moved)
        step("the About box opens from the system menu and closes", about_box)
        step("Escape ends the program", escape_ends)
    finally:
        app.stop()
        app.reader.join(5)
        # What the program wrote, kept beside the screenshots for reading a failed run.
        with open(os.path.join(session.out_dir, f"{session.scenario}-stderr.txt"), "w", encoding="latin-1") as log:
            log.writelines(line + "\n" for line in app.lines)
    if failures:
        raise Failure("\n  ".join(failures))


def scenario_qt(session, program):
    """vantrell-qt, the Qt widgets' demonstration, as a person uses it: phrases in both fields,
    a text kept as typed, the preview, the calendar from the keyboard and with the mouse."""
    field = lambda ident, text: f'^text id={ident} "{re.escape(text)}"$'
    year = REFERENCE_DAY.year
    failures = []
    app = Program([program], dict(session.env, QT_QPA_PLATFORM="xcb"))

    def step(name, action):
        began = time.monotonic()
        try:
            action()
            print(f"  {name}: ok ({time.monotonic() - began:.1f}s)")
        except (Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            failures.append(f"{name}: {failure}")
            print(f"  {name}: FAILED ({time.monotonic() - began:.1f}s)")
            # Back to a known state for the next step: nothing open, the date field focused.
            for _ in range(2):
                if popups(session):
                    session.xdo("key", "Escape")
            time.sleep(0.2)

    def lines_for(ident, mark):
        prefix = f"text id={ident} "
        return [line for line in app.lines[mark:] if line.startswith(prefix)]

    def back_to_date_field():
        # The focus order is date, time, then the buttons: from the time field, one step back.
        session.xdo("key", "shift+Tab")
        time.sleep(0.1)

    def replace_text(text):
        session.xdo("key", "ctrl+a")
        session.xdo("type", "--delay", "40", text)

    try:
        main = find_window(session, "Vantrell: Demonstration")
        time.sleep(0.5)
        left, top, width, height = window_geometry(session, main)
        session.screenshot("start")
        state = {}

        def parse_date():
            session.xdo("type", "--delay", "40", "christmas")
            session.xdo("key", "Tab")
            app.expect(field(1000, f"12/25/{year}"))

        def parse_time():
            session.xdo("type", "--delay", "40", "noon")
            session.xdo("key", "Tab")
            app.expect(field(1001, "12:00 PM"))
            session.screenshot("fields-parsed")

        def kept_as_typed():
            session.xdo("key", "shift+Tab")  # from the button row back to the time field
            back_to_date_field()
            replace_text("blue moon")
            mark = len(app.lines)
            session.xdo("key", "Tab")
            app.expect(field(1000, "blue moon"))
            time.sleep(0.3)
            for line in lines_for(1000, mark):
                check(line == 'text id=1000 "blue moon"', f"the text not understood was changed: {line}")
            session.screenshot("not-understood")
            back_to_date_field()

        def preview():
            replace_text("tomorrow")
            # No preview while the keys come; one small window under the field after a pause.
            check(not popups(session), "a preview showed while typing")
            (box,) = wait_for_popups(session, 1, timeout=3)
            session.wait_for_screen("preview", lambda image: image.pixel(box[0] + box[2] // 2, box[1] + 1) != 0)
            check(top < box[1] < top + height and left <= box[0] < left + width,
                  f"the preview at {box[:2]} is not under the date field of the dialog at {(left, top)}")
            session.xdo("key", "Escape")
            wait_for_popups(session, 0)
            check(app.process.poll() is None, "Escape over the preview closed the program")
            replace_text("blue moon")
            session.xdo("key", "Return")
            app.expect(field(1000, "blue moon"))

        def calendar_from_keyboard():
            mark = len(app.lines)
            session.xdo("key", "alt+Down")
            (calendar,) = wait_for_popups(session, 1)
            state["calendar"] = calendar
            shot = session.wait_for_screen("calendar-open",
                                           lambda image: image.pixel(calendar[0] + 5, calendar[1] + 5) != 0)
            cx, cy, cw, ch = calendar
            check(cx >= 0 and cy >= 0 and cx + cw <= shot.width and cy + ch <= shot.height,
                  f"the calendar {calendar} runs off the screen")
            check(top < cy < top + height, f"the calendar at {calendar[:2]} is not under the date field")
            # Nothing understood in the field: the calendar selects today; Enter picks it.
            session.xdo("key", "Right", "Return")
            tomorrow = REFERENCE_DAY + datetime.timedelta(days=1)
            app.expect(field(1000, f"{tomorrow:%m/%d/%Y}"))
            wait_for_popups(session, 0)
            check(all(line in ('text id=1000 "blue moon"', f'text id=1000 "{tomorrow:%m/%d/%Y}"')
                      for line in lines_for(1000, mark)), "the field held something else on the way")
            state["date_text"] = f"{tomorrow:%m/%d/%Y}"

        def calendar_click():
            session.xdo("key", "F4")
            (cx, cy, cw, ch), = wait_for_popups(session, 1)
            time.sleep(0.3)
            # The lower middle of the month grid is a day of the month shown.
            hold_click(session, cx + cw // 2, cy + ch * 3 // 5)
            found = app.expect(r'^text id=1000 "(?!%s")((\d\d)/\d\d/(\d{4}))"$' % re.escape(state["date_text"]))
            wait_for_popups(session, 0)
            check((found.group(2), found.group(3)) == (state["date_text"][:2], state["date_text"][6:]),
                  f"picked {found.group(1)} in a calendar that showed the month of {state['date_text']}")
            print(f"    picked {found.group(1)}")
            state["date_text"] = found.group(1)

        def button_opens_calendar():
            # The arrow inside the date field: on the field's middle row, the first pixel that
            # is not white left of the field's right border.
            shot = session.screenshot("looking-for-the-arrow")
            boxes = find_fields(shot, (left, top, left + width, top + height))
            check(boxes, "no white edit field in the dialog")
            bx, by = boxes[0]
            x = left + width - 1
            while x > bx and shot.pixel(x, by) != 0xFFFFFF:  # the dialog's margin, the border
                x -= 1
            right = x
            while x > bx and shot.pixel(x, by) == 0xFFFFFF:
                x -= 1
            arrow = x - 2 if right - x < 40 and x > bx else None  # inside the triangle's edge
            check(arrow is not None, "no arrow at the right end of the date field")
            session.xdo("mousemove", arrow, by, "click", "1")
            wait_for_popups(session, 1)
            session.screenshot("calendar-from-the-button")
            # A second click on the arrow closes it again, and does not reopen it.
            session.xdo("mousemove", arrow, by, "click", "1")
            wait_for_popups(session, 0)
            time.sleep(0.3)
            check(not popups(session), "a click on the arrow of an open calendar opened it again")

        def escape_closes_calendar():
            session.xdo("key", "alt+Down")
            wait_for_popups(session, 1)
            mark = len(app.lines)
            session.xdo("key", "Escape")
            wait_for_popups(session, 0)
            time.sleep(0.2)
            check(app.process.poll() is None, "Escape in the calendar closed the program")
            for line in lines_for(1000, mark):
                check(line == f'text id=1000 "{state["date_text"]}"', f"Escape changed the field: {line}")

        def about_box():
            session.xdo("key", "alt+a")
            find_window(session, "About Vantrell")
            time.sleep(0.3)
            session.screenshot("about")
            session.xdo("key", "Return")
            deadline = time.monotonic() + 5
            while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^About Vantrell$"],
                                 env=session.env, capture_output=True, text=True).stdout.strip():
                check(time.monotonic() < deadline, "the About box did not close")
                time.sleep(0.1)

        def escape_ends():
            session.xdo("key", "Escape")
            app.process.wait(10)
            check(app.process.returncode == 0, f"vantrell-qt ended with {app.process.returncode}")

        step(f"'christmas' and Tab give 12/25/{year}", parse_date)
        step("'noon' and Tab give 12:00 PM", parse_time)
        step("'blue moon' stays as typed", kept_as_typed)
        step("the preview shows after a pause and Escape hides it", preview)
        step("Alt+Down opens the calendar, Right and Enter pick the next day", calendar_from_keyboard)
        if "date_text" in state:
            step("F4 and a click on a day pick it", calendar_click)
            step("the arrow in the field opens the calendar and closes it", button_opens_calendar)
            step("Escape closes the calendar and leaves the field", escape_closes_calendar)
        step("the About box opens and closes", about_box)
        step("Escape ends the program", escape_ends)
    finally:
        app.stop()
        app.reader.join(5)
        with open(os.path.join(session.out_dir, f"{session.scenario}-stderr.txt"), "w", encoding="latin-1") as log:
            log.writelines(line + "\n" for line in app.lines)
    if failures:
        raise Failure("\n  ".join(failures))


def scenario_layer(session, program):
    """The window layer on the real server: typing, the title, a captured drag, Escape."""
    app = Program([program], session.env)
    try:
        window = find_window(session, "Vantrell layer sample")
        time.sleep(0.3)
        left, top, width, height = window_geometry(session, window)
        session.screenshot("start")
        session.xdo("type", "--delay", "30", "abc")
        app.expect(r'^text id=0 "abc"$')
        title = subprocess.run(["xdotool", "getwindowname", window], env=session.env, check=True,
                               capture_output=True, text=True, timeout=10).stdout.strip()
        check(title == "abc", f"the window's title on the server is {title!r}")
        print("  typed text becomes the window text and its title on the server")
        session.xdo("mousemove", left + width // 2, top + height // 2, "mousedown", "1")
        session.xdo("mousemove", 600, 500, "sleep", "0.1", "mousemove", 900, 700)
        time.sleep(0.2)
        session.screenshot("dragged-outside")
        session.xdo("mouseup", "1")
        app.expect(r'^text id=0 "released at 900,700"$')
        print("  the capture sees the release outside the window")
        inside = (left + width // 2, top + height // 2)
        session.xdo("mousemove", *inside, "click", "--repeat", "2", "--delay", "120", "1")
        app.expect(r'^text id=0 "double click"$')
        session.xdo("mousemove", *inside, "click", "1", "sleep", "0.8", "click", "1")
        app.expect(r'^text id=0 "released at %d,%d"$' % inside)
        app.expect(r'^text id=0 "released at %d,%d"$' % inside)
        time.sleep(0.2)
        check(not any("double click" in line for line in app.lines[app.seen:]), "two slow clicks made a double click")
        print("  two quick clicks make a double click, two slow ones do not")
        session.xdo("key", "Escape")
        app.process.wait(10)
        check(app.process.returncode == 0, f"the layer sample ended with {app.process.returncode}")
        print("  Escape closes the window and ends the program")
    finally:
        app.stop()


def scenario_server_gone(program, ready_pattern):
    """The X server going away ends the program with a message, not a hang or a crash."""
    xvfb = Xvfb()
    app = Program([program], dict(os.environ, DISPLAY=xvfb.name, VANTRELL_TRACE="text"))
    try:
        app.expect(ready_pattern, timeout=10)
        xvfb.stop()
        app.process.wait(10)
        check(app.process.returncode == 1, f"after the server went away the program ended with {app.process.returncode}")
        app.expect(r"lost the connection to the X display")
        print("  the server going away ends the program with exit 1 and a message")
    finally:
        app.stop()
        xvfb.stop()


def has_drop_button(source):
    """Whether the program was built with the field's drop-down button (and so its calendar)."""
    if source is None:
        return True
    for folder, _, files in os.walk(os.path.join(source, "ui")):
        for name in files:
            if name.endswith(".cpp"):
                with open(os.path.join(folder, name), encoding="latin-1") as code:
                    if "CDropButton::" in code.read():
                        return True
    return False


SCENARIOS = {"sample": scenario_sample, "layer": scenario_layer, "vantrell": scenario_vantrell,
             "qt": scenario_qt}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--out", help="folder for screenshots (default: $VANTRELL_SCREENSHOT_DIR, else a new "
                                       "temporary folder for this run)")
    parser.add_argument("--source", help="source tree: its calendar steps run once it builds the drop-down button")
    parser.add_argument("--window-manager", action="store_true", help="run openbox on the server first")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd", "xclip") + (("openbox", "xprop") if args.window_manager else ()):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed", file=sys.stderr)
            return SKIP
    if args.out is None:
        args.out = os.environ.get("VANTRELL_SCREENSHOT_DIR") or tempfile.mkdtemp(prefix=f"vantrell-e2e-{args.scenario}-")
    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    xvfb = None
    window_manager = None
    name = ("wm-" if args.window_manager else "") + args.scenario
    try:
        scenario_no_display(args.program)
        xvfb = Xvfb()
        if args.window_manager:
            window_manager = WindowManager(xvfb.name, args.out)
        print(f"{name} on Xvfb {xvfb.name}" + (" with openbox" if window_manager else ""))
        session = Session(xvfb, args.out, name, has_drop_button(args.source), window_manager is not None,
                          overlay_popups=args.scenario == "qt")
        SCENARIOS[args.scenario](session, args.program)
        if args.scenario == "sample":
            scenario_server_gone(args.program, r"^sample: ready$")
    except (Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if xvfb is not None and xvfb.process.poll() is None:
            try:
                Session(xvfb, args.out, f"{name}-failure").screenshot("screen")
                print(f"  the screen at the failure: {args.out}/{name}-failure-01-screen.png",
                      file=sys.stderr)
            except (Failure, subprocess.SubprocessError, OSError):
                pass
        return 1
    finally:
        if window_manager is not None:
            window_manager.stop()
        if xvfb is not None:
            xvfb.stop()
    print(f"passed in {time.monotonic() - started:.1f}s; screenshots in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
