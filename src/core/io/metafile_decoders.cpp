/*
 * Draws EMF and WMF data into bitmaps. Each decoder looks for an installed renderer first, so
 * without one it throws before the data is played. It then plays the metafile into a scene and
 * renders that scene onto a bitmap of the scene's size.
 */
#include "core/error.h"
#include "core/io/metafile_player.h"
#include "core/io/metafile_renderer.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

MetafileRenderer& RequireRenderer(const std::string& name) {
  MetafileRenderer* renderer = InstalledMetafileRenderer();
  if (!renderer) {
    throw Error("Cannot open \"" + name +
                "\": metafiles cannot be drawn here, because no metafile renderer is installed.");
  }
  return *renderer;
}

Bitmap32 Render(MetafileRenderer& renderer, const MetafileScene& scene) {
  // The bitmap's size comes from the played scene, not from the renderer.
  Bitmap32 picture(scene.width, scene.height);
  renderer.Render(scene, picture);
  picture.ResetAlpha();
  return picture;
}

}  // namespace

Bitmap32 DecodeEmf(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  MetafileRenderer& renderer = RequireRenderer(name);
  return Render(renderer, PlayEmf(data, name, limits));
}

Bitmap32 DecodeWmf(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  MetafileRenderer& renderer = RequireRenderer(name);
  return Render(renderer, PlayWmf(data, name, limits));
}

}  // namespace lumetta
