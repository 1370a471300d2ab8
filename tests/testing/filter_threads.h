#pragma once

#include <cstdint>

#include "core/effects/filters/parallel_rows.h"

namespace lumetta::testing {

// Splits work (filters, JPEG encoding) over `threads` threads even for tiny
// pictures;
// puts the settings back when it goes.
class ScopedFilterThreads {
 public:
  explicit ScopedFilterThreads(int threads) {
    SetFilterThreads(threads);
    SetFilterMinBytesPerThread(1);
  }
  ~ScopedFilterThreads() {
    SetFilterThreads(0);
    SetFilterMinBytesPerThread(min_bytes_);
  }

 private:
  std::int64_t min_bytes_ = FilterMinBytesPerThread();
};

}  // namespace lumetta::testing
