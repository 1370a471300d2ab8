// The distortions that take seconds on a large photo tell their progress: a
// report at each band of 64 rows the calling thread works on.
#include <gtest/gtest.h>

#include "core/effects/filters/filters.h"
#include "testing/progress_recorder.h"

namespace lumetta {
namespace {

TEST(FilterProgressTest, SwirlAndFishEyeTellTheirRows) {
  Picture24 source(40, 300);
  Picture24 destination;
  {
    testing::ProgressRecorder recorder;
    Swirl(source, destination, 50);
    EXPECT_TRUE(recorder.CoveredOperationOf(300));
  }
  testing::ProgressRecorder recorder;
  FishEye(source, destination, 1.1);
  EXPECT_TRUE(recorder.CoveredOperationOf(300));
}

}  // namespace
}  // namespace lumetta
