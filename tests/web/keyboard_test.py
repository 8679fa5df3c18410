#!/usr/bin/python3
"""The course in the browser with the keyboard alone, as on the desktop: Tab
and Shift+Tab go round every window in the desktop's order, Space and Enter
press the buttons, the arrow keys choose options and move the scroll bar
(with Page Up, Page Down, Home and End), Space turns the check box, F1 shows
the help, the dialogs answer to Enter, Escape and their underlined letters,
and the focus is where the desktop puts it when a window opens and after a
dialog closes. The glyph buttons never take the focus.

  keyboard_test.py --site DIR --source DIR --out DIR [unittest args]
"""

import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webpage

MENU = "FMainKavenor"

# The lesson windows' own controls, in their Tab order between Menu and the
# theory pane, as the desktop has them; an option box stands for its chosen
# item.
LESSON_CONTROLS = {
    "FH12": ["ButtonShake"], "FH14": ["ButtonHeater"], "FH22": ["ButtonShake"],
    "FH23": ["ButtonFill"], "FH32": ["StartButton"], "FH41": ["RadioGroup1"],
    "FH42": ["RadioGroup1"], "FH43": ["RadioGroup1"], "FH51": ["CheckBox"],
    "FH53": ["ButtonNext"], "FH76": ["ScrollbarRotation"],
}

# The name the focused element is listed by: an option box's item and the
# check box's box by their control.
FOCUSED = """
const e = document.activeElement;
if (!e || e === document.body) return '(none)';
const named = e.matches('input[type=radio], input[type=checkbox]') ? e.closest('[data-name]:not(input)') : e;
return named && named.dataset.name ? named.dataset.name : e.id || e.tagName;
"""


