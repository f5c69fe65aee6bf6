#!/usr/bin/env python3
"""Checks the help pages in a data folder: every page the program and the
setup guide open is there, and every link between the pages (file and
anchor), every stylesheet and picture they name resolves, and every picture
has a text for readers who cannot see it.

Usage: check_help_pages.py DATA-FOLDER
"""
import sys
from html.parser import HTMLParser
from pathlib import Path
from urllib.parse import unquote, urlsplit

# Help/Contents opens index.html; the guide's nine "?" links open the rest;
# the contents link the glossary and the tides page.
REQUIRED = ["index.html", "timezone.html", "hemisphere.html", "location.html", "solunareffect.html",
            "phasecategories.html", "phasesettings.html", "phasetimings.html", "reports.html",
            "maindisplay.html", "glossary.html", "tides.html"]


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids = set()
        self.links = []  # (attribute, value)
        self.unnamed_pictures = []

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        for name in ("id", "name" if tag == "a" else None):
            if name and attributes.get(name):
                self.ids.add(attributes[name])
        for name in ("href", "src"):
            if attributes.get(name) is not None:
                self.links.append((f"<{tag} {name}>", attributes[name]))
        # "pictures/a@2x.png 2x, ...": each candidate's address before its size.
        for candidate in (attributes.get("srcset") or "").split(","):
            if candidate.strip():
                self.links.append((f"<{tag} srcset>", candidate.split()[0]))
        if tag == "img" and not (attributes.get("alt") or "").strip():
            self.unnamed_pictures.append(attributes.get("src"))


def parse(path):
    page = Page()
    page.feed(path.read_text(encoding="utf-8"))
    return page


def problems(folder):
    found = []
    for name in REQUIRED:
        if not (folder / name).is_file():
            found.append(f"missing page {name}")
    pages = {path.name: parse(path) for path in sorted(folder.glob("*.html"))}
    for name, page in pages.items():
        for picture in page.unnamed_pictures:
            found.append(f"{name}: <img> {picture} has no alt text")
        for where, link in page.links:
            parts = urlsplit(link)
            if parts.scheme or parts.netloc:
                continue  # outside the help folder
            target = unquote(parts.path) or name
            if not (folder / target).is_file():
                found.append(f"{name}: {where} {link}: no file {target}")
                continue
            if parts.fragment:
                ids = pages[target].ids if target in pages else set()
                if parts.fragment not in ids:
                    found.append(f"{name}: {where} {link}: no anchor #{parts.fragment} in {target}")
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = Path(sys.argv[1])
    found = problems(folder)
    for problem in found:
        print(problem)
    print(f"{len(list(folder.glob('*.html')))} pages checked, {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
