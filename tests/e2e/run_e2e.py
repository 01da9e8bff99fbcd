#!/usr/bin/env python3
"""End-to-end runs on a private X server: Xvfb started here on a free display number,
xdotool as the person at the keyboard and mouse, xclip as another program using the clipboard,
screenshots from the server (xwd, converted to PNG here) kept in the output folder.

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
import threading
import time
import zlib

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

    def pixel(self, x, y):
        r, g, b = self.rows[y][3 * x:3 * x + 3]
        return (r << 16) | (g << 8) | b


def image_from_xwd(data):
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, _, width, height, _, byte_order, _, _, _, bpp, bytes_per_line = fields[:13]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if bpp != 32:
        raise Failure(f"screenshot has {bpp} bits per pixel; only 32 are read here")
    offset = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    for y in range(height):
        start = offset + y * bytes_per_line
        values = struct.unpack(f"{order}{width}I", data[start:start + 4 * width])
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
    def __init__(self, xvfb, out_dir, scenario):
        self.display = xvfb.name
        self.env = dict(os.environ, DISPLAY=xvfb.name, VANTRELL_TRACE="text")
        self.out_dir = out_dir
        self.scenario = scenario
        self.shots = 0

    def xdo(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=20)

    def screenshot(self, name):
        self.shots += 1
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, check=True, capture_output=True,
                              timeout=20).stdout
        image = image_from_xwd(data)
        path = os.path.join(self.out_dir, f"{self.scenario}-{self.shots:02d}-{name}.png")
        write_png(path, image)
        return image

    def clipboard_in(self, utf8_text):
        # xclip stays in the background as the owner until another program takes the selection.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=utf8_text, env=self.env, check=True,
                       timeout=10)

    def clipboard_out(self):
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env, check=True,
                              capture_output=True, timeout=10).stdout


def check(condition, message):
    if not condition:
        raise Failure(message)


def scenario_no_display(program):
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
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
        time.sleep(0.3)
        shot = session.screenshot("popup-open")
        inside = (origin_x + 18 + 90, origin_y + 44 + 60)
        check(shot.pixel(*inside) == 0x3060C0, f"popup colour not on screen: {shot.pixel(*inside):06x}")
        # A person's click lasts a while; the popup samples the button every 10 ms.
        session.xdo("mousemove", 800, 600, "mousedown", "1", "sleep", "0.1", "mouseup", "1")
        app.expect(r"^sample: popup closed by a press outside$")
        time.sleep(0.3)
        shot = session.screenshot("popup-closed")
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


SCENARIOS = {"sample": scenario_sample}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    parser.add_argument("--out", required=True, help="folder for screenshots")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd", "xclip"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed", file=sys.stderr)
            return SKIP
    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    xvfb = None
    try:
        scenario_no_display(args.program)
        xvfb = Xvfb()
        print(f"{args.scenario} on Xvfb {xvfb.name}")
        SCENARIOS[args.scenario](Session(xvfb, args.out, args.scenario), args.program)
    except (Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if xvfb is not None:
            xvfb.stop()
    print(f"passed in {time.monotonic() - started:.1f}s; screenshots in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
