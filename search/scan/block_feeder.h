// Feeds the bytes of one stretch of a dictionary to a block kernel, through a
// read buffer or where they lie in a mapped file, and carries the word that
// runs over a buffer's end into the next buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

#include "search/scan/block_scanner.h"
#include "search/scan/kernel_args.h"
#include "search/scan/stretch_result.h"

namespace scan {

class BlockFeeder {
 public:
  /// Reads go into a buffer of `readSize` bytes (at least 1). A word in
  /// progress is kept across buffers while it is at most `keepWordBytes`
  /// long: at least the longest word of any scanner bound to this.
  BlockFeeder(const BlockScanner& scanner, std::size_t readSize, std::size_t keepWordBytes);

  /// How many bytes before a start offset Start() wants to see.
  std::size_t lookBehind() const { return keepWordBytes_ + 1; }

  /// Starts a stretch at file offset `offset`. `before` holds the bytes right
  /// before it: lookBehind() of them, or fewer when the data begins less far
  /// back (none at the data's start). A word running into the stretch from
  /// there belongs to the stretch that holds its end.
  void Start(std::uint64_t offset, std::string_view before);

  /// Scans the rest of the stretch with `scanner`, from the first byte not
  /// scanned yet: the word in progress is tested by it too.
  void Rebind(const BlockScanner& scanner);

  /// Where the next bytes of the stretch are to be read, and how many fit.
  char* space() { return base_ + filled_; }
  std::size_t spaceSize() const { return keepSize_ + readSize_ - filled_; }

  /// Scans every whole block of the bytes read so far, after `count` more
  /// were read into space(); the rest waits for more bytes.
  void Commit(std::size_t count, StretchResult& out);

  /// Whether every byte given so far is scanned: then the next bytes may be
  /// scanned in place (ScanInPlace) rather than read into space().
  bool allScanned() const { return scanned_ == filled_; }

  /// The bytes to scan in place at a time: the read size in whole blocks.
  std::size_t inPlaceSize() const;

  /// Scans the whole blocks of `bytes`, the next bytes of the stretch, where
  /// they lie (allScanned() must hold); the bytes of a word in progress that
  /// may still match must lie right before them, as in a mapped file. The
  /// rest short of a block and that word are copied into the buffer, so that
  /// the stretch may go on either way.
  void ScanInPlace(std::string_view bytes, StretchResult& out);

  /// Ends the stretch where the data ends (`error` clear: the word in
  /// progress ends there too) or where reading failed (`error` set: the word
  /// in progress is cut and is no word).
  void Finish(std::error_code error, StretchResult& out);

 private:
  void ScanWholeBlocks(StretchResult& out);
  void CarryPartialWord();
  /// How many scanned bytes of the word in progress are kept: all of them
  /// while it may still match, else none.
  std::size_t WordBytesToKeep() const;
  /// Sets the letter runs of the carry for the word in progress so far,
  /// `word`: which letter run, if any, it is still in.
  void SetLetterRuns(std::string_view word);

  const BlockScanner* scanner_;
  std::size_t keepWordBytes_;
  std::size_t keepSize_;  // room before the read area for bytes carried over
  std::size_t readSize_;
  std::unique_ptr<char[]> storage_;
  char* base_;               // storage_ aligned to 64 bytes
  std::size_t scanned_ = 0;  // index of the first byte not scanned
  std::size_t filled_ = 0;   // index past the last byte read
  std::uint64_t scannedOffset_ = 0;
  BlockCarry carry_;
};

}  // namespace scan
