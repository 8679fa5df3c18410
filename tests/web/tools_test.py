#!/usr/bin/env python3
"""The lesson tools in the page (web/site/kavenor-tools.js), in headless
Chromium: the menu opened by a right click, Shift+F10, the ContextMenu key and
a long touch; its entries per kind of lesson; Pause, Step and Resume held
against the course's own steps (kavenor.snapshot); Restart; the picture and the
theory on the clipboard and the picture downloaded, each against what the
page shows; the printed page read back from a PDF; the shortcuts; and tools
that do nothing where no lesson is shown.

Run: tools_test.py --site build-web/site --source . --out DIR
"""

import base64
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webpage  # noqa: E402
from webpage import Page, png_pixels  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

DARCY = "FH31"       # its drops fall with every tick (100 ms)
POROSITY = "FH11"    # no timer
STRESS = "FH52"      # a timer that only draws the same picture again
ENTRIES = ["Pause", "Step", "Restart", "CopyPicture", "SavePicture", "CopyTheory", "Print"]
# The shortcuts the menu shows, as selenium presses them.
SHORTCUTS = {
    "Pause": (Keys.ALT, "p"),
    "Step": (Keys.ALT, "n"),
    "Restart": (Keys.ALT, "r"),
    "CopyPicture": (Keys.ALT, "c"),
    "SavePicture": (Keys.CONTROL, "s"),
    "CopyTheory": (Keys.ALT, Keys.SHIFT, "c"),
    "Print": (Keys.CONTROL, "p"),
}
SHOWN_KEYS = {"Pause": "Alt+P", "Step": "Alt+N", "Restart": "Alt+R", "CopyPicture": "Alt+C",
              "SavePicture": "Ctrl+S", "CopyTheory": "Alt+Shift+C", "Print": "Ctrl+P"}

# The menu as the page shows it: null when closed, else its entries and box.
MENU = """
const menu = document.getElementById('LessonTools');
if (!menu || menu.hidden) return null;
const box = (e) => { const r = e.getBoundingClientRect();
                     return [r.left, r.top, r.right, r.bottom]; };
return {
  role: menu.getAttribute('role'),
  box: box(menu),
  window: box(document.querySelector('.kv-window:not([hidden])')),
  focused: document.activeElement.closest('#LessonTools') ? (document.activeElement.dataset.name || 'menu') : null,
  entries: [...menu.querySelectorAll('[role=menuitem]')].map((item) => ({
    name: item.dataset.name,
    text: item.querySelector('.kv-tool-text').textContent,
    keys: item.querySelector('.kv-tool-keys').textContent,
    aria: item.getAttribute('aria-keyshortcuts'),
    disabled: item.getAttribute('aria-disabled') === 'true',
  })),
};
"""

# The picture the tools take, as the page's canvas shows it: the rectangle
# the course names, the window's background where nothing was drawn.
SHOWN_PICTURE = """
const name = arguments[0];
const r = kavenor.tools(name).picture;
const win = document.getElementById(name);
const canvas = win.querySelector(':scope > canvas');
const data = canvas.getContext('2d').getImageData(r.x, r.y, r.width, r.height).data;
const bg = getComputedStyle(win).backgroundColor.match(/\\d+/g).map(Number);
const out = [];
for (let i = 0; i < data.length; i += 4)
  out.push(data[i + 3] ? [data[i], data[i + 1], data[i + 2]] : bg);
return [r.width, r.height, out];
"""

# What the clipboard holds: [type, base64 of its bytes] for each type.
READ_CLIPBOARD = """
const done = arguments[arguments.length - 1];
(async () => {
  const out = [];
  for (const item of await navigator.clipboard.read())
    for (const type of item.types) {
      const bytes = new Uint8Array(await (await item.getType(type)).arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      out.push([type, btoa(text)]);
    }
  return out;
})().then(done, (e) => done([['error', btoa(String(e))]]));
"""

