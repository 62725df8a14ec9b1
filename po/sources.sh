# The sources xgettext reads for po/sostav.pot, from the project root: every
# C++ file of the command-line programs and of what they link.
sostav_translated_sources() {
  git -C "$1" ls-files --cached --others --exclude-standard -- 'base/*.cc' 'base/*.h' 'cli/*.cc' 'cli/*.h' \
    'search/*.cc' 'search/*.h' 'game/*.cc' 'game/*.h' 'balda/*.cc' 'balda/*.h' | LC_ALL=C sort
}
