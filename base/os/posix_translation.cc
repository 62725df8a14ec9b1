// GNU gettext of the C library: the language from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as every program of the system takes it.
#include <libintl.h>

#include <cstdlib>

#include "base/translation.h"

namespace translation {
namespace {

bool started = false;

}  // namespace

void Start() {
  const char* directory = std::getenv("TEXTDOMAINDIR");
  ::bindtextdomain(kDomain, directory != nullptr && *directory != '\0' ? directory : SOSTAV_LOCALE_DIR);
  // The programs write UTF-8 whatever the locale's character set.
  ::bind_textdomain_codeset(kDomain, "UTF-8");
  started = true;
}

std::string Translate(std::string_view english) {
  const std::string key(english);
  return started ? ::dgettext(kDomain, key.c_str()) : key;
}

}  // namespace translation
