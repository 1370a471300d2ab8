// A split routine writing a picture that shares its pixels with a snapshot,
// while the snapshot's owner (the autosave writer, say) lets it go on a
// thread of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "core/effects/filters/filters.h"
#include "core/image/picture24.h"
#include "testing/filter_threads.h"

namespace lumetta {
namespace {

// Over 8 MB, so that the block comes straight from the system and a write
// after it is let go faults even without a sanitizer. The drop comes at a
// different moment each round, somewhere in the copy or the start of the
// parts: had the parts copied the picture themselves, one arriving after the
// drop would write the block another part was about to free (the sanitizer
// stage or a ThreadSanitizer build reports it; a plain build loses writes).
TEST(SharedPictureTest, PartsWritingASharedPictureLoseNothingWhenTheSnapshotGoesMeanwhile) {
  const testing::ScopedFilterThreads threads(4);
  constexpr int kWidth = 2048, kHeight = 1400, kRounds = 60;
  for (int round = 0; round < kRounds; ++round) {
    Picture24 picture(kWidth, kHeight);  // white: every byte 255
    std::optional<Picture24> snapshot = picture;
    std::atomic<bool> started{false};
    std::thread owner([&] {
      while (!started.load()) {
      }
      const auto until =
          std::chrono::steady_clock::now() + std::chrono::microseconds(25 * (round % 20));
      while (std::chrono::steady_clock::now() < until) {
      }
      snapshot.reset();
    });
    started = true;
    Invert(picture);
    owner.join();
    const std::uint8_t* bytes = picture.Bits();
    std::int64_t wrong = 0;
    for (std::int64_t i = 0; i < picture.Stride() * kHeight; ++i) wrong += bytes[i] != 0;
    ASSERT_EQ(wrong, 0) << "bytes left white in round " << round;
  }
}

// A snapshot that stays keeps its pixels: no part writes into it.
TEST(SharedPictureTest, TheSnapshotThatStaysKeepsItsPixels) {
  const testing::ScopedFilterThreads threads(4);
  Picture24 picture(64, 64);
  const Picture24 snapshot = picture;
  Invert(picture);
  for (std::int64_t i = 0; i < picture.Stride() * 64; ++i) {
    ASSERT_EQ(static_cast<const Picture24&>(picture).Bits()[i], 0) << i;
    ASSERT_EQ(snapshot.Bits()[i], 255) << i;
  }
}

}  // namespace
}  // namespace lumetta