# A digest of a canvas's pixels (two 32-bit hashes of its RGBA words), to
# tell whether the picture changed without carrying it out of the page.
DIGEST = """
function digest(data) {
  const words = new Uint32Array(data.buffer, data.byteOffset, data.byteLength >> 2);
  let a = 0x811c9dc5, b = 7;
  for (let i = 0; i < words.length; ++i) {
    a = Math.imul(a ^ words[i], 16777619);
    b = (Math.imul(b, 31) + words[i]) | 0;
  }
  return (a >>> 0).toString(16) + ':' + (b >>> 0).toString(16);
}
"""
CANVAS_DIGEST = DIGEST + """
const canvas = document.querySelector('#' + arguments[0] + ' > canvas');
return digest(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
"""

# The canvas's pixels right after the actions of the second argument (nothing
# of the course's timers comes between): Alt+P, Alt+R, the menu's Restart
# entry or a click of a named control; kept in the page as kvTaken, their
# digest returned.
PIXELS_AFTER = DIGEST + """
const [name, actions] = arguments;
const key = (letter) => document.dispatchEvent(new KeyboardEvent('keydown', {
  key: letter, code: 'Key' + letter.toUpperCase(), altKey: true, bubbles: true}));
for (const action of actions) {
  if (action === 'Alt+P') key('p');
  else if (action === 'Alt+R') key('r');
  else if (action === 'Restart') document.querySelector('#LessonTools [data-name=Restart]').click();
  else document.querySelector('[data-name=' + action + ']').click();
}
const canvas = document.querySelector('#' + name + ' > canvas');
window.kvTaken = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
return digest(window.kvTaken);
"""

# Which of the course's own pictures of a window (kavenor.snapshot after
# each of a list of steps, in a course of one seed) the pixels kept in
# kvTaken are, wherever the snapshot shows the figure: the first one's index,
# or -1.
MATCH_SNAPSHOT = """
const [name, seed, candidates, done] = arguments;
(async () => {
  const shown = window.kvTaken;
  const scratch = document.createElement('canvas');
  scratch.width = 754;
  scratch.height = 533;
  const context = scratch.getContext('2d', { willReadFrequently: true });
  for (let n = 0; n < candidates.length; ++n) {
    const { png } = await kavenor.snapshot({ window: name, seed, steps: candidates[n] });
    const image = new Image();
    image.src = png;
    await image.decode();
    context.clearRect(0, 0, scratch.width, scratch.height);
    context.drawImage(image, 0, 0);
    const taken = context.getImageData(0, 0, scratch.width, scratch.height).data;
    let same = true;
    for (let i = 0; i < taken.length && same; i += 4)
      same = !taken[i + 3] || (taken[i] === shown[i] && taken[i + 1] === shown[i + 1] &&
                               taken[i + 2] === shown[i + 2]);
    if (same) return n;
  }
  return -1;
})().then(done, (error) => done('failed: ' + error));
"""


def rgb_rows(width, height, flat):
    return [[tuple(flat[(y * width + x)]) for x in range(width)] for y in range(height)]


