#!/usr/bin/python3
"""The browser's face in headless Chromium: the page built by make web
(build-web/site) served on 127.0.0.1, driven with selenium as a person would:
the menu, every lesson opened with its button and left with Menu, a lesson
named in the address, the help and the exit question.

  web_test.py --site DIR --lessons course/Lessons.cpp --out DIR [unittest args]
"""

import argparse
import functools
import http.server
import os
import re
import sys
import threading
import unittest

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


def lesson_rows(path):
    """(number, window, button caption, window caption, panel caption) of every row
    of the lesson table."""
    with open(path, encoding="utf-8") as table:
        text = table.read()
    rows = re.findall(r'\{\s*(\d+),\s*"(FH\d\d)",\s*"TFH\d\d",\s*"([^"]*)",\s*"([^"]*)",'
                      r'\s*"([^"]*)"', text)
    return [(int(n), window, button, caption, panel) for n, window, button, caption, panel in rows]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(QuietHandler, directory=ARGS.site)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = "http://127.0.0.1:%d/index.html" % cls.server.server_address[1]
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu",
                    "--disable-dev-shm-usage", "--window-size=1024,768"):
            options.add_argument(arg)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.rows = lesson_rows(ARGS.lessons)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()

    # What the page offers and shows ------------------------------------

    def open_page(self, fragment=""):
        d = self.driver
        d.get("about:blank")  # a fresh page, not a jump within the last one
        d.get(self.base + fragment)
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

    # The cases ----------------------------------------------------------

    def test_menu_shows_every_lesson_button(self):
        self.open_page()
        self.assert_only_window("FMainKavenor")
        self.assertEqual(len(self.rows), 36)
        for number, window, button, caption, _ in self.rows:
            with self.subTest(window=window):
                b = self.control("FMainKavenor", "ButtonLesson%d" % number)
                self.assertEqual(b.tag_name, "button")
                self.assertEqual(b.text, button)
                self.assertEqual(b.get_attribute("aria-label"), caption)
                self.assertTrue(b.is_displayed() and b.is_enabled())
        self.assertEqual(self.control("FMainKavenor", "BitBtnEinde").text.replace("\u2715", "").strip(), "End")
        self.screenshot("FMainKavenor", "menu.png")

    def test_every_lesson_opens_from_its_button_and_goes_back(self):
        self.open_page()
        for number, window, _, caption, panel in self.rows:
            with self.subTest(window=window):
                self.control("FMainKavenor", "ButtonLesson%d" % number).click()
                self.assert_only_window(window)
                lesson = self.driver.find_element(By.ID, window)
                self.assertEqual(lesson.get_attribute("aria-label"), caption)
                self.assertEqual(self.control(window, "Panel").text, panel)
                self.assert_drawn(window)
                self.control(window, "ReturnButton").click()
                self.assert_only_window("FMainKavenor")
        self.assertEqual(self.errors(), [])

    def test_address_opens_darcy_and_its_drops_move(self):
        self.open_page("#FH31")
        self.assert_only_window("FH31")
        self.assert_drawn("FH31")
        pane = self.control("FH31", "RichEdit")
        self.assertTrue(pane.is_displayed())
        self.assertIn("Darcy", pane.text)
        before = self.driver.execute_script(
            "return document.querySelector('#FH31 > canvas').toDataURL();")
        self.wait_for(lambda: self.driver.execute_script(
            "return document.querySelector('#FH31 > canvas').toDataURL();") != before,
            "the shown lesson's timer did not move its picture")
        self.screenshot("FH31", "darcy.png")
        self.control("FH31", "ReturnSpeed").click()
        self.assert_only_window("FMainKavenor")

    def test_address_changed_on_the_page_opens_its_lesson(self):
        self.open_page()
        # (address, window shown after it): from the menu, from another lesson,
        # and a name that is no lesson, which leaves the lesson shown.
        for fragment, window in [("#FH31", "FH31"), ("#FH54", "FH54"), ("#FH99", "FH54")]:
            with self.subTest(fragment=fragment):
                self.driver.execute_script("location.hash = arguments[0];", fragment)
                self.wait_for(lambda: self.shown() == window, "%s did not show %s" % (fragment, window))
                self.assert_only_window(window)
                self.assert_drawn(window)

    def test_input_reaches_the_lesson(self):
        # (window, control, what the person does, what the control then says):
        # an option chosen, a check box turned off, a scroll bar moved; each
        # draws another picture.
        cases = [
            ("FH41", "RadioGroup1Item1", "click", "checked", "true"),
            ("FH51", "CheckBox", "click", "checked", None),
            ("FH76", "ScrollbarRotation", "slide", "value", "100"),
        ]
        self.open_page()
        canvas = "return document.querySelector('#%s > canvas').toDataURL();"
        for window, name, action, attribute, expected in cases:
            with self.subTest(window=window, control=name):
                self.driver.execute_script("location.hash = arguments[0];", "#" + window)
                self.wait_for(lambda: self.shown() == window, "%s did not open" % window)
                self.assert_drawn(window)
                control = self.control(window, name)
                if control.tag_name == "label":
                    control = control.find_element(By.CSS_SELECTOR, "input")
                before_state = control.get_attribute(attribute)
                before = self.driver.execute_script(canvas % window)
                if action == "click":
                    control.click()
                else:
                    self.driver.execute_script(
                        "arguments[0].value = 100;"
                        "arguments[0].dispatchEvent(new Event('input'));", control)
                after_state = control.get_attribute(attribute)
                if expected is None:
                    self.assertNotEqual(after_state, before_state)
                else:
                    self.assertEqual(after_state, expected)
                self.wait_for(lambda: self.driver.execute_script(canvas % window) != before,
                              "%s did not change the picture of %s" % (name, window))
        self.assertEqual(self.errors(), [])

    def test_help_opens_and_closes_with_ok(self):
        self.open_page()
        box = self.driver.find_element(By.ID, "HelpBox")
        for showing in (1, 2):  # a second showing is answered as well as the first
            with self.subTest(showing=showing):
                self.control("FMainKavenor", "SpeedButtonHelp").click()
                self.assertTrue(box.is_displayed())
                self.assertIn("main principles of soil mechanics", box.text)
                box.find_element(By.CSS_SELECTOR, '[data-name="OK"]').click()
                self.wait_for(lambda: not box.is_displayed(), "OK left the help open")
                self.assert_only_window("FMainKavenor")

    def test_exit_question(self):
        # (button that asks, answer, window shown after it)
        cases = [("BitBtnEinde", "No", "FMainKavenor"),
                 ("SpeedButtonEinde", "No", "FMainKavenor"),
                 ("BitBtnEinde", "Yes", "")]
        self.open_page()
        box = self.driver.find_element(By.ID, "ExitQuestion")
        for asker, answer, after in cases:
            with self.subTest(asker=asker, answer=answer):
                self.control("FMainKavenor", asker).click()
                self.assertTrue(box.is_displayed())
                self.assertIn("Are you sure you want to exit the program now?", box.text)
                box.find_element(By.CSS_SELECTOR, '[data-name="%s"]' % answer).click()
                self.wait_for(lambda: not box.is_displayed(), answer + " left the question open")
                self.assertEqual(self.shown(), after)
                self.assertEqual(len(self.visible_windows()), 1 if after else 0)
        ended = self.driver.find_element(By.ID, "Ended")
        self.assertTrue(ended.is_displayed())
        self.assertIn("The course has ended", ended.text)
        # The ended course takes no more input; starting again shows the menu.
        self.driver.execute_script("document.querySelector('[data-name=ButtonLesson10]').click();")
        self.assertEqual(self.shown(), "")
        self.driver.find_element(By.ID, "StartAgain").click()
        self.wait_for(lambda: self.driver.execute_script(
            "return document.getElementById('Ended').hidden && kavenor.shown() === 'FMainKavenor';"),
            "Start again did not show the menu")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--lessons", required=True)
    parser.add_argument("--out", required=True)
    ARGS, rest = parser.parse_known_args()
    if not os.path.isfile(os.path.join(ARGS.site, "kavenor.wasm")):
        print("web_test: %s has no kavenor.wasm: build it with make web" % ARGS.site,
              file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
