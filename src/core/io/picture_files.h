#pragma once

#include <string>

#include "core/image/bitmap32.h"
#include "core/io/photo_metadata.h"

namespace lumetta {

struct PictureFormat;

// Picture files on disk. Every reader throws lumetta::Error naming the file and
// what is wrong with it; every writer writes a temporary file beside the target
// and renames it over the target, so a failed write leaves the old file as it was
// and throws lumetta::Error naming the file and the reason.

// The general picture loader: chooses the reader by the extension, compared
// without regard to case, as the format table (picture_formats.h) lists them.
// Any other extension raises an error naming it.
// A 32-bit BMP keeps its alpha channel; every other picture is drawn onto
// transparent black and then made opaque, so whatever the file leaves
// transparent comes out black (partly transparent pixels come out darkened).
// A JPEG comes out upright by its EXIF orientation; damaged EXIF is ignored.
Bitmap32 LoadFromFile(const std::string& path);

// A picture as opened, with the metadata that saving it as a JPEG keeps.
struct Photo {
  Bitmap32 picture;
  PhotoMetadata metadata;
  // The pages the file holds (a TIFF may hold several): the picture is the
  // first.
  int pages = 1;
};
// LoadFromFile, keeping a JPEG's metadata; other formats give none.
Photo LoadPhotoFile(const std::string& path);
// The same in a format decided already (picture_formats.h); a null or
// unreadable format raises the error of an unknown extension.
Photo LoadPhotoFile(const std::string& path, const PictureFormat* format);

// A Windows bitmap of 32 bits per pixel, the fourth byte of each pixel being
// the alpha (BITMAPINFOHEADER, uncompressed, rows bottom-up).
void SaveBmp32(const Bitmap32& picture, const std::string& path);

// The 24-bit writers drop alpha. `quality` is 1 (smallest) to 100 (best).
// A JPEG carries `kept` as JpegWithMetadata (photo_metadata.h) describes.
void SaveJpeg(const Bitmap32& picture, const std::string& path, int quality,
              const PhotoMetadata& kept = {});
// A PNG drops alpha too unless asked to keep it (the drawn program icons).
enum class PngChannels { kRgb, kRgba };
void SavePng(const Bitmap32& picture, const std::string& path,
             PngChannels kept = PngChannels::kRgb);
// Uncompressed color stays exact: LZW with the horizontal predictor.
void SaveTiff(const Bitmap32& picture, const std::string& path);

// The color depth a GIF is written with; the first three map every pixel to the
// nearest color of a fixed palette (see gif_palettes.h).
enum class GifDepth {
  kBlackAndWhite,  // 1 bit: black and white
  kVga16,          // 4 bits: the 16 colors of the standard VGA palette
  kHalftone256,    // 8 bits: the standard 256-color halftone palette
  kAuto,           // the picture's own colors, reduced to at most 256 when it has more
};
void SaveGif(const Bitmap32& picture, const std::string& path, GifDepth depth);

// WebP, lossy at `quality` (1 smallest to 100 best) or lossless; alpha is
// dropped.
struct WebpSettings {
  bool lossless = false;
  int quality = 75;
};
void SaveWebp(const Bitmap32& picture, const std::string& path, const WebpSettings& settings);

// What an options form of Save As chose, for whichever writer it is. Its
// defaults are what "Save" writes back with: the best JPEG quality and the
// picture's own GIF colors.
struct SaveChoices {
  int quality = 100;  // JPEG, WebP: 1 smallest to 100 best
  bool lossless = false;
  GifDepth gif_depth = GifDepth::kAuto;
};

}  // namespace lumetta
