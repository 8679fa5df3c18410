#!/usr/bin/python3
"""The course without its server, from the built site: the service worker
with the list of every file the page needs (found from index.html itself:
its scripts and the WebAssembly they load, its style sheets and the faces
they name, its icon and manifest and the manifest's icons) and a cache
version drawn from their contents; and the whole course as one HTML file
that works opened from disk, everything it needs inside it.

  make_offline.py --site DIR --worker TEMPLATE --loader JS --single FILE [--depfile FILE]

The worker is written into the site under the template's name. Any file the
page names that the site lacks, or any address on another host, stops the
build.
"""

import argparse
import base64
import gzip
import hashlib
import html
import html.parser
import json
import os
import posixpath
import re
import sys
import urllib.parse

MEDIA_TYPES = {
    ".css": "text/css", ".js": "text/javascript", ".wasm": "application/wasm",
    ".woff2": "font/woff2", ".woff": "font/woff", ".ttf": "font/ttf", ".otf": "font/otf",
    ".png": "image/png", ".svg": "image/svg+xml", ".ico": "image/x-icon",
}
CSS_URL = re.compile(r"""url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"\s]*))\s*\)""")
WASM_NAME = re.compile(r"""["']([A-Za-z0-9_./-]+\.wasm)["']""")


class BuildError(Exception):
    pass


class Tag:
    """A start tag of index.html: its name, attributes and place in the text."""

    def __init__(self, name, attrs, start, text):
        self.name = name
        self.attrs = {key: value or "" for key, value in attrs}
        self.start = start
        self.end = start + len(text)

    def rel(self):
        return self.attrs.get("rel", "").lower().split()


class Tags(html.parser.HTMLParser):
    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.text = text
        self.line_starts = [0]
        for line in text.splitlines(keepends=True):
            self.line_starts.append(self.line_starts[-1] + len(line))
        self.tags = []
        self.feed(text)
        self.close()

    def handle_starttag(self, name, attrs):
        line, column = self.getpos()
        self.tags.append(Tag(name, attrs, self.line_starts[line - 1] + column,
                             self.get_starttag_text()))


class Site:
    """The built site's files, each read once; what was read is the step's input."""

    def __init__(self, root):
        self.root = root
        self.read = {}

    def path(self, name):
        return os.path.join(self.root, *name.split("/"))

    def bytes(self, name):
        if name not in self.read:
            try:
                with open(self.path(name), "rb") as source:
                    self.read[name] = source.read()
            except OSError as error:
                raise BuildError("the page needs %s, which the site lacks (%s)"
                                 % (name, error.strerror)) from None
        return self.read[name]

    def text(self, name):
        return self.bytes(name).decode("utf-8")


def resolve(base, reference):
    """The site's name of the file `reference` in file `base` names, or None
    for a data: address. An address on another host stops the build."""
    parts = urllib.parse.urlsplit(reference)
    if parts.scheme == "data":
        return None
    if parts.scheme or parts.netloc or reference.startswith("/"):
        raise BuildError("%s names %s: the page takes its files from beside it, from no other host"
                         % (base, reference))
    name = posixpath.normpath(posixpath.join(posixpath.dirname(base), parts.path))
    if name.startswith("../") or name == "..":
        raise BuildError("%s names %s, outside the site" % (base, reference))
    return name


def css_references(site, name):
    """(url() as written, its file) of every file a style sheet names."""
    found = []
    for match in CSS_URL.finditer(site.text(name)):
        written = next(group for group in match.groups() if group is not None)
        target = resolve(name, written)
        if target:
            found.append((match.group(0), target))
    return found


def wasm_of(site, script):
    """The WebAssembly files a script loads: the .wasm names it holds."""
    return [resolve(script, written) for written in WASM_NAME.findall(site.text(script))]


