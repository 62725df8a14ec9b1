#include "game/found_words.h"

#include <algorithm>

#include "game/blank_marks.h"

FoundWords::FoundWords(GameOptions options, LineSink emit)
    : options_(std::move(options)), emit_(std::move(emit)) {}

void FoundWords::Add(std::string_view word) {
  if (!options_.filter.Accepts(word)) return;
  if (options_.unique && !seen_.emplace(word).second) return;
  if (KeepsWords()) {
    const bool scored = options_.sort == SortKey::kScore || options_.format.score;
    kept_.push_back({std::string(word), scored ? Score(word, {}) : 0});
    return;
  }
  if (LimitReached()) return;
  ++listed_;
  if (!options_.count) Print(word, 0);
}

void FoundWords::Finish() {
  if (KeepsWords()) {
    auto byAlphabet = [](const Kept& a, const Kept& b) { return CompareAlphabetically(a.word, b.word) < 0; };
    auto byKey = [&](const Kept& a, const Kept& b) {
      switch (options_.sort) {
        case SortKey::kDictionary:
          return false;
        case SortKey::kLength:
          return a.word.size() != b.word.size() ? a.word.size() > b.word.size() : byAlphabet(a, b);
        case SortKey::kAlphabet:
          return byAlphabet(a, b);
        case SortKey::kScore:
          if (a.score != b.score) return a.score > b.score;
          return a.word.size() != b.word.size() ? a.word.size() > b.word.size() : byAlphabet(a, b);
      }
      return false;
    };
    std::stable_sort(kept_.begin(), kept_.end(), [&](const Kept& a, const Kept& b) {
      if (options_.group && a.word.size() != b.word.size()) return a.word.size() > b.word.size();
      return byKey(a, b);
    });
    if (options_.limit && kept_.size() > *options_.limit) kept_.resize(*options_.limit);
    listed_ = kept_.size();
    if (!options_.count) {
      for (std::size_t i = 0; i < kept_.size(); ++i) {
        const std::size_t length = kept_[i].word.size();
        if (options_.group && !options_.format.json && (i == 0 || kept_[i - 1].word.size() != length)) {
          if (i != 0) emit_("");
          const auto groupEnd = std::find_if(kept_.begin() + static_cast<std::ptrdiff_t>(i), kept_.end(),
                                             [&](const Kept& k) { return k.word.size() != length; });
          emit_(FormatGroupHeading(length, static_cast<std::size_t>(groupEnd - kept_.begin()) - i));
        }
        Print(kept_[i].word, kept_[i].score);
      }
    }
  }
  if (options_.count) emit_(FormatCount(listed_, options_.format));
}

void FoundWords::Print(std::string_view word, int score) {
  const WordFormat& format = options_.format;
  std::vector<bool> fromBlanks;
  if (format.markBlanks || format.score)
    fromBlanks = LettersFromBlanks(options_.source, word, options_.rules);
  if (format.score && !KeepsWords()) score = Score(word, fromBlanks);
  emit_(FormatWord({word, score, format.markBlanks ? &fromBlanks : nullptr}, format));
}

int FoundWords::Score(std::string_view word, const std::vector<bool>& fromBlanks) const {
  const std::vector<bool> blanks =
      fromBlanks.empty() ? LettersFromBlanks(options_.source, word, options_.rules) : fromBlanks;
  int score = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (!blanks[i]) score += options_.values.Of(static_cast<unsigned char>(word[i]));
  }
  return score;
}
