#include <filesystem>

#include "core/composition/fills.h"
#include "core/io/picture_files.h"

namespace lumetta {

void TileBitmapOver(const Bitmap32& tile, Bitmap32& dst) {
  if (tile.Empty() || dst.Empty()) return;
  const int tw = tile.Width(), th = tile.Height();
  // Both bounds inclusive: the copy that starts at the edge is clipped away,
  // the one before it covers the remainder.
  for (int a = 0; a <= dst.Width() / tw; ++a)
    for (int b = 0; b <= dst.Height() / th; ++b) tile.DrawOnto(dst, a * tw, b * th);
}

bool TileFileOver(const std::string& file, Bitmap32& dst) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  const Bitmap32 tile = LoadFromFile(file);
  if (tile.Empty()) return false;
  TileBitmapOver(tile, dst);
  return true;
}

}  // namespace lumetta
