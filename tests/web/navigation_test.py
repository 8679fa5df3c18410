#!/usr/bin/python3
"""The page's rough edges, each as a person meets them: the browser's Back
and Forward while the help or the exit question is open, addresses with a
seed that is no seed, and the random arrangements of a seeded page against
the snapshot tool's pictures of the same seed.

  navigation_test.py --site DIR --source DIR --snapshot PROGRAM --out DIR [unittest args]
"""

import base64
import os
import subprocess
import sys
import tempfile

from selenium.webdriver.common.by import By

import webpage
from webpage import png_pixels

MENU = "FMainKavenor"


class Navigation(webpage.Page):
    def dialog_open(self, name):
        return self.driver.execute_script("return document.getElementById(arguments[0]).open;", name)

    def test_back_and_forward_answer_the_open_dialog_first(self):
        # (dialog, how it is asked for, the browser's move, what the course
        # must have been told, window shown after): the dialog closes as its
        # OK or No would, then the page goes where the browser went. The menu
        # is entered from FH13, so that there is somewhere to go back to; for
        # Forward the person went back to the menu first.
        cases = [("HelpBox", "SpeedButtonHelp", "back", "FH13"),
                 ("ExitQuestion", "BitBtnEinde", "back", "FH13"),
                 ("ExitQuestion", "SpeedButtonEinde", "back", "FH13"),
                 ("HelpBox", "SpeedButtonHelp", "forward", "FH13"),
                 ("ExitQuestion", "BitBtnEinde", "forward", "FH13")]
        d = self.driver
        for dialog, asker, move, after in cases:
            with self.subTest(dialog=dialog, asker=asker, move=move):
                self.open_page()
                self.control(MENU, "ButtonLesson3").click()
                self.assert_only_window("FH13")
                if move == "back":
                    self.control("FH13", "ReturnButton").click()
                else:
                    d.back()
                self.wait_for(lambda: self.shown() == MENU, "the menu did not come back")
                self.control(MENU, asker).click()
                self.assertTrue(self.dialog_open(dialog))
                getattr(d, move)()
                self.wait_for(lambda: self.shown() == after, "%s did not show %s" % (move, after))
                self.assertFalse(self.dialog_open(dialog))
                self.assert_only_window(after)
                self.assertEqual(d.execute_script("return history.state.kavenor;"), after)
                # The course was told: the menu asks again, and answers again.
                self.control(after, "ReturnButton").click()
                self.wait_for(lambda: self.shown() == MENU, "Menu did not show the menu")
                self.control(MENU, asker).click()
                self.assertTrue(self.dialog_open(dialog), "the menu did not ask again")
                d.find_element(By.CSS_SELECTOR, "#%s [data-name=%s]"
                               % (dialog, "OK" if dialog == "HelpBox" else "No")).click()
                self.wait_for(lambda: not self.dialog_open(dialog), "the answer left it open")
                self.assert_only_window(MENU)
                self.assertEqual(self.errors(), [])

    def test_exit_question_closed_by_back_never_ends_the_course(self):
        # Back with the question open is No: the course goes on, even when
        # Yes has the focus (it has, as the question opens).
        d = self.driver
        self.open_page("#FH31")
        d.back()
        self.wait_for(lambda: self.shown() == MENU, "Back did not show the menu")
        d.forward()
        self.wait_for(lambda: self.shown() == "FH31", "Forward did not show FH31")
        self.control("FH31", "ReturnButton").click()
        self.wait_for(lambda: self.shown() == MENU, "Menu did not show the menu")
        self.control(MENU, "BitBtnEinde").click()
        self.assertEqual(d.execute_script("return document.activeElement.dataset.name;"), "Yes")
        d.back()
        self.wait_for(lambda: self.shown() == "FH31", "Back did not show FH31")
        self.assertTrue(d.find_element(By.ID, "Ended").get_attribute("hidden"))
        self.assertFalse(self.dialog_open("ExitQuestion"))
        self.assertEqual(self.errors(), [])

    def test_a_seed_that_is_no_seed_is_no_seed(self):
        # (query, the seed the page takes): anything but one plain unsigned
        # 64-bit decimal number leaves the arrangements unseeded, and the page
        # says nothing about it on the console.
        cases = [("?seed=", None), ("?seed", None), ("?seed=abc", None), ("?seed=-3", None),
                 ("?seed=1e999", None), ("?seed=3.5", None), ("?seed=0x10", None),
                 ("?seed=+5", None), ("?seed=%205", None), ("?seed=18446744073709551616", None),
                 ("?seed=99999999999999999999999", None), ("?seed=5&seed=6", None),
                 ("?seed=5&seed=5", None), ("?seed=%E2%91%A4", None),
                 ("?seed=0", "0"), ("?seed=007", "7"), ("?seed=18446744073709551615", "18446744073709551615"),
                 ("?other=1&seed=42", "42")]
        for query, seed in cases:
            with self.subTest(query=query):
                self.open_page(query + "#FH11")
                self.assertEqual(self.driver.execute_script("return kavenor.seed;"), seed)
                self.assert_only_window("FH11")
                self.assert_drawn("FH11")
                said = [e for e in self.driver.get_log("browser") if e["source"] == "console-api"]
                self.assertEqual(said, [])

    def canvas(self, window):
        data = self.driver.execute_script(
            "return document.querySelector('#%s > canvas').toDataURL();" % window)
        return png_pixels(base64.b64decode(data.split(",", 1)[1]))[2]

    def test_seeded_page_draws_what_the_snapshot_tool_draws(self):
        # The grains, the dots and the curve some lessons draw at random: a
        # page with ?seed=N, its lesson opened from the menu as a person opens
        # it, draws them where the desktop's program with --seed N draws them
        # (the snapshot tool makes the course and opens the window as the
        # program does). Compared where the figure lies and no control does.
        # Lessons without a timer: what they draw stays as it is drawn.
        cases = [("FH21", 5), ("FH21", 77), ("FH75", 5), ("FH75", 12345678901234), ("FH11", 9)]
        numbers = {window: number for number, window, _, _, _ in self.rows}
        for window, seed in cases:
            with self.subTest(window=window, seed=seed):
                self.open_page("?seed=%d" % seed)
                self.control(MENU, "ButtonLesson%d" % numbers[window]).click()
                self.assert_only_window(window)
                self.assert_drawn(window)
                shown = self.canvas(window)
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, "tool.png")
                    subprocess.run([webpage.ARGS.snapshot, "--window", window, "--seed", str(seed),
                                    "--png", path], check=True)
                    with open(path, "rb") as png:
                        _, _, tool = png_pixels(png.read())
                rect = self.driver.execute_script(
                    "const boxes = [...document.querySelectorAll('#%s > [data-name]:not(canvas)')]"
                    ".filter((e) => e.getClientRects().length).map((e) => [e.offsetLeft, e.offsetTop,"
                    " e.offsetLeft + e.offsetWidth, e.offsetTop + e.offsetHeight]); return boxes;"
                    % window)
                covered = lambda x, y: any(l <= x < r and t <= y < b for l, t, r, b in rect)
                compared, wrong = 0, []
                for y in range(0, len(shown), 2):
                    for x in range(0, len(shown[0]), 2):
                        if covered(x, y) or shown[y][x] == (0, 0, 0) and tool[y][x] != (0, 0, 0):
                            continue
                        compared += 1
                        if shown[y][x] != tool[y][x]:
                            wrong.append((x, y, shown[y][x], tool[y][x]))
                self.assertGreater(compared, 1000)
                self.assertEqual(wrong[:5], [], "%d of %d pixels differ" % (len(wrong), compared))


if __name__ == "__main__":
    sys.exit(webpage.run(__doc__.splitlines()[0], extra=("--snapshot",)))
