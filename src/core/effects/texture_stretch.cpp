#include "core/effects/texture_stretch.h"

#include <algorithm>
#include <cstring>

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
    : row_(static_cast<std::size_t>(width)) {
  if (texture.Empty()) {
    // Nothing is drawn: the mask stays transparent black (or its inverse).
    std::fill(row_.begin(), row_.end(), inverted ? 255 : 0);
    return;
  }
  texture_width_ = texture.Width();
  intensities_.resize(static_cast<std::size_t>(texture.PixelCount()));
  const Color32 flip = inverted ? 0x00FFFFFFu : 0;
  for (std::int64_t i = 0; i < texture.PixelCount(); ++i)
    intensities_[static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(Intensity(texture.Bits()[i] ^ flip));
  // Nearest sampling reads the source columns in order, each for a run of
  // picture columns (none when shrinking past it).
  runs_.assign(static_cast<std::size_t>(texture.Width()), 0);
  for (const std::uint32_t column : NearestIndexes(texture.Width(), width, true)) ++runs_[column];
  rows_ = NearestIndexes(texture.Height(), height, false);
}

const std::uint8_t* StretchedIntensity::Row(int y) {
  if (rows_.empty()) return row_.data();
  const std::uint32_t source_row = rows_[static_cast<std::size_t>(y)];
  if (source_row == cached_row_) return row_.data();
  cached_row_ = source_row;
  const std::uint8_t* s = intensities_.data() + std::size_t{source_row} * texture_width_;
  std::uint8_t* out = row_.data();
  for (std::size_t column = 0; column < runs_.size(); ++column) {
    std::memset(out, s[column], runs_[column]);
    out += runs_[column];
  }
  return row_.data();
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
