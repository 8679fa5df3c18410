#!/usr/bin/python3
"""The browser's page audited with axe-core (tests/web/package.json, installed
by scripts/install-deps into tests/web/node_modules): the rules of WCAG 2.0,
2.1 and 2.2 at levels A and AA and axe's best practices, over every state a
person brings the page to: the menu, each lesson as it opens, after each of
its controls was used and as a control it brings up later comes up, the help,
the exit question, the course ended and the lesson tools menu. Any violation
fails, named by its rule, its impact, the elements and axe's help.

  access_test.py --site DIR --source DIR --out DIR [unittest args]
"""

import json
import os
import re
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import webpage

# The rules the page is held to: axe's tags for WCAG 2.x, A and AA, and its
# best practices.
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]

# axe.run over the whole document: [violations], each with its nodes' targets
# and the window and data name of each, or ['error', message].
AUDIT = """
const done = arguments[arguments.length - 1];
const node = (n) => {
  const e = document.querySelector(n.target[0]);
  const window = e && e.closest('.kv-window');
  const named = e && e.closest('[data-name]');
  return {target: n.target.join(' '), window: window ? window.id : '',
          name: named ? named.dataset.name : ''};
};
axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
  .then((r) => done(r.violations.map((v) => ({id: v.id, impact: v.impact, help: v.help,
                                               url: v.helpUrl, nodes: v.nodes.map(node)}))),
        (e) => done(['error', String(e)]));
"""

# Findings the page keeps because the desktop has them so and the only mend
# would change what the desktop shows or names: (rule, windows, data names
# as a pattern, why). Each is told on the test's output; any other element or
# window with the rule fails.
KEPT = [
    # The option groups' rows are the desktop's, 14 pixels apart at scale 1
    # (a viewport of 1520 x 1078 or more shows them twice as far apart).
    ("target-size", ("FH41", "FH42", "FH43"), r"RadioGroup1Item\d+",
     "the option group's rows as the desktop spaces them"),
]

# The controls of a window a person can use, in the window's order: [data
# name, what to do] with "click" (a button), "check" (a check box), "choose N"
# (the N-th item of a group, one not chosen) and "slide" (a scroll bar).
USABLE = """
const window = document.getElementById(arguments[0]);
const usable = [];
for (const e of window.querySelectorAll(':scope > .kv-control:not(.kv-hidden)')) {
  const name = e.dataset.name;
  if (name === 'ReturnButton' || name === 'ReturnSpeed') continue;  // they leave the lesson
  if (e.matches('button:enabled')) usable.push([name, 'click']);
  else if (e.matches('label.kv-check') && !e.querySelector('input').disabled) usable.push([name, 'check']);
  else if (e.matches('fieldset:enabled')) {
    const items = [...e.querySelectorAll('input')];
    const other = items.findIndex((input) => !input.checked);
    if (other >= 0) usable.push([name, 'choose ' + other]);
  } else if (e.matches('input[type=range]:enabled')) usable.push([name, 'slide']);
}
return usable;
"""

# The controls of a window a person could use but not now (hidden or
# disabled), which the lesson may show or enable later: their data names.
WAITING = """
return [...document.querySelectorAll('#' + arguments[0] + ' > .kv-control')]
  .filter((e) => e.matches('button, label.kv-check, fieldset, input[type=range]'))
  .filter((e) => !['ReturnButton', 'ReturnSpeed'].includes(e.dataset.name))
  .filter((e) => e.classList.contains('kv-hidden') || e.matches(':disabled, :has(input:disabled)'))
  .map((e) => e.dataset.name);
"""


def axe_source():
    """The text of axe.min.js as installed, and the version the lock pins."""
    web = os.path.join(webpage.ARGS.source, "tests", "web")
    with open(os.path.join(web, "package-lock.json"), encoding="utf-8") as lock:
        version = json.load(lock)["packages"]["node_modules/axe-core"]["version"]
    path = os.path.join(web, "node_modules", "axe-core", "axe.min.js")
    if not os.path.isfile(path):
        raise FileNotFoundError("%s is missing: scripts/install-deps installs it" % path)
    with open(path, encoding="utf-8") as script:
        return script.read(), version


