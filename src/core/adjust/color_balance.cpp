/*
 * Builds per-channel lookup tables for a color-balance shift and applies one to each of red, green
 * and blue.
 */
#include "core/adjust/color_balance.h"

namespace lumetta {

ChannelTable BalanceTable(int shift, BalanceMode mode) {
  ChannelTable table{};
  for (int c = 0; c < 256; ++c) {
    // Quality, shift 50: c=51 gives 51+100*51/255=71 and c=255 gives 355, clamped to 255; speed
    // gives 101 for c=51.
    const int moved = mode == BalanceMode::kSpeed ? c + shift : c + c * 2 * shift / 255;
    table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(ClampChannel(moved));
  }
  return table;
}

void AdjustColorBalance(Bitmap32& bitmap, int red, int green, int blue, BalanceMode mode) {
  // All three shifts zero returns before any pixel is touched.
  if (red == 0 && green == 0 && blue == 0) return;
  ApplyChannelTables(BalanceTable(red, mode), BalanceTable(green, mode), BalanceTable(blue, mode),
                     bitmap.Bits(), bitmap.PixelCount());
}

}  // namespace lumetta
