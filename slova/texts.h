// What the game tells the player, in Russian (Windows-1251).
#pragma once

#include <string>
#include <string_view>

#include "slova/game.h"
#include "slova/game_library.h"

namespace slova {

/// Why a typed word was taken or not, for the game of `longWord`:
/// "Есть: КОТ", "В слове ПЕРПЕНДИКУЛЯРНОСТЬ нет буквы «Ш»"...
std::string VerdictText(const Verdict& verdict, std::string_view longWord, const Rules& rules);

/// "Слово на «К» из 5 букв"
std::string HintText(const Hint& hint);

/// A group's heading: "3 буквы: найдено 2 из 5", "5 букв: найдено 0 из 1".
std::string GroupText(const LengthGroup& group);

/// "Найдено 2 из 25 слов" ("из 21 слова").
std::string TotalText(std::size_t found, std::size_t total);

/// What the player is told of a game's file that could not be used;
/// `reason`: why the system failed (FileProblem::error), in Russian.
std::string FileProblemText(const FileProblem& problem, std::string_view reason);

/// The form of a Russian noun that goes with `count`: `one` (1, 21, 101),
/// `few` (2-4, 22-24) or `many` (0, 5-20, 25...).
std::string_view CountForm(long long count, std::string_view one, std::string_view few,
                           std::string_view many);

}  // namespace slova
