#include <webp/decode.h>

#include "core/io/file_errors.h"
#include "core/io/flatten_alpha.h"
#include "core/io/picture_decoders.h"

namespace lumetta {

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
  if (!WebPDecodeBGRAInto(data.data(), data.size(), pixels,
                          stride * static_cast<std::size_t>(picture.Height()),
                          static_cast<int>(stride)))
    ThrowDamaged(name, "its WebP picture data is damaged or cut short");
  FlattenOntoBlack(picture);
  return picture;
}

}  // namespace lumetta
