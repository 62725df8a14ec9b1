/*
 * Collects the dictionary words that can be spelled from the field's letters plus one blank, then
 * traces them into legal moves with MovesAmong. The scan result is returned with the moves so that
 * callers can tell whether the dictionary was read to its end.
 */
#include "balda/candidates.h"

#include "search/search_sink.h"

namespace balda {

Candidates ScanCandidates(DictionaryScan& dictionary, const Field& field, bool yoAsYe) {
  Candidates candidates;
  MatchRules rules;
  rules.blanks = 1;  // the letter put in this move
  rules.yoAsYe = yoAsYe;
  // Words are appended as the scan reports them, so they keep the scan's order.
  CallbackSink sink([&](const FoundWord& word) { candidates.words.push_back(word.Cp1251()); });
  candidates.scan = dictionary.Run({.word = field.Letters(), .rules = rules}, sink);
  return candidates;
}

MoveList FindMoves(DictionaryScan& dictionary, const Field& field, const std::vector<std::string>& played,
                   const Rules& rules) {
  Candidates candidates = ScanCandidates(dictionary, field, rules.yoAsYe);
  return MoveList{MovesAmong(field, played, rules, candidates.words), candidates.scan};
}

}  // namespace balda