def site_files(site, page="index.html"):
    """Every file the page needs, the page first, each once, in the order it
    names them."""
    files = [page]

    def add(name):
        if name and name not in files:
            site.bytes(name)
            files.append(name)

    for tag in Tags(site.text(page)).tags:
        if tag.name in ("script", "img") and tag.attrs.get("src"):
            name = resolve(page, tag.attrs["src"])
            add(name)
            if tag.name == "script" and name:
                for wasm in wasm_of(site, name):
                    add(wasm)
        elif tag.name == "link" and tag.attrs.get("href"):
            name = resolve(page, tag.attrs["href"])
            add(name)
            rel = tag.rel()
            if "stylesheet" in rel and name:
                for _, target in css_references(site, name):
                    add(target)
            if "manifest" in rel and name:
                try:
                    manifest = json.loads(site.text(name))
                except ValueError as error:
                    raise BuildError("%s is no JSON: %s" % (name, error)) from None
                for icon in manifest.get("icons", []):
                    add(resolve(name, icon["src"]))
    return files


def version(site, files, worker):
    digest = hashlib.sha256(worker.encode("utf-8"))
    for name in files:
        content = site.bytes(name)
        digest.update(b"%s\0%d\0" % (name.encode("utf-8"), len(content)))
        digest.update(content)
    return digest.hexdigest()[:16]


def worker_text(template, files, cache_version):
    """The worker template with this build's version and files written in."""
    text = template
    for pattern, value in ((r"^const VERSION = .*;$", "const VERSION = %s;" % json.dumps(cache_version)),
                           (r"^const FILES = .*;$", "const FILES = %s;" % json.dumps(files, indent=2))):
        text, count = re.subn(pattern, lambda _: value, text, flags=re.M)
        if count != 1:
            raise BuildError("the worker's template has no single line %s" % pattern)
    return text


def data_url(site, name):
    media = MEDIA_TYPES.get(posixpath.splitext(name)[1].lower())
    if not media:
        raise BuildError("%s: no media type known for the single file" % name)
    return "data:%s;base64,%s" % (media, base64.b64encode(site.bytes(name)).decode("ascii"))


def raw_text(kind, text, name):
    """A script or style sheet as the raw text of its element: nothing in it
    may end the element early or change how it is read."""
    lowered = text.lower()
    for forbidden in ("</" + kind,) + (("<!--",) if kind == "script" else ()):
        if forbidden in lowered:
            raise BuildError("%s holds %s and cannot stand inside the single file" % (name, forbidden))
    return text


