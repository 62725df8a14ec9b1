# sostav_xgettext ROOT OUTPUT: the template of the messages, po/sostav.pot,
# without its creation date, so that it changes only with the messages.
sostav_xgettext() {
  (cd "$1" && sostav_translated_sources . | xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ \
    --add-comments=TRANSLATORS: --package-name=sostav --msgid-bugs-address=sostav --copyright-holder= --no-location \
    --sort-by-file --no-wrap --files-from=- --output=- |
    sed -e '/^"POT-Creation-Date:/d' -e 's/^"Content-Type: text\/plain; charset=CHARSET/"Content-Type: text\/plain; charset=UTF-8/') >"$2"
}
