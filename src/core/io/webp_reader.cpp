#include <webp/decode.h>

#include <algorithm>
#include <memory>

#include "core/image/progress.h"
#include "core/io/file_errors.h"
#include "core/io/flatten_alpha.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

struct DecoderDelete {
  void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// libwebp is shown this much more of the file at a time, so that the rows
// decoded so far can be told to the progress bar.
constexpr std::size_t kPieceBytes = 256 << 10;

}  // namespace

// The size is read and checked before libwebp decodes straight into the
// picture's rows (blue, green, red, alpha: a Bitmap32 row in memory).
Bitmap32 DecodeWebp(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK)
    ThrowDamaged(name, "it is not a readable WebP picture");
  if (features.has_animation)
    ThrowDamaged(name, "it is an animated WebP picture, which this program does not read");
  CheckDeclaredSize(name, features.width, features.height, limits.max_pixels);
  Bitmap32 picture(features.width, features.height);
  const std::size_t stride = static_cast<std::size_t>(picture.Width()) * 4;
  auto* pixels = reinterpret_cast<std::uint8_t*>(picture.Row(0));
  const std::unique_ptr<WebPIDecoder, DecoderDelete> decoder(
      WebPINewRGB(MODE_BGRA, pixels, stride * static_cast<std::size_t>(picture.Height()),
                  static_cast<int>(stride)));
  if (!decoder) ThrowDamaged(name, "its WebP picture could not be set up for reading");
  RowProgress progress(0, picture.Height());
  VP8StatusCode status = VP8_STATUS_SUSPENDED;
  for (std::size_t shown = 0; status == VP8_STATUS_SUSPENDED && shown < data.size();) {
    shown = std::min(data.size(), shown + kPieceBytes);
    status = WebPIUpdate(decoder.get(), data.data(), shown);
    int rows_done = 0;
    if (WebPIDecGetRGB(decoder.get(), &rows_done, nullptr, nullptr, nullptr))
      progress.Row(rows_done);
  }
  if (status != VP8_STATUS_OK) ThrowDamaged(name, "its WebP picture data is damaged or cut short");
  FlattenOntoBlack(picture);
  return picture;
}

}  // namespace lumetta
