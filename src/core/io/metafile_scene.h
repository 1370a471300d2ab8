#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/image/bitmap32.h"

namespace lumetta {

// A metafile, played: the drawing records of an EMF or WMF file with the
// device context's state already resolved (objects selected, mapping modes and
// world transforms combined, saved states restored). What is left is a list of
// plain drawing commands that a renderer draws in order, so that the renderer
// needs no knowledge of either file format.

// An affine map in Qt's convention: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Affine {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

  // This map applied first, then `next`.
  Affine Then(const Affine& next) const;
  double MapX(double x, double y) const { return m11 * x + m21 * y + dx; }
  double MapY(double x, double y) const { return m12 * x + m22 * y + dy; }
  bool operator==(const Affine&) const = default;
};

struct PointD {
  double x = 0;
  double y = 0;
  bool operator==(const PointD&) const = default;
};

// Figures of straight and cubic segments. kCubicTo takes three points (two
// control points and the end), the others one point, kClose none.
enum class PathOp : std::uint8_t { kMoveTo, kLineTo, kCubicTo, kClose };
struct ScenePath {
  std::vector<PathOp> ops;
  std::vector<PointD> points;
  bool Empty() const { return ops.empty(); }
};

// Colors are opaque Color32. Styles keep the values of the file formats.
struct ScenePen {
  enum Style : std::uint8_t { kSolid, kDash, kDot, kDashDot, kDashDotDot, kNone };
  enum Cap : std::uint8_t { kRoundCap, kSquareCap, kFlatCap };
  enum Join : std::uint8_t { kRoundJoin, kBevelJoin, kMiterJoin };
  Style style = kSolid;
  Cap cap = kRoundCap;
  Join join = kRoundJoin;
  Color32 color = kOpaqueBlack;
  // In the command's own units; 0 is one device pixel whatever the transform.
  double width = 0;
  double miter_limit = 10;
};

struct SceneBrush {
  enum Style : std::uint8_t { kSolid, kNone, kHatch, kPattern };
  // The hatches of the file formats: horizontal, vertical, falling diagonal
  // (top-left to bottom-right), rising diagonal, cross, diagonal cross.
  enum Hatch : std::uint8_t { kHorizontal, kVertical, kFDiagonal, kBDiagonal, kCross, kDiagCross };
  Style style = kSolid;
  Color32 color = kOpaqueWhite;
  Hatch hatch = kHorizontal;
  std::shared_ptr<const Bitmap32> pattern;  // kPattern
};

struct SceneFont {
  std::u16string face;
  // Negative: the em height; positive: the cell height (ascent plus descent).
  // In the command's own units.
  double height = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  // Counter-clockwise, in tenths of a degree, as the file formats give it.
  int escapement = 0;
};

// The background the formats paint behind hatches, dashes and text.
struct SceneBackground {
  bool opaque = false;
  Color32 color = kOpaqueWhite;
};

// Fill first, then outline. Either may be absent.
struct DrawShape {
  Affine transform;
  ScenePath path;
  bool winding = false;  // else alternate (even-odd)
  bool fill = false;
  SceneBrush brush;
  bool stroke = false;
  ScenePen pen;
  SceneBackground background;
};

struct DrawText {
  enum HAlign : std::uint8_t { kLeft, kCenter, kRight };
  enum VAlign : std::uint8_t { kTop, kBaseline, kBottom };
  Affine transform;
  PointD origin;
  std::u16string text;
  // The advance after each character, in the command's units; empty: the font's own.
  std::vector<double> advances;
  SceneFont font;
  Color32 color = kOpaqueBlack;
  HAlign h_align = kLeft;
  VAlign v_align = kTop;
  SceneBackground background;
  // Painted with the background color before the text when `fill_rect` is set.
  bool fill_rect = false;
  // The text is cut to the rectangle when `clip_rect` is set.
  bool clip_rect = false;
  PointD rect_min, rect_max;
};

// Draws `source` (a part of `image`, in image pixels, top-down) onto the
// rectangle `dest_min`..`dest_max` (in the command's units; min above max mirrors).
struct DrawImage {
  // How the image's pixels meet those under them; kCopy for anything unusual.
  enum Rop : std::uint8_t { kCopy, kAnd, kOr, kXor, kNotCopy };
  Affine transform;
  std::shared_ptr<const Bitmap32> image;
  double src_x = 0, src_y = 0, src_w = 0, src_h = 0;
  PointD dest_min, dest_max;
  Rop rop = kCopy;
  // Blending instead of copying: the image's colors are premultiplied by its
  // alpha, and the whole image is drawn at `opacity`.
  bool premultiplied_alpha = false;
  double opacity = 1;
};

// The clip region after this command: the whole picture, then each step in order.
struct ClipStep {
  enum Kind : std::uint8_t { kIntersect, kExclude };
  Kind kind = kIntersect;
  Affine transform;
  ScenePath path;
  bool winding = false;
};
struct SetClip {
  std::vector<ClipStep> steps;
};

using SceneCommand = std::variant<DrawShape, DrawText, DrawImage, SetClip>;

struct MetafileScene {
  int width = 0;  // the picture to draw into, in pixels
  int height = 0;
  std::vector<SceneCommand> commands;
};

}  // namespace lumetta
