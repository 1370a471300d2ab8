#include <webp/encode.h>

#include <memory>
#include <vector>

#include "core/error.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// The format's own limit: its header holds each side in 14 bits.
constexpr int kMaxWebpSide = WEBP_MAX_DIMENSION;

struct WebpFree {
  void operator()(std::uint8_t* p) const { WebPFree(p); }
};

// Blue, green, red bytes: the alpha is dropped, as every 24-bit writer does.
std::vector<std::uint8_t> PackBgr(const Bitmap32& picture) {
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(picture.PixelCount()) * 3);
  std::uint8_t* d = bgr.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const Color32* s = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, d += 3) {
      d[0] = static_cast<std::uint8_t>(s[x]);
      d[1] = static_cast<std::uint8_t>(s[x] >> 8);
      d[2] = static_cast<std::uint8_t>(s[x] >> 16);
    }
  }
  return bgr;
}

}  // namespace

Bytes EncodeWebp(const Bitmap32& picture, const WebpSettings& settings) {
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  if (picture.Width() > kMaxWebpSide || picture.Height() > kMaxWebpSide) {
    throw Error("A WebP picture can be at most " + std::to_string(kMaxWebpSide) +
                " pixels wide and high; this one is " + std::to_string(picture.Width()) + "x" +
                std::to_string(picture.Height()) + ".");
  }
  const std::vector<std::uint8_t> bgr = PackBgr(picture);
  const int stride = picture.Width() * 3;
  std::uint8_t* raw = nullptr;
  const std::size_t size =
      settings.lossless
          ? WebPEncodeLosslessBGR(bgr.data(), picture.Width(), picture.Height(), stride, &raw)
          : WebPEncodeBGR(bgr.data(), picture.Width(), picture.Height(), stride,
                          static_cast<float>(settings.quality), &raw);
  const std::unique_ptr<std::uint8_t, WebpFree> encoded(raw);
  if (size == 0) throw Error("The WebP picture could not be made.");
  return Bytes(encoded.get(), encoded.get() + size);
}

}  // namespace lumetta
