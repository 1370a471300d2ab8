#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/io/metafile_geometry.h"
#include "core/io/metafile_scene.h"
#include "core/io/picture_decoders.h"

namespace lumetta {

// The device context both metafile formats draw through: selected objects,
// colors and modes, mapping mode, world transform, saved states, clipping and
// the path bracket. The EMF and WMF readers decode their records into calls on
// it; it turns them into the plain commands of a MetafileScene.

struct GdiFont {
  SceneFont font;
  int charset = 0;  // how the file's 8-bit text is to be read
};
// An object of a kind never drawn with here (palettes, regions) still takes its slot.
struct GdiOtherObject {};
// std::monostate: a free slot.
using GdiObject = std::variant<std::monostate, GdiOtherObject, ScenePen, SceneBrush, GdiFont>;

enum MapMode {
  kMmText = 1,
  kMmLoMetric,
  kMmHiMetric,
  kMmLoEnglish,
  kMmHiEnglish,
  kMmTwips,
  kMmIsotropic,
  kMmAnisotropic
};

// The clip region combinations of the formats.
enum RegionMode { kRgnAnd = 1, kRgnOr, kRgnXor, kRgnDiff, kRgnCopy };

// Text options of the formats.
constexpr std::uint32_t kEtoOpaque = 0x0002;
constexpr std::uint32_t kEtoClipped = 0x0004;

struct DcState {
  int map_mode = kMmText;
  PointD window_org{0, 0}, window_ext{1, 1}, viewport_org{0, 0}, viewport_ext{1, 1};
  Affine world;
  ScenePen pen;      // black, one pixel
  SceneBrush brush;  // white
  GdiFont font;
  Color32 text_color = kOpaqueBlack;
  Color32 background_color = kOpaqueWhite;
  bool background_opaque = true;
  bool winding = false;
  std::uint32_t text_align = 0;
  bool arc_clockwise = false;
  PointD position{0, 0};
  std::vector<ClipStep> clip;
};

class GdiPlayer {
 public:
  // `name` must outlive the player; errors name it. The scene is w x h pixels.
  GdiPlayer(const std::string& name, const DecodeLimits& limits, int width, int height);

  // Device units to picture pixels, and the device's pixels per millimetre
  // (for the metric mapping modes).
  void SetDeviceToPicture(const Affine& device_to_picture) {
    device_to_picture_ = device_to_picture;
  }
  void SetDeviceResolution(double px_per_mm_x, double px_per_mm_y);

  DcState& State() { return state_; }
  const std::string& Name() const { return name_; }

  // Objects. EMF files give each object's slot; WMF files take the lowest free one.
  void SetObjectCount(std::size_t count);
  void PutObject(std::size_t index, GdiObject object);
  void AddObject(GdiObject object);
  void SelectObject(std::size_t index);
  void SelectStockObject(std::uint32_t id);
  void DeleteObject(std::size_t index);

  // Mapping. Extents of 0 are refused as the formats' own players refuse them.
  void SetMapMode(int mode);
  void SetWindowOrg(PointD p) { state_.window_org = p; }
  void SetViewportOrg(PointD p) { state_.viewport_org = p; }
  void SetWindowExt(PointD e);
  void SetViewportExt(PointD e);
  void ScaleWindowExt(double x_num, double x_den, double y_num, double y_den);
  void ScaleViewportExt(double x_num, double x_den, double y_num, double y_den);
  // Non-finite matrices are ignored. `mode`: 1 identity, 2 before, 3 after, 4 set.
  void ModifyWorldTransform(const Affine& m, int mode);
  // Logical units to picture pixels, as it stands now.
  Affine CurrentTransform() const;

  void SaveDc();
  // Negative: that many saves back; positive: the n-th save from the first.
  void RestoreDc(int which);