class ToolsPage(Page):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.downloads = tempfile.mkdtemp(prefix="kavenor-tools-")
        origin = cls.base.rsplit("/", 1)[0]
        cls.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {
            "behavior": "allow", "downloadPath": cls.downloads})

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def tearDown(self):
        self.assertEqual(self.errors(), [])
        super().tearDown()

    # Helpers -------------------------------------------------------------

    def number(self, window):
        return [n for n, w, *_ in self.rows if w == window][0]

    def open_lesson(self, window, seed=1):
        self.open_page("?seed=%d" % seed)
        number = self.number(window)
        self.driver.execute_script(
            "document.querySelector('[data-name=ButtonLesson%d]').click();" % number)
        self.assert_only_window(window)
        self.assert_drawn(window)
        return number

    def menu(self):
        return self.driver.execute_script(MENU)

    def tools(self, window):
        return self.driver.execute_script("return kavenor.tools(arguments[0]);", window)

    def canvas(self, window):
        """A digest of the canvas's pixels."""
        return self.driver.execute_script(CANVAS_DIGEST, window)

    def press(self, *keys):
        """A chord: the modifiers held while the last key is pressed."""
        chain = ActionChains(self.driver)
        for key in keys[:-1]:
            chain.key_down(key)
        chain.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            chain.key_up(key)
        chain.perform()

    def cdp_key(self, key, code, vk, modifiers=0):
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk,
                "nativeVirtualKeyCode": vk, "modifiers": modifiers})

    def centre(self, element):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];", element)

    def right_click(self, element):
        ActionChains(self.driver).context_click(element).perform()

    def touch(self, x, y, hold, move=0):
        """A finger down at (x, y), held `hold` seconds (moved by `move` pixels
        on the way), and lifted."""
        d = self.driver
        d.execute_cdp_cmd("Input.dispatchTouchEvent",
                          {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if move:
            d.execute_cdp_cmd("Input.dispatchTouchEvent",
                              {"type": "touchMove", "touchPoints": [{"x": x + move, "y": y}]})
        time.sleep(hold)
        opened_while_held = self.menu() is not None
        d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        return opened_while_held

    def choose(self, name):
        """The entry clicked in the open menu."""
        self.driver.find_element(By.CSS_SELECTOR, '#LessonTools [data-name="%s"]' % name).click()
        self.wait_for(lambda: self.menu() is None, "the menu stayed open after " + name)

    def use(self, how, name, window):
        """An entry used through the menu (a right click on the figure, then
        the entry) or its shortcut."""
        if how == "menu":
            self.right_click(self.control(window, "Surface"))
            self.wait_for(lambda: self.menu() is not None, "no menu for " + name)
            self.choose(name)
        else:
            self.press(*SHORTCUTS[name])

    def wait_still(self, window, ticks=6, interval=0.1):
        """The canvas now, checked to stay so over several of the timer's
        intervals."""
        before = self.canvas(window)
        time.sleep(ticks * interval)
        self.assertEqual(self.canvas(window), before, "the picture of %s moved" % window)
        return before

    def take(self, window, *actions):
        return self.driver.execute_script(PIXELS_AFTER, window, actions)

    def match_snapshot(self, window, seed, candidates):
        found = self.driver.execute_async_script(MATCH_SNAPSHOT, window, seed, candidates)
        self.assertIsInstance(found, int, found)
        return found

    def clipboard(self):
        return {kind: base64.b64decode(data)
                for kind, data in self.driver.execute_async_script(READ_CLIPBOARD)}

    def assert_picture(self, png, window):
        """A PNG equal to the picture the window shows."""
        width, height, rows = png_pixels(png)
        shown_width, shown_height, shown = self.driver.execute_script(SHOWN_PICTURE, window)
        self.assertEqual((width, height), (shown_width, shown_height))
        self.assertEqual(rows, rgb_rows(width, height, shown))

    def keep(self, name, data):
        os.makedirs(webpage.ARGS.out, exist_ok=True)
        path = os.path.join(webpage.ARGS.out, name)
        with open(path, "wb") as f:
            f.write(data)
        return path


class TheMenu(ToolsPage):
    def test_opens_by_right_click_keys_and_a_long_press(self):
        self.open_lesson(DARCY)
        d = self.driver
        surface = self.control(DARCY, "Surface")
        # A right click on the figure: the menu at the pointer, in the window.
        self.right_click(surface)
        self.wait_for(lambda: self.menu() is not None, "no menu on a right click")
        menu = self.menu()
        self.assertEqual(menu["role"], "menu")
        x, y = self.centre(surface)
        self.assertLessEqual(abs(menu["box"][0] - x), 1)
        self.assertLessEqual(abs(menu["box"][1] - y), 1)
        d.save_screenshot(os.path.join(webpage.ARGS.out, "tools-menu.png"))
        # Escape closes it and gives the focus back.
        self.press(Keys.ESCAPE)
        self.wait_for(lambda: self.menu() is None, "Escape left the menu open")
        self.assertEqual(d.execute_script("return document.activeElement.dataset.name;"), "ReturnButton")
        # From the keyboard: opened by the figure, the likeliest entry focused.
        for how in ("Shift+F10", "ContextMenu"):
            with self.subTest(how=how):
                d.execute_script("arguments[0].focus();", self.control(DARCY, "ReturnButton"))
                returned_to = d.execute_script("return document.activeElement;")
                if how == "Shift+F10":
                    self.press(Keys.SHIFT, Keys.F10)
                else:
                    self.cdp_key("ContextMenu", "ContextMenu", 93)
                self.wait_for(lambda: self.menu() is not None, "no menu on " + how)
                menu = self.menu()
                self.assertEqual(menu["focused"], "Pause")
                picture = self.tools(DARCY)["picture"]
                scale = (menu["window"][2] - menu["window"][0]) / 754
                self.assertAlmostEqual(menu["box"][0], menu["window"][0] + (picture["x"] + 8) * scale, 0)
                self.assertAlmostEqual(menu["box"][1], menu["window"][1] + (picture["y"] + 8) * scale, 0)
                self.press(Keys.ESCAPE)
                self.wait_for(lambda: self.menu() is None, "Escape left the menu open")
                self.assertEqual(d.execute_script("return document.activeElement;"), returned_to)
        # A long touch held still opens it while the finger is down; a short
        # one, or one that moves, does not; lifting the finger chooses nothing.
        x, y = self.centre(surface)
        self.assertFalse(self.touch(x, y, 0.1), "a short touch opened the menu")
        self.assertIsNone(self.menu())
        self.assertFalse(self.touch(x, y, 0.8, move=40), "a moving touch opened the menu")
        self.assertIsNone(self.menu())
        self.assertTrue(self.touch(x, y, 0.8), "a long touch did not open the menu")
        time.sleep(0.3)
        menu = self.menu()
        self.assertIsNotNone(menu, "lifting the finger closed the menu")
        self.assertLessEqual(abs(menu["box"][0] - x), 1)
        self.assertFalse(self.tools(DARCY)["paused"])
        # Held on the Menu button, the finger lifted does not press it.
        self.press(Keys.ESCAPE)
        self.assertTrue(self.touch(*self.centre(self.control(DARCY, "ReturnButton")), 0.8),
                        "a long touch on a button did not open the menu")
        time.sleep(0.3)
        self.assertIsNotNone(self.menu())
        self.assert_only_window(DARCY)
        # A click elsewhere closes it and does nothing else: not even on
        # the Menu button under it.
        self.control(DARCY, "ReturnButton").click()
        self.wait_for(lambda: self.menu() is None, "a click elsewhere left the menu open")
        self.assert_only_window(DARCY)
        self.assertFalse(self.tools(DARCY)["paused"])
        # The theory keeps the browser's own menu; the menu window has none.
        self.right_click(self.control(DARCY, "RichEdit"))
        time.sleep(0.3)
        self.assertIsNone(self.menu())
        self.press(Keys.ESCAPE)
        self.control(DARCY, "ReturnButton").click()
        self.assert_only_window("FMainKavenor")
        self.right_click(self.control("FMainKavenor", "ButtonLesson10"))
        self.press(Keys.SHIFT, Keys.F10)
        time.sleep(0.3)
        self.assertIsNone(self.menu())

    def test_kept_inside_the_window_and_driven_by_keys(self):
        self.open_lesson(DARCY)
        surface = self.control(DARCY, "Surface")
        # Near the window's corners the menu opens left of or above the
        # pointer, inside the window.
        window = self.driver.find_element(By.ID, DARCY)
        box = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];",
            window)
        # From the window's centre: by its bottom right, top right and
        # bottom left corners.
        for dx, dy in ((370, 260), (370, -250), (-370, 260)):
            with self.subTest(corner=(dx, dy)):
                ActionChains(self.driver).move_to_element_with_offset(
                    window, dx, dy).context_click().perform()
                self.wait_for(lambda: self.menu() is not None, "no menu")
                menu = self.menu()
                self.assertGreaterEqual(menu["box"][0], box[0] - 0.5)
                self.assertGreaterEqual(menu["box"][1], box[1] - 0.5)
                self.assertLessEqual(menu["box"][2], box[2] + 0.5)
                self.assertLessEqual(menu["box"][3], box[3] + 0.5)
                self.press(Keys.ESCAPE)
                self.wait_for(lambda: self.menu() is None, "Escape left the menu open")
        # Arrows, Home and End go over the entries that apply (Step does not
        # while the lesson runs), round at the ends.
        self.right_click(surface)
        self.wait_for(lambda: self.menu() is not None, "no menu")
        usable = [e["name"] for e in self.menu()["entries"] if not e["disabled"]]
        self.assertEqual(usable, ["Pause", "Restart", "CopyPicture", "SavePicture", "CopyTheory", "Print"])
        for keys, focused in (((Keys.END,), "Print"), ((Keys.DOWN,), "Pause"), ((Keys.DOWN,), "Restart"),
                              ((Keys.UP, Keys.UP), "Print"), ((Keys.HOME,), "Pause")):
            for key in keys:
                self.press(key)
            self.assertEqual(self.menu()["focused"], focused, keys)
        # Space chooses: Pause, and the menu shows Resume and Step next time.
        self.press(Keys.SPACE)
        self.wait_for(lambda: self.menu() is None, "Space left the menu open")
        self.assertTrue(self.tools(DARCY)["paused"])
        # Paused, the keyboard's menu offers Step first, the likeliest next.
        self.press(Keys.SHIFT, Keys.F10)
        self.wait_for(lambda: self.menu() is not None, "no menu on Shift+F10")
        self.assertEqual(self.menu()["focused"], "Step")
        self.press(Keys.ESCAPE)
        self.wait_for(lambda: self.menu() is None, "Escape left the menu open")
        self.right_click(surface)
        self.wait_for(lambda: self.menu() is not None, "no menu")
        entries = {e["name"]: e for e in self.menu()["entries"]}
        self.assertEqual(entries["Pause"]["text"], "Resume")
        self.assertFalse(entries["Step"]["disabled"])
        # Enter on Resume lets it go.
        self.press(Keys.HOME)
        self.press(Keys.ENTER)
        self.wait_for(lambda: not self.tools(DARCY)["paused"], "Enter on Resume did not resume")


