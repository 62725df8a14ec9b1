// What a search hands to its caller: the notifications while it runs and the
// result at its end. Shared by the search and the fast scan below it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "search/text_encoding.h"

/// What a finished scan tells its caller.
struct ScanResult {
  std::int64_t found = 0;      ///< words reported as found
  std::int64_t elapsedMs = 0;  ///< milliseconds the reading took
  std::int64_t wordsRead = 0;  ///< every word read, reported or not
  std::error_code error;       ///< set when reading failed before the end
  bool stopped = false;        ///< the sink stopped the search before the end

  /// False when the dictionary could not be read to its end: the words found
  /// until then were reported, but the search is incomplete.
  bool Complete() const { return !error; }
};

/// A composable word as the dictionary stores it, and how it is written
/// there, so that a front end shows it right without asking the dictionary.
struct FoundWord {
  std::string_view stored;  ///< the bytes of the dictionary, valid during the call
  TextEncoding encoding;

  /// The word in Windows-1251, as every text inside the program is.
  std::string Cp1251() const;
  /// Appends the word in UTF-8 to `out`.
  void AppendUtf8(std::string& out) const;
};

/// The reference scans' notifications (the search itself reports to a
/// SearchSink): the byte offset just past the word whose ordinal is a
/// multiple of the update period, and each composable word.
using ProgressHandler = std::function<void(std::uint64_t position)>;
using FoundHandler = std::function<void(const FoundWord& word)>;
