/*
 * Builds a game from the answers a dictionary search finds for a word; a resumed game is a new
 * game of the saved word under the saved rules, which then gets back its found words, hints and
 * giving up.
 */
#include "slova/game_start.h"

#include "slova/answers.h"

namespace slova {

StartedGame NewGame(DictionaryScan& dictionary, std::string_view word, const Rules& rules) {
  Answers answers = FindAnswers(dictionary, word, rules);
  StartedGame started{std::nullopt, answers.scan};
  if (answers.scan.Complete()) started.game.emplace(std::string(word), rules, std::move(answers.words));
  return started;
}

StartedGame ResumedGame(DictionaryScan& dictionary, const SavedGame& saved) {
  StartedGame started = NewGame(dictionary, saved.word, saved.rules);
  // Only a game whose search read the dictionary to its end is given its saved state back.
  if (started.game) started.game->Restore(saved.found, saved.hints, saved.givenUp);
  return started;
}

}  // namespace slova
