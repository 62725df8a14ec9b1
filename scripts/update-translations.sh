#!/bin/sh
# Makes po/sostav.pot anew from the marked messages of the sources and merges
# it into po/ru.po, whose new or changed entries then wait for their Russian
# (tests/po/catalog_test.sh names them).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/po/sources.sh"
. "$root/po/xgettext.sh"
sostav_xgettext "$root" "$root/po/sostav.pot"
msgmerge --quiet --no-wrap --update --backup=none --no-fuzzy-matching "$root/po/ru.po" "$root/po/sostav.pot"
# Translations of messages the sources no longer have go.
msgattrib --no-obsolete --no-wrap --output-file="$root/po/ru.po" "$root/po/ru.po"
