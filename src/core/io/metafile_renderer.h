#pragma once

#include <memory>

#include "core/image/bitmap32.h"
#include "core/io/metafile_scene.h"

namespace lumetta {

// Draws a played metafile. The core has no drawing engine for curves, text and
// antialiasing, so the platform layer supplies one at start-up; the metafile
// readers raise an error while none is installed.
class MetafileRenderer {
 public:
  virtual ~MetafileRenderer() = default;
  // `target` has the scene's size and is transparent black. The renderer draws
  // with premultiplied colors, so that making the picture opaque afterwards
  // gives exactly "drawn onto transparent black".
  virtual void Render(const MetafileScene& scene, Bitmap32& target) = 0;
};

// Replaces the renderer the metafile readers use (nullptr removes it).
void InstallMetafileRenderer(std::unique_ptr<MetafileRenderer> renderer);
MetafileRenderer* InstalledMetafileRenderer();

}  // namespace lumetta
