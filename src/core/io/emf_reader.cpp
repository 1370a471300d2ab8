/*
 * Plays a whole enhanced metafile into a MetafileScene. ReadHeader checks the header record and
 * its signature, works out the picture size and the mapping from reference-device pixels to
 * picture pixels, and creates the GdiPlayer. PlayEmf then walks the records one after another from
 * the header's end, checking each size against the file before passing the record to
 * PlayEmfRecord. It stops at the end-of-file record and takes the scene.
 */
#include <cmath>

#include "core/io/byte_reader.h"
#include "core/io/emf_records.h"
#include "core/io/file_errors.h"
#include "core/io/metafile_player.h"
#include "core/io/metafile_records.h"

namespace lumetta {
namespace {

constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmrEof = 14;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kMinHeaderSize = 88;
constexpr double kPixelsPerInch = 96;
constexpr double kHundredthMmPerInch = 2540;

[[noreturn]] void NotAnEmf(const std::string& name) {
  ThrowDamaged(name, "it is not an enhanced metafile");
}

// Sets the picture size from the header and maps the reference device onto it:
// the frame (in hundredths of a millimetre) at 96 pixels per inch, or, where
// the frame is empty, the bounds in device pixels.
struct EmfStart {
  std::unique_ptr<GdiPlayer> player;
  std::uint32_t header_size = 0;
};

EmfStart ReadHeader(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  ByteReader r(data, name);
  // The size is checked before any field is read, so a short file fails as not being an EMF.
  if (data.size() < kMinHeaderSize || r.U32() != kEmrHeader) NotAnEmf(name);
  const std::uint32_t header_size = r.U32();
  const BoxD bounds = ReadRectL(r);
  const BoxD frame = ReadRectL(r);
  if (r.U32() != kEmfSignature) NotAnEmf(name);
  // Records start at header_size, so it must cover the 88 fixed bytes and stay inside the file.
  if (header_size < kMinHeaderSize || header_size > data.size()) {
    ThrowDamaged(name, "its header gives a size that does not fit the file");
  }
  r.Skip(12);  // version, total size, record count
  const std::uint32_t handles = r.U16();
  r.Skip(2 + 12);  // reserved, description, palette entries
  const double device_w = r.I32(), device_h = r.I32();
  const double mm_w = r.I32(), mm_h = r.I32();
  // Device pixels per millimetre come from the reference device sizes; if either size is zero or
  // negative, 96 dpi is used, about 3.78 pixels per millimetre.
  const double px_per_mm_x = device_w > 0 && mm_w > 0 ? device_w / mm_w : kPixelsPerInch / 25.4;
  const double px_per_mm_y = device_h > 0 && mm_h > 0 ? device_h / mm_h : kPixelsPerInch / 25.4;

  const double frame_w = frame.b.x - frame.a.x, frame_h = frame.b.y - frame.a.y;
  // The frame is in hundredths of a millimetre, so a 2540-wide frame gives 96 pixels.
  std::int64_t w = std::llround(std::abs(frame_w) * kPixelsPerInch / kHundredthMmPerInch);
  std::int64_t h = std::llround(std::abs(frame_h) * kPixelsPerInch / kHundredthMmPerInch);
  Affine to_picture;
  if (w > 0 && h > 0) {
    const double left = frame.a.x * px_per_mm_x / 100, top = frame.a.y * px_per_mm_y / 100;
    // The scales map the frame, converted to device pixels, onto w by h; taking abs keeps a
    // reversed frame mapping forward.
    const double sx = w / (frame_w * px_per_mm_x / 100), sy = h / (frame_h * px_per_mm_y / 100);
    to_picture = {std::abs(sx), 0, 0, std::abs(sy), -left * std::abs(sx), -top * std::abs(sy)};
  } else {
    // Bounds are inclusive, so bounds from 0 to 99 give 100 pixels.
    w = static_cast<std::int64_t>(bounds.b.x - bounds.a.x) + 1;
    h = static_cast<std::int64_t>(bounds.b.y - bounds.a.y) + 1;
    to_picture = {1, 0, 0, 1, -bounds.a.x, -bounds.a.y};
  }
  // The size is checked against the pixel limit before the player allocates anything.
  CheckDeclaredSize(name, w, h, limits.max_pixels);
  auto player = std::make_unique<GdiPlayer>(name, limits, static_cast<int>(w), static_cast<int>(h));
  player->SetObjectCount(handles);
  player->SetDeviceResolution(px_per_mm_x, px_per_mm_y);
  player->SetDeviceToPicture(to_picture);
  return {std::move(player), header_size};
}

}  // namespace

MetafileScene PlayEmf(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  EmfStart start = ReadHeader(data, name, limits);
  GdiPlayer& player = *start.player;
  std::size_t pos = start.header_size;
  // The header is record 1, so the first record after it is numbered 2 in messages.
  for (std::size_t index = 2;; ++index) {
    // pos never passes data.size(), because header_size and every record size were checked, so
    // this subtraction cannot wrap.
    if (data.size() - pos < 8) ThrowDamaged(name, "it ends before its end-of-file record");
    ByteReader head(data.subspan(pos, 8), name);
    const std::uint32_t type = head.U32(), size = head.U32();
    // A size below the record's own head would loop for ever; one past the
    // end would read outside the file.
    if (size < 8 || size > data.size() - pos) {
      ThrowDamaged(name, "drawing record " + std::to_string(index) + " gives a size (" +
                             std::to_string(size) + " bytes) that does not fit the file");
    }
    // The end-of-file record is not played, and any bytes after it are ignored.
    if (type == kEmrEof) break;
    PlayEmfRecord(player, type, data.subspan(pos, size), limits);
    pos += size;
  }
  return player.TakeScene();
}

}  // namespace lumetta
