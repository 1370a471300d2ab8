/*
 * Lays out and draws the text tool's lines. LayOut splits each line at its tabs and measures it,
 * and RenderText sizes and clears the buffer from the widest line. LineStart picks each line's x
 * from its alignment, and DrawLine draws the runs through DrawTextLevel0, which blends the
 * rasterizer's coverage onto the buffer in one color.
 */
#include "core/text/text_render.h"

#include <algorithm>

#include "core/image/blend.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

constexpr int kFirstLineTop = 5;
constexpr int kExtraHeight = 10;
constexpr int kLeftMargin = 1;

// A line as it is drawn: the tabs before its text, then runs of text that
// each further tab separates.
struct LineLayout {
  int leading_tabs = 0;
  std::vector<std::string> runs;  // at least one
  std::int64_t width = 0;         // the runs' widths plus the tabs' advances
};

LineLayout LayOut(TextRasterizer& rasterizer, const TextFont& font, const std::string& line) {
  LineLayout layout;
  std::size_t start = 0;
  while (start < line.size() && line[start] == '\t') ++start;
  layout.leading_tabs = static_cast<int>(start);
  layout.runs.emplace_back();
  for (std::size_t i = start; i < line.size(); ++i) {
    if (line[i] == '\t')
      layout.runs.emplace_back();
    else
      layout.runs.back() += line[i];
  }
  // For "\tab\tcd": 1 leading tab, runs "ab" and "cd", so tabs = 1 + 2 - 1 = 2 and the width is 20
  // plus the two runs' widths.
  const int tabs = layout.leading_tabs + static_cast<int>(layout.runs.size()) - 1;
  // The sum is kept in 64 bits so that very long lines reach RenderText's size check instead of
  // wrapping around an int.
  layout.width = std::int64_t{kTabAdvance} * tabs;
  for (const std::string& run : layout.runs) layout.width += rasterizer.Width(font, run);
  return layout;
}

int LineStart(const LineLayout& layout, TextAlign align, int widest) {
  switch (align) {
    case TextAlign::kRight:
      // With widest 200 and a line of 150, the line starts at 50; only left-aligned lines get the
      // 1-pixel margin.
      return widest - static_cast<int>(layout.width);
    case TextAlign::kCenter:
      // With widest 200 and a line of 151, (200 - 151) / 2 = 24.5 rounds to 24.
      return Round(static_cast<double>(widest - layout.width) / 2);
    case TextAlign::kLeft:
      break;
  }
  return kLeftMargin;
}

void DrawLine(TextRasterizer& rasterizer, const TextFont& font, const LineLayout& layout, int x,
              int y, Color32 color, Bitmap32& buffer) {
  int pen = x + kTabAdvance * layout.leading_tabs;
  // The leading space is not counted in layout.width; the two spaces that RenderText adds to the
  // buffer's width leave room for it.
  const std::string first = " " + layout.runs.front();
  DrawTextLevel0(rasterizer, font, first, color, buffer, pen, y);
  pen += rasterizer.Width(font, first);
  for (std::size_t i = 1; i < layout.runs.size(); ++i) {
    pen += kTabAdvance;
    // Consecutive tabs leave empty runs, which still move the pen but draw nothing.
    if (layout.runs[i].empty()) continue;
    DrawTextLevel0(rasterizer, font, layout.runs[i], color, buffer, pen, y);
    pen += rasterizer.Width(font, layout.runs[i]);
  }
}

}  // namespace

void RenderText(TextRasterizer& rasterizer, const TextBlock& text, int mode, Bitmap32& buffer) {
  const TextFont& font = text.font;
  const int line_height = rasterizer.LineHeight(font);
  std::vector<LineLayout> layouts;
  std::int64_t widest = 0;
  for (const std::string& line : text.lines) {
    layouts.push_back(LayOut(rasterizer, font, line));
    widest = std::max(widest, layouts.back().width);
  }
  // The size is checked before SetSize, so an oversized text throws before any buffer is resized.
  // For example, 3 lines of 20 pixels give a height of 70.
  const std::int64_t width = widest + rasterizer.Width(font, "  ");
  const std::int64_t height = std::int64_t{line_height} * std::ssize(layouts) + kExtraHeight;
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    throw Error("The text is too large to be drawn as one picture (at most " +
                std::to_string(kMaxPictureSide) + " pixels each way).");
  buffer.SetSize(static_cast<int>(width), static_cast<int>(height));

  Color32 color = kOpaqueWhite;
  if (mode == kMaskRendering) {
    buffer.Clear(0);
  } else {
    color = text.color;
    // With a transparent background the colored rendering is a plain field of the text color, and
    // the glyphs' shape comes only from the mask rendering.
    if (text.transparent_background) return buffer.Clear(color);
    buffer.Clear(text.background);
  }
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    // Lines with no alignment entry fall back to left alignment.
    const TextAlign align = i < text.alignments.size() ? text.alignments[i] : TextAlign::kLeft;
    const int y = kFirstLineTop + static_cast<int>(i) * line_height;
    const int x = LineStart(layouts[i], align, static_cast<int>(widest));
    DrawLine(rasterizer, font, layouts[i], x, y, color, buffer);
  }
}

void DrawTextLevel0(TextRasterizer& rasterizer, const TextFont& font, const std::string& text,
                    Color32 color, Bitmap32& dst, int x, int y) {
  const Bitmap32 scratch = rasterizer.Draw(font, text);
  const Color32 rgb = color & 0x00FFFFFFu;
  // The ranges keep only the scratch pixels that land inside dst: x = -3 skips the first three
  // columns, and text lying wholly outside gives an empty range.
  const int x0 = std::max(0, -x), x1 = std::min(scratch.Width(), dst.Width() - x);
  const int y0 = std::max(0, -y), y1 = std::min(scratch.Height(), dst.Height() - y);
  for (int sy = y0; sy < y1; ++sy) {
    const Color32* src = scratch.Row(sy);
    Color32* out = dst.Row(y + sy) + x;
    for (int sx = x0; sx < x1; ++sx) {
      // Only the blue byte is read, and it becomes the text color's alpha; uncovered pixels are
      // skipped, leaving dst as it was.
      const Color32 coverage = src[sx] & 0xFFu;
      if (coverage != 0) out[sx] = BlendPixel(rgb | (coverage << 24), out[sx], 255);
    }
  }
}

}  // namespace lumetta