class Audit(webpage.Page):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.axe, cls.axe_version = axe_source()
        cls.kept_findings = KEPT
        cls.told = set()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        for rule, window, name in sorted(cls.told):
            why = next(w for r, ws, n, w in cls.kept_findings if r == rule and window in ws)
            print("kept as the desktop has it: %s at %s %s (%s)" % (rule, window, name, why),
                  file=sys.stderr)

    def open_page(self, address=""):
        super().open_page(address)
        self.inject()

    def inject(self):
        """axe into the page shown. The page's policy forbids eval, which axe
        does not need; selenium's script runs as the browser's own, beside
        the policy."""
        version = self.driver.execute_script(self.axe + "\n;return window.axe && axe.version;")
        self.assertEqual(version, self.axe_version, "axe-core did not load into the page")

    def kept(self, rule, node):
        """Whether a finding is one the page keeps as the desktop has it (see
        KEPT), and so is told but does not fail."""
        return any(rule == kept_rule and node["window"] in windows and re.fullmatch(names, node["name"])
                   for kept_rule, windows, names, _ in self.kept_findings)

    def audit(self, where):
        """Every violation of the page as it is now, each a failure of its own
        state (`where`); the case goes on to its next state."""
        found = self.driver.execute_async_script(AUDIT, TAGS)
        with self.subTest(state=where):
            if found and found[0] == "error":
                self.fail("axe could not audit %s: %s" % (where, found[1]))
            lines = []
            for v in found:
                nodes = [n for n in v["nodes"] if not self.kept(v["id"], n)]
                if nodes:
                    lines.append("  %s (%s): %s [%s]" % (v["id"], v["impact"], v["help"], v["url"]))
                    lines.extend("    %s" % n["target"] for n in nodes)
                for n in v["nodes"]:
                    if self.kept(v["id"], n):
                        self.told.add((v["id"], n["window"], n["name"]))
            if lines:
                self.fail("\n".join(["rules violated at %s:" % where] + lines))

    def use(self, window, name, action):
        """What a person does with the control `name` of `window`."""
        control = self.control(window, name)
        if action == "click":
            control.click()
        elif action == "check":
            control.find_element(By.CSS_SELECTOR, "input").click()
        elif action.startswith("choose"):
            control.find_elements(By.CSS_SELECTOR, "input")[int(action.split()[1])].click()
        else:
            # The bar's thumb to the far end and back to the middle, as a drag
            # would: the page hears each position.
            self.driver.execute_script(
                "const bar = arguments[0];"
                "for (const v of [bar.max, Math.round((Number(bar.min) + Number(bar.max)) / 2)]) {"
                "  bar.value = v; bar.dispatchEvent(new Event('input')); }", control)

    def use_each_control(self, window):
        """Each control of the lesson shown used once, the page audited after
        each; a control the lesson shows or enables only later (Shake, once
        the grains have settled) is waited for and audited as it comes up."""
        used = set()
        while True:
            usable = [(n, a) for n, a in self.driver.execute_script(USABLE, window) if n not in used]
            if not usable:
                waiting = set(self.driver.execute_script(WAITING, window)) - used
                if not waiting:
                    return
                self.wait_for(lambda: any(n in waiting for n, _ in
                                          self.driver.execute_script(USABLE, window)),
                              "%s of %s never came up" % (", ".join(sorted(waiting)), window))
                usable = [(n, a) for n, a in self.driver.execute_script(USABLE, window)
                          if n in waiting]
                self.audit("%s once %s came up" % (window, usable[0][0]))
            name, action = usable[0]
            self.use(window, name, action)
            used.add(name)
            self.assert_only_window(window)
            self.audit("%s after %s %s" % (window, action, name))

    # The cases ----------------------------------------------------------

    def test_menu(self):
        self.open_page()
        self.assert_only_window("FMainKavenor")
        self.audit("the menu")

    def test_every_lesson_as_opened_and_after_each_control(self):
        # Each lesson opened with its button on the menu, audited as it opens,
        # then after each of its controls was used once (the states a choice,
        # a check or a button brings, and a control the lesson brings up later
        # as it comes up), then left with Menu.
        self.open_page()
        self.assertEqual(len(self.rows), 36)
        for number, window, _, _, _ in self.rows:
            with self.subTest(window=window):
                try:
                    self.control("FMainKavenor", "ButtonLesson%d" % number).click()
                    self.assert_only_window(window)
                    self.assert_drawn(window)
                    self.audit("%s as opened" % window)
                    self.use_each_control(window)
                finally:
                    # Back to the menu for the next lesson, whatever befell this one.
                    if self.shown() != "FMainKavenor":
                        self.control(self.shown(), "ReturnButton").click()
                self.assert_only_window("FMainKavenor")
        self.assertEqual(self.errors(), [])

    def test_boxes_and_the_ended_course(self):
        # (what is open, how a person opens it, the element then shown)
        self.open_page()
        cases = [
            ("the help", lambda: self.control("FMainKavenor", "SpeedButtonHelp").click(), "HelpBox"),
            ("the help by F1", lambda: ActionChains(self.driver).send_keys(Keys.F1).perform(),
             "HelpBox"),
            ("the exit question", lambda: self.control("FMainKavenor", "BitBtnEinde").click(),
             "ExitQuestion"),
        ]
        for what, opening, element in cases:
            with self.subTest(open=what):
                opening()
                box = self.driver.find_element(By.ID, element)
                self.wait_for(box.is_displayed, "%s did not open" % what)
                self.audit(what + " open")
                # Closed with its first button (OK; Yes would end the course).
                box.find_element(By.CSS_SELECTOR, "button[value=ok], button[value=no]").click()
                self.wait_for(lambda: not box.is_displayed(), "%s stayed open" % what)
                self.assert_only_window("FMainKavenor")
        with self.subTest(open="the course ended"):
            self.control("FMainKavenor", "BitBtnEinde").click()
            self.driver.find_element(By.CSS_SELECTOR, '#ExitQuestion [data-name="Yes"]').click()
            ended = self.driver.find_element(By.ID, "Ended")
            self.wait_for(ended.is_displayed, "Yes did not end the course")
            self.audit("the course ended")

    def test_lesson_tools_menu(self):
        # Shift+F10 on a lesson opens its tools (#LessonTools, a menu), where
        # the page has them.
        self.open_page("#FH31")
        self.assert_only_window("FH31")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        found = self.driver.find_elements(By.ID, "LessonTools")
        if not found:
            self.skipTest("this page has no lesson tools menu (#LessonTools): not audited")
        tools = found[0]
        self.wait_for(tools.is_displayed, "Shift+F10 did not open the lesson tools")
        self.assertEqual(tools.get_attribute("role"), "menu")
        self.audit("the lesson tools menu open on FH31")


if __name__ == "__main__":
    sys.exit(webpage.run(__doc__.splitlines()[0]))
