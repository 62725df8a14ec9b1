#include "search/scan/block_feeder.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "search/scan/letter_tables.h"

namespace scan {
namespace {

constexpr std::size_t kBlock = 64;

std::size_t RoundUpToBlock(std::size_t size) { return (size + kBlock - 1) / kBlock * kBlock; }

}  // namespace

BlockFeeder::BlockFeeder(const BlockScanner& scanner, std::size_t readSize, std::size_t keepWordBytes)
    : scanner_(&scanner),
      keepWordBytes_(std::max(keepWordBytes, scanner.maxWordBytes())),
      // A word that may still match, and the bytes short of a whole block.
      keepSize_(RoundUpToBlock(keepWordBytes_ + kBlock)),
      readSize_(readSize == 0 ? 1 : readSize),
      // A block of padding after the read area, and room to align.
      storage_(new char[keepSize_ + readSize_ + 2 * kBlock]) {
  const auto address = reinterpret_cast<std::uintptr_t>(storage_.get());
  base_ = storage_.get() + (kBlock - address % kBlock) % kBlock;
}

// The word running into the stretch is found by looking back from its start:
// it began after the last whitespace byte of `before`, or further back still
// when `before` has none, and is then too long to match whatever its length.
void BlockFeeder::Start(std::uint64_t offset, std::string_view before) {
  assert(before.size() <= lookBehind());
  std::size_t wordBegin = before.size();
  while (wordBegin > 0 && !IsWhitespace(static_cast<unsigned char>(before[wordBegin - 1]))) --wordBegin;
  const std::string_view word = before.substr(wordBegin);

  carry_ = {};
  carry_.wordStart = offset - word.size();
  if (!word.empty()) {
    carry_.inWord = 1;
    SetLetterRuns(word);
  }
  if (!before.empty()) std::memcpy(base_ + keepSize_ - before.size(), before.data(), before.size());
  scanned_ = filled_ = keepSize_;
  scannedOffset_ = offset;
}

// The letter run a word is in is the number of its extra bytes, while it
// holds no other byte outside the letters and no more extra bytes than the
// tables allow.
void BlockFeeder::SetLetterRuns(std::string_view word) {
  carry_.letterRuns = {};
  const LetterTables& tables = scanner_->tables();
  std::size_t extra = 0;
  for (unsigned char byte : word) {
    if (tables.IsExtra(byte)) {
      ++extra;
    } else if (!tables.IsLetter(byte)) {
      return;
    }
  }
  if (extra <= tables.extraBytes) carry_.letterRuns[extra] = 1;
}

// The scanned bytes of the word in progress are still in memory when it may
// match at all; a longer word is never tested, whatever its letters.
void BlockFeeder::Rebind(const BlockScanner& scanner) {
  scanner_ = &scanner;
  if (!carry_.inWord) return;
  const std::uint64_t wordSoFar = scannedOffset_ - carry_.wordStart;
  if (wordSoFar <= keepWordBytes_) {
    SetLetterRuns({base_ + scanned_ - wordSoFar, static_cast<std::size_t>(wordSoFar)});
  } else {
    carry_.letterRuns = {};
  }
}

void BlockFeeder::Commit(std::size_t count, StretchResult& out) {
  assert(count <= spaceSize());
  filled_ += count;
  ScanWholeBlocks(out);
  CarryPartialWord();
}

std::size_t BlockFeeder::inPlaceSize() const { return std::max(kBlock, readSize_ / kBlock * kBlock); }

void BlockFeeder::ScanInPlace(std::string_view bytes, StretchResult& out) {
  assert(allScanned());
  const std::size_t blocks = bytes.size() / kBlock;
  if (blocks > 0) {
    scanner_->Scan(bytes.data(), scannedOffset_, blocks, carry_, out);
    scannedOffset_ += blocks * kBlock;
  }
  // As CarryPartialWord does, from where the bytes lie.
  const char* scannedEnd = bytes.data() + blocks * kBlock;
  const std::size_t rest = bytes.size() - blocks * kBlock;
  const std::size_t word = WordBytesToKeep();
  std::memcpy(base_ + keepSize_ - word - rest, scannedEnd - word, word + rest);
  scanned_ = keepSize_ - rest;
  filled_ = keepSize_;
}

void BlockFeeder::Finish(std::error_code error, StretchResult& out) {
  // One block of padding ends the data: whitespace ends the word in progress
  // at the data's end; zero bytes, never letters nor whitespace, leave a word
  // cut by a read error unfinished.
  if (filled_ > scanned_ || !error) {
    std::memset(base_ + filled_, error ? '\0' : ' ', kBlock);
    filled_ = scanned_ + kBlock;
    ScanWholeBlocks(out);
  }
  out.SetDataEnd(error);
}

void BlockFeeder::ScanWholeBlocks(StretchResult& out) {
  const std::size_t blocks = (filled_ - scanned_) / kBlock;
  if (blocks == 0) return;
  scanner_->Scan(base_ + scanned_, scannedOffset_, blocks, carry_, out);
  scanned_ += blocks * kBlock;
  scannedOffset_ += blocks * kBlock;
}

std::size_t BlockFeeder::WordBytesToKeep() const {
  if (!carry_.inWord) return 0;
  const std::uint64_t wordSoFar = scannedOffset_ - carry_.wordStart;
  return wordSoFar <= keepWordBytes_ ? static_cast<std::size_t>(wordSoFar) : 0;
}

// The one place where a word crosses from one buffer into the next: the bytes
// not scanned yet, and the scanned bytes of a word in progress that is still
// short enough to match, move to the front so that the next read follows them.
// A longer word needs no bytes kept: the kernel only counts it.
void BlockFeeder::CarryPartialWord() {
  const std::size_t keepFrom = scanned_ - WordBytesToKeep();
  const std::size_t kept = filled_ - keepFrom;
  assert(kept <= keepSize_);
  std::memmove(base_ + keepSize_ - kept, base_ + keepFrom, kept);
  scanned_ = keepSize_ - (filled_ - scanned_);
  filled_ = keepSize_;
}

}  // namespace scan
