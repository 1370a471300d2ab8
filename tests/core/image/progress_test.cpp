// Long loops tell their progress a band of rows at a time, only on the
// thread that listens.
#include "core/image/progress.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/image/bitmap32.h"
#include "testing/progress_recorder.h"

namespace lumetta {
namespace {

// 1000 rows from row 10: a band is 1000 / 100 = 10 rows, so rows 10, 20, ...
// 1000 report 0, 10, ... 990 of 1000: 100 reports.
TEST(ProgressTest, OneReportABandOfRows) {
  testing::ProgressRecorder recorder;
  RowProgress progress(10, 1010);
  for (int y = 10; y < 1010; ++y) progress.Row(y);
  ASSERT_EQ(recorder.reports.size(), 100u);
  EXPECT_EQ(recorder.reports.front(), std::make_pair(std::int64_t{0}, std::int64_t{1000}));
  EXPECT_EQ(recorder.reports[1], std::make_pair(std::int64_t{10}, std::int64_t{1000}));
  EXPECT_EQ(recorder.reports.back(), std::make_pair(std::int64_t{990}, std::int64_t{1000}));
}

// Fewer rows than reports: every row is a band.
TEST(ProgressTest, ShortLoopsReportEveryRow) {
  testing::ProgressRecorder recorder;
  RowProgress progress(0, 3);
  for (int y = 0; y < 3; ++y) progress.Row(y);
  EXPECT_EQ(recorder.reports.size(), 3u);
}

// A loop run inside another, here four times over, is quiet: the outer loop's
// 4 rows are the 4 reports, never 4 x 10 starting again at 0.
TEST(ProgressTest, OnlyTheOutermostLoopTells) {
  testing::ProgressRecorder recorder;
  {
    RowProgress outer(0, 4);
    for (int block = 0; block < 4; ++block) {
      outer.Row(block);
      RowProgress inner(0, 10);
      EXPECT_FALSE(inner.Heard());
      for (int y = 0; y < 10; ++y) inner.Row(y);
    }
  }
  EXPECT_EQ(recorder.reports.size(), 4u);
  EXPECT_TRUE(recorder.CoveredOperationOf(4));
  // Once the outer loop has ended, the next loop tells again.
  RowProgress next(0, 10);
  EXPECT_TRUE(next.Heard());
}

// Masks and gradients are stretched over whole photos: both filters tell
// the destination rows they fill.
TEST(ProgressTest, StretchingTellsTheRowsItFills) {
  Bitmap32 small(2, 2);
  for (const StretchFilter filter : {StretchFilter::sfNearest, StretchFilter::sfLinear}) {
    small.stretch_filter = filter;
    Bitmap32 large(50, 300);
    testing::ProgressRecorder recorder;
    small.StretchOnto(large, large.BoundsRect());
    EXPECT_TRUE(recorder.CoveredOperationOf(300));
  }
}

TEST(ProgressTest, OtherThreadsAndLoopsWithoutAListenerTellNothing) {
  {
    testing::ProgressRecorder recorder;
    std::thread worker([] {
      RowProgress progress(0, 50);
      for (int y = 0; y < 50; ++y) progress.Row(y);
    });
    worker.join();
    EXPECT_TRUE(recorder.reports.empty());
  }
  RowProgress unheard(0, 50);
  for (int y = 0; y < 50; ++y) unheard.Row(y);
}

}  // namespace
}  // namespace lumetta
