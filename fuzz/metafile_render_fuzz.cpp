// Plays arbitrary bytes as an EMF (or, when the first byte is odd, as a WMF
// after it) and draws the result with the Qt renderer, on Qt's offscreen
// platform: whatever the player lets through must draw without harm.
#include <QGuiApplication>

#include "picture_fuzz.h"
#include "platform/metafile/qt_metafile_renderer.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  lumetta::InstallQtMetafileRenderer();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool wmf = data[0] & 1;
  return lumetta::FuzzOne(data + 1, size - 1,
                          [wmf](lumetta::ByteSpan bytes, const lumetta::DecodeLimits& limits) {
                            if (wmf) {
                              lumetta::DecodeWmf(bytes, "fuzz", limits);
                            } else {
                              lumetta::DecodeEmf(bytes, "fuzz", limits);
                            }
                          });
}
