#pragma once

#include <cmath>
#include <cstdint>

namespace mkdata {

// Smooth deterministic noise for drawing natural-looking data pictures:
// lattice values from an integer hash, blended with a smoothstep.
inline float LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

inline float ValueNoise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = LatticeValue(ix, iy, seed), b = LatticeValue(ix + 1, iy, seed);
  const float c = LatticeValue(ix, iy + 1, seed), d = LatticeValue(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Fractal sum of `octaves` noise layers, each twice as fine and half as strong; 0..1.
inline float Fractal(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, amplitude = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i)) * amplitude;
    norm += amplitude;
    x *= 2;
    y *= 2;
    amplitude *= 0.5f;
  }
  return sum / norm;
}

// Noise that repeats every `period` lattice cells in both directions, so a
// picture of exactly that many cells tiles without a seam.
inline float PeriodicNoise(float x, float y, int period, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const auto wrap = [period](int i) { return ((i % period) + period) % period; };
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = LatticeValue(wrap(ix), wrap(iy), seed);
  const float b = LatticeValue(wrap(ix + 1), wrap(iy), seed);
  const float c = LatticeValue(wrap(ix), wrap(iy + 1), seed);
  const float d = LatticeValue(wrap(ix + 1), wrap(iy + 1), seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Fractal sum of periodic noise over the unit square (u, v in 0..1): the
// coarsest layer has `period` cells across, each finer one twice as many.
inline float PeriodicFractal(float u, float v, int period, int octaves, std::uint32_t seed) {
  float sum = 0, amplitude = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += PeriodicNoise(u * period, v * period, period, seed + static_cast<std::uint32_t>(i)) *
           amplitude;
    norm += amplitude;
    period *= 2;
    amplitude *= 0.5f;
  }
  return sum / norm;
}

}  // namespace mkdata
