// A split routine writing a picture that shares its pixels with a snapshot,
// while the snapshot's owner (the autosave writer, say) lets it go on a
// thread of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "core/effects/filters/filters.h"
#include "core/image/picture24.h"
#include "testing/filter_threads.h"

namespace lumetta {
namespace {

// The drop comes at a different moment each round, somewhere in the copy or
// the start of the parts. Had the parts copied the shared picture
// themselves, one arriving after the drop would see the block as its own and
// write it while another part freed it: bytes left white in about one round
// of four, in a plain build and under the sanitizers alike, and a data race
// under ThreadSanitizer. Over 8 MB, so that the block comes straight from the
// system and a late write to it faults.
TEST(SharedPictureTest, PartsWritingASharedPictureLoseNothingWhenTheSnapshotGoesMeanwhile) {
  const testing::ScopedFilterThreads threads(4);
  constexpr int kWidth = 2048, kHeight = 1400, kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    Picture24 picture(kWidth, kHeight);  // white: every byte 255
    std::optional<Picture24> snapshot = picture;
    std::thread owner([&] {
      std::this_thread::sleep_for(std::chrono::microseconds(25 * (round % 20)));
      snapshot.reset();
    });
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
