#pragma once

#include <cstdint>

namespace lumetta {

// A Bitmap32 pixel: 0xAARRGGBB. In memory (little-endian) the bytes are
// blue, green, red, alpha, the layout of QImage::Format_ARGB32.
using Color32 = std::uint32_t;

// A color as the dialogs and color panels hold it: 0x00BBGGRR.
using WinColor = std::uint32_t;

constexpr Color32 kOpaqueBlack = 0xFF000000u;
constexpr Color32 kOpaqueWhite = 0xFFFFFFFFu;

constexpr std::uint32_t AlphaOf(Color32 c) { return c >> 24; }
constexpr std::uint32_t RedOf(Color32 c) { return (c >> 16) & 0xFFu; }
constexpr std::uint32_t GreenOf(Color32 c) { return (c >> 8) & 0xFFu; }
constexpr std::uint32_t BlueOf(Color32 c) { return c & 0xFFu; }

constexpr Color32 MakeColor32(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                              std::uint32_t a = 255) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// (R * 61 + G * 174 + B * 21) shr 8: the weights sum to 256, so white stays 255.
constexpr std::uint32_t Intensity(Color32 c) {
  return (RedOf(c) * 61 + GreenOf(c) * 174 + BlueOf(c) * 21) >> 8;
}

// The opaque Bitmap32 color with the same red, green and blue.
constexpr Color32 FromWinColor(WinColor c) {
  return MakeColor32(c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
}

constexpr WinColor ToWinColor(Color32 c) {
  return (BlueOf(c) << 16) | (GreenOf(c) << 8) | RedOf(c);
}

}  // namespace lumetta
