#!/usr/bin/python3
"""The course without its server, in headless Chromium: the single file
(build-web/kavenor.html) opened from disk with nothing beside it; the served
site visited once, its server stopped and the page opened again from its
service worker's cache; the manifest and its icons; and a new build's worker
replacing the last build's cache.

  offline_test.py --site DIR --source DIR --out DIR --single FILE [unittest args]
"""

import functools
import http.server
import json
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import urllib.parse

from selenium.webdriver.common.by import By

import webpage

MENU = "FMainKavenor"

# The picture of a window's canvas, as a data URL.
CANVAS = "return document.querySelector('#' + arguments[0] + ' > canvas').toDataURL();"

# The course's caches and the files each holds (their paths in the site):
# {cache: [file, ...]}.
CACHES = """
const done = arguments[arguments.length - 1];
caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)
  .then((cache) => cache.keys())
  .then((requests) => [name, requests.map((r) => new URL(r.url).pathname.slice(1))]))))
  .then((entries) => done(Object.fromEntries(entries)), (error) => done(String(error)));
"""

# What the page's cache holds under a name, as text.
CACHED_TEXT = """
const done = arguments[arguments.length - 1];
caches.match(arguments[0]).then((r) => r ? r.text() : null).then(done, (e) => done(String(e)));
"""

# Every face the style sheet declares, loaded: [family, status] of each.
LOAD_FACES = """
const done = arguments[arguments.length - 1];
Promise.allSettled([...document.fonts].map((f) => f.load()))
  .then(() => done([...document.fonts].map((f) => [f.family, f.status])));
"""


def png_size(path):
    with open(path, "rb") as image:
        head = image.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def worker_version(site):
    with open(os.path.join(site, "kavenor-sw.js"), encoding="utf-8") as worker:
        return re.search(r'^const VERSION = "([0-9a-f]+)";$', worker.read(), re.M).group(1)


class Course(webpage.Page):
    """What both ways of opening the course without a server must show."""

    def lesson(self, window):
        return next(number for number, name, *_ in self.rows if name == window)

    def assert_course_runs(self, shots=None):
        """The menu; every lesson opened from its button draws; Darcy's
        drops move and its theory is there; the help opens and closes."""
        self.assert_only_window(MENU)
        if shots:
            self.screenshot(MENU, shots + "-menu.png")
        for number, window, *_ in self.rows:
            with self.subTest(window=window):
                self.control(MENU, "ButtonLesson%d" % number).click()
                self.assert_only_window(window)
                self.assert_drawn(window)
                self.control(window, "ReturnButton").click()
                self.assert_only_window(MENU)
        self.control(MENU, "ButtonLesson%d" % self.lesson("FH31")).click()
        self.assert_only_window("FH31")
        self.assert_drawn("FH31")
        before = self.driver.execute_script(CANVAS, "FH31")
        self.wait_for(lambda: self.driver.execute_script(CANVAS, "FH31") != before,
                      "Darcy's drops did not move")
        pane = self.control("FH31", "RichEdit")
        self.assertTrue(pane.is_displayed())
        self.assertIn("Darcy", pane.text)
        if shots:
            self.screenshot("FH31", shots + "-darcy.png")
        self.control("FH31", "ReturnButton").click()
        box = self.driver.find_element(By.ID, "HelpBox")
        self.control(MENU, "SpeedButtonHelp").click()
        self.wait_for(box.is_displayed, "the help did not open")
        self.assertIn("main principles of soil mechanics", box.text)
        box.find_element(By.CSS_SELECTOR, '[data-name="OK"]').click()
        self.wait_for(lambda: not box.is_displayed(), "OK left the help open")
        self.assert_only_window(MENU)

    def copy_of_site(self):
        """A copy of the built site in a folder of the case's own, as
        FOLDER/site, removed after the case."""
        folder = tempfile.mkdtemp(prefix="kavenor-site-")
        self.addCleanup(shutil.rmtree, folder, True)
        site = os.path.join(folder, "site")
        shutil.copytree(webpage.ARGS.site, site)
        return site

    def build_offline(self, site):
        """The build's step run again on a site: its worker, and its single
        file beside it (FOLDER/kavenor.html). The finished process."""
        source = webpage.ARGS.source
        return subprocess.run(
            [sys.executable, os.path.join(source, "web", "offline", "make_offline.py"),
             "--site", site,
             "--worker", os.path.join(source, "web", "site", "kavenor-sw.js"),
             "--loader", os.path.join(source, "web", "offline", "kavenor-single.js"),
             "--single", os.path.join(os.path.dirname(site), "kavenor.html")],
            capture_output=True, text=True)

    def assert_faces_loaded(self):
        faces = self.driver.execute_async_script(LOAD_FACES)
        self.assertTrue(faces)
        self.assertEqual([face for face in faces if face[1] != "loaded"], [])


