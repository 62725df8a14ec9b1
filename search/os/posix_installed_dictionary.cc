// Where the Debian package and `cmake --install` put the dictionary.
#include "search/default_dictionary.h"

std::string InstalledDictionary() { return SOSTAV_INSTALLED_DICTIONARY; }
