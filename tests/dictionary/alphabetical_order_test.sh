#!/usr/bin/env bash
# The dictionaries' order (in_alphabetical_order of scripts/lib/dictionary.sh):
# alphabetical with Ё beside Е, each spelling with Е before the one with Ё,
# whatever order the words come in.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/dictionary.sh"

expected=(АБАЖУР ЕЛЕ ЕЛЁ ЁЛЕ ЕЛКА ЁЛКА ЕЛЬ ЖУК УТРО УТРОЕНИЕ УТРЯС ЯМА)
# hunspell-ru's order is no order: the words come shuffled, and in reverse.
for input in "УТРЯС ЯМА ЁЛКА УТРОЕНИЕ ЕЛЬ АБАЖУР ЁЛЕ ЕЛКА ЖУК УТРО ЕЛЁ ЕЛЕ" \
             "$(printf '%s\n' "${expected[@]}" | tac | tr '\n' ' ')"; do
  got=$(printf '%s\n' $input | to_cp1251_lines | in_alphabetical_order | iconv -f WINDOWS-1251 -t UTF-8 | tr -d '\r')
  if [[ $got != "$(printf '%s\n' "${expected[@]}")" ]]; then
    echo "FAIL: from '$input' the order is:" $got >&2
    exit 1
  fi
done
echo "alphabetical, Ё beside Е:" "${expected[@]}"
