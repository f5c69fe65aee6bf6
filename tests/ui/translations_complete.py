#!/usr/bin/env python3
"""Fails unless every catalogue translates every text of the window.

Copies the catalogues aside, brings the copies up to date with the sources
through lupdate (as the corvane_lupdate target would), and lists every text
that is new, unfinished, empty, or whose placeholders (%1, %n) differ from
the source's; then compiles each copy with lrelease."""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def problems_of(catalogue):
    found = []
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("obsolete", "vanished"):
                continue
            forms = [f.text for f in translation.iter("numerusform")] if message.get("numerus") == "yes" else [translation.text]
            if kind in ("unfinished", "missing") or not forms or any(not form for form in forms):
                found.append(f"{name}: {source!r} is not translated")
                continue
            for form in forms:
                if placeholders(form) != placeholders(source) and not (
                        message.get("numerus") == "yes" and placeholders(form) == [p for p in placeholders(source) if p != "%n"]):
                    found.append(f"{name}: {source!r} has {placeholders(source)} but {form!r} has {placeholders(form)}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("catalogues", nargs="+")
    args = parser.parse_args()
    sources = pathlib.Path(args.sources)

    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for catalogue in map(pathlib.Path, args.catalogues):
            copy = pathlib.Path(folder) / catalogue.name
            shutil.copyfile(catalogue, copy)
            subprocess.run([args.lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", str(sources),
                            str(sources / "ui"), "-ts", str(copy)], check=True, cwd=sources)
            problems = problems_of(copy)
            if problems:
                failed = True
                print(f"{catalogue.name}: {len(problems)} text(s) to translate (run the corvane_lupdate target, "
                      f"then fill them in):")
                for problem in problems:
                    print("  " + problem)
            compiled = subprocess.run([args.lrelease, "-silent", str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                      capture_output=True, text=True)
            if compiled.returncode != 0:
                failed = True
                print(f"{catalogue.name} does not compile:\n{compiled.stdout}{compiled.stderr}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
