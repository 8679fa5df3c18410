#!/usr/bin/python3
"""The page under random input: 20,000 events from a seeded generator (clicks
on controls and at any point of the window shown, keys, long presses, the
browser's Back and Forward, viewports from a phone's to a large screen's,
answers to the open dialog, entries of the lesson tools where the page has
them), after each of which the page must show exactly one window (or the
course's end) and have reported no error. Most events are dispatched inside
the page, in batches (random_input.js); a share of them, every change of the
viewport and whatever loads the page again go through the browser as real
input.

  random_input_test.py --site DIR --source DIR --out DIR [--seed N] [--events N]
                       [unittest args]

The seed is printed at the start; --seed replays a run.
"""

import argparse
import os
import random
import sys
import time

from selenium.common.exceptions import WebDriverException

import webpage

OPTIONS = None
BATCH = 400  # events a call into the page runs at most
HERE = os.path.dirname(os.path.abspath(__file__))

# Keys as the browser's input sends them: (key, code, virtual key code, text).
KEYS = {
    "Tab": ("Tab", "Tab", 9, ""), "Space": (" ", "Space", 32, " "),
    "Enter": ("Enter", "Enter", 13, "\r"), "Escape": ("Escape", "Escape", 27, ""),
    "ArrowUp": ("ArrowUp", "ArrowUp", 38, ""), "ArrowDown": ("ArrowDown", "ArrowDown", 40, ""),
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, ""), "ArrowRight": ("ArrowRight", "ArrowRight", 39, ""),
    "F1": ("F1", "F1", 112, ""), "F10": ("F10", "F10", 121, ""),
    "ContextMenu": ("ContextMenu", "ContextMenu", 93, ""),
}
ALT, SHIFT = 1, 8

RUN = """
const done = arguments[arguments.length - 1];
__kvRandom.run(arguments[0], arguments[1]).then(done, (e) => done({ failure: 'the driver failed: ' + e }));
"""
SETTLE = """
const done = arguments[arguments.length - 1];
__kvRandom.settle().then(done, (e) => done('the driver failed: ' + e));
"""


