"""What the browser's tests share: the page built by make web (its site)
served on 127.0.0.1 and opened in headless Chromium through selenium, the
course's tables read from its source, PNG pixels, and a case class with the
questions a test asks the page (which window is shown, which controls).

A test script calls run() with the options it needs beyond --site, --source
and --out.
"""

import argparse
import functools
import http.server
import json
import os
import re
import struct
import sys
import threading
import unittest
import urllib.parse
import zlib

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None
WAIT = 10  # seconds a condition may take to come true

# How many distinct colours the canvas of a window shows (at most 3 counted).
CANVAS_COLOURS = """
const canvas = document.querySelector('#' + arguments[0] + ' > canvas');
if (!canvas) return -1;
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const seen = new Set();
for (let i = 0; i < data.length && seen.size < 3; i += 4)
  if (data[i + 3]) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
return seen.size;
"""


# The canvas's pixels of a window: its size, then RGBA bytes as a list.
CANVAS_PIXELS = """
const canvas = document.querySelector('#' + arguments[0] + ' > canvas');
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
return [canvas.width, canvas.height, Array.from(data)];
"""


def png_pixels(data, alpha=False):
    """(width, height, rows of RGB tuples, RGBA with `alpha`) of an 8-bit RGB or
    RGBA PNG without interlace, as Chromium's and the toolkit's are."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind != 0:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        kept = 4 if alpha and channels == 4 else 3
        rows.append([tuple(line[i:i + kept]) for i in range(0, stride, channels)])
        previous = line
    return width, height, rows


def c_strings(path, pattern):
    """The matches of `pattern` in a source file, as a dict of its two groups."""
    with open(path, encoding="utf-8") as source:
        return dict(re.findall(pattern, source.read()))


def lesson_rows(path):
    """(number, window, button caption, window caption, panel caption) of every row
    of the lesson table."""
    with open(path, encoding="utf-8") as table:
        text = table.read()
    rows = re.findall(r'\{\s*(\d+),\s*"(FH\d\d)",\s*"TFH\d\d",\s*"([^"]*)",\s*"([^"]*)",'
                      r'\s*"([^"]*)"', text)
    return [(int(n), window, button, caption, panel) for n, window, button, caption, panel in rows]


def lesson_moments(path):
    """(picture, window, steps) of every moment of a lesson window in the
    course's list of moments."""
    return [m for m in window_moments(path) if re.fullmatch(r"FH\d\d", m[1])]


# kavenor.snapshot(arguments[0]): ['png', data URL] or ['error', its message].
SNAPSHOT = """
const done = arguments[arguments.length - 1];
kavenor.snapshot(arguments[0]).then((taken) => done(['png', taken.png]),
                                    (error) => done(['error', String(error.message)]));
"""


# kavenor.snapshot(arguments[0]): ['taken', data URL, widgets] or ['error', its
# message].
SNAPSHOT_TAKEN = """
const done = arguments[arguments.length - 1];
kavenor.snapshot(arguments[0]).then((taken) => done(['taken', taken.png, taken.widgets]),
                                    (error) => done(['error', String(error.message)]));
"""