  // Drawing, in logical units.
  void MoveTo(PointD p);
  void LineTo(PointD p);
  void Polyline(const std::vector<PointD>& points);
  void PolylineTo(const std::vector<PointD>& points);
  void PolyBezier(const std::vector<PointD>& points);
  void PolyBezierTo(const std::vector<PointD>& points);
  // `types`: the formats' point types (move 6, line 2, curve 4, | 1 closes).
  void PolyDraw(const std::vector<PointD>& points, const std::vector<std::uint8_t>& types);
  void Polygon(const std::vector<PointD>& points);
  void PolyPolygon(const std::vector<PointD>& points, const std::vector<std::uint32_t>& counts);
  void PolyPolyline(const std::vector<PointD>& points, const std::vector<std::uint32_t>& counts);
  void Rectangle(const BoxD& box);
  void RoundRect(const BoxD& box, double corner_w, double corner_h);
  void Ellipse(const BoxD& box);
  void Arc(const BoxD& box, PointD start, PointD end, ArcShape shape);
  void ArcTo(const BoxD& box, PointD start, PointD end);
  void AngleArc(PointD center, double radius, double start_degrees, double sweep_degrees);
  void SetPixel(PointD p, Color32 color);

  // The path bracket: shapes drawn between Begin and End make a path (in
  // picture pixels, fixed by the transform of the moment) instead of drawing.
  void BeginPath();
  void EndPath() { in_path_ = false; }
  void AbortPath();
  void CloseFigure();
  void FillPath() { DrawPath(true, false); }
  void StrokePath() { DrawPath(false, true); }
  void StrokeAndFillPath() { DrawPath(true, true); }
  void SelectClipPath(int mode);

  void IntersectClipRect(const BoxD& box) { AddClip(ClipStep::kIntersect, box); }
  void ExcludeClipRect(const BoxD& box) { AddClip(ClipStep::kExclude, box); }
  // A region of rectangles in device units; no rectangles with kRgnCopy removes the clip.
  void SelectClipRegion(const std::vector<BoxD>& device_rects, int mode);

  // Text at `origin` (or the current position, by the text alignment).
  void TextOut(PointD origin, std::u16string text, std::vector<double> advances,
               std::uint32_t options, const std::optional<BoxD>& rect);

  // `source` in image pixels from its top-left; `rop` the formats' raster operation.
  void DrawBitmap(std::shared_ptr<const Bitmap32> image, const BoxD& source, const BoxD& dest,
                  std::uint32_t rop);
  // Blends an image with premultiplied alpha (when `source_alpha`) and a constant opacity.
  void AlphaBlend(std::shared_ptr<const Bitmap32> image, const BoxD& source, const BoxD& dest,
                  bool source_alpha, double opacity);
  // A raster operation without a source: fill with the brush, black or white.
  void PatBlt(const BoxD& dest, std::uint32_t rop);
  // Every picture the file carries counts against one allowance.
  void SpendImagePixels(std::int64_t pixels);

  MetafileScene TakeScene();

 private:
  void Emit(ScenePath path, bool closed_shape, bool continues = false);
  void DrawPath(bool fill, bool stroke);
  void AddClip(ClipStep::Kind kind, const BoxD& box);
  void ApplyClip(ClipStep step, int mode);
  void EmitClip();
  void Add(SceneCommand command, std::size_t points);
  void SpendPoints(std::size_t points);
  Affine PageTransform() const;
  bool Sane(const Affine& t, const std::vector<PointD>& points) const;

  const std::string& name_;
  MetafileScene scene_;
  DcState state_;
  std::vector<DcState> saved_;
  // Grown as slots are used, up to the count the file declares.
  std::vector<GdiObject> objects_;
  std::size_t object_count_ = 0;
  // Slots freed below the highest one ever taken: WMF objects take the lowest free slot.
  std::set<std::size_t> freed_slots_;
  Affine device_to_picture_;
  double px_per_mm_x_ = 96 / 25.4, px_per_mm_y_ = 96 / 25.4;
  bool in_path_ = false;
  bool figure_open_ = false;
  ScenePath path_;
  std::int64_t points_left_;
  std::int64_t commands_left_;
  std::int64_t image_pixels_left_;
};

}  // namespace lumetta
