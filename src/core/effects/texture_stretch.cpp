#include "core/effects/texture_stretch.h"

#include <algorithm>

namespace lumetta {
namespace {

// Which source index each of `length` destination positions reads when
// `count` positions are stretched with nearest sampling: the library's own
// stretch run on a line of pixels holding their indexes.
std::vector<std::uint32_t> NearestIndexes(int count, int length, bool horizontal) {
  Bitmap32 source(horizontal ? count : 1, horizontal ? 1 : count);
  for (int i = 0; i < count; ++i) source.Bits()[i] = static_cast<Color32>(i);
  Bitmap32 stretched(horizontal ? length : 1, horizontal ? 1 : length);
  source.StretchOnto(stretched, stretched.BoundsRect());
  return {stretched.Bits(), stretched.Bits() + length};
}

constexpr int kBandRows = 16;

}  // namespace

StretchedIntensity::StretchedIntensity(const Bitmap32& texture, int width, int height,
                                       bool inverted)
    : texture_(texture), inverted_(inverted), row_(static_cast<std::size_t>(width)) {
  if (texture.Empty()) {
    // Nothing is drawn: the mask stays transparent black (or its inverse).
    std::fill(row_.begin(), row_.end(), inverted ? 255 : 0);
    return;
  }
  columns_ = NearestIndexes(texture.Width(), width, true);
  rows_ = NearestIndexes(texture.Height(), height, false);
}

const std::uint8_t* StretchedIntensity::Row(int y) {
  if (texture_.Empty()) return row_.data();
  const std::uint32_t source_row = rows_[static_cast<std::size_t>(y)];
  if (source_row == cached_row_) return row_.data();
  cached_row_ = source_row;
  const Color32* s = texture_.Row(static_cast<int>(source_row));
  const Color32 flip = inverted_ ? 0x00FFFFFFu : 0;
  const std::uint32_t* cols = columns_.data();
  std::uint8_t* out = row_.data();
  for (std::size_t x = 0; x < row_.size(); ++x)
    out[x] = static_cast<std::uint8_t>(Intensity(s[cols[x]] ^ flip));
  return out;
}

void ForEachLinearBand(Bitmap32 texture, int width, int height,
                       const std::function<void(const Bitmap32& band, int top, int rows)>& visit) {
  if (width <= 0 || height <= 0) return;
  texture.draw_mode = DrawMode::dmOpaque;
  texture.stretch_filter = StretchFilter::sfLinear;
  Bitmap32 band(width, std::min(kBandRows, height));
  for (int top = 0; top < height; top += band.Height()) {
    const int rows = std::min(band.Height(), height - top);
    texture.StretchOnto(band, Rect{0, -top, width, height - top});
    visit(band, top, rows);
  }
}

}  // namespace lumetta