class RandomInput(webpage.Page):
    # The events come faster than a person's: the browser's guard against a
    # page that floods its history (a few hundred entries in ten seconds)
    # would drop the page's entries.
    chromium_switches = ("--disable-ipc-flooding-protection",)

    def driver_in(self):
        """The page ready, with the driver in it."""
        with open(os.path.join(HERE, "random_input.js"), encoding="utf-8") as source:
            script = source.read()
        def loaded():
            try:
                return self.driver.execute_script(
                    "return document.readyState === 'complete' && !!window.kavenor"
                    " && !window.__kvOld;")
            except WebDriverException:  # between two documents
                return False
        self.wait_for(loaded, "the page did not load again")
        outcome = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "kavenor.ready.then(() => done('ready'), (e) => done('failed: ' + e));")
        self.assertEqual(outcome, "ready")
        self.driver.execute_script(script)

    # Real input through the browser ----------------------------------------

    def mouse(self, x, y):
        cdp = self.driver.execute_cdp_cmd
        for kind in ("mousePressed", "mouseReleased"):
            cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                             "clickCount": 1})

    def key(self, name):
        modifiers = 0
        if name.startswith("Shift+"):
            modifiers, name = SHIFT, name[6:]
        elif name.startswith("Alt+"):
            modifiers, name = ALT, name[4:]
        if len(name) == 1:
            key, code, vk, text = name, "Key" + name.upper(), ord(name.upper()), name
        else:
            key, code, vk, text = KEYS[name]
        if modifiers:
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", down)
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": key, "code": code, "windowsVirtualKeyCode": vk,
            "nativeVirtualKeyCode": vk, "modifiers": modifiers})

    def long_press(self, x, y):
        # A finger held on the screen: the browser's long-press gesture.
        self.driver.execute_cdp_cmd("Input.synthesizeTapGesture", {
            "x": x, "y": y, "duration": 800, "tapCount": 1, "gestureSourceType": "touch"})

    def traverse(self, step):
        """The browser's own Back (-1) or Forward (1), within the site."""
        history = self.driver.execute_cdp_cmd("Page.getNavigationHistory", {})
        at = history["currentIndex"] + step
        if 0 <= at < len(history["entries"]) and history["entries"][at]["url"].startswith(self.base):
            self.driver.execute_cdp_cmd("Page.navigateToHistoryEntry",
                                        {"entryId": history["entries"][at]["id"]})

    def send(self, event):
        """The event as real input; then the page's check after it."""
        d = self.driver
        kind = event["kind"]
        leaves = event.get("leaves")
        d.execute_script("window.__kvOld = true;")
        before = d.execute_script("return navigation.currentEntry.key;")
        if kind == "answer" and event["escape"]:
            self.key("Escape")
        elif kind in ("control", "point", "answer"):
            self.mouse(event["x"], event["y"])
        elif kind == "key":
            self.key(event["key"])
        elif kind == "long":
            self.long_press(event["x"], event["y"])
        elif kind in ("back", "forward"):
            self.traverse(-1 if kind == "back" else 1)
        elif kind == "resize":
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": event["width"], "height": event["height"],
                "deviceScaleFactor": event["scale"], "mobile": event["mobile"]})
        if leaves:
            self.driver_in()
        elif kind in ("back", "forward"):
            # The traversal's entry, once the browser has moved to it.
            for _ in range(100):
                try:
                    if d.execute_script("return navigation.currentEntry.key;") != before:
                        break
                except WebDriverException:  # between two documents
                    break
                time.sleep(0.01)
        return self.settle()

    def settle(self):
        """The page's check after real input; the input may have loaded the
        page again (Start again, pressed where it lay)."""
        try:
            if not self.driver.execute_script("return !!window.__kvOld;"):
                self.driver_in()
            if self.driver.execute_script("return document.hidden;"):
                self.driver.execute_cdp_cmd("Page.bringToFront", {})
            return self.driver.execute_async_script(SETTLE)
        except WebDriverException:
            self.driver_in()
            return self.driver.execute_async_script(SETTLE)

    # The run ----------------------------------------------------------------

    def test_random_input(self):
        seed, events = OPTIONS.seed, OPTIONS.events
        print("\nrandom input: seed %d, %d events (replay with --seed %d)" % (seed, events, seed),
              flush=True)
        self.driver.set_script_timeout(600)
        # A touch screen's long press, as well as a mouse.
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 1})
        self.open_page()
        self.driver_in()
        state = {"rng": seed, "n": 0, "log": [], "real": 0.05}
        started, real = time.monotonic(), 0

        def failed(text):
            self.fail("seed %d (replay with --seed %d), event %d: %s\nthe last events:\n  %s"
                      % (seed, seed, state["n"], text, "\n  ".join(state["log"])))

        while state["n"] < events:
            result = self.driver.execute_async_script(RUN, state, min(BATCH, events - state["n"]))
            state = result.get("state", state)
            if result.get("failure"):
                failed(result["failure"])
            if result.get("need"):
                if OPTIONS.verbose:
                    print("  real:", result["need"]["what"], flush=True)
                real += 1
                try:
                    problem = self.send(result["need"])
                except Exception as error:  # what the browser refused
                    problem = "%s: %s" % (type(error).__name__, str(error).splitlines()[0])
                if problem:
                    failed(problem + " (after real input)")
            if OPTIONS.verbose:
                print("\n".join(state["log"][-3:]))
                print("  %d events, %d real, %.0f s" % (state["n"], real, time.monotonic() - started),
                      flush=True)
            severe = self.errors()
            if severe:
                failed("the browser logged %s" % severe)
        took = time.monotonic() - started
        print("random input: %d events, %d of them real input, in %.0f s"
              % (state["n"], real, took), flush=True)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--events", type=int, default=20000)
    parser.add_argument("--verbose", action="store_true")
    OPTIONS, rest = parser.parse_known_args()
    if OPTIONS.seed is None:
        OPTIONS.seed = random.SystemRandom().randrange(1, 2 ** 32)
    OPTIONS.seed %= 2 ** 32
    sys.argv = [sys.argv[0]] + rest
    sys.exit(webpage.run(__doc__.splitlines()[0]))
