#include "core/io/byte_reader.h"
#include "core/io/dib.h"

namespace lumetta {

// Run-length coded rows, as pairs: a count and a color (two colors taking
// turns in RLE4), or a zero count and an escape: 0 ends the row, 1 ends the
// picture, 2 moves right and up by the next two bytes, and 3 or more gives
// that many literal pixels padded to an even number of bytes.
void DecodeDibRle(const DibInfo& info, ByteSpan bits, const std::string& name, Bitmap32& out) {
  ByteReader r(bits, name, "the compressed pixels end too early");
  const bool four = info.compression == kDibRle4;
  const int w = info.width, h = info.height;
  const Color32* palette = info.palette.data();
  int x = 0, y = 0;  // y counts rows in file order
  auto check_index = [&](int i) {
    if (i >= info.palette_count) {
      ThrowDamaged(name, "a pixel uses color " + std::to_string(i) + " of a palette of " +
                             std::to_string(info.palette_count));
    }
  };
  auto row = [&]() { return out.Row(info.top_down ? y : h - 1 - y); };
  auto check_run = [&](int count) {
    if (y >= h) ThrowDamaged(name, "compressed pixels go on past the last row");
    if (count > w - x) ThrowDamaged(name, "a compressed run goes past the end of its row");
  };
  for (;;) {
    // Every row done and no end marker: the picture is complete anyway.
    if (y >= h && r.Remaining() < 2) return;
    const int count = r.U8();
    const int value = r.U8();
    if (count > 0) {
      check_run(count);
      const int first = four ? value >> 4 : value;
      const int second = four ? value & 15 : value;
      check_index(first);
      check_index(second);
      Color32* d = row() + x;
      for (int i = 0; i < count; ++i) d[i] = palette[(i & 1) ? second : first];
      x += count;
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      const int dx = r.U8(), dy = r.U8();
      if (dx > w - x || dy > h - y) ThrowDamaged(name, "a compressed move goes past the picture");
      x += dx;
      y += dy;
    } else {
      check_run(value);
      const int bytes = four ? (value + 1) / 2 : value;
      ByteSpan literal = r.Bytes(bytes);
      if (bytes & 1) r.Skip(1);
      Color32* d = row() + x;
      for (int i = 0; i < value; ++i) {
        const int index = four ? ((i & 1) ? literal[i / 2] & 15 : literal[i / 2] >> 4) : literal[i];
        check_index(index);
        d[i] = palette[index];
      }
      x += value;
    }
  }
}

}  // namespace lumetta
