#pragma once

#include <vector>

#include "core/document/document.h"
#include "core/document/view_scaler.h"

namespace lumetta {

// What the view shows around and under the picture: the chess board or one
// color.
struct EditorBackground {
  bool chess = false;
  Color32 color = 0xFF808080u;
};

// Grey for the squares where (x div 8) and (y div 8) have the same parity,
// so the top-left square is grey. Its alpha never reaches the screen.
constexpr Color32 kChessGrey = 0x1FB0B0B0u;
constexpr Color32 kChessWhite = 0xFFFFFFFFu;
constexpr int kChessSquare = 8;

// Fills `clip` of the view's buffer. The squares are anchored to the buffer,
// so they stay put whatever the zoom and scroll.
void PaintEditorBackground(Bitmap32& buffer, const Rect& clip, const EditorBackground& background);

// What the view shows over the document but the document does not hold:
// the rubber band and the tool layers (the crop frame). A composite leaves
// them out, so no tool ever reaches a file, the clipboard or a printer.
enum class Overlays { kDraw, kLeaveOut };

// Draws the main picture and every visible layer, in stack order, into `dst`
// through `mapping`, only inside `clip`: picture layers with their draw mode,
// master alpha and filter, and with `overlays` drawn, tool layers by their
// paint handler and the rubber band as its frame and handles. With `before`, the pictures
// before a preview are painted in place of the ones it changed.
void PaintDocument(const Document& doc, Bitmap32& dst, const PictureMapping& mapping,
                   const Rect& clip, ScalerScratch& scratch, Overlays overlays = Overlays::kDraw,
                   const BeforeView* before = nullptr);

// Paints the view's buffer (the size of the view's client area): the
// background, then the document at the view's zoom and scroll. A large area
// is split into bands painted at the same time, each with its own scratch
// lines kept from paint to paint; every pixel comes out as one band would
// paint it. Tool layers' paint handlers always run on the calling thread.
// While the user compares a preview, the picture before it is painted.
class ViewPainter {
 public:
  void Paint(const Document& doc, const EditorBackground& background, Bitmap32& buffer,
             const Rect& clip);

 private:
  std::vector<ScalerScratch> scratch_;
};

}  // namespace lumetta
