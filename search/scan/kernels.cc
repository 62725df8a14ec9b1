/*
 * Probes the CPU once, keeping each answer in a function-local static, to tell whether the AVX2
 * and AVX-512 kernels may run; both answers are false when those kernels are not built. MatchWord
 * is the word test the kernels call, instantiated for both matcher types.
 */
#include "search/scan/kernels.h"

#include <string_view>

namespace scan {

bool Avx2Supported() {
#if SOSTAV_AVX2_KERNEL
  static const bool supported = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  }();
  return supported;
#else
  return false;
#endif
}

bool Avx512Supported() {
#if SOSTAV_AVX2_KERNEL
  static const bool supported = [] {
    __builtin_cpu_init();
    return Avx2Supported() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  }();
  return supported;
#else
  return false;
#endif
}

template <class Matcher>
bool MatchWord(const Matcher& matcher, const char* word, std::size_t length) {
  return matcher.Matches(std::string_view(word, length));
}

template bool MatchWord(const WordMatcher&, const char*, std::size_t);
template bool MatchWord(const Utf8WordMatcher&, const char*, std::size_t);

}  // namespace scan
