#include "core/io/metafile_renderer.h"

namespace lumetta {
namespace {

std::unique_ptr<MetafileRenderer>& Installed() {
  static std::unique_ptr<MetafileRenderer> renderer;
  return renderer;
}

}  // namespace

void InstallMetafileRenderer(std::unique_ptr<MetafileRenderer> renderer) {
  Installed() = std::move(renderer);
}

MetafileRenderer* InstalledMetafileRenderer() { return Installed().get(); }

}  // namespace lumetta
