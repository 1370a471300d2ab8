#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/image/progress.h"

namespace lumetta::testing {

// Listens to the progress of long loops on this thread while it lives.
class ProgressRecorder : public ProgressListener {
 public:
  ProgressRecorder() { SetProgressListener(this); }
  ~ProgressRecorder() override { SetProgressListener(nullptr); }
  ProgressRecorder(const ProgressRecorder&) = delete;
  ProgressRecorder& operator=(const ProgressRecorder&) = delete;

  void Progress(std::int64_t done, std::int64_t total) override {
    reports.push_back({done, total});
  }

  // Every report is of `total`, never goes back, and the last one is past
  // half-way: a loop over the whole operation told it.
  bool CoveredOperationOf(std::int64_t total) const {
    if (reports.empty()) return false;
    for (std::size_t i = 0; i < reports.size(); ++i)
      if (reports[i].second != total || (i > 0 && reports[i].first < reports[i - 1].first))
        return false;
    return reports.back().first * 2 > total;
  }

  std::vector<std::pair<std::int64_t, std::int64_t>> reports;
};

}  // namespace lumetta::testing