class Enlarged(ToolsPage):
    def test_at_scale_two_the_menu_grows_and_the_picture_keeps_its_size(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1600, "height": 1200, "deviceScaleFactor": 1, "mobile": False})
        self.open_lesson(DARCY)
        self.press(*SHORTCUTS["Pause"])
        self.wait_for(lambda: self.tools(DARCY)["paused"], "not paused")
        window = self.driver.find_element(By.ID, DARCY)
        ActionChains(self.driver).move_to_element_with_offset(window, 700, 500).context_click().perform()
        self.wait_for(lambda: self.menu() is not None, "no menu")
        menu = self.menu()
        self.assertEqual(menu["window"][2] - menu["window"][0], 2 * 754)
        self.assertLessEqual(menu["box"][2], menu["window"][2] + 0.5)
        self.assertLessEqual(menu["box"][3], menu["window"][3] + 0.5)
        self.assertGreater(menu["box"][2] - menu["box"][0], 2 * 200)
        self.driver.save_screenshot(os.path.join(webpage.ARGS.out, "tools-menu-scale2.png"))
        self.choose("CopyPicture")
        self.wait_for(lambda: "image/png" in self.clipboard(), "no PNG on the clipboard")
        png = self.clipboard()["image/png"]
        picture = self.tools(DARCY)["picture"]
        self.assertEqual(png_pixels(png)[:2], (picture["width"], picture["height"]))
        self.assert_picture(png, DARCY)


