/*
 * Runs each listed filter routine on pictures with no width, no height or neither, and checks that
 * the routine keeps the size and leaves the program-wide generator at seed 42, so no random number
 * was drawn. Routines taking a source and a destination are then given an empty source and a 3x3
 * destination, which must keep its pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "core/effects/filters/filters.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

// No routine touches an empty picture or draws a random number for it.
TEST(EmptyPictureTest, EveryRoutineLeavesItAlone) {
  const std::pair<const char*, std::function<void(Picture24&)>> routines[] = {
      {"ColorNoise", [](Picture24& p) { ColorNoise(p, 50); }},
      {"MonoNoise", [](Picture24& p) { MonoNoise(p, 60); }},
      {"Invert", [](Picture24& p) { Invert(p); }},
      {"Posterize", [](Picture24& p) { Posterize(p, p, 53); }},
      {"Blur", [](Picture24& p) { Blur(p, 2); }},
      {"RepeatBlur", [](Picture24& p) { RepeatBlur(p, 3); }},
      {"Spray", [](Picture24& p) { Spray(p, 15); }},
      {"Mosaic", [](Picture24& p) { Mosaic(p, 5); }},
      {"FishEye", [](Picture24& p) { FishEye(p, p, 1.3); }},
      {"Swirl", [](Picture24& p) { Swirl(p, p, 99); }},
      {"Wave", [](Picture24& p) { Wave(p, 10); }},
      {"Zigzag", [](Picture24& p) { Zigzag(p, 20); }},
      {"DisplaceByMap", [](Picture24& p) { DisplaceByMap(p, p, p, 1.2, 0.3); }},
      {"SharpenPicture", [](Picture24& p) { SharpenPicture(p, p, 5); }},
  };
  // A zero in either dimension alone is tried, as well as both together.
  for (auto [w, h] : {std::pair{0, 0}, {0, 7}, {7, 0}})
    for (const auto& [name, routine] : routines) {
      Picture24 p(w, h);
      // Reseeded before each routine, so a draw by one routine can't be blamed on the next.
      ProgramRandom() = RandomGenerator(42);
      routine(p);
      EXPECT_EQ(p.Width(), w) << name;
      EXPECT_EQ(p.Height(), h) << name;
      EXPECT_EQ(ProgramRandom().Seed(), 42u) << name;
    }
  // An empty source leaves a destination of its own alone too.
  Picture24 empty, destination = testing::NoisyPicture(3, 3);
  const Picture24 before = destination;
  FishEye(empty, destination, 1.3);
  Swirl(empty, destination, 99);
  SharpenPicture(empty, destination, 5);
  EXPECT_TRUE(testing::SamePixels(destination, before));
}

}  // namespace
}  // namespace lumetta
