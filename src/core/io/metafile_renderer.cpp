/*
 * Passes the renderer to Installed<MetafileRenderer>, moving ownership in with Set, and reads the
 * current one back with Get.
 */
#include "core/io/metafile_renderer.h"

#include "core/installed.h"

namespace lumetta {

void InstallMetafileRenderer(std::unique_ptr<MetafileRenderer> renderer) {
  Installed<MetafileRenderer>::Set(std::move(renderer));
}

MetafileRenderer* InstalledMetafileRenderer() { return Installed<MetafileRenderer>::Get(); }

}  // namespace lumetta
