#!/usr/bin/env bash
# A program's --help, laid out for help2man: the usage lines as help2man
# reads a synopsis ("Usage:", "or:"), and for a program with commands, each
# command's own --help after the program's, one subsection a command.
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

# "usage: X" and the lines of X's other forms below it.
as_synopsis() {
  sed -E '1s/^usage:/Usage:/; 2,/^$/s/^      ( +[^ ])/   or:\1/'
}

help=$("$program" --help)
as_synopsis <<<"$help"

commands=$(sed -n '/^commands:$/,/^$/p' <<<"$help" | sed -nE 's/^  ([a-z]+)( |$).*/\1/p')
[ -n "$commands" ] || exit 0
printf '\n*Commands in detail*\n'
for command in $commands; do
  # The command's name as a subsection, its help indented beneath it.
  printf '%s:\n' "$command"
  "$program" "$command" --help | sed -E '1s/^usage: //; s/^/  /'
  printf '\n'
done
