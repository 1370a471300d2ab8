#include "core/io/picture_files.h"

#include <algorithm>
#include <cctype>

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

using Decoder = Bitmap32 (*)(ByteSpan, const std::string&, const DecodeLimits&);

// The extension without its dot, in lower case; empty when the name has none.
std::string LowerExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

Decoder DecoderFor(const std::string& ext) {
  static const struct {
    const char* ext;
    Decoder decode;
  } kDecoders[] = {
      {"bmp", DecodeBmp},  {"dib", DecodeBmp},   {"jpg", DecodeJpeg}, {"jpeg", DecodeJpeg},
      {"jpe", DecodeJpeg}, {"jfif", DecodeJpeg}, {"gif", DecodeGif},  {"png", DecodePng},
      {"ico", DecodeIco},  {"emf", DecodeEmf},   {"wmf", DecodeWmf},
  };
  for (const auto& d : kDecoders)
    if (ext == d.ext) return d.decode;
  return nullptr;
}

}  // namespace

Bitmap32 LoadFromFile(const std::string& path) {
  const std::string ext = LowerExtension(path);
  const Decoder decode = DecoderFor(ext);
  if (!decode) {
    const std::size_t dot = path.rfind('.');
    throw Error(
        "Cannot open \"" + path + "\": " +
        (ext.empty()
             ? std::string("the file name has no extension, so its picture format is unknown")
             : "the extension \"" + path.substr(dot) +
                   "\" is not a picture format this program reads") +
        ".");
  }
  const Bytes bytes = ReadFileBytes(path);
  return decode(bytes, path, {});
}

Bitmap32 LoadGifFile(const std::string& path) { return DecodeGif(ReadFileBytes(path), path); }

void SaveBmp32(const Bitmap32& picture, const std::string& path) {
  WriteFileAtomically(path, EncodeBmp32(picture));
}

void SaveJpeg(const Bitmap32& picture, const std::string& path, int quality) {
  WriteFileAtomically(path, EncodeJpeg(picture, quality));
}

void SavePng(const Bitmap32& picture, const std::string& path) {
  WriteFileAtomically(path, EncodePng(picture));
}

void SaveTiff(const Bitmap32& picture, const std::string& path) {
  WriteFileAtomically(path, EncodeTiff(picture));
}

void SaveGif(const Bitmap32& picture, const std::string& path, GifDepth depth) {
  WriteFileAtomically(path, EncodeGif(picture, depth));
}

}  // namespace lumetta
