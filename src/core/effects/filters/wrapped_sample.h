#pragma once

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "core/effects/filters/single_precision.h"
#include "core/image/picture24.h"

namespace lumetta {

// The color of a picture at a fractional position, weighed from four pixels
// in single precision, the position wrapped into the picture first. The wrap
// and the mirrored neighbour at the far edges are the effects' own (a
// position of -1 lands on column W - 2, not W - 1) and are kept as they are.
class WrappedSampler {
 public:
  explicit WrappedSampler(const Picture24& picture)
      : bits_(picture.Bits()),
        stride_(picture.Stride()),
        width_(picture.Width()),
        height_(picture.Height()) {}

  // The four pixels a position weighs and their weights, [i][j] for column
  // ix + i and row iy + j.
  struct Place {
    const std::uint8_t* pixel[2][2];
    float wx[2], wy[2];
  };

  // `x` and `y` must be finite and smaller in size than 2^62.
  Place Locate(float x, float y) const {
    Place place;
    std::int64_t ix = static_cast<std::int64_t>(x);
    std::int64_t iy = static_cast<std::int64_t>(y);
    Weights(x, ix, place.wx);
    Weights(y, iy, place.wy);
    ix = Wrap(ix, width_);
    iy = Wrap(iy, height_);
    for (int i = 0; i < 2; ++i) {
      const std::int64_t column = ix + i < width_ ? ix + i : width_ - ix - i;
      for (int j = 0; j < 2; ++j) {
        const std::int64_t row = iy + j < height_ ? iy + j : height_ - iy - j;
        place.pixel[i][j] = bits_ + row * stride_ + 3 * column;
      }
    }
    return place;
  }

  // Writes blue, green, red of the place to `out`.
  static void Blend(const Place& place, std::uint8_t* out) {
    float blue = 0, green = 0, red = 0;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        const std::uint8_t* p = place.pixel[i][j];
        const float weight = place.wx[i] * place.wy[j];
        blue += p[0] * weight;
        green += p[1] * weight;
        red += p[2] * weight;
      }
    out[0] = RoundChannel(blue);
    out[1] = RoundChannel(green);
    out[2] = RoundChannel(red);
  }

  void Sample(float x, float y, std::uint8_t* out) const { Blend(Locate(x, y), out); }

 private:
  // Round for a weighed channel, 0 <= v < 256, without a library call for
  // each: adding 1.5 * 2^23 leaves no bits for a fraction, so the float
  // addition itself rounds to the nearest integer, halves to even.
  static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must round to float");
  static std::uint8_t RoundChannel(float v) {
    constexpr float kNoFraction = 12582912.0f;
    return static_cast<std::uint8_t>(static_cast<int>((v + kNoFraction) - kNoFraction));
  }

  // Weights of the pixels at whole and whole + 1; negative positions weigh
  // from the other side.
  static void Weights(float v, std::int64_t whole, float* w) {
    if (v >= 0) {
      w[1] = v - static_cast<float>(whole);
      w[0] = 1 - w[1];
    } else {
      w[0] = static_cast<float>(whole) - v;
      w[1] = 1 - w[0];
    }
  }

  static std::int64_t Wrap(std::int64_t i, std::int64_t size) {
    if (i < 0) return (size - 1) - ((-i) % size);
    if (i > size - 1) return i % size;
    return i;
  }

  const std::uint8_t* bits_;
  std::int64_t stride_;
  std::int64_t width_;
  std::int64_t height_;
};

// Fills rows [begin, end) of `destination` with samples of the source at
// the positions position(x, y, &sx, &sy) gives. Neighbouring destination
// pixels sample neighbouring source places even where the mapping turns the
// picture, so the rows are walked in square tiles: a whole row would cross
// every source row of a turned region. Where the mapping spreads neighbours
// apart the samples still miss the cache, so a tile row is first located
// and its pixels fetched ahead, then blended.
template <typename Position>
void SampleInTiles(const WrappedSampler& sampler, Picture24& destination, int begin, int end,
                   Position position) {
  constexpr int kTile = 64;
  const int w = destination.Width();
  WrappedSampler::Place places[kTile];
  for (int top = begin; top < end; top += kTile) {
    for (int left = 0; left < w; left += kTile) {
      const int count = std::min(kTile, w - left);
      for (int y = top; y < std::min(top + kTile, end); ++y) {
        for (int i = 0; i < count; ++i) {
          float sx, sy;
          position(left + i, y, sx, sy);
          places[i] = sampler.Locate(sx, sy);
          __builtin_prefetch(places[i].pixel[0][0]);
          __builtin_prefetch(places[i].pixel[0][1]);
        }
        std::uint8_t* out = destination.Row(y) + 3 * std::int64_t{left};
        for (int i = 0; i < count; ++i, out += 3) WrappedSampler::Blend(places[i], out);
      }
    }
  }
}

}  // namespace lumetta
