#!/usr/bin/python3
"""The browser's face in headless Chromium: the page built by make web
(build-web/site) served on 127.0.0.1, driven with selenium as a person would:
the menu, every lesson opened with its button and left with Menu, a lesson
named in the address, the browser's Back and Forward, the window fitted to
the viewport, a seeded page, the help (its glyph and F1), the exit question,
what assistive technology is told, the faces the page brings along,
figures with text against the desktop's pictures of them, pixel for pixel,
and kavenor.snapshot at every moment of a lesson against the desktop's
snapshot tool.

  web_test.py --site DIR --source DIR --snapshot PROGRAM --out DIR --chars FILE
              [unittest args]
"""

import base64
import os
import subprocess
import sys

from fontTools.ttLib import TTFont
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webpage
import json

from webpage import (CANVAS_PIXELS, SNAPSHOT, SNAPSHOT_TAKEN, c_strings, lesson_moments,
                     png_pixels, window_moments)


# Every piece of text on the page (the hidden windows and boxes too) with
# the first family, the weight and the style it is shown in.
TEXT_FACES = """
const out = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let n = walker.nextNode(); n; n = walker.nextNode()) {
  const text = n.textContent.replace(/\\s/g, '');
  if (!text || n.parentElement.closest('script, style')) continue;
  const s = getComputedStyle(n.parentElement);
  const family = s.fontFamily.split(',')[0].trim().replace(/^["']|["']$/g, '');
  out.push([family, s.fontWeight, s.fontStyle, text]);
}
return out;
"""


# The page's @font-face rules: [family, weight, style, address of the face].
FONT_FACE_RULES = """
const out = [];
for (const sheet of document.styleSheets)
  for (const rule of sheet.cssRules)
    if (rule instanceof CSSFontFaceRule) {
      const s = rule.style;
      const url = /url\\(["']?([^"')]*)/.exec(s.getPropertyValue('src'))[1];
      out.push([s.getPropertyValue('font-family').replace(/["']/g, ''),
                (s.getPropertyValue('font-weight') || 'normal').replace('bold', '700')
                  .replace('normal', '400'),
                s.getPropertyValue('font-style') || 'normal', url]);
    }
return out;
"""


