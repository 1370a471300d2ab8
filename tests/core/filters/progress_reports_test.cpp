// The effects that can take seconds on a large photo tell their progress. Work
// split over threads tells the calling thread's part, which stands for the
// others; while someone listens that part is done a band at a time, and no
// pixel may change for it.
#include <gtest/gtest.h>

#include <functional>

#include "core/effects/filters/filters.h"
#include "filter_testing.h"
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

// 300 rows on 2 threads: the calling thread's part is rows 0..149, or bands
// of blocks 0..29 of Mosaic's 60. Spray tells its 200 columns, which it
// works 64 at a time.
TEST(FilterProgressTest, SplitWorkTellsItsPartAndKeepsItsPixels) {
  testing::ScopedFilterThreads threads(2);
  const Picture24 source = testing::NoisyPicture(200, 300);
  const struct {
    const char* name;
    std::function<void(Picture24&)> run;
    std::int64_t total;
  } effects[] = {
      {"Sharpen", [&](Picture24& p) { SharpenPicture(source, p, 0.5f); }, 150},
      {"Swirl", [&](Picture24& p) { Swirl(source, p, 50); }, 150},
      {"Mosaic", [&](Picture24& p) { p = source, Mosaic(p, 5); }, 30},
      {"Spray", [&](Picture24& p) { p = source, Spray(p, 3); }, 200},
      // Blurred 6 times over: a report a pass.
      {"RepeatBlur", [&](Picture24& p) { p = source, RepeatBlur(p, 5); }, 6},
  };
  for (const auto& effect : effects) {
    Picture24 unheard, heard;
    ProgramRandom() = RandomGenerator(5);
    effect.run(unheard);
    {
      testing::ProgressRecorder recorder;
      ProgramRandom() = RandomGenerator(5);
      effect.run(heard);
      EXPECT_TRUE(recorder.CoveredOperationOf(effect.total)) << effect.name;
    }
    EXPECT_TRUE(testing::SamePixels(unheard, heard)) << effect.name;
  }
}

}  // namespace
}  // namespace lumetta
