/*
 * Gathers one stretch's findings: counts, per-block terminator masks for the kernel to fill, and
 * the composable words with their text packed into one string. Reset readies it for reuse while
 * keeping its memory.
 */
#include "search/scan/stretch_result.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace scan {

void StretchResult::Reset(bool keepTerminators) {
  words_ = 0;
  keepTerminators_ = keepTerminators;
  blocks_ = 0;
  found_.clear();
  text_.clear();
  end_ = StretchEnd::kStretchEnd;
  error_.clear();
}

StretchResult::BlockRecords StretchResult::AddBlocks(std::uint64_t offset, std::size_t count) {
  if (!keepTerminators_) return {nullptr, nullptr};
  // The first block added after a reset fixes the base offset that later blocks must follow
  // contiguously.
  if (blocks_ == 0) firstBlock_ = offset;
  assert(offset == firstBlock_ + 64 * blocks_);
  const std::size_t first = blocks_;
  blocks_ += count;
  if (terminators_.size() < blocks_) {
    // Growth at least doubles, so repeated adds cost amortized linear time; entries past blocks_
    // hold stale data until the kernel overwrites them.
    terminators_.resize(std::max(blocks_, 2 * terminators_.size()));
    wordsThrough_.resize(terminators_.size());
  }
  return {terminators_.data() + first, wordsThrough_.data() + first};
}

void StretchResult::AddFound(const char* word, std::size_t length, std::uint64_t end) {
  found_.push_back({end, static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(length)});
  text_.append(word, length);
}

void StretchResult::DropFoundPast(std::size_t from, std::uint64_t end) {
  for (std::size_t i = from; i < found_.size(); ++i) {
    // Everything from the first word ending past `end` is cut, and its textOffset truncates the
    // text to match.
    if (found_[i].end <= end) continue;
    text_.resize(found_[i].textOffset);
    found_.resize(i);
    return;
  }
}

bool StretchResult::DropDamagedFound(std::size_t from) {
  for (std::size_t i = from; i < found_.size(); ++i) {
    // A zero byte anywhere in the word's text marks the word as damaged.
    if (std::memchr(text_.data() + found_[i].textOffset, '\0', found_[i].length) == nullptr) continue;
    text_.resize(found_[i].textOffset);
    found_.resize(i);
    return true;
  }
  return false;
}

}  // namespace scan
