# The sources xgettext reads for po/sostav.pot, from the project root: every
# C++ file of the command-line programs and of the libraries under them (the
# windows speak Russian in their own texts, and the tests mark nothing).
sostav_translated_sources() {
  git -C "$1" ls-files --cached --others --exclude-standard -- '*.cc' '*.h' |
    grep -v -E '^(ui|platform|tests|testing|bench|fuzz|build)/' | LC_ALL=C sort
}
