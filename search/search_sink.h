// What one search asks, and where it hands what it finds while it runs.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "search/match_rules.h"
#include "search/scan_result.h"

struct SearchQuery {
  /// The source word, cut at a zero byte as a C string would be.
  std::string_view word;
  MatchRules rules = {};
  /// Every how many words read the sink hears of the progress (a negative
  /// period counts as its absolute value); 0: never.
  std::int32_t progressPeriod = 0;
};

/// Receives a search's findings on the calling thread, in dictionary order,
/// before the search returns.
class SearchSink {
 public:
  virtual ~SearchSink() = default;

  /// The byte offset just past the word whose ordinal is a multiple of the
  /// progress period.
  virtual void Progress(std::uint64_t /*position*/) {}

  /// A composable word. False stops the search: nothing more is reported,
  /// and the dictionary is read no further than the search has got.
  virtual bool Found(const FoundWord& word) = 0;
};

/// A sink made of one function per notification, for callers with a line
/// or two to do: `onFound(word)`, and `onProgress(position)` when given.
template <class OnFound, class OnProgress = void (*)(std::uint64_t)>
class CallbackSink final : public SearchSink {
 public:
  explicit CallbackSink(
      OnFound onFound, OnProgress onProgress = [](std::uint64_t) {})
      : onFound_(std::move(onFound)), onProgress_(std::move(onProgress)) {}
  void Progress(std::uint64_t position) override { onProgress_(position); }
  bool Found(const FoundWord& word) override {
    onFound_(word);
    return true;
  }

 private:
  OnFound onFound_;
  OnProgress onProgress_;
};