class Entries(ToolsPage):
    def test_entries_and_their_state_per_kind_of_lesson(self):
        # (window, whether its picture moves)
        for window, moves in ((DARCY, True), (POROSITY, False), (STRESS, False)):
            with self.subTest(window=window):
                self.open_lesson(window)
                tools = self.tools(window)
                self.assertEqual(tools["pausable"], moves)
                self.assertFalse(tools["paused"])
                self.assertIsNotNone(tools["picture"], "%s shows no picture" % window)
                self.right_click(self.control(window, "Surface"))
                self.wait_for(lambda: self.menu() is not None, "no menu in " + window)
                entries = self.menu()["entries"]
                self.assertEqual([e["name"] for e in entries], ENTRIES)
                for e in entries:
                    self.assertEqual(e["keys"], SHOWN_KEYS[e["name"]])
                    self.assertTrue(e["aria"], e["name"])
                    self.assertIn(e["keys"].replace("Ctrl", "Control"), e["aria"])
                disabled = {e["name"] for e in entries if e["disabled"]}
                self.assertEqual(disabled, {"Step"} if moves else {"Pause", "Step"})
                self.assertEqual(entries[0]["text"], "Pause")
                # A disabled entry chooses nothing and leaves the menu open.
                self.driver.find_element(By.CSS_SELECTOR, '#LessonTools [data-name="Step"]').click()
                self.assertIsNotNone(self.menu())
                self.press(Keys.ESCAPE)
                # Where nothing moves, Pause and Step by their keys do nothing.
                if not moves:
                    before = self.canvas(window)
                    self.press(*SHORTCUTS["Pause"])
                    self.press(*SHORTCUTS["Step"])
                    self.assertFalse(self.tools(window)["paused"])
                    self.assertEqual(self.canvas(window), before)


