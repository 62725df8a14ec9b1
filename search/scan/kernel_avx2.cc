// The block kernel with AVX2: classifies 32 bytes per instruction. This
// source alone is built with AVX2 enabled; SelectKernel calls it only where
// Avx2Supported().
#include "search/scan/kernels.h"

#if SOSTAV_AVX2_KERNEL
#ifndef __AVX2__
#error "kernel_avx2.cc must be built with AVX2 enabled"
#endif

#include <immintrin.h>

#include "search/scan/block_kernel.h"
#include "search/scan/letter_tables.h"

namespace scan {
namespace {

class Avx2Classifier {
 public:
  explicit Avx2Classifier(const LetterTables& tables)
      : lowRows_(Broadcast(tables.lowRows.data())),
        highRows_(Broadcast(tables.highRows.data())),
        extraLowRows_(Broadcast(tables.extraLowRows.data())),
        extraHighRows_(Broadcast(tables.extraHighRows.data())),
        bitOfHigh_(_mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128,  //
                                    1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128)) {}

  template <bool kWithExtra>
  BlockClasses Classify(const char* block) const {
    const Half low = ClassifyHalf<kWithExtra>(block);
    const Half high = ClassifyHalf<kWithExtra>(block + 32);
    return {low.whitespace | (std::uint64_t{high.whitespace} << 32),
            ~(low.notLetters | (std::uint64_t{high.notLetters} << 32)),
            ~(low.notExtra | (std::uint64_t{high.notExtra} << 32))};
  }

 private:
  struct Half {
    std::uint32_t whitespace;
    std::uint32_t notLetters;
    std::uint32_t notExtra;
  };

  static __m256i Broadcast(const std::uint8_t* row) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(row)));
  }

  template <bool kWithExtra>
  Half ClassifyHalf(const char* bytes) const {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));

    // Whitespace: the space, or 0x09..0x0D as one unsigned range (x - 9 <= 4).
    const __m256i fromTab = _mm256_sub_epi8(x, _mm256_set1_epi8(9));
    const __m256i whitespace =
        _mm256_or_si256(_mm256_cmpeq_epi8(x, _mm256_set1_epi8(' ')),
                        _mm256_cmpeq_epi8(_mm256_min_epu8(fromTab, _mm256_set1_epi8(4)), fromTab));

    // Set membership of any of 256 values by two 16-entry look-ups. A shuffle
    // gives zero for an index with its top bit set, so keeping the top bit in
    // the index (x & 0x8F) makes the low table answer only for bytes below
    // 0x80, and flipping it makes the high table answer only for the others.
    // The row found has bit (x >> 4) & 7 set when x is in the set. The extra
    // bytes have tables of their own.
    const __m256i index = _mm256_and_si256(x, _mm256_set1_epi8(static_cast<char>(0x8F)));
    const __m256i flipped = _mm256_xor_si256(index, _mm256_set1_epi8(static_cast<char>(0x80)));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(x, 4), _mm256_set1_epi8(0x0F));
    const __m256i bit = _mm256_shuffle_epi8(bitOfHigh_, high);
    const auto misses = [&](__m256i lowRows, __m256i highRows) {
      const __m256i row =
          _mm256_or_si256(_mm256_shuffle_epi8(lowRows, index), _mm256_shuffle_epi8(highRows, flipped));
      const __m256i hit = _mm256_and_si256(row, bit);
      return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hit, _mm256_setzero_si256())));
    };

    Half half{static_cast<std::uint32_t>(_mm256_movemask_epi8(whitespace)), misses(lowRows_, highRows_), ~0u};
    if constexpr (kWithExtra) half.notExtra = misses(extraLowRows_, extraHighRows_);
    return half;
  }

  __m256i lowRows_;
  __m256i highRows_;
  __m256i extraLowRows_;
  __m256i extraHighRows_;
  __m256i bitOfHigh_;
};

}  // namespace

template <class Matcher>
std::uint64_t ScanBlocksAvx2(const void* matcher, const KernelArgs& args) {
  return ScanBlocks<Avx2Classifier>(*static_cast<const Matcher*>(matcher), args);
}

SOSTAV_INSTANTIATE_KERNEL(ScanBlocksAvx2)

}  // namespace scan

#endif
