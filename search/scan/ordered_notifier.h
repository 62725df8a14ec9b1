// Reports what the scans of consecutive stretches found, in file order: the
// progress calls at every update period's word and the words found.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "search/scan/stretch_result.h"
#include "search/scan_result.h"
#include "search/search_sink.h"
#include "search/text_encoding.h"

namespace scan {

class OrderedNotifier {
 public:
  /// A negative period counts as its absolute value; 0 makes no progress calls.
  OrderedNotifier(std::int32_t progressPeriod, SearchSink& sink);

  /// Whether the stretches must keep their word terminators (for progress).
  bool needsTerminators() const { return period_ != 0; }

  /// How the words reported from now on are written.
  void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }

  /// Reports one stretch; stretches come in file order, each right after the
  /// one before.
  void Report(const StretchResult& stretch);

  /// Makes no notification from now on: a thread of the scan failed. Any thread.
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

  /// Whether the sink stopped the search: the scan reads no further.
  bool stopped() const { return stopped_; }

  std::uint64_t words() const { return words_; }
  std::uint64_t found() const { return found_; }

 private:
  /// The block, from `from` on, where the stretch's word number `ordinal`
  /// (counted from 1) ends.
  static std::size_t BlockOfWord(const std::uint32_t* wordsThrough, std::size_t blocks, std::size_t from,
                                 std::uint32_t ordinal);
  /// Index of the first word found from `next` on that ends at or after `position`.
  static std::size_t FoundBefore(const StretchResult& stretch, std::size_t next, std::uint64_t position);
  /// Reports the words found from `next` up to, not including, `until`.
  void ReportFound(const StretchResult& stretch, std::size_t& next, std::size_t until);

  std::uint64_t period_;
  SearchSink& sink_;
  std::uint64_t words_ = 0;
  std::uint64_t found_ = 0;
  std::uint64_t nextProgress_;  // the ordinal of the next progress call
  TextEncoding encoding_ = TextEncoding::Cp1251;
  std::atomic<bool> cancelled_ = false;
  bool stopped_ = false;  // set and read on the reporting thread only
};

}  // namespace scan