class Animation(ToolsPage):
    def test_pause_holds_step_moves_one_tick_resume_goes_on(self):
        for how in ("menu", "keys"):
            with self.subTest(how=how):
                self.open_page("?seed=7")
                # Opened and paused within one script, before a tick comes.
                # The lesson opens as the ticks it owed since the course
                # started would leave it: the course's own picture after
                # some ticks.
                opening = self.take(DARCY, "ButtonLesson%d" % self.number(DARCY), "Alt+P")
                self.assertTrue(self.tools(DARCY)["paused"])
                self.assertEqual(self.wait_still(DARCY), opening)
                owed = self.match_snapshot(DARCY, 7, ["tick:%d" % n for n in range(400)])
                self.assertGreaterEqual(owed, 0, "the paused picture is none of the course's")
                # Each step is one tick more, and the picture stands still after it.
                held = opening
                for ticks in (1, 2):
                    before = held
                    self.use(how, "Step", DARCY)
                    self.wait_for(lambda: self.canvas(DARCY) != before, "Step did not move the picture")
                    held = self.wait_still(DARCY)
                    self.take(DARCY)
                    self.assertEqual(self.match_snapshot(DARCY, 7, ["tick:%d" % (owed + ticks)]), 0,
                                     "Step was not one tick")
                self.assertTrue(self.tools(DARCY)["paused"])
                self.use(how, "Pause", DARCY)  # Resume
                self.wait_for(lambda: not self.tools(DARCY)["paused"], "not resumed")
                self.wait_for(lambda: self.canvas(DARCY) != held, "the picture stood still after Resume")

    def test_restart_brings_back_the_opening_picture(self):
        self.open_lesson(DARCY, seed=3)
        for how in ("menu", "keys"):
            with self.subTest(how=how):
                self.wait_for(lambda: self.tools(DARCY)["picture"], "no picture")
                moving = self.canvas(DARCY)
                self.wait_for(lambda: self.canvas(DARCY) != moving, "the picture did not move")
                self.press(*SHORTCUTS["Pause"])
                self.wait_for(lambda: self.tools(DARCY)["paused"], "not paused")
                # Restart, its picture taken before the next tick can come:
                # the course's own picture of the lesson just opened.
                if how == "menu":
                    self.right_click(self.control(DARCY, "Surface"))
                    self.wait_for(lambda: self.menu() is not None, "no menu")
                restarted = self.take(DARCY, "Restart" if how == "menu" else "Alt+R")
                self.assertEqual(self.match_snapshot(DARCY, 3, [""]), 0,
                                 "Restart did not bring back the opening picture")
                self.assertFalse(self.tools(DARCY)["paused"], "Restart left the lesson held")
                self.assertIsNone(self.menu())
                self.assert_only_window(DARCY)
                self.wait_for(lambda: self.canvas(DARCY) != restarted, "the lesson stood still after Restart")
        # The real key does the same.
        self.press(*SHORTCUTS["Pause"])
        self.wait_for(lambda: self.tools(DARCY)["paused"], "not paused")
        self.press(*SHORTCUTS["Restart"])
        self.wait_for(lambda: not self.tools(DARCY)["paused"], "Alt+R did not restart")


