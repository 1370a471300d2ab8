#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/image/progress.h"
#include "core/io/exif_orientation.h"
#include "core/io/file_errors.h"
#include "core/io/flatten_alpha.h"
#include "core/io/picture_decoders.h"
#include "core/io/tiff_memory.h"

// TIFF through libtiff, with the sample conversion our own: 8 and 16 bits a
// sample, gray (either way round), palette, RGB and CMYK, each with or
// without alpha, in strips or tiles, uncompressed or LZW, Deflate, PackBits
// or JPEG compressed; the first page of the file, turned upright by its
// Orientation tag.

namespace lumetta {
namespace {

// libtiff's own allocations (its strip and tile tables, a strip's coded
// bytes) stay within what a file of the size could need.
constexpr std::int64_t kLibtiffBaseAlloc = 64 << 20;
constexpr std::int64_t kLibtiffAllocPerFileByte = 16;

// The most bytes one coded byte can give in each compression; 0: not read.
// LZW: a code of at least 9 bits stands for at most 4096 bytes; PackBits:
// two bytes repeat one up to 128 times; Deflate: at most about 1032 to 1;
// JPEG: at least a bit for each 8 x 8 block of a component, which gives at
// most 192 bytes of RGB.
std::uint64_t MostBytesPerCodedByte(std::uint16_t compression) {
  switch (compression) {
    case COMPRESSION_NONE:
      return 1;
    case COMPRESSION_PACKBITS:
      return 64;
    case COMPRESSION_LZW:
      return 4096 * 8 / 9 + 1;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
      return 1032;
    case COMPRESSION_JPEG:
      return 8 * 192;
    default:
      return 0;
  }
}

// How one pixel's samples become a color.
struct SampleLayout {
  enum Colors { kGray, kPalette, kRgb, kCmyk } colors = kGray;
  int samples = 1;      // a pixel's samples, extra ones included
  bool wide = false;    // 16 bits a sample, else 8
  bool invert = false;  // gray with 0 as white
  // The alpha sample's index when it is straight (not yet multiplied into
  // the colors), else -1: premultiplied colors are already the picture
  // drawn onto black.
  int straight_alpha = -1;
  std::vector<Color32> palette;  // 2^bits colors
};

// A 16-bit sample as 8 bits: v * 255 / 65535 = v / 257 to the nearest, and
// (v + 128) / 257 rounds so (v + 128.5 is never a multiple of 257).
inline std::uint32_t To8(std::uint16_t v) { return (std::uint32_t{v} + 128) / 257; }
inline std::uint32_t To8(std::uint8_t v) { return v; }

template <typename Sample>
void ConvertSamples(const SampleLayout& l, const Sample* s, Color32* d, int count) {
  const int n = l.samples;
  const int a = l.straight_alpha;
  auto alpha = [a](const Sample* p) { return a < 0 ? 255u : To8(p[a]); };
  switch (l.colors) {
    case SampleLayout::kGray: {
      const std::uint32_t flip = l.invert ? 255 : 0;
      for (int x = 0; x < count; ++x, s += n) {
        const std::uint32_t v = To8(s[0]) ^ flip;
        d[x] = MakeColor32(v, v, v, alpha(s));
      }
      break;
    }
    case SampleLayout::kPalette:
      for (int x = 0; x < count; ++x, s += n) d[x] = l.palette[s[0]];
      break;
    case SampleLayout::kRgb:
      for (int x = 0; x < count; ++x, s += n)
        d[x] = MakeColor32(To8(s[0]), To8(s[1]), To8(s[2]), alpha(s));
      break;
    case SampleLayout::kCmyk:
      // Ink over white: each ink and the black take away their share.
      for (int x = 0; x < count; ++x, s += n) {
        const std::uint32_t white = 255 - To8(s[3]);
        auto ink = [white](std::uint32_t c) { return ((255 - c) * white + 127) / 255; };
        d[x] = MakeColor32(ink(To8(s[0])), ink(To8(s[1])), ink(To8(s[2])), alpha(s));
      }
      break;
  }
}

// `count` pixels of samples as libtiff leaves them (16-bit ones in the
// machine's byte order) into colors. The buffers hold 16-bit words, so that
// wide samples lie where they may be read as such.
void ConvertRun(const SampleLayout& l, const std::uint8_t* bytes, Color32* d, int count) {
  if (l.wide)
    ConvertSamples(l, reinterpret_cast<const std::uint16_t*>(bytes), d, count);
  else
    ConvertSamples(l, bytes, d, count);
}

std::vector<std::uint16_t> SampleBuffer(std::uint64_t bytes) {
  return std::vector<std::uint16_t>(static_cast<std::size_t>(bytes / 2 + 1));
}

const std::uint8_t* BytesOf(const std::vector<std::uint16_t>& buffer) {
  return reinterpret_cast<const std::uint8_t*>(buffer.data());
}

class TiffDecoder {
 public:
  TiffDecoder(ByteSpan data, const std::string& name, const DecodeLimits& limits)
      : name_(name), limits_(limits) {
    file_.input = data;
  }

