// The messages of the command-line programs in the user's language, from the
// catalogues of GNU gettext (sostav.mo). They are written in English, which
// stays when the language has no catalogue or a message no translation.
// Mark a message with _("..."), or N_("...") where it is only listed (in a
// table) and translated where it is used; xgettext finds both.
#pragma once

#include <string>
#include <string_view>

namespace translation {

/// The catalogues' name: sostav.mo.
inline constexpr const char* kDomain = "sostav";

/// Turns translation on, in the user's language: the locale's on POSIX (after
/// setlocale), the interface language on Windows. The catalogues are read from
/// TEXTDOMAINDIR when it is set, else from where the programs are installed.
/// Until then every message stays English, as in a library used by a window.
void Start();

/// `english` in the user's language, in UTF-8.
std::string Translate(std::string_view english);

}  // namespace translation

#define _(english) ::translation::Translate(english)
#define N_(english) english