class PictureAndTheory(ToolsPage):
    def setUp(self):
        self.open_lesson(DARCY)
        self.press(*SHORTCUTS["Pause"])  # a picture that stands still
        self.wait_for(lambda: self.tools(DARCY)["paused"], "not paused")

    def test_copy_picture_and_theory(self):
        pane = self.driver.execute_script(
            "return document.querySelector('#FH31 [data-name=RichEdit]').textContent;")
        self.assertTrue(pane.strip())
        for how in ("menu", "keys"):
            with self.subTest(how=how):
                self.driver.execute_script("return navigator.clipboard.writeText('-');")
                self.use(how, "CopyPicture", DARCY)
                self.wait_for(lambda: "image/png" in self.clipboard(), "no PNG on the clipboard")
                png = self.clipboard()["image/png"]
                self.assert_picture(png, DARCY)
                self.keep("tools-copied-%s.png" % how, png)
                self.use(how, "CopyTheory", DARCY)
                self.wait_for(lambda: "text/plain" in self.clipboard(), "no text on the clipboard")
                held = self.clipboard()
                self.assertEqual(held["text/plain"].decode("utf-8"), pane)
                self.assertIn("text/html", held)
                html = held["text/html"].decode("utf-8")
                first = [line for line in pane.split("\n") if line.strip()][0]
                self.assertIn(first.split()[0], html)
        self.assertTrue(self.tools(DARCY)["paused"], "copying changed the lesson")

    def test_a_refused_clipboard_is_told(self):
        self.driver.execute_script(
            "navigator.clipboard.write = () => Promise.reject(new Error('refused for the test'));")
        self.use("keys", "CopyPicture", DARCY)
        self.wait_for(lambda: self.driver.execute_script(
            "const m = document.getElementById('ToolMessage'); return m && !m.hidden && m.textContent;"),
            "no message for a refused clipboard")
        text = self.driver.find_element(By.ID, "ToolMessage").text
        self.assertIn("could not be copied", text)
        self.assertIn("refused for the test", text)

    def test_save_picture_downloads_the_picture(self):
        for how in ("menu", "keys"):
            with self.subTest(how=how):
                for old in glob.glob(os.path.join(self.downloads, "*")):
                    os.remove(old)
                self.use(how, "SavePicture", DARCY)
                path = os.path.join(self.downloads, "Darcy.png")
                self.wait_for(lambda: os.path.isfile(path) and not glob.glob(path + ".crdownload"),
                              "no Darcy.png downloaded")
                self.wait_for(lambda: os.path.getsize(path) > 0, "an empty download")
                with open(path, "rb") as f:
                    self.assert_picture(f.read(), DARCY)
        self.assertTrue(self.tools(DARCY)["paused"], "saving changed the lesson")


