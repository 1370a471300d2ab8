#pragma once

#include <cstdint>
#include <optional>

#include "core/image/color32.h"
#include "core/image/pixel_buffer.h"
#include "core/image/rect.h"

namespace lumetta {

enum class DrawMode { dmOpaque, dmBlend };
enum class StretchFilter { sfNearest, sfLinear };

// A picture of 32-bit ARGB pixels, rows top to bottom without padding.
// A new Bitmap32 is empty (0 x 0), opaque draw mode, master alpha 255,
// nearest filter, outer color 0. A copy has the same pixels and properties;
// it shares the pixels until either is written (see PixelBuffer).
class Bitmap32 {
 public:
  Bitmap32() = default;
  Bitmap32(int w, int h) { SetSize(w, h); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  Rect BoundsRect() const { return {0, 0, width_, height_}; }
  std::int64_t PixelCount() const { return std::int64_t{width_} * height_; }

  // A different size makes every pixel transparent black; the same size keeps
  // the pixels. Throws lumetta::Error for negative or absurd sizes.
  void SetSize(int w, int h);
  // Takes `pixels` (w x h x 4 bytes) as its own; the properties stay.
  void AdoptPixels(int w, int h, PixelBuffer pixels);
  void Clear(Color32 color = kOpaqueBlack);
  void ResetAlpha();

  Color32* Bits() { return reinterpret_cast<Color32*>(buffer_.data()); }
  const Color32* Bits() const { return reinterpret_cast<const Color32*>(buffer_.data()); }
  Color32* Row(int y) { return Bits() + std::int64_t{y} * width_; }
  // For a routine about to write every pixel: pixels shared with a copy are
  // left to the copy instead of being copied first. Call it before the work
  // is split between threads.
  Color32* BitsToOverwrite();
  const Color32* Row(int y) const { return Bits() + std::int64_t{y} * width_; }

  // Outside the bitmap a read gives `outer_color` and a write does nothing.
  Color32 Pixel(int x, int y) const { return Contains(x, y) ? Row(y)[x] : outer_color; }
  void SetPixel(int x, int y, Color32 c) {
    if (Contains(x, y)) Row(y)[x] = c;
  }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Columns x1..x2-1 of rows y1..y2-1. Parts of the rectangle outside the
  // bitmap are skipped: a write there would land in someone else's memory.
  void FillRect(int x1, int y1, int x2, int y2, Color32 color);
  // The one-pixel outline of the same rectangle, clipped.
  void FrameRect(int x1, int y1, int x2, int y2, Color32 color);

  // Draws this bitmap onto `dst` with its top-left corner at (x, y), by this
  // bitmap's draw mode and master alpha.
  void DrawOnto(Bitmap32& dst, int x, int y) const;
  // Draws the source rectangle (the whole bitmap when none is given) stretched
  // into `dst_rect` of `dst`, with this bitmap's stretch filter, draw mode and
  // master alpha. Parts of `dst_rect` outside `dst` are clipped away.
  void StretchOnto(Bitmap32& dst, const Rect& dst_rect,
                   const std::optional<Rect>& src_rect = std::nullopt) const;

  DrawMode draw_mode = DrawMode::dmOpaque;
  std::uint8_t master_alpha = 255;
  StretchFilter stretch_filter = StretchFilter::sfNearest;
  Color32 outer_color = 0;

 private:
  int width_ = 0;
  int height_ = 0;
  PixelBuffer buffer_;
};

}  // namespace lumetta