class Keyboard(webpage.Page):
    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def press(self, key):
        """Space or Enter as a keyboard sends it, through the browser's input."""
        name, code, vk, text = ((" ", "Space", 32, " ") if key == Keys.SPACE
                                else ("Enter", "Enter", 13, "\r"))
        cdp = self.driver.execute_cdp_cmd
        cdp("Input.dispatchKeyEvent", {"type": "keyDown", "key": name, "code": code, "text": text,
                                       "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk})
        cdp("Input.dispatchKeyEvent", {"type": "keyUp", "key": name, "code": code,
                                       "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk})

    def shift_tab(self):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def focused(self):
        return self.driver.execute_script(FOCUSED)

    def chain(self, window):
        if window == MENU:
            return ["BitBtnEinde"] + ["ButtonLesson%d" % n for n, *_ in self.rows]
        return ["ReturnButton"] + LESSON_CONTROLS.get(window, []) + ["RichEdit"]

    def open_lesson(self, number, window, key=Keys.SPACE):
        """The lesson opened from the menu with the keyboard: its button
        focused, then Space (or `key`); its controls ready for the keys."""
        if self.shown() != MENU:
            self.control(self.shown(), "ReturnButton").click()
        self.driver.execute_script(
            "document.querySelector('#FMainKavenor [data-name=ButtonLesson%d]').focus();" % number)
        self.keys(key)
        self.wait_for(lambda: self.shown() == window, "the key did not open %s" % window)
        ready = ("return arguments[0].every((n) => { const e = document.querySelector("
                 "'#%s [data-name=\"' + n + '\"]'); return e && e.getClientRects().length"
                 " && !e.disabled && !e.classList.contains('kv-disabled'); });" % window)
        self.wait_for(lambda: self.driver.execute_script(ready, self.chain(window)),
                      "a control of %s never became usable" % window)

    def walk(self, steps, backwards):
        seen = [self.focused()]
        for _ in range(steps):
            if backwards:
                self.shift_tab()
            else:
                self.keys(Keys.TAB)
            seen.append(self.focused())
        return seen

    def assert_round(self, chain):
        self.assertEqual(self.walk(len(chain), False), chain + chain[:1])
        self.assertEqual(self.walk(len(chain), True), chain[:1] + chain[::-1])

    def test_tab_goes_round_every_window_in_the_desktops_order(self):
        self.open_page()
        self.assertEqual(self.focused(), "BitBtnEinde", "End has the focus at start")
        self.assert_round(self.chain(MENU))
        for number, window, *_ in self.rows:
            with self.subTest(window=window):
                self.open_lesson(number, window)
                self.assertEqual(self.focused(), "ReturnButton")
                self.assert_round(self.chain(window))
                self.keys(Keys.ENTER)
                self.wait_for(lambda: self.shown() == MENU, "Enter on Menu did not go back")
                # The menu's focus is where it was: on the lesson's button.
                self.assertEqual(self.focused(), "ButtonLesson%d" % number)

    def test_the_desktops_keyboard_tour(self):
        # As keyboard-test does it on the desktop: Tab, Space opens the first
        # lesson, Enter goes back; Shift+Tab twice, Enter opens the last; F1
        # and Escape; Tab to End, Space, and Alt+Y ends the course.
        first, last = self.rows[0][1], self.rows[-1][1]
        self.open_page()
        self.keys(Keys.TAB, Keys.SPACE)
        self.wait_for(lambda: self.shown() == first, "Tab and Space did not open %s" % first)
        self.keys(Keys.ENTER)
        self.wait_for(lambda: self.shown() == MENU, "Enter did not go back")
        self.shift_tab()
        self.shift_tab()
        self.keys(Keys.ENTER)
        self.wait_for(lambda: self.shown() == last, "Shift+Tab and Enter did not open %s" % last)
        self.keys(Keys.ENTER)
        self.wait_for(lambda: self.shown() == MENU, "Enter did not go back")
        self.keys(Keys.F1)
        self.assertTrue(self.dialog_open("HelpBox"), "F1 did not show the help")
        self.keys(Keys.ESCAPE)
        self.assertFalse(self.dialog_open("HelpBox"), "Escape did not close the help")
        self.assertEqual(self.focused(), "ButtonLesson36", "the focus did not come back")
        self.keys(Keys.TAB, Keys.SPACE)
        self.assertTrue(self.dialog_open("ExitQuestion"), "Tab and Space on End did not ask")
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("y").key_up(Keys.ALT).perform()
        self.wait_for(lambda: self.driver.find_element(By.ID, "Ended").is_displayed(),
                      "Alt+Y did not end the course")
        self.assertEqual(self.errors(), [])

    def dialog_open(self, name):
        return self.driver.execute_script("return document.getElementById(arguments[0]).open;", name)

    def test_space_and_enter_press_every_button(self):
        # (window, button): every push button of the course, Space and Enter
        # on each; the exit question, which End asks, is answered with Escape.
        self.open_page()
        for key in (Keys.SPACE, Keys.ENTER):
            for number, window, *_ in self.rows:
                with self.subTest(key=repr(key), button="ButtonLesson%d" % number):
                    self.open_lesson(number, window, key)
                    for name in self.chain(window)[1:-1]:
                        button = self.control(window, name)
                        if button.tag_name != "button":
                            continue
                        clicks = self.driver.execute_script(
                            "const b = arguments[0]; b.kvClicks = 0;"
                            "if (!b.kvCounted) b.addEventListener('click', () => ++b.kvClicks);"
                            "b.kvCounted = true; b.focus();"
                            "return b.kvClicks;", button)
                        self.press(key)
                        self.assertEqual(self.driver.execute_script(
                            "return arguments[0].kvClicks;", button), clicks + 1, name)
                    self.control(window, "ReturnButton").send_keys(key)
                    self.wait_for(lambda: self.shown() == MENU, "the key on Menu did not go back")
            with self.subTest(key=repr(key), button="BitBtnEinde"):
                if self.shown() != MENU:
                    self.control(self.shown(), "ReturnButton").click()
                self.driver.execute_script("document.querySelector('[data-name=BitBtnEinde]').focus();")
                self.keys(key)
                self.assertTrue(self.dialog_open("ExitQuestion"))
                self.keys(Keys.ESCAPE)
                self.assertFalse(self.dialog_open("ExitQuestion"))
                self.assert_only_window(MENU)
                self.assertEqual(self.focused(), "BitBtnEinde")

    def test_arrows_choose_options_move_the_bar_and_space_turns_the_box(self):
        self.open_page()
        numbers = {window: number for number, window, *_ in self.rows}
        # The option boxes: Down chooses each next item, Up the one before.
        for window in ("FH41", "FH42", "FH43"):
            with self.subTest(window=window):
                self.open_lesson(numbers[window], window)
                items = self.driver.find_elements(By.CSS_SELECTOR,
                                                  "#%s [data-name=RadioGroup1] input" % window)
                items[0].click()
                for i in range(1, len(items)):
                    self.keys(Keys.ARROW_DOWN)
                    self.wait_for(lambda: items[i].is_selected(), "Down did not choose item %d" % i)
                    self.assertEqual(self.focused(), "RadioGroup1")
                self.keys(Keys.ARROW_UP)
                self.wait_for(lambda: items[-2].is_selected(), "Up did not choose the item before")
                self.keys(Keys.ENTER)  # the focus is in the box: Enter presses nothing
                self.assertEqual(self.shown(), window)
                self.control(window, "ReturnButton").click()
        # The check box: Space turns it, twice back as it was.
        with self.subTest(window="FH51"):
            self.open_lesson(numbers["FH51"], "FH51")
            box = self.control("FH51", "CheckBox").find_element(By.CSS_SELECTOR, "input")
            self.keys(Keys.TAB)
            self.assertEqual(self.focused(), "CheckBox")
            before = box.is_selected()
            self.keys(Keys.SPACE)
            self.assertNotEqual(box.is_selected(), before)
            self.keys(Keys.SPACE)
            self.assertEqual(box.is_selected(), before)
            self.control("FH51", "ReturnButton").click()
        # The scroll bar: (key, position after it), from 50 of 0 to 100, with
        # the desktop's steps (1 an arrow, 10 a page).
        with self.subTest(window="FH76"):
            self.open_lesson(numbers["FH76"], "FH76")
            self.keys(Keys.TAB)
            self.assertEqual(self.focused(), "ScrollbarRotation")
            bar = self.control("FH76", "ScrollbarRotation")
            steps = [(Keys.ARROW_RIGHT, 51), (Keys.ARROW_LEFT, 50), (Keys.ARROW_LEFT, 49),
                     (Keys.ARROW_UP, 50), (Keys.ARROW_DOWN, 49), (Keys.PAGE_UP, 59),
                     (Keys.PAGE_DOWN, 49), (Keys.END, 100), (Keys.ARROW_RIGHT, 100),
                     (Keys.HOME, 0), (Keys.ARROW_LEFT, 0)]
            for key, position in steps:
                self.keys(key)
                self.assertEqual(int(bar.get_attribute("value")), position, repr(key))
            self.control("FH76", "ReturnButton").click()
        self.assertEqual(self.errors(), [])

    def test_dialogs_answer_to_enter_escape_and_their_letters(self):
        # (button that asks, key, modifier, the course ends): the boxes'
        # buttons are OK, Yes and No; Enter takes the focused one (OK, Yes).
        cases = [("SpeedButtonHelp", Keys.ENTER, None, False), ("SpeedButtonHelp", Keys.ESCAPE, None, False),
                 ("SpeedButtonHelp", "o", None, False), ("SpeedButtonHelp", "o", Keys.ALT, False),
                 ("BitBtnEinde", Keys.ESCAPE, None, False), ("BitBtnEinde", "n", None, False),
                 ("BitBtnEinde", "n", Keys.ALT, False), ("BitBtnEinde", "x", None, None),
                 ("BitBtnEinde", Keys.ENTER, None, True), ("BitBtnEinde", "y", None, True),
                 ("BitBtnEinde", "y", Keys.ALT, True)]
        for asker, key, modifier, ends in cases:
            with self.subTest(asker=asker, key=repr(key), modifier=repr(modifier)):
                self.open_page()
                dialog = "HelpBox" if asker == "SpeedButtonHelp" else "ExitQuestion"
                self.driver.execute_script("document.querySelector('[data-name=ButtonLesson7]').focus();")
                self.control(MENU, asker).click()
                self.assertTrue(self.dialog_open(dialog))
                chain = ActionChains(self.driver)
                if modifier:
                    chain.key_down(modifier).send_keys(key).key_up(modifier)
                else:
                    chain.send_keys(key)
                chain.perform()
                if ends is None:  # no button's letter: the question stays
                    self.assertTrue(self.dialog_open(dialog))
                    continue
                self.assertFalse(self.dialog_open(dialog))
                ended = self.driver.find_element(By.ID, "Ended").is_displayed()
                self.assertEqual(ended, ends)
                if not ends:
                    # Back where it was: the glyph took no focus; End did.
                    self.assertEqual(self.focused(), "ButtonLesson7" if asker == "SpeedButtonHelp"
                                     else "BitBtnEinde")
                self.assertEqual(self.errors(), [])

    def test_glyphs_take_no_focus(self):
        self.open_page("#FH31")
        self.assertEqual(self.focused(), "ReturnButton")
        self.keys(Keys.TAB)
        self.control("FH31", "ReturnSpeed").click()
        self.wait_for(lambda: self.shown() == MENU, "the glyph did not go back")
        # The address opened Darcy from the menu, with its button.
        self.assertEqual(self.focused(), "ButtonLesson10")
        self.control(MENU, "SpeedButtonHelp").click()
        self.keys(Keys.ENTER)
        self.assertFalse(self.dialog_open("HelpBox"))
        self.assertEqual(self.focused(), "ButtonLesson10")


if __name__ == "__main__":
    sys.exit(webpage.run(__doc__.splitlines()[0]))
