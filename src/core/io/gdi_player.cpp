/*
 * Keeps the device-context state that metafile records change (pen, brush and font objects,
 * mapping mode and extents, world transform, clip, saved states) and gathers the drawing commands
 * built from it into a MetafileScene. Every command goes through Add, which charges the point and
 * command budgets and throws ThrowDamaged once either runs out; embedded images charge a separate
 * pixel budget. Sane keeps out non-finite transforms and coordinates far beyond any picture.
 * TakeScene moves the scene out, so it belongs after the last record.
 */
#include "core/io/gdi_player.h"

#include <algorithm>
#include <cmath>

#include "core/io/file_errors.h"

namespace lumetta {
namespace {

// However complex a drawing, no picture needs more; beyond it lies a file made
// to exhaust memory.
constexpr std::int64_t kMaxPoints = 8'000'000;
constexpr std::int64_t kMaxCommands = 500'000;
// The constructor lowers this further to the reader's max_pixels when that is smaller.
constexpr std::int64_t kMaxImagePixels = 256'000'000;
constexpr std::size_t kMaxObjects = 65536;
constexpr std::size_t kMaxSavedStates = 256;

bool Finite(const Affine& m) {
  return std::isfinite(m.m11) && std::isfinite(m.m12) && std::isfinite(m.m21) &&
         std::isfinite(m.m22) && std::isfinite(m.dx) && std::isfinite(m.dy);
}

}  // namespace

// A new player starts with a zero-width pen and a solid white brush.
GdiPlayer::GdiPlayer(const std::string& name, const DecodeLimits& limits, int width, int height)
    : name_(name),
      points_left_(kMaxPoints),
      commands_left_(kMaxCommands),
      image_pixels_left_(std::min(kMaxImagePixels, limits.max_pixels)) {
  scene_.width = width;
  scene_.height = height;
  state_.pen.width = 0;
  state_.brush.style = SceneBrush::kSolid;
  state_.brush.color = kOpaqueWhite;
}

void GdiPlayer::SetDeviceResolution(double px_per_mm_x, double px_per_mm_y) {
  // Only the metric and English mapping modes use these; a zero, negative or non-finite value
  // keeps the previous resolution.
  if (px_per_mm_x > 0 && px_per_mm_y > 0 && std::isfinite(px_per_mm_x) &&
      std::isfinite(px_per_mm_y)) {
    px_per_mm_x_ = px_per_mm_x;
    px_per_mm_y_ = px_per_mm_y;
  }
}

// --- Objects ---------------------------------------------------------------

void GdiPlayer::SetObjectCount(std::size_t count) {
  // The table is emptied and capped at 65536 slots; PutObject and AddObject ignore anything past
  // the count.
  object_count_ = std::min(count, kMaxObjects);
  objects_.clear();
  freed_slots_.clear();
}

void GdiPlayer::PutObject(std::size_t index, GdiObject object) {
  if (index >= object_count_) return;
  if (index >= objects_.size()) objects_.resize(index + 1);
  objects_[index] = std::move(object);
}

void GdiPlayer::AddObject(GdiObject object) {
  std::size_t index = objects_.size();
  // A freed slot is reused before the table grows, and a full table with no freed slot drops the
  // object.
  if (!freed_slots_.empty()) {
    index = *freed_slots_.begin();
    freed_slots_.erase(freed_slots_.begin());
  } else if (index < object_count_) {
    objects_.emplace_back();
  } else {
    return;  // a table already full loses the object, as the formats' own players do
  }
  objects_[index] = std::move(object);
}

void GdiPlayer::SelectObject(std::size_t index) {
  if (index >= objects_.size()) return;
  const GdiObject& o = objects_[index];
  // The kind of object decides which state field it replaces; an empty slot changes nothing.
  if (const auto* pen = std::get_if<ScenePen>(&o)) state_.pen = *pen;
  if (const auto* brush = std::get_if<SceneBrush>(&o)) state_.brush = *brush;
  if (const auto* font = std::get_if<GdiFont>(&o)) state_.font = *font;
}

void GdiPlayer::DeleteObject(std::size_t index) {
  // A slot that is already empty is not freed twice, so freed_slots_ never holds it twice.
  if (index >= objects_.size() || std::holds_alternative<std::monostate>(objects_[index])) return;
  objects_[index] = std::monostate{};
  freed_slots_.insert(index);
}

void GdiPlayer::SelectStockObject(std::uint32_t id) {
  auto brush = [&](SceneBrush::Style style, Color32 color) {
    state_.brush = SceneBrush{};
    state_.brush.style = style;
    state_.brush.color = color;
  };
  auto pen = [&](ScenePen::Style style, Color32 color) {
    state_.pen = ScenePen{};
    state_.pen.style = style;
    state_.pen.color = color;
  };
  // The top bit is masked off, so an id with it set selects the same stock object as one without.
  switch (id & 0x7FFFFFFFu) {
    case 0:
      // Each stock brush or pen replaces the whole brush or pen, resetting its other fields to
      // their defaults.
      return brush(SceneBrush::kSolid, kOpaqueWhite);
    case 1:
      return brush(SceneBrush::kSolid, 0xFFC0C0C0);
    case 2:
      return brush(SceneBrush::kSolid, 0xFF808080);
    case 3:
      return brush(SceneBrush::kSolid, 0xFF404040);
    case 4:
      return brush(SceneBrush::kSolid, kOpaqueBlack);
    case 5:
      return brush(SceneBrush::kNone, kOpaqueBlack);
    case 6:
      return pen(ScenePen::kSolid, kOpaqueWhite);
    case 7:
      return pen(ScenePen::kSolid, kOpaqueBlack);
    case 8:
      return pen(ScenePen::kNone, kOpaqueBlack);
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17:
      // These ids reset the font to its default; 9, 15 and unknown ids change nothing.
      state_.font = GdiFont{};
      return;
    default:
      return;
  }
}

// --- Mapping -----------------------------------------------------------------

void GdiPlayer::SetMapMode(int mode) {
  // An unknown mode is ignored and the mode stays as it was.
  if (mode >= kMmText && mode <= kMmAnisotropic) state_.map_mode = mode;
}

void GdiPlayer::SetWindowExt(PointD e) {
  // Extents count only in the isotropic and anisotropic modes; a zero extent is refused because
  // PageTransform divides by the window extent.
  if (state_.map_mode < kMmIsotropic || e.x == 0 || e.y == 0) return;
  state_.window_ext = e;
}

void GdiPlayer::SetViewportExt(PointD e) {
  if (state_.map_mode < kMmIsotropic || e.x == 0 || e.y == 0) return;
  state_.viewport_ext = e;
}

void GdiPlayer::ScaleWindowExt(double x_num, double x_den, double y_num, double y_den) {
  if (x_den == 0 || y_den == 0) return;
  // Going through SetWindowExt means a zero result, or a mode without extents, leaves the extent
  // alone.
  SetWindowExt({state_.window_ext.x * x_num / x_den, state_.window_ext.y * y_num / y_den});
}

void GdiPlayer::ScaleViewportExt(double x_num, double x_den, double y_num, double y_den) {
  if (x_den == 0 || y_den == 0) return;
  SetViewportExt({state_.viewport_ext.x * x_num / x_den, state_.viewport_ext.y * y_num / y_den});
}

void GdiPlayer::ModifyWorldTransform(const Affine& m, int mode) {
  Affine world = state_.world;
  switch (mode) {
    // Mode 1 resets to the identity, 2 applies m before the world transform, 3 applies it after,
    // and 4 replaces it.
    case 1:
      world = Affine{};
      break;
    case 2:
      world = m.Then(world);
      break;
    case 3:
      world = world.Then(m);
      break;
    case 4:
      world = m;
      break;
    default:
      return;
  }
  // A non-finite result is discarded and the old transform kept.
  if (Finite(world)) state_.world = world;
}

Affine GdiPlayer::PageTransform() const {
  double sx = 1, sy = 1;
  const DcState& s = state_;
  switch (s.map_mode) {
    case kMmLoMetric:
      sx = 0.1;
      break;
    case kMmHiMetric:
      sx = 0.01;
      break;
    case kMmLoEnglish:
      sx = 0.254;
      break;
    case kMmHiEnglish:
      sx = 0.0254;
      break;
    case kMmTwips:
      sx = 25.4 / 1440;
      break;
    default:
      break;
  }
  if (s.map_mode >= kMmLoMetric && s.map_mode <= kMmTwips) {
    // Millimetres to device pixels, y pointing up.
    sy = -sx * px_per_mm_y_;
    sx *= px_per_mm_x_;
  } else if (s.map_mode == kMmIsotropic || s.map_mode == kMmAnisotropic) {
    sx = s.viewport_ext.x / s.window_ext.x;
    sy = s.viewport_ext.y / s.window_ext.y;
    if (s.map_mode == kMmIsotropic) {
      // The smaller magnitude serves both axes with each sign kept: viewport 200 by 100 over
      // window 100 by 100 gives 2 and 1, so both become 1.
      const double m = std::min(std::abs(sx), std::abs(sy));
      sx = std::copysign(m, sx);
      sy = std::copysign(m, sy);
    }
  }
  // The window origin lands on the viewport origin.
  return {
      sx, 0, 0, sy, s.viewport_org.x - s.window_org.x * sx, s.viewport_org.y - s.window_org.y * sy};
}

Affine GdiPlayer::CurrentTransform() const {
  // A logical point passes through the world transform, then the page mapping, then the
  // device-to-picture mapping.
  return state_.world.Then(PageTransform()).Then(device_to_picture_);
}

// --- Saved states --------------------------------------------------------------

void GdiPlayer::SaveDc() {
  // Past 256 saved states a save is ignored, while the matching restore still pops an earlier
  // state.
  if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
}

void GdiPlayer::RestoreDc(int which) {
  // Negative values count back from the latest save and positive ones are 1-based: with three
  // saved, -1 and 3 both restore saved_[2] and keep two saves, while 1 empties the stack.
  const std::int64_t target =
      which < 0 ? static_cast<std::int64_t>(saved_.size()) + which : std::int64_t{which} - 1;
  if (target < 0 || target >= static_cast<std::int64_t>(saved_.size())) return;
  const bool had_clip = !state_.clip.empty();
  state_ = std::move(saved_[static_cast<std::size_t>(target)]);
  saved_.resize(static_cast<std::size_t>(target));
  // The renderer learns the clip only from SetClip commands, so it is re-emitted when either the
  // state left or the state restored had one.
  if (had_clip || !state_.clip.empty()) EmitClip();
}

// --- The scene -----------------------------------------------------------------

void GdiPlayer::SpendPoints(std::size_t points) {
  points_left_ -= static_cast<std::int64_t>(points);
  // The budget is charged before anything is stored, so the throw leaves no extra command behind.
  if (points_left_ < 0) ThrowDamaged(name_, "it holds more drawing than any picture needs");
}

void GdiPlayer::Add(SceneCommand command, std::size_t points) {
  SpendPoints(points);
  // Every command counts once, whatever its size.
  if (--commands_left_ < 0) ThrowDamaged(name_, "it holds more drawing than any picture needs");
  scene_.commands.push_back(std::move(command));
}

void GdiPlayer::SpendImagePixels(std::int64_t pixels) {
  image_pixels_left_ -= pixels;
  if (image_pixels_left_ < 0) ThrowDamaged(name_, "its pictures are larger than any picture needs");
}

// Coordinates far beyond any picture are no drawing; keeping them out also keeps
// the renderer's fixed-point arithmetic in its range.
bool GdiPlayer::Sane(const Affine& t, const std::vector<PointD>& points) const {
  // Points must land within a million picture pixels of the origin; a NaN coordinate fails the
  // negated comparison too.
  constexpr double kLimit = 1e6;
  if (!Finite(t)) return false;
  for (const PointD& p : points) {
    const double x = t.MapX(p.x, p.y), y = t.MapY(p.x, p.y);
    if (!(std::abs(x) <= kLimit && std::abs(y) <= kLimit)) return false;
  }
  return true;
}

// The scene is moved out, so a second call returns whatever the move left behind.
MetafileScene GdiPlayer::TakeScene() { return std::move(scene_); }

}  // namespace lumetta
