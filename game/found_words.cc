/*
 * Each found word goes through Add: it is filtered, optionally de-duplicated, and then either
 * printed at once (dictionary order, no grouping) or kept with its score and arrival index for
 * Finish to sort, group and print. In count mode nothing is printed per word, and Finish emits
 * only the total. Finish must be called once, after the last Add.
 */
#include "game/found_words.h"

#include <algorithm>

#include "game/blank_marks.h"

// letters_ is built from options_ after the move, which works only because options_ is declared
// before letters_.
FoundWords::FoundWords(GameOptions options, LineSink emit)
    : options_(std::move(options)), letters_(options_.source, options_.rules), emit_(std::move(emit)) {}

void FoundWords::Add(std::string_view word) {
  if (!options_.filter.Accepts(word)) return;
  // Duplicates are dropped before they count toward the limit. seen_ keeps every distinct accepted
  // word until the end.
  if (options_.unique && !seen_.emplace(word).second) return;
  if (KeepsWords()) {
    const bool scored = options_.sort == SortKey::kScore || options_.format.score;
    // The score is taken now with empty blanks, so Score works them out; unscored words carry 0.
    kept_.push_back({std::string(word), scored ? Score(word, {}) : 0, keptSoFar_++});
    // Trimming waits until the store doubles past max(limit, 1024). With limit 10, at 2048 kept
    // words the store is cut back to 10. This keeps memory bounded and makes each trim rare.
    if (options_.limit && kept_.size() >= 2 * std::max<std::size_t>(*options_.limit, 1024))
      DropBeyondTheLimit();
    return;
  }
  // Once listed_ reaches the limit, later words are ignored, and Done reports this.
  if (LimitReached()) return;
  ++listed_;
  // Counting never keeps words, because KeepsWords is false with count, so every counted word
  // passes through here unprinted.
  if (!options_.count) Print(word, 0);
}

bool FoundWords::Before(const Kept& a, const Kept& b) const {
  // With grouping, longer words come first whatever the sort key is.
  if (options_.group && a.word.size() != b.word.size()) return a.word.size() > b.word.size();
  const auto longerFirst = [&]() -> int {
    return a.word.size() == b.word.size() ? 0 : a.word.size() > b.word.size() ? -1 : 1;
  };
  int order = 0;
  switch (options_.sort) {
    case SortKey::kDictionary:
      break;
    case SortKey::kLength:
      order = longerFirst();
      if (order == 0) order = CompareAlphabetically(a.word, b.word);
      break;
    case SortKey::kAlphabet:
      order = CompareAlphabetically(a.word, b.word);
      break;
    case SortKey::kScore:
      order = a.score == b.score ? 0 : a.score > b.score ? -1 : 1;
      if (order == 0) order = longerFirst();
      if (order == 0) order = CompareAlphabetically(a.word, b.word);
      break;
  }
  // Ties fall back to arrival order. This keeps the ordering strict and the sort stable in effect;
  // kDictionary always ties, so it is pure arrival order.
  return order != 0 ? order < 0 : a.order < b.order;
}

void FoundWords::DropBeyondTheLimit() {
  const auto limit = static_cast<std::ptrdiff_t>(*options_.limit);
  if (static_cast<std::ptrdiff_t>(kept_.size()) <= limit) return;
  // After this step the best `limit` words are at the front, in no particular order, and the rest
  // are erased.
  std::nth_element(kept_.begin(), kept_.begin() + limit, kept_.end(),
                   [&](const Kept& a, const Kept& b) { return Before(a, b); });
  kept_.erase(kept_.begin() + limit, kept_.end());
}

void FoundWords::Finish() {
  if (KeepsWords()) {
    if (options_.limit) DropBeyondTheLimit();
    std::sort(kept_.begin(), kept_.end(), [&](const Kept& a, const Kept& b) { return Before(a, b); });
    listed_ = kept_.size();
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      const std::size_t length = kept_[i].word.size();
      // A heading precedes each run of equal length, with an empty line between runs; JSON gets
      // none. For example, lengths 5, 5, 4 give "5 letters: 2 words", the two words, "", then "4
      // letters: 1 word".
      if (options_.group && !options_.format.json && (i == 0 || kept_[i - 1].word.size() != length)) {
        if (i != 0) emit_("");
        const auto groupEnd = std::find_if(kept_.begin() + static_cast<std::ptrdiff_t>(i), kept_.end(),
                                           [&](const Kept& k) { return k.word.size() != length; });
        emit_(FormatGroupHeading(length, static_cast<std::size_t>(groupEnd - kept_.begin()) - i));
      }
      Print(kept_[i].word, kept_[i].score);
    }
  }
  if (options_.count) emit_(FormatCount(listed_, options_.format));
}

void FoundWords::Print(std::string_view word, int score) {
  const WordFormat& format = options_.format;
  std::vector<bool> fromBlanks;
  if (format.markBlanks || format.score) fromBlanks = letters_.FromBlanks(word);
  // Kept words already carry their score from Add; streamed words are scored here, reusing
  // fromBlanks.
  if (format.score && !KeepsWords()) score = Score(word, fromBlanks);
  emit_(FormatWord({word, score, format.markBlanks ? &fromBlanks : nullptr}, format));
}

int FoundWords::Score(std::string_view word, const std::vector<bool>& fromBlanks) const {
  // An empty fromBlanks means "work them out"; for an empty word the result is empty either way.
  return letters_.Score(word, fromBlanks.empty() ? letters_.FromBlanks(word) : fromBlanks, options_.values);
}