def window_moments(path):
    """(picture, window, steps) of every moment in the course's list of
    moments, the menu's included."""
    moments = []
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            moments.append((words[0], words[1], " ".join(words[2:])))
    return moments


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Page(unittest.TestCase):
    """A case with one Chromium for its class and the site served beside it."""

    # Further switches a case class gives its Chromium.
    chromium_switches = ()

    @classmethod
    def setUpClass(cls):
        handler = functools.partial(QuietHandler, directory=ARGS.site)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = "http://127.0.0.1:%d/index.html" % cls.server.server_address[1]
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu",
                    "--disable-dev-shm-usage", "--window-size=1024,768") + tuple(cls.chromium_switches):
            options.add_argument(arg)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.rows = lesson_rows(os.path.join(ARGS.source, "course", "Lessons.cpp"))

    def tearDown(self):
        # Each case starts with the viewport of the window's size.
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()

    # What the page offers and shows ------------------------------------

    def open_page(self, address=""):
        """The page, with `address` after its name: a query, a fragment."""
        d = self.driver
        d.get("about:blank")  # a fresh page, not a jump within the last one
        d.get(self.base + address)
        outcome = d.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "kavenor.ready.then(() => done('ready'), (e) => done('failed: ' + e));")
        self.assertEqual(outcome, "ready")
        self.assertEqual(self.errors(), [])

    def errors(self):
        """What the page logged as errors (a script error, a forbidden eval)."""
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def shown(self):
        return self.driver.execute_script("return kavenor.shown();")

    def visible_windows(self):
        return [w.get_attribute("id")
                for w in self.driver.find_elements(By.CSS_SELECTOR, ".kv-window")
                if w.is_displayed()]

    def control(self, window, name):
        return self.driver.find_element(By.CSS_SELECTOR, '#%s [data-name="%s"]' % (window, name))

    def wait_for(self, condition, what):
        try:
            WebDriverWait(self.driver, WAIT).until(lambda d: condition())
        except TimeoutException:
            self.fail(what)

    def assert_only_window(self, window):
        self.assertEqual(self.shown(), window)
        self.assertEqual(self.visible_windows(), [window])

    def assert_drawn(self, window):
        self.wait_for(lambda: self.driver.execute_script(CANVAS_COLOURS, window) >= 2,
                      "the drawing area of %s stayed blank" % window)

    def screenshot(self, window, name):
        os.makedirs(ARGS.out, exist_ok=True)
        path = os.path.join(ARGS.out, name)
        self.assertTrue(self.driver.find_element(By.ID, window).screenshot(path))

    # What the page asks of the network and writes on the console -------

    def setUp(self):
        # Every case is watched from its start; after it (and after
        # tearDown), the page must have asked no other host for anything and
        # written nothing on the console.
        self.watch()
        self.addCleanup(self.assert_kept_to_itself)

    def watch(self):
        """Starts this case's record of the browser's logs. The driver's
        get_log hands on what it reads and keeps a copy, so a case may still
        read the logs itself (errors())."""
        driver = self.driver
        if not hasattr(driver, "kavenor_seen"):
            seen = {"browser": [], "performance": []}
            read = driver.get_log

            def get_log(kind):
                entries = read(kind)
                if kind in seen:
                    seen[kind].extend(entries)
                return entries
            driver.get_log = get_log
            driver.kavenor_seen = seen
        for kind, entries in driver.kavenor_seen.items():
            driver.get_log(kind)
            entries.clear()

    def requests(self):
        """The address of every request the page made since the case began
        (Network.requestWillBeSent in Chromium's performance log)."""
        self.driver.get_log("performance")
        urls = []
        for entry in self.driver.kavenor_seen["performance"]:
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def console(self):
        """Every message on the page's console since the case began: what its
        scripts wrote at any level and what the browser wrote about the page
        (a script's error, a refused or failed request)."""
        self.driver.get_log("browser")
        return ["%s %s" % (e["level"], e["message"]) for e in self.driver.kavenor_seen["browser"]]

    def foreign_requests(self):
        """The requests that went to a host other than the page's own (its
        scheme and host:port; for a page opened from disk, file:). data: and
        blob: addresses never leave the browser."""
        own = urllib.parse.urlsplit(self.base)
        foreign = []
        for url in self.requests():
            parts = urllib.parse.urlsplit(url)
            if parts.scheme in ("data", "blob"):
                continue
            if (parts.scheme, parts.netloc) != (own.scheme, own.netloc):
                foreign.append(url)
        return foreign

    def assert_kept_to_itself(self):
        self.assertEqual(self.foreign_requests(), [], "the page asked another host")
        self.assertEqual(self.console(), [], "the page wrote on the console")


def run(description, extra=()):
    """Parses the options (--site, --source, --out and the `extra` ones, each
    a name that must be given), then runs the calling script's cases."""
    global ARGS
    parser = argparse.ArgumentParser(description=description)
    for name in ("--site", "--source", "--out") + tuple(extra):
        parser.add_argument(name, required=True)
    ARGS, rest = parser.parse_known_args()
    if not os.path.isfile(os.path.join(ARGS.site, "kavenor.wasm")):
        print("%s has no kavenor.wasm: build it with make web" % ARGS.site, file=sys.stderr)
        return 1
    program = unittest.main(module="__main__", argv=[sys.argv[0]] + rest, exit=False,
                            verbosity=2)
    return 0 if program.result.wasSuccessful() else 1
