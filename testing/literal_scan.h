// The search done the plain way, word by word: the reference that the fast
// scan is tested and measured against.
#pragma once

#include <cstdint>
#include <string_view>

#include "search/byte_reader.h"
#include "search/scan_result.h"

/// Reads `reader` one byte at a time into a word buffer of kWordBufferSize
/// bytes; for each word, copies it, sorts the copy with SortLetters and tests
/// it with CanCompose against the sorted source word. Same notifications and
/// result as DictionaryScan::Run: a word longer than kMaxWordLength or
/// holding a zero byte is counted but never reported.
ScanResult LiteralScan(ByteReader& reader, std::string_view sourceWord, std::int32_t updatePeriod,
                       const ProgressHandler& onProgress, const FoundHandler& onFound);
