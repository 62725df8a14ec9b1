// The block kernels a test runs over, each skipped where the machine lacks it.
#pragma once

#include <ostream>

#include "search/scan/kernels.h"

namespace kernel_list {

struct Kernel {
  const char* name;
  scan::KernelChoice choice;
  bool (*supported)();
};

// Test names and failure messages show the name.
inline void PrintTo(const Kernel& kernel, std::ostream* out) { *out << kernel.name; }

inline const Kernel kKernels[] = {
    {"portable", scan::KernelChoice::kPortable, [] { return true; }},
    {"avx2", scan::KernelChoice::kAvx2, scan::Avx2Supported},
    {"avx512", scan::KernelChoice::kAvx512, scan::Avx512Supported},
};

}  // namespace kernel_list
