/*
 * Checks the bridge between Bitmap32 and QImage: ImageView wraps the bitmap's own pixel memory
 * without copying it, and BitmapFromImage turns a QImage back into a Bitmap32.
 */
#include "platform/qimage_bridge.h"

#include <gtest/gtest.h>

#include "testing/pictures.h"

namespace lumetta {
namespace {

TEST(QImageBridgeTest, ViewSharesPixelsAndCopyComesBack) {
  const Bitmap32 b = testing::MakeBitmap(2, 1, {0x80FF0000, 0xFF00FF00});
  const QImage view = ImageView(b);
  EXPECT_EQ(view.pixel(0, 0), 0x80FF0000u);
  EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(b.Bits()));
  EXPECT_TRUE(testing::SamePixels(BitmapFromImage(view), b));
}

TEST(QImageBridgeTest, OtherFormatsAreConverted) {
  QImage rgb(1, 1, QImage::Format_RGB888);
  rgb.setPixel(0, 0, qRgb(1, 2, 3));
  // RGB888 carries no alpha, so the converted pixel is opaque: 0xFF followed by the red, green and
  // blue bytes 01, 02 and 03.
  EXPECT_EQ(BitmapFromImage(rgb).Pixel(0, 0), 0xFF010203u);
}

}  // namespace
}  // namespace lumetta
