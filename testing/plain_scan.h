// The scan done the plain way, one byte at a time, with any matcher: the
// reference that the block kernels are tested against (for Windows-1251
// words LiteralScan is the stricter one: it sorts letters as the literal
// algorithm does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "search/byte_reader.h"
#include "search/scan/letter_tables.h"
#include "search/scan_result.h"

namespace scan {

/// Reads `reader` from its current position (offset 0), skips the bytes
/// before `start`, and reports each word (a maximal run of non-whitespace
/// bytes) that is at most matcher.MaxWordBytes() long and that `matcher`
/// accepts, as written in `encoding`. Progress as in DictionaryScan::Run; a
/// word cut by a read error is no word.
template <class Matcher>
ScanResult PlainScan(ByteReader& reader, const Matcher& matcher, TextEncoding encoding, std::uint64_t start,
                     std::int32_t updatePeriod, const ProgressHandler& onProgress,
                     const FoundHandler& onFound) {
  const std::size_t maxWordBytes = matcher.MaxWordBytes();
  ScanResult result;
  const auto period = static_cast<std::uint64_t>(std::llabs(static_cast<long long>(updatePeriod)));
  std::vector<char> buffer(4096);
  std::string word;  // at most maxWordBytes + 1 bytes: longer is too long
  bool inWord = false;
  auto endWord = [&](std::uint64_t end) {
    ++result.wordsRead;
    if (period != 0 && static_cast<std::uint64_t>(result.wordsRead) % period == 0 && onProgress)
      onProgress(end);
    if (word.size() <= maxWordBytes && matcher.Matches(word)) {
      ++result.found;
      if (onFound) onFound(FoundWord{word, encoding});
    }
    word.clear();
    inWord = false;
  };
  std::uint64_t offset = 0;
  for (;;) {
    const std::size_t count = reader.Read(buffer.data(), buffer.size(), result.error);
    if (count == 0) break;
    for (std::size_t i = 0; i < count; ++i, ++offset) {
      if (offset < start) continue;
      const auto byte = static_cast<unsigned char>(buffer[i]);
      if (IsWhitespace(byte)) {
        if (inWord) endWord(offset);
      } else {
        inWord = true;
        if (word.size() <= maxWordBytes) word.push_back(static_cast<char>(byte));
      }
    }
  }
  if (inWord && !result.error) endWord(offset);
  return result;
}

}  // namespace scan
