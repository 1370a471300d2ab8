#pragma once

#include <string>

#include "core/image/bitmap32.h"
#include "core/image/color32.h"
#include "core/image/picture24.h"

namespace lumetta {

// The fills that borders and backgrounds share. They paint pixels only and
// keep the destination's size. Colors are window-system colors (0x00BBGGRR);
// only their three low bytes count, since the shared color dialog may hold a
// color with every bit set. An empty tile (no width or no height) draws
// nothing.

// Copies of the picture file `file` at its own size from the top-left corner,
// at (a x tw, b x th) for a = 0 .. dst width div tw and b = 0 .. dst height
// div th, the last ones clipped, drawn by the loaded picture's draw mode.
// False, dst unchanged, when the file does not exist or holds an empty
// picture; a file that exists but cannot be read raises the loader's error.
bool TileFileOver(const std::string& file, Bitmap32& dst);
// The same loops with `tile`, drawn by its own draw mode and master alpha.
void TileBitmapOver(const Bitmap32& tile, Bitmap32& dst);

// Row y takes c1 - Round(y / H x (c1 - c2)) per channel (double, halves to
// even): row 0 is color1, the last row falls just short of color2.
void GradientDown(WinColor color1, WinColor color2, Picture24& picture);
// Column x takes c1 - Round(x / W x (c1 - c2)) per channel in the same way.
void FillHorizontalGradient(WinColor color1, WinColor color2, Picture24& picture);

}  // namespace lumetta