  Photo Decode();

 private:
  [[noreturn]] void Fail(const std::string& what) const { ThrowDamaged(name_, what); }
  [[noreturn]] void FailLibtiff() const {
    Fail(std::string("it is not a readable TIFF picture (") +
         (file_.message[0] ? file_.message : "libtiff gave no reason") + ")");
  }
  std::uint16_t Defaulted(ttag_t tag) const {
    std::uint16_t value = 0;
    TIFFGetFieldDefaulted(tiff_.get(), tag, &value);
    return value;
  }

  void ReadSize();
  void ReadLayout();
  void ReadPalette(int bits);
  void CheckCodedSize(std::uint16_t compression) const;
  void CheckRowBytes() const;
  void ReadStrips(Bitmap32& picture);
  void ReadTiles(Bitmap32& picture);
  int PageCount() const;

  const std::string& name_;
  const DecodeLimits& limits_;
  TiffMemoryFile file_;
  TiffHandle tiff_;
  std::uint32_t width_ = 0, height_ = 0;
  bool tiled_ = false;
  std::uint32_t tile_w_ = 0, tile_h_ = 0;
  SampleLayout layout_;
};

void TiffDecoder::ReadSize() {
  if (!TIFFGetField(tiff_.get(), TIFFTAG_IMAGEWIDTH, &width_) ||
      !TIFFGetField(tiff_.get(), TIFFTAG_IMAGELENGTH, &height_))
    Fail("its TIFF picture has no size");
  CheckDeclaredSize(name_, width_, height_, limits_.max_pixels);
  tiled_ = TIFFIsTiled(tiff_.get());
  if (!tiled_) return;
  TIFFGetField(tiff_.get(), TIFFTAG_TILEWIDTH, &tile_w_);
  TIFFGetField(tiff_.get(), TIFFTAG_TILELENGTH, &tile_h_);
  // A tile need not fit in the picture, yet no sound one is larger than
  // any picture may be.
  if (tile_w_ == 0 || tile_h_ == 0 ||
      std::int64_t{tile_w_} * tile_h_ > std::max(limits_.max_pixels, std::int64_t{1} << 16))
    Fail("its tiles are of an impossible size");
}

void TiffDecoder::ReadLayout() {
  TIFF* t = tiff_.get();
  const int bits = Defaulted(TIFFTAG_BITSPERSAMPLE);
  layout_.samples = Defaulted(TIFFTAG_SAMPLESPERPIXEL);
  if (Defaulted(TIFFTAG_SAMPLEFORMAT) != SAMPLEFORMAT_UINT)
    Fail("its samples are not whole numbers, which this program does not read");
  if (bits != 8 && bits != 16)
    Fail("it has " + std::to_string(bits) + " bits a sample; this program reads 8 and 16");
  layout_.wide = bits == 16;
  if (Defaulted(TIFFTAG_PLANARCONFIG) != PLANARCONFIG_CONTIG)
    Fail("its samples lie in separate planes, which this program does not read");
  std::uint16_t photometric = 0;
  if (!TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric))
    Fail("its TIFF picture does not say how its samples make colors");
  int color_samples = 1;
  switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
      layout_.colors = SampleLayout::kGray;
      layout_.invert = photometric == PHOTOMETRIC_MINISWHITE;
      break;
    case PHOTOMETRIC_PALETTE:
      layout_.colors = SampleLayout::kPalette;
      ReadPalette(bits);
      break;
    case PHOTOMETRIC_YCBCR:
      // The JPEG decoder turns it into RGB; without JPEG it is not read.
      if (Defaulted(TIFFTAG_COMPRESSION) != COMPRESSION_JPEG ||
          !TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB))
        Fail("its YCbCr samples are not JPEG compressed, which this program does not read");
      [[fallthrough]];
    case PHOTOMETRIC_RGB:
      layout_.colors = SampleLayout::kRgb;
      color_samples = 3;
      break;
    case PHOTOMETRIC_SEPARATED:
      if (Defaulted(TIFFTAG_INKSET) != INKSET_CMYK)
        Fail("its inks are not cyan, magenta, yellow and black");
      layout_.colors = SampleLayout::kCmyk;
      color_samples = 4;
      break;
    default:
      Fail("its color model (" + std::to_string(photometric) + ") is not one this program reads");
  }
  if (layout_.samples < color_samples) Fail("it has fewer samples a pixel than its colors need");
  std::uint16_t extra_count = 0;
  std::uint16_t* extra = nullptr;
  TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &extra_count, &extra);
  if (layout_.colors != SampleLayout::kPalette && extra_count > 0 && extra &&
      layout_.samples > color_samples && extra[0] == EXTRASAMPLE_UNASSALPHA)
    layout_.straight_alpha = color_samples;
}

