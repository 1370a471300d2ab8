/*
 * Tests the pixel buffer behind Bitmap32. Copies share one buffer until one of them is written,
 * and that write copies the pixels. New buffers read as zeros at both small and large sizes. An
 * allocation that fails during that copy leaves both bitmaps as they were.
 */
#include "core/image/pixel_buffer.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/image/allocation_faults.h"
#include "core/image/bitmap32.h"

namespace lumetta {
namespace {

TEST(PixelBufferTest, CopiesShareUntilOneIsWritten) {
  Bitmap32 picture(3, 2);
  picture.Clear(0xFF102030u);
  Bitmap32 snapshot = picture;
  // Buffers are compared through the const Bits, so reading them does not count as a write.
  const Bitmap32& still = snapshot;
  EXPECT_EQ(still.Bits(), static_cast<const Bitmap32&>(picture).Bits());

  picture.SetPixel(1, 1, 0xFFFFFFFFu);
  EXPECT_EQ(picture.Pixel(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(snapshot.Pixel(1, 1), 0xFF102030u);
  EXPECT_NE(still.Bits(), static_cast<const Bitmap32&>(picture).Bits());

  // The snapshot is alone now: writing it copies nothing.
  const Color32* before = still.Bits();
  snapshot.SetPixel(0, 0, 0u);
  EXPECT_EQ(snapshot.Bits(), before);
}

// b shares a's buffer, c and d add and drop owners, and d's Clear writes only d. So after a is
// cleared to 2, b still reads 1.
TEST(PixelBufferTest, AssignedAndMovedBuffersKeepTheirOwners) {
  Bitmap32 a(2, 1), b(2, 1);
  a.Clear(0xFF000001u);
  b = a;
  {
    Bitmap32 c = a;
    Bitmap32 d = std::move(c);
    d.Clear(0xFF000003u);
  }
  a.Clear(0xFF000002u);
  EXPECT_EQ(b.Pixel(1, 0), 0xFF000001u);
  EXPECT_EQ(a.Pixel(1, 0), 0xFF000002u);
}

TEST(PixelBufferTest, NewPicturesReadAsZerosSmallAndLarge) {
  // 2048 x 1100 x 4 bytes is over the size mapped straight from the system.
  for (auto [w, h] : {std::pair{5, 3}, std::pair{2048, 1100}}) {
    const Bitmap32 fresh(w, h);
    const Color32* p = fresh.Bits();
    bool zeros = true;
    for (std::int64_t i = 0; i < fresh.PixelCount(); ++i) zeros = zeros && p[i] == 0;
    EXPECT_TRUE(zeros) << w << " x " << h;
  }
}

TEST(PixelBufferTest, AFailedUnshareLeavesBothAsTheyWere) {
  Bitmap32 picture(4, 4);
  picture.Clear(0xFF445566u);
  const Bitmap32 snapshot = picture;
  // FailPixelAllocationAfter(0) makes the next pixel allocation fail, so the copy that SetPixel
  // needs cannot be made. Passing -1 then lets allocations succeed again.
  FailPixelAllocationAfter(0);
  EXPECT_THROW(picture.SetPixel(0, 0, 0u), Error);
  FailPixelAllocationAfter(-1);
  EXPECT_EQ(picture.Pixel(0, 0), 0xFF445566u);
  EXPECT_EQ(snapshot.Pixel(0, 0), 0xFF445566u);
  // With allocation working again the write copies the buffer, and the snapshot keeps its colour.
  picture.SetPixel(0, 0, 0u);
  EXPECT_EQ(snapshot.Pixel(0, 0), 0xFF445566u);
}

}  // namespace
}  // namespace lumetta
