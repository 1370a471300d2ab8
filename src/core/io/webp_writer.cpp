/*
 * Encodes a Bitmap32 as WebP in memory, either lossy at the settings' quality or lossless. PackBgr
 * drops alpha into packed BGR bytes. EncodeWebp sets up a config and a picture by hand and imports
 * the BGR into them. It attaches a memory writer that collects the coded bytes and a hook that
 * feeds a 0 to 100 RowProgress, then copies the collected bytes out. The unique_ptrs free the
 * picture and the writer on every path, including a throw.
 */
#include <webp/encode.h>

#include <memory>
#include <vector>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// The format's own limit: its header holds each side in 14 bits.
constexpr int kMaxWebpSide = WEBP_MAX_DIMENSION;

struct WebpPictureFree {
  void operator()(WebPPicture* p) const { WebPPictureFree(p); }
};
struct WebpWriterClear {
  void operator()(WebPMemoryWriter* w) const { WebPMemoryWriterClear(w); }
};

// libwebp passes the percent done; returning 1 lets encoding go on, where 0 would stop it.
int TellProgress(int percent, const WebPPicture* pic) {
  static_cast<RowProgress*>(pic->user_data)->Row(percent);
  return 1;
}

// Blue, green, red bytes: the alpha is dropped, as every 24-bit writer does.
std::vector<std::uint8_t> PackBgr(const Bitmap32& picture) {
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(picture.PixelCount()) * 3);
  std::uint8_t* d = bgr.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const Color32* s = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, d += 3) {
      // A Color32 holds blue in its low byte, then green, then red. So 0xFF112233 packs as 0x33,
      // 0x22, 0x11.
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
  // What libwebp's one-call functions set up, plus a progress hook: a large
  // lossless picture takes many seconds.
  WebPConfig config;
  WebPPicture pic;
  // In lossless mode libwebp takes quality as how hard to work at compression rather than
  // fidelity, and 70 is what is passed there.
  const float quality = settings.lossless ? 70.f : static_cast<float>(settings.quality);
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality) || !WebPPictureInit(&pic))
    throw Error("The WebP picture could not be made.");
  const std::unique_ptr<WebPPicture, WebpPictureFree> owned(&pic);
  config.lossless = settings.lossless ? 1 : 0;
  // Lossless coding works on the ARGB form of the picture and lossy on YUV, so the import fills
  // whichever form the config will use.
  pic.use_argb = config.lossless;
  pic.width = picture.Width();
  pic.height = picture.Height();
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  const std::unique_ptr<WebPMemoryWriter, WebpWriterClear> written(&writer);
  // WebPMemoryWrite appends each coded chunk to `writer.mem`, which is what gets copied out at the
  // end.
  pic.writer = WebPMemoryWrite;
  pic.custom_ptr = &writer;
  RowProgress progress(0, 100);
  pic.progress_hook = TellProgress;
  pic.user_data = &progress;
  if (!WebPPictureImportBGR(&pic, bgr.data(), picture.Width() * 3) || !WebPEncode(&config, &pic))
    throw Error("The WebP picture could not be made.");
  return Bytes(writer.mem, writer.mem + writer.size);
}

}  // namespace lumetta
