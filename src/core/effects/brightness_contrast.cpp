/*
 * Applies tone adjustments as 256-entry lookup tables. Each table gives the new value of a channel
 * value. ApplyChannelTables runs every pixel's red, green and blue through their tables over
 * parallel ranges and keeps alpha. Brightness and contrast build one table from the amount and
 * pass the bitmap's whole pixel buffer.
 */
#include "core/effects/brightness_contrast.h"

#include <cstdlib>

#include "core/effects/filters/parallel_rows.h"

namespace lumetta {
namespace {

// The products are formed in 64 bits so that no amount can overflow them.
std::uint8_t Clamped(std::int64_t v) {
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace

ChannelTable BrightnessTable(int amount) {
  ChannelTable table{};
  for (std::int64_t c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] = Clamped(c + c * amount / 255);
  return table;
}

ChannelTable ContrastTable(int amount) {
  ChannelTable table{};
  for (std::int64_t c = 0; c < 256; ++c) {
    // With amount 70, c 27 gives d = 100 * 70 / 255 = 27, so 0; c 127 has d 0 and stays.
    const std::int64_t d = std::abs(127 - c) * amount / 255;
    table[static_cast<std::size_t>(c)] = Clamped(c > 127 ? c + d : c - d);
  }
  return table;
}

void ApplyChannelTable(const ChannelTable& table, Color32* pixels, std::int64_t count) {
  ApplyChannelTables(table, table, table, pixels, count);
}

void ApplyChannelTables(const ChannelTable& red, const ChannelTable& green,
                        const ChannelTable& blue, Color32* pixels, std::int64_t count) {
  const std::uint8_t* r = red.data();
  const std::uint8_t* g = green.data();
  const std::uint8_t* b = blue.data();
  // The caller took `pixels` from a non-const Bits(): their picture is private.
  ParallelFor(Writes(), count, sizeof(Color32), [&](std::int64_t begin, std::int64_t end) {
    for (std::int64_t i = begin; i < end; ++i) {
      const Color32 p = pixels[i];
      // Each channel is shifted down, looked up and shifted back into place; the alpha byte is
      // masked through unchanged.
      pixels[i] = (p & 0xFF000000u) | Color32{r[(p >> 16) & 0xFF]} << 16 |
                  Color32{g[(p >> 8) & 0xFF]} << 8 | b[p & 0xFF];
    }
  });
}

void AdjustBrightness(Bitmap32& bitmap, int amount) {
  // Both tables are the identity at amount 0, so the early return only skips a pass that would
  // change nothing.
  if (amount == 0) return;
  ApplyChannelTable(BrightnessTable(amount), bitmap.Bits(), bitmap.PixelCount());
}

void AdjustContrast(Bitmap32& bitmap, int amount) {
  if (amount == 0) return;
  ApplyChannelTable(ContrastTable(amount), bitmap.Bits(), bitmap.PixelCount());
}

}  // namespace lumetta
