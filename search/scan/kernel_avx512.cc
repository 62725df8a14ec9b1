// The block kernel with AVX-512 (F and BW): a whole 64-byte block per
// instruction, its masks straight from the comparisons. This source alone is
// built with AVX-512 enabled; SelectKernel calls it only where
// Avx512Supported().
#include "search/scan/kernels.h"

#if SOSTAV_AVX2_KERNEL
#if !defined(__AVX512F__) || !defined(__AVX512BW__)
#error "kernel_avx512.cc must be built with AVX-512 F and BW enabled"
#endif

#include <immintrin.h>

#include "search/scan/block_kernel.h"
#include "search/scan/letter_tables.h"

namespace scan {
namespace {

class Avx512Classifier {
 public:
  explicit Avx512Classifier(const LetterTables& tables)
      : lowRows_(Broadcast(tables.lowRows.data())),
        highRows_(Broadcast(tables.highRows.data())),
        extraLowRows_(Broadcast(tables.extraLowRows.data())),
        extraHighRows_(Broadcast(tables.extraHighRows.data())),
        bitOfHigh_(_mm512_set1_epi64(static_cast<long long>(0x8040201008040201ull))) {}

  template <bool kWithExtra>
  BlockClasses Classify(const char* block) const {
    const __m512i x = _mm512_loadu_si512(block);

    // Whitespace: the space, or 0x09..0x0D as one unsigned range (x - 9 <= 4).
    const __mmask64 whitespace =
        _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(' ')) |
        _mm512_cmple_epu8_mask(_mm512_sub_epi8(x, _mm512_set1_epi8(9)), _mm512_set1_epi8(4));

    // Set membership by two 16-entry look-ups, as in the AVX2 kernel: a
    // shuffle index with its top bit set gives zero, so x & 0x8F asks the low
    // table only for bytes below 0x80 and its flip asks the high table only
    // for the others; the row found has bit (x >> 4) & 7 set for a letter.
    // The extra bytes have tables of their own.
    const __m512i index = _mm512_and_si512(x, _mm512_set1_epi8(static_cast<char>(0x8F)));
    const __m512i flipped = _mm512_xor_si512(index, _mm512_set1_epi8(static_cast<char>(0x80)));
    const __m512i high = _mm512_and_si512(_mm512_srli_epi16(x, 4), _mm512_set1_epi8(0x0F));
    const __m512i bit = _mm512_shuffle_epi8(bitOfHigh_, high);
    const auto hits = [&](__m512i lowRows, __m512i highRows) {
      const __m512i row =
          _mm512_or_si512(_mm512_shuffle_epi8(lowRows, index), _mm512_shuffle_epi8(highRows, flipped));
      return static_cast<std::uint64_t>(_mm512_test_epi8_mask(row, bit));
    };

    BlockClasses classes{static_cast<std::uint64_t>(whitespace), hits(lowRows_, highRows_), 0};
    if constexpr (kWithExtra) classes.extra = hits(extraLowRows_, extraHighRows_);
    return classes;
  }

 private:
  static __m512i Broadcast(const std::uint8_t* row) {
    alignas(64) std::uint8_t lanes[64];
    for (int i = 0; i < 64; ++i) lanes[i] = row[i % 16];
    return _mm512_load_si512(lanes);
  }

  __m512i lowRows_;
  __m512i highRows_;
  __m512i extraLowRows_;
  __m512i extraHighRows_;
  __m512i bitOfHigh_;  // byte i of each lane: 1 << (i & 7)
};

}  // namespace

template <class Matcher>
std::uint64_t ScanBlocksAvx512(const void* matcher, const KernelArgs& args) {
  return ScanBlocks<Avx512Classifier>(*static_cast<const Matcher*>(matcher), args);
}

SOSTAV_INSTANTIATE_KERNEL(ScanBlocksAvx512)

}  // namespace scan

#endif
