#!/usr/bin/env bash
# The bash completion of sostav-cli offers the options of its --help, the
# encodings, and files for the dictionary.
# Usage: completion_test.sh COMPLETION_FILE CLI_DIR WORK_DIR
set -uo pipefail
completion=$(realpath "$1")
cli_dir=$(realpath "$2")
export PATH=$cli_dir:$PATH
work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
touch Word.txt Word-all.txt other.dic

source /usr/share/bash-completion/bash_completion
source "$completion"

failed=0
# expect "COMMAND LINE" "WORDS EXPECTED AMONG THE OFFERS"
expect() {
  local line=$1 expected=$2 word
  read -ra COMP_WORDS <<< "$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _sostav_cli sostav-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  for word in $expected; do
    if [[ " ${COMPREPLY[*]} " != *" $word "* ]]; then
      echo "'$line': '$word' not offered (offered: ${COMPREPLY[*]})"
      failed=1
    fi
  done
}
unexpected() {
  local line=$1
  expect "$line" ""
  if [[ ${#COMPREPLY[@]} -ne 0 ]]; then
    echo "'$line': nothing expected, offered: ${COMPREPLY[*]}"
    failed=1
  fi
}

# Every long option that --help lists (at the start of its lines) is offered.
options=$(sostav-cli --help | grep -oE -- '^ +(-[[:alnum:]], )?--[a-z][a-z-]*=?' | grep -oE -- '--[a-z-]+=?' | sort -u)
expect "sostav-cli --" "$options"
expect "sostav-cli --rep" "--report"
expect "sostav-cli --encoding=" "auto cp1251 utf-8"
expect "sostav-cli --sort=" "dictionary length alphabet score"
expect "sostav-cli --values=" "Word.txt other.dic"
expect "sostav-cli КОТ Wo" "Word.txt Word-all.txt"
expect "sostav-cli -r КОТ " "Word.txt other.dic"
unexpected "sostav-cli --encoding=utf-8 "
exit $failed
