#pragma once

#include <functional>
#include <string>

#include "core/image/bitmap32.h"
#include "core/image/color32.h"

namespace lumetta {

// The two ways of putting a border round a picture. Both return the bordered
// picture and leave their source alone, so the caller changes the document
// only once everything has been read and drawn.

// "Simple Borders": the border's width and height are percentages of the
// picture width, so equal settings give equal bands on all four sides.
struct SimpleBorderSettings {
  int width_percent = 10;   // UpDown1
  int height_percent = 10;  // UpDown4
  bool inner = false;       // CInner: a contour round the picture
  bool outer = false;       // COut: a band along the outer edge
  int thickness = 10;       // UpDown2, percent of the horizontal border
  WinColor contour = 0xE35400;
};

// bh = Round(width% x W / 100), bv = Round(height% x W / 100); the canvas is
// (W + 2bh) x (H + 2bv), filled by `fill_background`, then the contours
// (d = Round(thickness x bh / 100) wide, top and bottom too), then the
// picture at (bh, bv). Contours that would leave the canvas are clipped.
Bitmap32 SimpleBordered(const Bitmap32& picture, const SimpleBorderSettings& settings,
                        const std::function<void(Bitmap32& canvas)>& fill_background);

// "Добавить границы": a border `width` pixels wide of a color or a tiled
// pattern file, and an inner contour `contour_width` pixels wide round the
// picture (kept within 0 .. width - 1). The result keeps the source's draw
// mode and filter; a blended source's transparent parts show the contour
// color. A missing pattern file leaves the border transparent black.
struct LayerBorderSettings {
  int width = 20;            // Wd
  int contour_width = 3;     // Cont
  bool ornament = false;     // CheckBox1
  std::string pattern_file;  // the chosen pattern, when `ornament`
  WinColor border = 0xE35400;
  WinColor contour = 0xFFFFFF;
};
Bitmap32 LayerBordered(const Bitmap32& target, const LayerBorderSettings& settings);

}  // namespace lumetta