// The color map holds 16 bits a channel, made 8 as the samples are.
void TiffDecoder::ReadPalette(int bits) {
  std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
  if (!TIFFGetField(tiff_.get(), TIFFTAG_COLORMAP, &red, &green, &blue) || !red || !green || !blue)
    Fail("its palette picture has no palette");
  layout_.palette.resize(std::size_t{1} << bits);
  for (std::size_t i = 0; i < layout_.palette.size(); ++i)
    layout_.palette[i] = MakeColor32(To8(red[i]), To8(green[i]), To8(blue[i]));
}

// A file whose coded strips or tiles are far too short for the picture it
// declares is refused before the picture is allocated: only the bytes that
// lie within the file count, whatever the byte counts claim.
void TiffDecoder::CheckCodedSize(std::uint16_t compression) const {
  TIFF* t = tiff_.get();
  const std::uint64_t ratio = MostBytesPerCodedByte(compression);
  if (ratio == 0)
    Fail("its compression (" + std::to_string(compression) + ") is not one this program reads");
  const std::uint32_t count = tiled_ ? TIFFNumberOfTiles(t) : TIFFNumberOfStrips(t);
  const std::uint64_t declared =
      tiled_ ? TIFFTileSize64(t) * count : TIFFScanlineSize64(t) * height_;
  if (declared == 0) FailLibtiff();
  const std::uint64_t size = file_.input.size();
  std::uint64_t coded = 0;
  for (std::uint32_t i = 0; i < count && coded * ratio < declared; ++i) {
    const std::uint64_t offset = TIFFGetStrileOffset(t, i);
    if (offset < size) coded += std::min(TIFFGetStrileByteCount(t, i), size - offset);
  }
  constexpr std::uint64_t kSlack = 1024;
  if (coded * ratio + kSlack < declared) ThrowCodedDataTooShort(name_, "picture");
}

