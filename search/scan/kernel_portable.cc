// The block kernel in plain C++, for machines without the vector extensions
// the other kernels use.
#include "search/scan/block_kernel.h"
#include "search/scan/kernels.h"
#include "search/scan/letter_tables.h"

namespace scan {
namespace {

/// One table look-up per byte.
class PortableClassifier {
 public:
  explicit PortableClassifier(const LetterTables& tables) : classes_(tables.classes.data()) {}

  template <bool kWithExtra>
  BlockClasses Classify(const char* block) const {
    std::uint64_t whitespace = 0;
    std::uint64_t letters = 0;
    std::uint64_t extra = 0;
    for (int i = 0; i < 64; ++i) {
      const std::uint64_t byteClass = classes_[static_cast<unsigned char>(block[i])];
      whitespace |= ((byteClass >> LetterTables::kWhitespaceBit) & 1) << i;
      letters |= ((byteClass >> LetterTables::kLetterBit) & 1) << i;
      if constexpr (kWithExtra) extra |= ((byteClass >> LetterTables::kExtraBit) & 1) << i;
    }
    return {whitespace, letters, extra};
  }

 private:
  const std::uint8_t* classes_;
};

}  // namespace

template <class Matcher>
std::uint64_t ScanBlocksPortable(const void* matcher, const KernelArgs& args) {
  return ScanBlocks<PortableClassifier>(*static_cast<const Matcher*>(matcher), args);
}

SOSTAV_INSTANTIATE_KERNEL(ScanBlocksPortable)

}  // namespace scan