class Course(webpage.Page):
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
                # The lesson's title, after the shown caption where the title lacks it.
                spoken = caption if button.lower() in caption.lower() else button + ", " + caption
                self.assertEqual(b.get_attribute("aria-label"), spoken)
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

    def test_back_and_forward_go_between_menu_and_lessons(self):
        # (what the person does, window shown after it, address's fragment)
        steps = [
            ("open 3", "FH13", "#FH13"),
            ("back", "FMainKavenor", ""),
            ("forward", "FH13", "#FH13"),
            ("Menu", "FMainKavenor", ""),
            ("open 36", "FH76", "#FH76"),
            ("back", "FMainKavenor", ""),
            ("back", "FH13", "#FH13"),
            ("back", "FMainKavenor", ""),
            ("forward", "FH13", "#FH13"),
            ("forward", "FMainKavenor", ""),
            ("forward", "FH76", "#FH76"),
        ]
        d = self.driver
        self.open_page()
        for i, (action, window, fragment) in enumerate(steps):
            with self.subTest(step=i, action=action):
                if action.startswith("open"):
                    self.control("FMainKavenor", "ButtonLesson" + action.split()[1]).click()
                elif action == "Menu":
                    self.control(self.shown(), "ReturnButton").click()
                else:
                    getattr(d, action)()
                self.wait_for(lambda: self.shown() == window, "%s did not show %s" % (action, window))
                self.assert_only_window(window)
                self.assertEqual(d.execute_script("return location.hash;"), fragment)
        # A lesson opened from the address goes back to the menu.
        self.open_page("#FH31")
        self.assert_only_window("FH31")
        d.back()
        self.wait_for(lambda: self.shown() == "FMainKavenor", "Back from #FH31 left Darcy shown")
        d.forward()
        self.wait_for(lambda: self.shown() == "FH31", "Forward did not reopen Darcy")
        self.assertEqual(self.errors(), [])

    def viewport(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def test_window_fills_the_viewport(self):
        # (viewport, scale): whole scales from 1 up, any scale below 1.
        cases = [((1600, 1200), 2), ((1024, 768), 1), ((2400, 1700), 3), ((1519, 1077), 1),
                 ((1520, 1078), 2), ((400, 700), 400 / 760), ((760, 300), 300 / 539)]
        self.open_page("#FH11")
        for (width, height), scale in cases:
            with self.subTest(viewport=(width, height)):
                self.viewport(width, height)
                self.wait_for(lambda: abs(self.driver.execute_script(
                    "return document.getElementById('FH11').getBoundingClientRect().width;")
                    - 754 * scale) < 1.5, "the window is not at scale %g" % scale)
                box = self.driver.execute_script(
                    "const r = document.getElementById('FH11').getBoundingClientRect();"
                    "const b = document.querySelector('#FH11 [data-name=ReturnButton]')"
                    ".getBoundingClientRect();"
                    "return [r.left, r.top, r.right, r.bottom, r.height, b.width];")
                left, top, right, bottom, tall, button = box
                self.assertAlmostEqual(tall, 533 * scale, delta=1.5)
                self.assertTrue(left >= 0 and top >= 0 and right <= width and bottom <= height,
                                "the window overflows the viewport: %s" % box)
                # Centred, and the controls scale with it.
                self.assertAlmostEqual(left, width - right, delta=1.5)
                self.assertAlmostEqual(button / scale, self.driver.execute_script(
                    "return document.querySelector('#FH11 [data-name=ReturnButton]')"
                    ".offsetWidth;"), delta=0.5)

    def test_figure_is_enlarged_pixel_for_pixel(self):
        # At scale 2 every pixel of the figure is a square of 2 x 2 of its
        # colour on the screen: no smoothing between them.
        self.open_page("#FH11")
        self.assert_drawn("FH11")
        self.viewport(1600, 1200)
        self.wait_for(lambda: self.driver.execute_script(
            "return getComputedStyle(document.documentElement).getPropertyValue('--kv-scale')"
            ".trim();") == "2", "the window is not at scale 2")
        d = self.driver
        # The window as scaled: its box is the course's (the window's own is
        # its size before the scaling).
        self.screenshot("course", "porosity-scale2.png")
        # The figure alone: the controls and the pane over it hidden.
        d.execute_script("document.querySelectorAll('#FH11 > :not(canvas)')"
                         ".forEach((e) => { e.style.visibility = 'hidden'; });")
        width, height, canvas = d.execute_script(CANVAS_PIXELS, "FH11")
        left, top = d.execute_script(
            "const r = document.querySelector('#FH11 > canvas').getBoundingClientRect();"
            "return [r.left, r.top];")
        shot = d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        _, _, screen = png_pixels(base64.b64decode(shot))
        left, top = int(round(left)), int(round(top))
        compared, wrong = 0, []
        for y in range(0, height, 3):
            for x in range(0, width, 3):
                i = 4 * (y * width + x)
                if canvas[i + 3] != 255:
                    continue
                colour = tuple(canvas[i:i + 3])
                for dy in (0, 1):
                    for dx in (0, 1):
                        seen = screen[top + 2 * y + dy][left + 2 * x + dx]
                        compared += 1
                        if max(abs(a - b) for a, b in zip(seen, colour)) > 2:
                            wrong.append(((x, y), (dx, dy), colour, seen))
        self.assertGreater(compared, 10000)
        self.assertEqual(wrong[:5], [], "%d of %d screen pixels differ" % (len(wrong), compared))

    def test_figures_are_the_desktops_pixel_for_pixel(self):
        # Lessons whose opening always draws the same picture (no timer, no
        # random arrangement), each with text on its figure: the browser's
        # canvas shows every pixel the desktop's snapshot tool shows of the
        # window there, the labels included.
        for window in ("FH41", "FH43", "FH61", "FH63", "FH72"):
            with self.subTest(window=window):
                self.open_page("#" + window)
                self.assert_drawn(window)
                width, height, canvas = self.driver.execute_script(CANVAS_PIXELS, window)
                os.makedirs(webpage.ARGS.out, exist_ok=True)
                path = os.path.join(webpage.ARGS.out, window + "-desktop.png")
                subprocess.run([webpage.ARGS.snapshot, "--window", window, "--seed", "1", "--png", path],
                               check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
                with open(path, "rb") as png:
                    desk_width, desk_height, desk = png_pixels(png.read())
                self.assertEqual((desk_width, desk_height), (width, height))
                compared, wrong = 0, []
                for y in range(height):
                    for x in range(width):
                        i = 4 * (y * width + x)
                        if canvas[i + 3] != 255:
                            continue  # outside the figures
                        compared += 1
                        if tuple(canvas[i:i + 3]) != desk[y][x]:
                            wrong.append(((x, y), tuple(canvas[i:i + 3]), desk[y][x]))
                self.assertGreater(compared, 60000)
                self.assertEqual(wrong[:5], [], "%d of %d pixels differ" % (len(wrong), compared))

    def snapshot(self, request):
        return self.driver.execute_async_script(SNAPSHOT, request)

    def test_snapshots_are_the_desktops_at_every_moment(self):
        # Each moment of a window (the menu's and the lessons') in a fresh
        # course seeded with 1: the page's picture holds, wherever it is
        # opaque, exactly the desktop snapshot tool's pixels of the window,
        # and what it leaves clear is outside the window's pictures (the
        # window's own colour there); its controls are the tool's --widgets of
        # the same run, the same text.
        moments = window_moments(os.path.join(webpage.ARGS.source, "course", "moments"))
        self.assertGreater(len(moments), 36)
        self.assertIn("FMainKavenor", [window for _, window, _ in moments])
        self.assertEqual([m for m in moments if m[1] != "FMainKavenor"],
                         lesson_moments(os.path.join(webpage.ARGS.source, "course", "moments")))
        self.open_page()
        out = os.path.join(webpage.ARGS.out, "snapshots")
        os.makedirs(out, exist_ok=True)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for picture, window, steps in moments:
            with self.subTest(picture=picture, steps=steps):
                kind, taken, widgets = self.snapshot_taken({"window": window, "seed": 1, "steps": steps})
                self.assertEqual(kind, "taken", taken)
                prefix = "data:image/png;base64,"
                self.assertTrue(taken.startswith(prefix))
                page_png = base64.b64decode(taken[len(prefix):])
                with open(os.path.join(out, "page-" + picture), "wb") as kept:
                    kept.write(page_png)
                width, height, page = png_pixels(page_png, alpha=True)
                path = os.path.join(out, "desktop-" + picture)
                dump = os.path.join(out, "desktop-" + picture.replace(".png", ".json"))
                subprocess.run([webpage.ARGS.snapshot, "--window", window, "--seed", "1", "--steps", steps,
                                "--png", path, "--widgets", dump], check=True, env=env)
                with open(path, "rb") as png:
                    desk_width, desk_height, desk = png_pixels(png.read())
                with open(dump, encoding="utf-8") as written:
                    desk_widgets = written.read()
                self.assertEqual(json.loads(widgets), json.loads(desk_widgets))
                self.assertEqual(widgets, desk_widgets)
                self.assertEqual((width, height), (754, 533))
                self.assertEqual((desk_width, desk_height), (width, height))
                compared, wrong = 0, []
                for y in range(height):
                    for x in range(width):
                        seen = page[y][x]
                        if seen[3] != 255:
                            continue
                        compared += 1
                        if seen[:3] != desk[y][x]:
                            wrong.append(((x, y), seen[:3], desk[y][x]))
                self.assertGreater(compared, 20000, "the page's picture is all but empty")
                self.assertEqual(wrong[:5], [], "%d of %d pixels differ" % (len(wrong), compared))

    def snapshot_taken(self, request):
        return self.driver.execute_async_script(SNAPSHOT_TAKEN, request)

    def test_menu_shows_the_tower_as_the_desktop_does(self):
        # The live menu's picture is the snapshot tool's menu picture over the
        # tower's place, wherever no other widget lies over it there; it is
        # named by the tower's caption, which the menu shows on its foot.
        self.open_page()
        out = os.path.join(webpage.ARGS.out, "tower")
        os.makedirs(out, exist_ok=True)
        path, dump = os.path.join(out, "menu.png"), os.path.join(out, "menu.json")
        subprocess.run([webpage.ARGS.snapshot, "--window", "FMainKavenor", "--png", path, "--widgets", dump],
                       check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(path, "rb") as png:
            _, _, desk = png_pixels(png.read())
        with open(dump, encoding="utf-8") as written:
            widgets = json.load(written)
        tower = next(w for w in widgets if w["name"] == "Image")
        above = [w for w in widgets if w["name"] != "Image" and w["visible"]]
        width, height, canvas = self.driver.execute_script(CANVAS_PIXELS, "FMainKavenor")
        self.assertEqual((width, height), (754, 533))
        compared, wrong = 0, []
        for y in range(tower["y"], tower["y"] + tower["h"]):
            for x in range(tower["x"], tower["x"] + tower["w"]):
                if any(w["x"] <= x < w["x"] + w["w"] and w["y"] <= y < w["y"] + w["h"] for w in above):
                    continue
                i = 4 * (y * width + x)
                compared += 1
                if canvas[i + 3] != 255 or tuple(canvas[i:i + 3]) != desk[y][x]:
                    wrong.append(((x, y), tuple(canvas[i:i + 4]), desk[y][x]))
        self.assertGreater(compared, 100000)
        self.assertEqual(wrong[:5], [], "%d of %d pixels differ" % (len(wrong), compared))
        # Outside the tower the menu's own colour shows through.
        self.assertEqual(canvas[4 * (40 * width + 300) + 3], 0)
        caption = c_strings(os.path.join(webpage.ARGS.source, "core", "MenuForm.cpp"),
                            r'const char\* const (kTowerCaption) = "([^"]*)"')["kTowerCaption"]
        picture = self.driver.find_element(By.CSS_SELECTOR, "#FMainKavenor > canvas")
        self.assertEqual(picture.get_attribute("role"), "img")
        self.assertEqual(picture.get_attribute("aria-label"), caption)
        label = self.control("FMainKavenor", "LabelFig")
        self.assertEqual(label.text, caption)
        self.assertTrue(label.is_displayed())
        self.screenshot("FMainKavenor", "menu-tower.png")

    def test_snapshot_refuses_what_is_no_moment(self):
        # (request, what the refusal says): the step language's own complaints.
        cases = [
            ({"window": "FH12", "steps": "tick:x"}, "tick:x"),
            ({"window": "FH12", "steps": "tick:1,"}, ""),
            ({"window": "FH12", "steps": "click:NoSuchButton"}, "no such control NoSuchButton in FH12"),
            ({"window": "FH12", "steps": "click:ButtonShake,answer:OK"}, "a lesson opens no message box"),
            ({"window": "FH99"}, "unknown window FH99"),
            # The menu's steps: its boxes want their answers, and nothing
            # follows the end.
            ({"window": "FMainKavenor", "steps": "click:NoSuchButton"},
             "no such control NoSuchButton in FMainKavenor"),
            ({"window": "FMainKavenor", "steps": "click:BitBtnEinde"},
             'step click:BitBtnEinde opened a message box ("Confirm")'),
            ({"window": "FMainKavenor", "steps": "click:SpeedButtonHelp,answer:Yes"},
             "the message box opened by click:SpeedButtonHelp has no such button"),
            ({"window": "FMainKavenor", "steps": "click:SpeedButtonEinde,answer:Yes,expose"},
             "step expose comes after the program ended"),
            ({"window": "FMainKavenor", "steps": "answer:OK"}, "the step before opened no message box"),
            ({"window": "FMainKavenor", "steps": "tick:1,answer:OK"}, "step tick:1 opened no message box"),
            ({"window": "FMainKavenor", "steps": "click:ButtonLesson3,click:ButtonLesson4"},
             "FMainKavenor is hidden"),
            ({"window": "FMainKavenor", "steps": "pause"}, "FMainKavenor has no animation to pause"),
            ({"window": "FMainKavenor", "steps": "restart"}, "the menu is no lesson"),
            ({"window": "FMainKavenor", "steps": "check:CheckBox=1"}, "no such control CheckBox"),
            ({"window": "FH12", "seed": -1}, "the seed takes an unsigned decimal number"),
            ({"window": "FH12", "seed": "18446744073709551616"}, "the seed takes an unsigned decimal number"),
            ({"window": "FH12", "steps": ["tick:1"]}, "the steps are one text"),
        ]
        self.open_page()
        for request, says in cases:
            with self.subTest(request=request):
                kind, text = self.snapshot(request)
                self.assertEqual(kind, "error")
                self.assertIn(says, text)
        self.assertEqual(self.snapshot({"window": "FH12", "seed": "18446744073709551615"})[0], "png")
        # The desktop's tool refuses each of them too, and where the step
        # language or the window's name is what is wrong, in the same words.
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for request, says in cases:
            steps, seed = request.get("steps", ""), request.get("seed", 1)
            if not isinstance(steps, str) or not str(seed).isdigit() or int(seed) >= 1 << 64:
                continue
            with self.subTest(tool=request):
                run = subprocess.run([webpage.ARGS.snapshot, "--window", request["window"], "--seed", str(seed),
                                      "--steps", steps], env=env, capture_output=True, text=True)
                self.assertEqual(run.returncode, 2, run.stderr)
                if request["window"] == "FH99" or steps in ("tick:x", "tick:1,"):
                    self.assertEqual(run.stderr.strip(), "kavenor-snapshot: " + self.snapshot(request)[1])
        # Menu, Yes and No answered, the menu's picture is taken.
        for steps in ("", "click:SpeedButtonHelp,answer:OK,click:ButtonLesson3",
                      "click:BitBtnEinde,answer:No,expose", "click:SpeedButtonEinde,answer:Yes"):
            with self.subTest(menu=steps):
                self.assertEqual(self.snapshot({"window": "FMainKavenor", "steps": steps})[0], "png")

    def test_snapshot_leaves_the_course_shown_as_it_was(self):
        # The grains of FH11 lie at random: opened again after a snapshot of
        # it (another seed, other draws) they lie as they would without one,
        # and the window shown stays shown, its picture untouched.
        pictures = []
        for between in (False, True):
            self.open_page("?seed=5#FH11")
            self.assert_drawn("FH11")
            before = self.driver.execute_script(
                "return document.querySelector('#FH11 > canvas').toDataURL();")
            if between:
                for seed in (9, 6):
                    self.assertEqual(self.snapshot({"window": "FH11", "seed": seed})[0], "png")
                self.assert_only_window("FH11")
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelector('#FH11 > canvas').toDataURL();"), before)
            self.control("FH11", "ReturnButton").click()
            self.wait_for(lambda: self.shown() == "FMainKavenor", "Menu did not show the menu")
            self.control("FMainKavenor", "ButtonLesson1").click()
            self.wait_for(lambda: self.shown() == "FH11", "FH11 did not open again")
            self.assert_drawn("FH11")
            pictures.append(self.driver.execute_script(
                "return document.querySelector('#FH11 > canvas').toDataURL();"))
        self.assertEqual(pictures[0], pictures[1])
        self.assertEqual(self.errors(), [])

    def test_seed_fixes_the_random_arrangement(self):
        # (address, seed the page reports, picture it draws: same letter, same
        # picture). The grains of FH11 lie at random.
        cases = [("?seed=5", "5", "a"), ("?seed=6", "6", "b"), ("?seed=5", "5", "a"),
                 ("?seed=18446744073709551615", "18446744073709551615", "c"),
                 ("?seed=18446744073709551616", None, None), ("?seed=-1", None, None),
                 ("?seed=x7", None, None)]
        pictures = {}
        for query, seed, picture in cases:
            with self.subTest(query=query):
                self.open_page(query + "#FH11")
                self.assertEqual(self.driver.execute_script("return kavenor.seed;"), seed)
                self.assert_only_window("FH11")
                self.assert_drawn("FH11")
                drawn = self.driver.execute_script(
                    "return document.querySelector('#FH11 > canvas').toDataURL();")
                if picture is None:
                    continue
                if picture in pictures:
                    self.assertEqual(drawn, pictures[picture], "seed %s drew another picture" % seed)
                else:
                    self.assertNotIn(drawn, pictures.values(), "seed %s drew another's picture" % seed)
                    pictures[picture] = drawn

    def test_help_opens_and_closes_with_ok(self):
        self.open_page()
        box = self.driver.find_element(By.ID, "HelpBox")
        # (showing, how the help is asked for): a second showing is answered
        # as well as the first; F1 is the help glyph's key.
        for showing, asked in ((1, "glyph"), (2, "glyph"), (3, "F1"), (4, "F1")):
            with self.subTest(showing=showing, asked=asked):
                if asked == "F1":
                    ActionChains(self.driver).send_keys(Keys.F1).perform()
                else:
                    self.control("FMainKavenor", "SpeedButtonHelp").click()
                self.wait_for(lambda: box.is_displayed(), "%s did not open the help" % asked)
                self.assertTrue(box.is_displayed())
                self.assertIn("main principles of soil mechanics", box.text)
                box.find_element(By.CSS_SELECTOR, '[data-name="OK"]').click()
                self.wait_for(lambda: not box.is_displayed(), "OK left the help open")
                self.assert_only_window("FMainKavenor")

    def test_assistive_technology_is_told_what_each_part_is(self):
        descriptions = c_strings(os.path.join(webpage.ARGS.source, "course", "FigureDescriptions.cpp"),
                                 r'\{"(FH\d\d)",\s*"((?:[^"\\]|\\.)*)"\}')
        welcome = c_strings(os.path.join(webpage.ARGS.source, "core", "MenuForm.cpp"),
                            r'const char\* const (kWelcomeName) = "([^"]*)"')["kWelcomeName"]
        self.assertEqual(len(descriptions), 36)
        self.open_page()
        memo = self.control("FMainKavenor", "MemoMain")
        self.assertEqual(memo.accessible_name, welcome)
        for number, window, _, caption, _ in self.rows:
            with self.subTest(window=window):
                self.control("FMainKavenor", "ButtonLesson%d" % number).click()
                self.assert_only_window(window)
                figure = self.driver.find_element(By.CSS_SELECTOR, "#%s > canvas" % window)
                # ARIA's img, which the browser computes as "image" too.
                self.assertEqual(figure.get_attribute("role"), "img")
                self.assertIn(figure.aria_role, ("img", "image"))
                self.assertEqual(figure.accessible_name, caption)
                described = self.driver.execute_script(
                    "return arguments[0].ariaDescribedByElements"
                    " ? arguments[0].ariaDescribedByElements.map((e) => e.textContent).join(' ')"
                    " : document.getElementById(arguments[0].getAttribute('aria-describedby'))"
                    ".textContent;", figure)
                self.assertEqual(described, descriptions[window])
                self.assertEqual(self.control(window, "RichEdit").accessible_name, "Theory")
                self.control(window, "ReturnButton").click()

    def test_page_brings_its_own_faces(self):
        # (family, weight, style) the controls and the theory are shown in.
        faces = [("Kavenor Sans", "400", "normal"), ("Kavenor Sans", "700", "normal"),
                 ("Kavenor Sans", "400", "italic"), ("Kavenor Serif", "400", "normal"),
                 ("Kavenor Garamond", "400", "normal")]
        self.open_page("#FH31")
        loaded = self.driver.execute_script(
            "return [...document.fonts].filter((f) => f.status === 'loaded')"
            ".map((f) => [f.family.replace(/\"/g, ''), f.weight.replace('bold', '700')"
            ".replace('normal', '400'), f.style]);")
        served = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name)"
            ".filter((n) => n.includes('/fonts/'));")
        for family, weight, style in faces:
            with self.subTest(face=(family, weight, style)):
                self.assertIn([family, weight, style], loaded)
        # The faces come from the site itself, cut down by the build, as WOFF2.
        self.assertTrue(served and all(n.startswith(self.base.rsplit("/", 1)[0] + "/fonts/")
                                       and n.endswith(".woff2") for n in served), served)
        # The pane's theory and a control's caption in the page's faces.
        for selector in ("#FH31 [data-name=RichEdit] span", "#FH31 [data-name=ReturnButton]"):
            with self.subTest(element=selector):
                self.assertTrue(self.driver.execute_script(
                    "const s = getComputedStyle(document.querySelector(arguments[0]));"
                    "return /^(\"Kavenor Sans\"|\"Kavenor Garamond\"|\"Kavenor Serif\")/"
                    ".test(s.fontFamily) && document.fonts.check(s.font);", selector), selector)
        # Each package's faces ship with their licence.
        for package in ("fonts-liberation2", "fonts-ebgaramond", "fonts-dejavu-core"):
            with self.subTest(licence=package):
                with open(os.path.join(webpage.ARGS.site, "fonts", package + ".copyright.txt"),
                          encoding="utf-8") as licence:
                    self.assertIn("Copyright", licence.read())

    def test_faces_carry_names_of_their_own(self):
        # A face cut down is a modified face: its licence forbids it the
        # original's reserved names (the Open Font License's Reserved Font
        # Names of the Liberation faces, the Bitstream Vera licence's
        # "Bitstream" and "Vera" and the Arev glyphs' "Tavmjong Bah" and
        # "Arev" in DejaVu's). Each face the page declares must carry the
        # family, style and PostScript name the page knows it by, and no
        # original name outside its copyright and licence notices.
        reserved = ["Liberation", "Arimo", "Tinos", "Cousine", "Bitstream", "Vera",
                    "Tavmjong", "Arev", "DejaVu", "EB Garamond"]
        notices = {0, 13, 14}  # copyright, licence, the licence's address
        styles = {("400", "normal"): "Regular", ("700", "normal"): "Bold",
                  ("400", "italic"): "Italic", ("700", "italic"): "Bold Italic"}
        self.open_page()
        rules = self.driver.execute_script(FONT_FACE_RULES)
        fonts = os.path.join(webpage.ARGS.site, "fonts")
        shipped = sorted(n for n in os.listdir(fonts) if n.endswith(".woff2"))
        self.assertEqual(sorted(os.path.basename(r[3]) for r in rules), shipped)
        with open(os.path.join(fonts, "README.txt"), encoding="utf-8") as f:
            readme = f.read()
        for family, weight, style, url in rules:
            name = os.path.basename(url)
            with self.subTest(face=name):
                face = TTFont(os.path.join(fonts, name))
                table = face["name"]
                style_name = styles[(weight, style)]
                postscript = family.replace(" ", "") + "-" + style_name.replace(" ", "")
                wanted = {1: family, 2: style_name, 4: family if style_name == "Regular"
                          else family + " " + style_name, 6: postscript, 16: family,
                          17: style_name}
                for name_id, text in wanted.items():
                    self.assertEqual(table.getDebugName(name_id), text, name_id)
                self.assertEqual(name, postscript + ".woff2")
                names = [(n.nameID, n.toUnicode()) for n in table.names
                         if n.nameID not in notices]
                if "CFF " in face:
                    cff = face["CFF "].cff
                    self.assertEqual(cff.fontNames, [postscript])
                    top = cff.topDictIndex[0]
                    self.assertEqual(top.FamilyName, family)
                    names += [("CFF", cff.fontNames[0]), ("CFF", top.FullName),
                              ("CFF", top.FamilyName)]
                for where, text in names + [("file", name)]:
                    for word in reserved:
                        self.assertNotIn(word, text, where)
                # The original's copyright and licence stay with it.
                for name_id in (0, 13):
                    self.assertTrue(table.getDebugName(name_id), name_id)
                # The README tells which original it is cut from.
                self.assertIn("\n%s\n  family    %s, %s\n  cut from  " % (name, family, style_name),
                              readme)

    def test_every_text_is_in_a_face_the_page_brings(self):
        # The page brings only some styles of its faces, each cut down to the
        # characters the build found in the sources (--chars): every text
        # of every window and box must be in a face and style the page
        # declares, and in characters the faces kept; else the browser makes
        # up a bold or italic or takes a face of the machine for a letter.
        with open(webpage.ARGS.chars, encoding="ascii") as f:
            kept = {chr(int(line.strip()[2:], 16)) for line in f if line.strip()}
        self.assertIn("A", kept)
        shown = {}  # (window, first family, weight, style) -> characters
        for window in ["FMainKavenor"] + [row[1] for row in self.rows]:
            self.open_page("" if window == "FMainKavenor" else "#" + window)
            self.assert_only_window(window)
            for family, weight, style, text in self.driver.execute_script(TEXT_FACES):
                shown.setdefault((window, family, weight, style), set()).update(text)
        declared = self.driver.execute_script(
            "return [...document.fonts].map((f) => [f.family.replace(/\"/g, ''),"
            " f.weight.replace('bold', '700').replace('normal', '400'), f.style]);")
        self.assertTrue(any(k[1] == "Kavenor Serif" for k in shown), "no Greek was shown")
        for (window, family, weight, style), chars in sorted(shown.items()):
            with self.subTest(window=window, face=(family, weight, style)):
                self.assertIn([family, weight, style], declared)
                self.assertEqual(sorted(chars - kept), [])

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



if __name__ == "__main__":
    sys.exit(webpage.run(__doc__.splitlines()[0], extra=("--snapshot", "--chars")))
