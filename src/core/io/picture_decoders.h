#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/image/pixel_buffer.h"
#include "core/io/picture_files.h"

namespace lumetta {

// The readers and writers on bytes in memory, under the file functions of
// picture_files.h (and the fuzz targets). `name` is the file name the error
// messages give. Each decoder returns the picture as LoadFromFile describes.

using ByteSpan = std::span<const std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

// What a decoder may allocate. The default is what any picture may be; the
// fuzz targets lower it so that a few header bytes cannot ask for gigabytes.
struct DecodeLimits {
  std::int64_t max_pixels = kMaxPicturePixels;
};

Bitmap32 DecodeBmp(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
// A JPEG comes out upright by its EXIF orientation.
Bitmap32 DecodeJpeg(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
// The same with the metadata that saving it as a JPEG again keeps.
Photo DecodeJpegPhoto(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
Bitmap32 DecodePng(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
Bitmap32 DecodeGif(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
Bitmap32 DecodeIco(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
Bitmap32 DecodeWebp(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
// A TIFF's first page, upright by its Orientation tag; the Photo also says
// how many pages the file holds.
Bitmap32 DecodeTiff(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
Photo DecodeTiffPhoto(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
// The metafile decoders draw through the installed MetafileRenderer
// (metafile_renderer.h) and raise an error when none is installed.
Bitmap32 DecodeEmf(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
Bitmap32 DecodeWmf(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});

Bytes EncodeBmp32(const Bitmap32& picture);
Bytes EncodeJpeg(const Bitmap32& picture, int quality);
Bytes EncodePng(const Bitmap32& picture, PngChannels kept = PngChannels::kRgb);
Bytes EncodeTiff(const Bitmap32& picture);
Bytes EncodeGif(const Bitmap32& picture, GifDepth depth);
Bytes EncodeWebp(const Bitmap32& picture, const WebpSettings& settings);

}  // namespace lumetta
