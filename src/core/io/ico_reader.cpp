#include <algorithm>
#include <cstring>
#include <vector>

#include "core/io/byte_reader.h"
#include "core/io/dib.h"
#include "core/io/flatten_alpha.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct IconImage {
  ByteSpan data;
  bool png = false;
  std::int64_t w = 0, h = 0;
  int bits = 0;
};

bool IsPng(ByteSpan d) { return d.size() >= 8 && std::memcmp(d.data(), kPngSignature, 8) == 0; }

// The size and depth the image itself declares (directories are often careless).
void ReadImageHeader(IconImage& image, const std::string& name) {
  if (image.png) {
    ByteReader r(image.data, name);
    r.Skip(16);
    auto be32 = [&] {
      const std::uint32_t v = r.U32();
      return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
    };
    // Sizes past any picture's are refused later; capped here so that comparing
    // areas cannot overflow.
    image.w = std::min<std::uint32_t>(be32(), kMaxPictureSide + 1);
    image.h = std::min<std::uint32_t>(be32(), kMaxPictureSide + 1);
    const int depth = r.U8(), color_type = r.U8();
    static constexpr int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
    image.bits = depth * (color_type <= 6 ? kChannels[color_type] : 0);
    return;
  }
  const DibInfo info = ReadDibInfo(image.data, name);
  image.w = info.width;
  image.h = info.height / 2;  // the color image and its mask, one above the other
  image.bits = info.bit_count;
}

// A BMP-coded icon: the color image, then a 1-bit mask whose set bits are
// transparent. 32-bit images carry alpha instead, unless every alpha is 0.
Bitmap32 DecodeIconDib(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  DibInfo info = ReadDibInfo(data, name);
  if (info.compression != kDibRgb && info.compression != kDibBitfields) {
    ThrowDamaged(name, "its icon image is compressed, which icons may not be");
  }
  info.height /= 2;
  const ByteSpan bits = data.subspan(info.header_size);
  Bitmap32 picture = DecodeDibBits(info, bits, name, DibAlpha::kKeep, limits);
  bool has_alpha = false;
  if (info.bit_count == 32) {
    const Color32* p = picture.Bits();
    for (std::int64_t i = 0; i < picture.PixelCount() && !has_alpha; ++i) has_alpha = p[i] >> 24;
  }
  if (has_alpha) {
    FlattenOntoBlack(picture);
    return picture;
  }
  const std::int64_t mask_stride = (std::int64_t{info.width} + 31) / 32 * 4;
  const std::int64_t mask_start = info.BitsSize();
  if (static_cast<std::int64_t>(bits.size()) < mask_start + mask_stride * info.height) {
    ThrowDamaged(name, "the file ends before the mask of its icon");
  }
  for (int i = 0; i < info.height; ++i) {
    const std::uint8_t* m = bits.data() + mask_start + i * mask_stride;
    Color32* row = picture.Row(info.top_down ? i : info.height - 1 - i);
    for (int x = 0; x < info.width; ++x) {
      row[x] = ((m[x >> 3] >> (7 - (x & 7))) & 1) ? kOpaqueBlack : row[x] | 0xFF000000u;
    }
  }
  return picture;
}

}  // namespace

Bitmap32 DecodeIco(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  ByteReader r(data, name);
  if (data.size() < 6 || r.U16() != 0) ThrowDamaged(name, "it is not an icon");
  const int type = r.U16();
  const int count = r.U16();
  if (type != 1 && type != 2) ThrowDamaged(name, "it is not an icon");
  if (count == 0) ThrowDamaged(name, "it holds no icon image");
  // The largest image, and of those the deepest.
  IconImage best;
  for (int i = 0; i < count; ++i) {
    r.Skip(8);  // width, height, colors, reserved, planes or hot spot, depth or hot spot
    const std::uint32_t size = r.U32(), offset = r.U32();
    if (offset > data.size() || size > data.size() - offset) {
      ThrowDamaged(name,
                   "icon image " + std::to_string(i + 1) + " lies beyond the end of the file");
    }
    IconImage image;
    image.data = data.subspan(offset, size);
    image.png = IsPng(image.data);
    ReadImageHeader(image, name);
    const std::int64_t area = image.w * image.h, best_area = best.w * best.h;
    if (i == 0 || area > best_area || (area == best_area && image.bits > best.bits)) best = image;
  }
  return best.png ? DecodePng(best.data, name, limits) : DecodeIconDib(best.data, name, limits);
}

}  // namespace lumetta
