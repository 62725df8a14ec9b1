// The word test of a scan, by the dictionary's encoding, when that encoding
// may still be unknown as the scan begins: a start of plain ASCII says
// nothing, and ASCII words pass or fail alike in either encoding, so the
// choice waits for the data's first non-ASCII byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "search/scan/block_scanner.h"
#include "search/scan/scan_input.h"
#include "search/text_encoding.h"

namespace scan {

class EncodingChoice {
 public:
  /// The scanner of each encoding (the known one's is enough), and the
  /// encoding when it is known before the scan.
  EncodingChoice(const BlockScanner* cp1251, const BlockScanner* utf8, std::optional<TextEncoding> known,
                 std::size_t pieceSize = kEncodingSampleSize);

  bool known() const { return known_.has_value(); }
  /// The encoding, Windows-1251 while unknown.
  TextEncoding encoding() const { return known_.value_or(TextEncoding::Cp1251); }
  /// The scanner for the known encoding; while unknown, one that is right
  /// for plain ASCII.
  const BlockScanner& scanner() const;
  /// The longest word that any scanner of the choice may test.
  std::size_t maxWordBytes() const;

  /// What follows the bytes a read gave.
  enum class ReadEnd { kMore, kDataEnds, kFailure };

  /// Decides at the data's first non-ASCII byte, at `offset`, by the piece
  /// of pieceSize bytes (from the data's start on) that holds it. `read` holds the bytes read
  /// from `offset` on, and `end` says what follows them; the rest of the
  /// piece is read ahead through `input`.
  void Decide(ScanInput& input, std::uint64_t offset, std::string_view read, ReadEnd end);

 private:
  const BlockScanner* cp1251_;
  const BlockScanner* utf8_;
  std::optional<TextEncoding> known_;
  std::size_t pieceSize_;
};

}  // namespace scan