// The conversion reads whole pixels of the samples the layout says: libtiff
// must agree on the bytes a row holds.
void TiffDecoder::CheckRowBytes() const {
  const std::uint64_t pixel_bytes = std::uint64_t{layout_.wide ? 2u : 1u} * layout_.samples;
  const std::uint64_t row_bytes =
      tiled_ ? TIFFTileRowSize64(tiff_.get()) : TIFFScanlineSize64(tiff_.get());
  if (row_bytes != pixel_bytes * (tiled_ ? tile_w_ : width_)) FailLibtiff();
}

void TiffDecoder::ReadStrips(Bitmap32& picture) {
  TIFF* t = tiff_.get();
  std::vector<std::uint16_t> row = SampleBuffer(TIFFScanlineSize64(t));
  RowProgress progress(0, height_);
  for (std::uint32_t y = 0; y < height_; ++y) {
    progress.Row(y);
    if (TIFFReadScanline(t, row.data(), y, 0) < 0) FailLibtiff();
    ConvertRun(layout_, BytesOf(row), picture.Row(static_cast<int>(y)), picture.Width());
  }
}

void TiffDecoder::ReadTiles(Bitmap32& picture) {
  TIFF* t = tiff_.get();
  const std::uint64_t tile_bytes = TIFFTileSize64(t);
  const std::uint64_t row_bytes = TIFFTileRowSize64(t);
  std::vector<std::uint16_t> tile = SampleBuffer(tile_bytes);
  RowProgress progress(0, height_);
  for (std::uint32_t top = 0; top < height_; top += tile_h_) {
    progress.Row(top);
    const std::uint32_t rows = std::min(tile_h_, height_ - top);
    for (std::uint32_t left = 0; left < width_; left += tile_w_) {
      const ttile_t index = TIFFComputeTile(t, left, top, 0, 0);
      if (TIFFReadEncodedTile(t, index, tile.data(), static_cast<tmsize_t>(tile_bytes)) < 0)
        FailLibtiff();
      const int columns = static_cast<int>(std::min(tile_w_, width_ - left));
      for (std::uint32_t y = 0; y < rows; ++y)
        ConvertRun(layout_, BytesOf(tile) + y * row_bytes,
                   picture.Row(static_cast<int>(top + y)) + left, columns);
    }
  }
}

// Damage after the first page does not spoil it: the count stops there.
int TiffDecoder::PageCount() const {
  const tdir_t count = TIFFNumberOfDirectories(tiff_.get());
  return count > 1 ? static_cast<int>(count) : 1;
}

Photo TiffDecoder::Decode() {
  const ByteSpan data = file_.input;
  static constexpr std::uint8_t kMagics[][4] = {
      {'I', 'I', 42, 0}, {'M', 'M', 0, 42}, {'I', 'I', 43, 0}, {'M', 'M', 0, 43}};
  bool magic = false;
  for (const auto& m : kMagics)
    magic = magic || (data.size() >= 8 && std::memcmp(data.data(), m, 4) == 0);
  if (!magic) Fail("it is not a TIFF picture");
  const std::int64_t max_alloc =
      kLibtiffBaseAlloc + kLibtiffAllocPerFileByte * static_cast<std::int64_t>(data.size());
  tiff_ = OpenTiffMemory(file_, "rm", max_alloc);
  if (!tiff_) FailLibtiff();
  ReadSize();
  ReadLayout();
  CheckCodedSize(Defaulted(TIFFTAG_COMPRESSION));
  CheckRowBytes();
  Bitmap32 picture(static_cast<int>(width_), static_cast<int>(height_));
  if (tiled_)
    ReadTiles(picture);
  else
    ReadStrips(picture);
  if (layout_.straight_alpha >= 0) FlattenOntoBlack(picture);
  const int orientation = Defaulted(TIFFTAG_ORIENTATION);
  Photo photo{
      TurnUpright(std::move(picture), orientation >= 1 && orientation <= 8 ? orientation : 1), {}};
  photo.pages = PageCount();
  return photo;
}

}  // namespace

Photo DecodeTiffPhoto(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  return TiffDecoder(data, name, limits).Decode();
}

Bitmap32 DecodeTiff(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  return DecodeTiffPhoto(data, name, limits).picture;
}

}  // namespace lumetta