def csp_hash(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


def single_file(site, loader, page="index.html"):
    """The page with everything it names inside it, and a policy that lets it
    run nothing but its own scripts and reach nothing outside itself."""
    source = site.text(page)
    edits = []         # (start, end, replacement) in the page's text
    scripts = []       # (attributes, text) of the scripts, in order
    styles = []

    def element_end(tag, closing):
        end = source.lower().find(closing, tag.end)
        if end < 0:
            raise BuildError("%s: the %s at %d is not closed" % (page, tag.name, tag.start))
        end += len(closing)
        return end + 1 if source[end:end + 1] == "\n" else end

    policy = None
    for tag in Tags(source).tags:
        rel = tag.rel()
        if tag.name == "meta" and tag.attrs.get("http-equiv", "").lower() == "content-security-policy":
            policy = tag
        elif tag.name == "script" and tag.attrs.get("src"):
            name = resolve(page, tag.attrs["src"])
            text = raw_text("script", site.text(name), name)
            kept = {k: v for k, v in tag.attrs.items() if k not in ("src", "defer", "async")}
            scripts.append((kept, text))
            for wasm in wasm_of(site, name):
                packed = base64.b64encode(gzip.compress(site.bytes(wasm), 9, mtime=0)).decode("ascii")
                scripts.append(({"type": "application/gzip", "id": "kavenor-wasm"}, packed))
                scripts.append(({}, raw_text("script", loader, "the single file's loader")))
            edits.append((tag.start, element_end(tag, "</script>"), ""))
        elif tag.name == "link" and "stylesheet" in rel:
            name = resolve(page, tag.attrs["href"])
            css = site.text(name)
            for written, target in css_references(site, name):
                if target.endswith(".css"):
                    raise BuildError("%s imports %s: the single file takes one sheet at a time" % (name, target))
                css = css.replace(written, 'url("%s")' % data_url(site, target))
            css = raw_text("style", "\n" + css, name)
            styles.append(css)
            edits.append((tag.start, tag.end, "<style>%s</style>" % css))
        elif tag.name == "link" and ("manifest" in rel or "apple-touch-icon" in rel):
            # Installing is the served site's; a file on disk is not installed.
            edits.append((tag.start, tag.end + (source[tag.end:tag.end + 1] == "\n"), ""))
        elif tag.name == "link" and "icon" in rel:
            name = resolve(page, tag.attrs["href"])
            attributes = dict(tag.attrs, href=data_url(site, name) if name else tag.attrs["href"])
            edits.append((tag.start, tag.end, "<link%s>" % "".join(
                ' %s="%s"' % (k, html.escape(v)) for k, v in attributes.items())))
    if policy is None:
        raise BuildError("%s has no Content-Security-Policy to keep" % page)

    executed = [text for attrs, text in scripts if attrs.get("type", "text/javascript")
                in ("text/javascript", "module")]
    rules = ["default-src 'none'",
             "script-src %s 'wasm-unsafe-eval'" % " ".join(csp_hash(text) for text in executed),
             "style-src %s" % " ".join(csp_hash(text) for text in styles),
             "font-src data:", "img-src data:",
             "object-src 'none'", "base-uri 'none'", "form-action 'none'"]
    edits.append((policy.start, policy.end,
                  '<meta http-equiv="Content-Security-Policy"\n      content="%s">' % "; ".join(rules)))

    # The scripts ran deferred, in order, once the page was read: here they
    # stand at the end of the body, where they run in that order too.
    body_end = source.lower().rfind("</body>")
    if body_end < 0:
        raise BuildError("%s has no </body>" % page)
    elements = "".join("<script%s>%s</script>\n" % (
        "".join(' %s="%s"' % (k, html.escape(v)) for k, v in attrs.items()), text)
        for attrs, text in scripts)
    edits.append((body_end, body_end, elements))

    out = source
    for start, end, replacement in sorted(edits, key=lambda edit: edit[0], reverse=True):
        out = out[:start] + replacement + out[end:]
    return out


def write(path, text):
    """Written whole or not at all."""
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(partial, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, help="the built site (index.html and its files)")
    parser.add_argument("--worker", required=True, help="the service worker's template")
    parser.add_argument("--loader", required=True, help="the single file's WebAssembly loader")
    parser.add_argument("--single", required=True, help="where the single file goes")
    parser.add_argument("--depfile", help="where the files read are listed, for the build")
    args = parser.parse_args()

    site = Site(args.site)
    with open(args.worker, encoding="utf-8") as source:
        template = source.read()
    with open(args.loader, encoding="utf-8") as source:
        loader = source.read()
    try:
        files = site_files(site)
        worker = worker_text(template, files, version(site, files, template))
        single = single_file(site, loader)
    except BuildError as error:
        print("make_offline.py: %s" % error, file=sys.stderr)
        return 1
    write(os.path.join(args.site, os.path.basename(args.worker)), worker)
    write(args.single, single)
    if args.depfile:
        inputs = [os.path.abspath(site.path(name)) for name in site.read]
        inputs += [os.path.abspath(p) for p in (args.worker, args.loader, __file__)]
        escape = lambda path: path.replace(" ", "\\ ")
        write(args.depfile, "%s: %s\n" % (escape(os.path.abspath(args.single)),
                                         " \\\n  ".join(escape(p) for p in inputs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
