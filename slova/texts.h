// What the game tells the player, in Russian (Windows-1251).
#pragma once

#include <string>
#include <string_view>

#include "slova/game.h"

namespace slova {

/// Why a typed word was taken or not, for the game of `longWord`:
/// "Есть: КОТ", "В слове ПЕРПЕНДИКУЛЯРНОСТЬ нет буквы «Ш»"...
std::string VerdictText(const Verdict& verdict, std::string_view longWord, const Rules& rules);

/// "Слово на «К» из 5 букв"
std::string HintText(const Hint& hint);

/// The form of a Russian noun that goes with `count`: `one` (1, 21, 101),
/// `few` (2-4, 22-24) or `many` (0, 5-20, 25...).
std::string_view CountForm(long long count, std::string_view one, std::string_view few,
                           std::string_view many);

}  // namespace slova
