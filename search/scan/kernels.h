// The block kernels and the choice between them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/scan/kernel_args.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"

// The build defines SOSTAV_AVX2_KERNEL to 1 on x86-64, where it builds
// kernel_avx2.cc with AVX2 enabled and kernel_avx512.cc with AVX-512.
#ifndef SOSTAV_AVX2_KERNEL
#define SOSTAV_AVX2_KERNEL 0
#endif

namespace scan {

/// Which kernel a scan uses.
enum class KernelChoice {
  kAuto,      ///< the fastest one this machine runs
  kPortable,  ///< plain C++
  kAvx2,      ///< AVX2 (x86-64); falls back to the portable one where missing
  kAvx512,    ///< AVX-512 F and BW (x86-64); falls back to AVX2, then portable
};

/// Whether this build has the AVX2 kernel and the machine runs it.
bool Avx2Supported();
/// Whether this build has the AVX-512 kernel and the machine runs it.
bool Avx512Supported();

/// The kernels, one instance per matcher type (SOSTAV_INSTANTIATE_KERNEL).
///
/// A kernel source may be built for an instruction set that the machine
/// lacks, so it defines nothing that another source could share: its own
/// code is in an unnamed namespace or in templates of its own classifier,
/// and it calls only functions defined out of line elsewhere (like the
/// MatchWord below) or forced inline (block_bits.h).
template <class Matcher>
std::uint64_t ScanBlocksPortable(const void* matcher, const KernelArgs& args);
template <class Matcher>
std::uint64_t ScanBlocksAvx2(const void* matcher, const KernelArgs& args);
template <class Matcher>
std::uint64_t ScanBlocksAvx512(const void* matcher, const KernelArgs& args);

/// The exact word test, for the kernels: built out of line, with the
/// program's own instruction set, whatever the kernel that calls it.
template <class Matcher>
bool MatchWord(const Matcher& matcher, const char* word, std::size_t length);

/// The matchers the kernels are built for. A matcher is the word test that
/// a scan plugs into the kernels; it provides
///   bool InSource(unsigned char byte) const  the prefilter: whether a word
///       that matches may hold `byte` (whitespace and 0 are never letters);
///   bool InSourceLetter(unsigned char byte) const  whether `byte` may stand
///       in a matching word without a blank (a subset of InSource);
///   std::size_t MaxExtraBytes() const  the most extra bytes a matching
///       word may hold, the bytes that are not InSourceLetter (those the
///       blanks stand for): 0 without blanks. While it is at
///       most LetterTables::kMaxExtraBytes, the kernels let through only the
///       words with no more of them (letter_tables.h);
///   bool Matches(std::string_view word) const  the exact test of a word all
///       of whose bytes are InSource;
///   std::size_t MaxWordBytes() const  the longest word it can accept: longer
///       words are counted, never tested, and their bytes are not kept.
/// A new matcher is added to this list and to MatchWord's in kernels.cc.
#define SOSTAV_INSTANTIATE_KERNEL(kernel)                                     \
  template std::uint64_t kernel<WordMatcher>(const void*, const KernelArgs&); \
  template std::uint64_t kernel<Utf8WordMatcher>(const void*, const KernelArgs&);

/// The kernel for `choice` on this machine.
template <class Matcher>
KernelFunction SelectKernel(KernelChoice choice) {
#if SOSTAV_AVX2_KERNEL
  const bool avx512 = choice == KernelChoice::kAuto || choice == KernelChoice::kAvx512;
  if (avx512 && Avx512Supported()) return &ScanBlocksAvx512<Matcher>;
  if (choice != KernelChoice::kPortable && Avx2Supported()) return &ScanBlocksAvx2<Matcher>;
#endif
  (void)choice;
  return &ScanBlocksPortable<Matcher>;
}

}  // namespace scan