class Printing(ToolsPage):
    def test_the_printed_page(self):
        self.open_lesson(DARCY)
        self.press(*SHORTCUTS["Pause"])
        self.wait_for(lambda: self.tools(DARCY)["paused"], "not paused")
        pane = self.driver.execute_script(
            "return document.querySelector('#FH31 [data-name=RichEdit]').textContent;")
        printed = self.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": True})
        path = self.keep("tools-print.pdf", base64.b64decode(printed["data"]))
        text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                              check=True).stdout
        self.assertIn("Lesson 10", text)
        self.assertIn("Darcy", text)
        words = " ".join(text.split())
        for line in [l for l in pane.split("\n") if l.strip()][:5]:
            self.assertIn(" ".join(line.split()[:4]), words)
        # One page, with the picture as an image, and nothing of the controls.
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r"\nPages: +1\n")
        self.assertRegex(info, r"Title: +Darcy\n")
        images = subprocess.run(["pdfimages", "-list", path], capture_output=True, text=True,
                                check=True).stdout.splitlines()[2:]
        self.assertGreaterEqual(len(images), 1, "the printed page holds no picture")
        width = max(int(line.split()[3]) for line in images)
        self.assertGreaterEqual(width, 4 * self.tools(DARCY)["picture"]["width"])
        if "Menu" not in pane:
            self.assertNotIn("Menu", text)
        subprocess.run(["pdftoppm", "-png", "-r", "80", "-f", "1", "-l", "1", path,
                        os.path.join(webpage.ARGS.out, "tools-print")], check=True)
        # After printing the page is as it was.
        self.assertFalse(self.driver.execute_script(
            "return document.documentElement.classList.contains('kv-printing');"))
        self.assertEqual(self.driver.title, "Kavenor")
        self.assertTrue(self.driver.find_element(By.ID, DARCY).is_displayed())

    def test_print_entry_and_key_call_the_browsers_print(self):
        self.open_lesson(DARCY)
        # The browser's own print is stood in for: it records what it would print.
        self.driver.execute_script("""
            window.printed = [];
            window.print = () => {
              const page = document.getElementById('PrintPage');
              window.printed.push([document.documentElement.classList.contains('kv-printing'),
                                   page.querySelector('h1').textContent,
                                   Boolean(page.querySelector('img[src^="data:image/png"]')),
                                   page.querySelector('.kv-print-theory').textContent]);
            };""")
        pane = self.driver.execute_script(
            "return document.querySelector('#FH31 [data-name=RichEdit]').textContent;")
        self.use("menu", "Print", DARCY)
        self.use("keys", "Print", DARCY)
        self.assertEqual(self.driver.execute_script("return window.printed;"),
                         [[True, "Darcy", True, pane]] * 2)


class NoLessonShown(ToolsPage):
    def test_hidden_lessons_tools_do_nothing(self):
        number = self.open_lesson(DARCY)
        self.press(*SHORTCUTS["Pause"])
        self.wait_for(lambda: self.tools(DARCY)["paused"], "not paused")
        # The menu left open over a lesson that is left (Back) goes with it.
        self.right_click(self.control(DARCY, "Surface"))
        self.wait_for(lambda: self.menu() is not None, "no menu")
        self.driver.back()
        self.wait_for(lambda: self.shown() == "FMainKavenor", "Back did not show the menu")
        self.assertIsNone(self.menu())
        self.assertFalse(self.tools(DARCY)["paused"], "leaving the lesson kept it held")
        hidden = self.canvas(DARCY)
        for old in glob.glob(os.path.join(self.downloads, "*")):
            os.remove(old)
        self.driver.execute_script("window.printed = 0; window.print = () => { window.printed++; };")
        # The shortcuts on the menu window, and the course's tools called
        # for the hidden lesson, change nothing.
        for name in ENTRIES:
            self.press(*SHORTCUTS[name])
        self.driver.execute_script(
            "for (const f of [['kv_pause', %d, 1], ['kv_step', %d], ['kv_restart', %d]])"
            "  kavenorPage.call(...f);" % (number, number, number))
        time.sleep(0.5)
        self.assertFalse(self.tools(DARCY)["paused"])
        self.assertEqual(self.canvas(DARCY), hidden)
        self.assertEqual(glob.glob(os.path.join(self.downloads, "*")), [])
        self.assertEqual(self.driver.execute_script("return window.printed;"), 0)
        self.assert_only_window("FMainKavenor")


if __name__ == "__main__":
    sys.exit(webpage.run(__doc__.split("\n")[0]))
