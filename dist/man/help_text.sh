#!/usr/bin/env bash
# A program's --help, laid out for help2man without changing a word: the
# usage lines as help2man reads a synopsis ("Usage:", "or:"), the command
# list as tagged paragraphs, and for a program with commands each command's
# own --help after the program's, one subsection a command.
# help2man runs it as "help_text.sh PROGRAM --help" and "... --version".
# Usage: help_text.sh PROGRAM --help|--version
set -euo pipefail
program=$1
option=$2

# A fresh home, so that no user's settings can colour the text.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share

if [ "$option" != "--help" ]; then
  "$program" "$option"
  exit
fi
name=$(basename "$program")

# The first paragraph holds the usage forms, each starting with the program's
# name and perhaps wrapped onto indented lines: one line a form, the first
# after "Usage:", the others after "or:".
usage_forms() {
  awk -v name="$name" '
    function form_line() { return (forms++ ? "   or: " : "Usage: ") form }
    NR == 1 { sub(/^usage: /, ""); form = $0; next }
    !done && /^$/ { print form_line(); done = 1; print; next }
    !done {
      line = $0; sub(/^ +/, "", line)
      if (index(line, name " ") == 1 || line == name) { print form_line(); form = line }
      else form = form " " line
      next
    }
    { print }
    END { if (!done) print form_line() }'
}

# "  NAME SYNOPSIS   what it does" with wrapped lines, as "  NAME SYNOPSIS"
# and the description on the next line, indented as help2man tags it.
command_list() {
  awk '
    function flush() { if (entry != "") { print "  " entry; print "                        " text }; entry = ""; text = "" }
    /^commands:$/ { inside = 1; print; next }
    inside && /^$/ { flush(); inside = 0; print; next }
    inside && /^  [a-z]/ {
      flush(); line = substr($0, 3)
      split_at = match(line, /  +/)
      if (split_at) { entry = substr(line, 1, split_at - 1); text = substr(line, split_at + RLENGTH) }
      else entry = line
      next
    }
    inside && match($0, /^ +/) && RLENGTH >= 28 {
      line = substr($0, RLENGTH + 1); text = (text == "" ? line : text " " line); next
    }
    inside { line = $0; sub(/^ +/, "", line); entry = entry " " line; next }
    { print }
    END { flush() }'
}

# A command's --help: under the command's name each usage form on one
# indented line of its own, then the description as it is.
command_section() {
  awk -v command="$1" -v name="$name" '
    NR == 1 { print command ":"; sub(/^usage: /, ""); usage = $0; next }
    !described && /^ / {
      line = $0; sub(/^ +/, "", line)
      if (index(line, name " ") == 1) { print "  " usage; print ""; usage = line }
      else usage = usage " " line
      next
    }
    !described { print "  " usage; print ""; described = 1 }
    { print }
    END { if (!described) print "  " usage }'
}

help=$("$program" --help)
usage_forms <<<"$help" | command_list

commands=$(sed -n '/^commands:$/,/^$/p' <<<"$help" | sed -nE 's/^  ([a-z]+)( |$).*/\1/p')
[ -n "$commands" ] || exit 0
printf '\n*Commands in detail*\n'
for command in $commands; do
  "$program" "$command" --help | command_section "$command"
  printf '\n'
done
