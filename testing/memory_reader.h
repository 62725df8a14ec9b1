// A dictionary in memory for the tests and benchmarks: a file's bytes
// without the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "search/byte_reader.h"

/// Serves `data`, in order or at any offset, with its size known.
class MemoryReader : public ByteReader {
 public:
  explicit MemoryReader(std::string data) : data_(std::move(data)) {}

  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override;
  std::optional<std::uint64_t> Size() const override { return data_.size(); }
  bool CanReadAt() const override { return true; }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override;

 private:
  std::string data_;
  std::uint64_t position_ = 0;
};
