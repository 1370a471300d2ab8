/*
 * Connects file paths to the byte decoders and encoders. Loading picks a PictureFormat by
 * extension, reads the whole file and calls its decoder with default limits. Each Save function
 * encodes in memory and then hands the bytes to WriteFileAtomically; JPEG bytes pass through
 * JpegWithMetadata before that write.
 */
#include "core/io/picture_files.h"

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"
#include "core/io/picture_formats.h"

namespace lumetta {
namespace {

// FileExtension keeps the dot, so for "a.xyz" the message names the extension ".xyz".
[[noreturn]] void ThrowUnknownFormat(const std::string& path) {
  const std::string ext = FileExtension(path);
  throw Error("Cannot open \"" + path + "\": " +
              (ext.empty()
                   ? std::string("the file name has no extension, so its picture format is unknown")
                   : "the extension \"" + ext + "\" is not a picture format this program reads") +
              ".");
}

}  // namespace

Bitmap32 LoadFromFile(const std::string& path) {
  const PictureFormat* format = ReadFormat(path);
  if (!format || !format->decode) ThrowUnknownFormat(path);
  return format->decode(ReadFileBytes(path), path, {});
}

Photo LoadPhotoFile(const std::string& path) { return LoadPhotoFile(path, ReadFormat(path)); }

Photo LoadPhotoFile(const std::string& path, const PictureFormat* format) {
  // A format from OpenFormat may be the project row, which has no decoder; it gets the
  // unknown-extension error too.
  if (!format || !format->decode) ThrowUnknownFormat(path);
  // Only rows with decode_photo keep metadata; any other format gets empty metadata and one page.
  if (format->decode_photo) return format->decode_photo(ReadFileBytes(path), path, {});
  return {format->decode(ReadFileBytes(path), path, {}), {}};
}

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
