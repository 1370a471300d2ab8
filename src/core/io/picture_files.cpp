#include "core/io/picture_files.h"

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"
#include "core/io/picture_formats.h"

namespace lumetta {
namespace {

using Decoder = Bitmap32 (*)(ByteSpan, const std::string&, const DecodeLimits&);

Decoder DecoderFor(const PictureFormat* format) {
  if (!format) return nullptr;
  switch (format->id) {
    case PictureFormatId::kBmp:
      return DecodeBmp;
    case PictureFormatId::kJpeg:
      return DecodeJpeg;
    case PictureFormatId::kGif:
      return DecodeGif;
    case PictureFormatId::kPng:
      return DecodePng;
    case PictureFormatId::kIco:
      return DecodeIco;
    case PictureFormatId::kEmf:
      return DecodeEmf;
    case PictureFormatId::kWmf:
      return DecodeWmf;
    case PictureFormatId::kWebp:
      return DecodeWebp;
    case PictureFormatId::kProject:
    case PictureFormatId::kTiff:
      break;
  }
  return nullptr;
}

}  // namespace

Bitmap32 LoadFromFile(const std::string& path) {
  const Decoder decode = DecoderFor(ReadFormat(path));
  if (!decode) {
    const std::string ext = FileExtension(path);
    throw Error(
        "Cannot open \"" + path + "\": " +
        (ext.empty()
             ? std::string("the file name has no extension, so its picture format is unknown")
             : "the extension \"" + ext + "\" is not a picture format this program reads") +
        ".");
  }
  const Bytes bytes = ReadFileBytes(path);
  return decode(bytes, path, {});
}

Photo LoadPhotoFile(const std::string& path) {
  const PictureFormat* format = ReadFormat(path);
  if (format && format->id == PictureFormatId::kJpeg)
    return DecodeJpegPhoto(ReadFileBytes(path), path);
  return {LoadFromFile(path), {}};
}

Bitmap32 LoadGifFile(const std::string& path) { return DecodeGif(ReadFileBytes(path), path); }

void SaveBmp32(const Bitmap32& picture, const std::string& path) {
  WriteFileAtomically(path, EncodeBmp32(picture));
}

void SaveJpeg(const Bitmap32& picture, const std::string& path, int quality,
              const PhotoMetadata& kept) {
  WriteFileAtomically(path, JpegWithMetadata(EncodeJpeg(picture, quality), kept));
}

void SavePng(const Bitmap32& picture, const std::string& path, PngChannels kept) {
  WriteFileAtomically(path, EncodePng(picture, kept));
}

void SaveTiff(const Bitmap32& picture, const std::string& path) {
  WriteFileAtomically(path, EncodeTiff(picture));
}

void SaveGif(const Bitmap32& picture, const std::string& path, GifDepth depth) {
  WriteFileAtomically(path, EncodeGif(picture, depth));
}

void SaveWebp(const Bitmap32& picture, const std::string& path, const WebpSettings& settings) {
  WriteFileAtomically(path, EncodeWebp(picture, settings));
}

}  // namespace lumetta
