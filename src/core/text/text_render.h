#pragma once

#include <string>
#include <vector>

#include "core/forms/controls.h"
#include "core/image/bitmap32.h"
#include "core/text/text_rasterizer.h"

namespace lumetta {

// The text tool's rendering (`RenderIt`): the editor's paragraphs, one
// rendered line each, in one font.
struct TextBlock {
  std::vector<std::string> lines;     // no line breaks; none for an empty editor
  std::vector<TextAlign> alignments;  // one per line
  TextFont font;
  Color32 color = kOpaqueBlack;       // opaque
  Color32 background = kOpaqueWhite;  // opaque
  bool transparent_background = true;
};

// Mode 555 renders white glyphs on transparent black, the mask the text
// layer's alpha comes from; any other mode (7 is used) the colored text.
constexpr int kMaskRendering = 555;
constexpr int kNormalRendering = 7;

// A tab moves the pen this far, where it stands in the line.
constexpr int kTabAdvance = 10;

// Sizes `buffer` to the text's box: the widest line plus two spaces, one
// line height per line plus 10 pixels. Mode 555 clears it to transparent
// black and draws white; otherwise a transparent background clears it to
// the text color and draws nothing (the glyphs come from the mask), and an
// opaque one clears it to the background color and draws the text color.
// Line i is drawn from y = 5 + i * line height as " " followed by its text,
// left-aligned at x = 1, right-aligned so that it ends at the widest line's
// width, or centred (round half to even). Tabs are not drawn: each moves the
// pen by kTabAdvance where it stands, and counts in the line's width.
void RenderText(TextRasterizer& rasterizer, const TextBlock& text, int mode, Bitmap32& buffer);

// The renderer at antialiasing level 0: `text` drawn white on black into a
// scratch bitmap, whose every covered pixel becomes `color` with the
// coverage as alpha, blended onto `dst` with its top-left corner at (x, y).
void DrawTextLevel0(TextRasterizer& rasterizer, const TextFont& font, const std::string& text,
                    Color32 color, Bitmap32& dst, int x, int y);

}  // namespace lumetta