class SingleFile(Course):
    """The single file, copied alone into a folder of its own and opened
    from there: nothing beside it to fetch."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="kavenor-single-")
        single = os.path.join(cls.folder, "kavenor.html")
        shutil.copyfile(webpage.ARGS.single, single)
        cls.base = pathlib.Path(single).as_uri()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_course_runs_from_disk(self):
        self.open_page()
        self.assertEqual(self.driver.execute_script("return location.protocol;"), "file:")
        self.assert_course_runs("single")
        self.assert_faces_loaded()
        # It asked for nothing but itself and what it carries.
        asked = {re.sub(r"^(data:[^;,]*).*", r"\1", url) for url in self.requests()}
        self.assertEqual({url for url in asked if not url.startswith("data:")}, {self.base})

    def test_address_and_history_from_disk(self):
        self.open_page("#FH31")
        self.assert_only_window("FH31")
        self.assert_drawn("FH31")
        self.driver.back()
        self.wait_for(lambda: self.shown() == MENU, "Back did not show the menu")
        self.driver.forward()
        self.wait_for(lambda: self.shown() == "FH31", "Forward did not show Darcy")

    def test_a_script_the_page_comes_to_load_is_kept_and_carried(self):
        # A new script in index.html, run after the module's script: the
        # build keeps it in the worker's list and carries it in the single
        # file, where it runs under the policy, in its place.
        site = self.copy_of_site()
        index = os.path.join(site, "index.html")
        with open(index, encoding="utf-8") as page:
            text = page.read()
        added = '<script src="more/added.js" defer></script>\n'
        os.makedirs(os.path.join(site, "more"))
        with open(os.path.join(site, "more", "added.js"), "w", encoding="utf-8") as script:
            script.write("'use strict';\ndocument.documentElement.dataset.added = typeof KavenorModule;\n")
        with open(index, "w", encoding="utf-8") as page:
            page.write(text.replace("</head>", added + "</head>"))
        built = self.build_offline(site)
        self.assertEqual(built.returncode, 0, built.stderr)
        with open(os.path.join(site, "kavenor-sw.js"), encoding="utf-8") as worker:
            self.assertIn('"more/added.js"', worker.read())
        self.base = pathlib.Path(os.path.dirname(site), "kavenor.html").as_uri()
        self.open_page()
        self.assert_only_window(MENU)
        self.assertEqual(self.driver.execute_script(
            "return document.documentElement.dataset.added;"), "function")

        # (what index.html comes to name, what the build says): the build
        # stops and writes nothing.
        refused = [('<link rel="stylesheet" href="https://fonts.example/faces.css">', "no other host"),
                   ('<script src="//cdn.example/more.js" defer></script>', "no other host"),
                   ('<script src="missing.js" defer></script>', "the site lacks"),
                   ('<link rel="stylesheet" href="../outside.css">', "outside the site")]
        for named, said in refused:
            with self.subTest(named=named):
                os.remove(os.path.join(os.path.dirname(site), "kavenor.html"))
                with open(index, "w", encoding="utf-8") as page:
                    page.write(text.replace("</head>", named + "\n</head>"))
                built = self.build_offline(site)
                self.assertEqual(built.returncode, 1)
                self.assertIn(said, built.stderr)
                self.assertFalse(os.path.exists(os.path.join(os.path.dirname(site), "kavenor.html")))
                with open(index, "w", encoding="utf-8") as page:
                    page.write(text)
                self.assertEqual(self.build_offline(site).returncode, 0)

    def test_refused_seed_is_told_on_the_page(self):
        # (address, what the notice says, or None where it stays hidden): a
        # refused seed is told on the page, not on the console, and the
        # course runs unseeded.
        cases = [("?seed=x7", "not 'x7'"), ("?seed=-1", "not '-1'"), ("?seed=5", None), ("", None)]
        notice = "return document.getElementById('Notice').hidden ? null : " \
                 "document.getElementById('Notice').textContent;"
        for address, told in cases:
            with self.subTest(address=address):
                self.open_page(address)
                self.assert_only_window(MENU)
                said = self.driver.execute_script(notice)
                if told is None:
                    self.assertIsNone(said)
                else:
                    self.assertIn(told, said)
                    self.assertIn("not seeded", said)
                    self.assertIsNone(self.driver.execute_script("return kavenor.seed;"))
                    self.driver.save_screenshot(os.path.join(webpage.ARGS.out, "refused-seed.png"))

    def test_everything_is_inside_and_its_policy_holds(self):
        self.open_page()
        d = self.driver
        # No element names a file: the scripts and the sheet are inline.
        self.assertEqual(d.execute_script(
            "return [...document.querySelectorAll('script[src], link[rel~=stylesheet], "
            "link[rel~=manifest]')].map((e) => e.outerHTML);"), [])
        policy = d.execute_script(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content;")
        rules = {words[0]: words[1:] for words in (rule.split() for rule in policy.split(";"))}
        self.assertEqual(rules["default-src"], ["'none'"])
        self.assertEqual(rules["connect-src"] if "connect-src" in rules else ["'none'"], ["'none'"])
        self.assertIn("'wasm-unsafe-eval'", rules["script-src"])
        self.assertTrue(all(source.startswith("'sha256-") or source == "'wasm-unsafe-eval'"
                            for source in rules["script-src"]), rules["script-src"])
        self.assertNotIn("'unsafe-eval'", policy)
        self.assertNotIn("'unsafe-inline'", policy)
        # The policy is in force: a script of no listed hash does not run.
        # Its refusal is the one message on the console this case expects.
        d.execute_script(
            "const s = document.createElement('script');"
            "s.textContent = 'document.body.dataset.ran = 1;';"
            "document.body.append(s);")
        self.assertIsNone(d.execute_script("return document.body.dataset.ran || null;"))
        messages = self.console()
        self.assertTrue(messages and all("Content Security Policy" in m for m in messages), messages)
        self.driver.kavenor_seen["browser"].clear()


class ServedSite(Course):
    """The served site: a copy of it on a server of the case's own, which the
    case stops; each server is a new address, so each case starts with no
    worker and no cache."""

    def serve(self, folder):
        handler = functools.partial(webpage.QuietHandler, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        self.base = "http://127.0.0.1:%d/index.html" % server.server_address[1]
        return server

    def caches(self):
        return self.driver.execute_async_script(CACHES)

    def wait_for_cache(self, version):
        """Until the worker of `version` controls the page with its cache
        filled and no other cache of the course left."""
        self.wait_for(lambda: self.driver.execute_script(
            "return !!navigator.serviceWorker.controller;") and
            list(self.caches()) == ["kavenor-" + version] and
            "kavenor.wasm" in self.caches()["kavenor-" + version],
            "the worker of %s did not take the page with its cache alone" % version)

    def test_course_opens_with_the_server_stopped(self):
        site = self.copy_of_site()
        server = self.serve(site)
        version = worker_version(site)
        self.open_page()
        self.wait_for_cache(version)
        kept = self.caches()["kavenor-" + version]
        # Every script, sheet and face the page names is kept.
        with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
            named = re.findall(r'<(?:script|link)[^>]* (?:src|href)="([^":]+)"', page.read())
        for name in ["index.html", "kavenor.wasm"] + named:
            with self.subTest(kept=name):
                self.assertIn(name, kept)
        server.shutdown()
        server.server_close()
        for address in ("", "?seed=5"):
            with self.subTest(address=address):
                self.open_page(address)
                self.assertTrue(self.driver.execute_script(
                    "return !!navigator.serviceWorker.controller;"))
                self.assert_course_runs("served" if not address else None)
                self.assert_faces_loaded()

    def test_new_build_replaces_the_old_cache(self):
        site = self.copy_of_site()
        server = self.serve(site)
        old = worker_version(site)
        self.open_page()
        self.wait_for_cache(old)
        # A new build: the page's script changed, the step run again.
        marker = "// a later build"
        with open(os.path.join(site, "kavenor-page.js"), "a", encoding="utf-8") as script:
            script.write(marker + "\n")
        built = self.build_offline(site)
        self.assertEqual(built.returncode, 0, built.stderr)
        new = worker_version(site)
        self.assertNotEqual(new, old)
        self.open_page()
        self.wait_for_cache(new)
        self.assertIn(marker, self.driver.execute_async_script(CACHED_TEXT, "kavenor-page.js"))
        server.shutdown()
        server.server_close()
        self.open_page()
        self.assert_only_window(MENU)
        self.assertIn(marker, self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "fetch('kavenor-page.js').then((r) => r.text()).then(done, (e) => done(String(e)));"))

    def test_manifest_names_its_icons(self):
        site = webpage.ARGS.site
        with open(os.path.join(site, "kavenor.webmanifest"), encoding="utf-8") as text:
            manifest = json.load(text)
        self.assertEqual(manifest["name"], "Kavenor")
        self.assertTrue(manifest["short_name"])
        self.assertEqual(manifest["display"], "standalone")
        self.assertTrue(os.path.isfile(os.path.join(site, manifest["start_url"])))
        for key in ("background_color", "theme_color"):
            self.assertRegex(manifest[key], r"^#[0-9a-f]{6}$")
        sizes = set()
        for icon in manifest["icons"]:
            with self.subTest(icon=icon["src"]):
                width, height = png_size(os.path.join(site, icon["src"]))
                self.assertEqual(icon["sizes"], "%dx%d" % (width, height))
                self.assertEqual(icon["type"], "image/png")
                sizes.add(width)
        self.assertTrue({192, 512} <= sizes, sizes)
        # The page links it and its icon, Chromium reads it without a
        # complaint and would install the course.
        self.serve(site)
        self.open_page()
        app = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(app["errors"], [])
        self.assertEqual(json.loads(app["data"]), manifest)
        # What Chromium asks of an application it offers to install.
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        href, sizes = self.driver.execute_script(
            "const l = document.querySelector('link[rel=icon]'); return [l.href, l.sizes.value];")
        self.assertEqual(sizes, "32x32")
        path = urllib.parse.urlsplit(href).path.lstrip("/")
        self.assertEqual(png_size(os.path.join(site, path)), (32, 32))


if __name__ == "__main__":
    sys.exit(webpage.run(__doc__.splitlines()[0], extra=("--single",)))
