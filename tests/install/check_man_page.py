#!/usr/bin/env python3
"""Checks that a manual page names every command, option and environment
variable that the program's --help texts name: the top level's and, for a
program with commands, each COMMAND --help.

Usage: check_man_page.py PROGRAM PAGE
"""
import os
import re
import subprocess
import sys
import tempfile

OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][\w-]*)")
VARIABLE = re.compile(r"\b[A-Z]+(?:_[A-Z]+)+\b")


def help_text(program, arguments, home):
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    return subprocess.run([program, *arguments, "--help"], check=True, capture_output=True, text=True,
                          env=environment).stdout


def commands_of(text):
    """The names listed under "commands:" up to the next blank line."""
    block = text.split("\ncommands:\n", 1)
    if len(block) < 2:
        return []
    names = []
    for line in block[1].split("\n\n", 1)[0].splitlines():
        found = re.match(r"  ([a-z]+)\b", line)
        if found:
            names.append(found.group(1))
    return names


def page_text(page):
    """The page's words with the roff markup taken out."""
    with open(page, encoding="utf-8") as stream:
        text = stream.read()
    text = re.sub(r"\\f(\(..|\[[^]]*\]|.)", "", text)
    return text.replace("\\-", "-").replace("\\&", "").replace("\\%", "")


def missing_names(help_texts, page):
    missing = []
    for where, text in help_texts:
        for name in sorted(set(OPTION.findall(text)) | set(VARIABLE.findall(text))):
            if not re.search(r"(?<![\w-])" + re.escape(name) + r"(?![\w-])", page):
                missing.append(f"{name} (from {where})")
    return missing


def main():
    program, page_file = sys.argv[1:3]
    name = os.path.basename(program)
    page = page_text(page_file)
    failures = []
    with tempfile.TemporaryDirectory() as home:
        top = help_text(program, [], home)
        texts = [(f"{name} --help", top)]
        for command in commands_of(top):
            texts.append((f"{name} {command} --help", help_text(program, [command], home)))
            if not re.search(rf"{re.escape(name)} {command}\b", page):
                failures.append(f"the command {command} has no usage line")
    failures += missing_names(texts, page)
    for failure in failures:
        print(f"{page_file}: {failure}")
    print(f"{len(texts)} help texts checked against {page_file}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
