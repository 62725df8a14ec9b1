// Runs a scan over bytes in memory and keeps everything it reported.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/byte_source.h"
#include "search/dictionary_scan.h"
#include "search/literal_scan.h"

struct ScanRecord {
  std::vector<std::string> found;
  std::vector<std::uint64_t> progress;
  ScanResult result;
};

/// How a dictionary in memory is served.
struct SourceOptions {
  std::optional<std::uint64_t> failAt;  ///< read error once this many bytes were read
  bool sizeKnown = true;                ///< false: like a pipe
};

inline std::unique_ptr<ByteSource> MakeSource(const std::string& data, const SourceOptions& options = {}) {
  return std::make_unique<MemorySource>(data, options.failAt, options.sizeKnown);
}

inline ScanRecord RunScan(const std::string& data, std::string_view word, std::int32_t period = 300,
                          const SourceOptions& options = {}) {
  ScanRecord record;
  DictionaryScan scan;
  if (!scan.Open(MakeSource(data, options))) return record;
  record.result = scan.Run(
      word, period, [&](std::uint64_t position) { record.progress.push_back(position); },
      [&](std::string_view found) { record.found.emplace_back(found); });
  return record;
}

inline ScanRecord RunLiteralScan(const std::string& data, std::string_view word, std::int32_t period = 300,
                                 const SourceOptions& options = {}) {
  ScanRecord record;
  auto source = MakeSource(data, options);
  record.result = LiteralScan(
      *source, word, period, [&](std::uint64_t position) { record.progress.push_back(position); },
      [&](std::string_view found) { record.found.emplace_back(found); });
  return record;
}
