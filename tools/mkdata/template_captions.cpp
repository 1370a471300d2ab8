/*
 * Draws one thumbnail for each composition template. The sample photo is drawn once at 480x360.
 * Each template index turns it into a composed picture through PerspectiveComposed, and that
 * picture is blended and linearly stretched into a tinted band across a white 120x120 cell.
 */
#include "template_captions.h"

#include <filesystem>

#include "core/composition/quad_warp.h"
#include "core/io/picture_files.h"
#include "sample_photo.h"

namespace mkdata {

using namespace lumetta;

void WriteTemplateCaptions(const std::string& folder) {
  const std::filesystem::path captions = std::filesystem::path(folder) / "Captions";
  std::filesystem::create_directories(captions);
  constexpr int kCell = 120, kPhotoW = 480, kPhotoH = 360;
  const Bitmap32 photo = DrawSamplePhoto(kPhotoW, kPhotoH);
  for (int i = 0; i < kTemplateCount; ++i) {
    Bitmap32 composed = PerspectiveComposed(photo, i);
    composed.draw_mode = DrawMode::dmBlend;
    composed.stretch_filter = StretchFilter::sfLinear;
    Bitmap32 thumbnail(kCell, kCell);
    thumbnail.Clear(0xFFFFFFFFu);
    // The band keeps the photo's 4:3 shape: h = 120 * 360 / 480 = 90 and top = 15, so rows 15..105
    // are tinted.
    const int h = kCell * kPhotoH / kPhotoW, top = (kCell - h) / 2;
    thumbnail.FillRect(0, top, kCell, top + h, 0xFFE6EBF2u);
    composed.StretchOnto(thumbnail, {0, top, kCell, top + h});
    // The leading "0" gives names such as "01.png" for index 0.
    std::string name = "0";
    name.append(std::to_string(i + 1)).append(".png");
    SavePng(thumbnail, (captions / name).string());
  }
}

}  // namespace mkdata
