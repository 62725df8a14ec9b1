// What one search asks, and where it hands what it finds while it runs.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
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
/// before the search returns. Each notification may stop the search by
/// returning false: nothing more is reported, and the dictionary is read no
/// further than the search has got.
class SearchSink {
 public:
  virtual ~SearchSink() = default;

  /// The byte offset just past the word whose ordinal is a multiple of the
  /// progress period: a stretch without a composable word can be stopped
  /// here too.
  virtual bool Progress(std::uint64_t /*position*/) { return true; }

  /// A composable word.
  virtual bool Found(const FoundWord& word) = 0;
};

/// A sink made of one function per notification, for callers with a line
/// or two to do: `onFound(word)`, and `onProgress(position)` when given;
/// either stops the search by returning false, or never when it returns nothing.
template <class OnFound, class OnProgress = void (*)(std::uint64_t)>
class CallbackSink final : public SearchSink {
 public:
  explicit CallbackSink(
      OnFound onFound, OnProgress onProgress = [](std::uint64_t) {})
      : onFound_(std::move(onFound)), onProgress_(std::move(onProgress)) {}
  bool Progress(std::uint64_t position) override { return GoesOn(onProgress_, position); }
  bool Found(const FoundWord& word) override { return GoesOn(onFound_, word); }

 private:
  template <class Callback, class Argument>
  static bool GoesOn(Callback& callback, const Argument& argument) {
    if constexpr (std::is_void_v<decltype(callback(argument))>) {
      callback(argument);
      return true;
    } else {
      return callback(argument);
    }
  }

  OnFound onFound_;
  OnProgress onProgress_;
};
