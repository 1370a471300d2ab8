// mkdata FOLDER: draws every data file of the editor into FOLDER.
// mkdata --icons FOLDER ICON: draws the program's icons, named ICON, into the
// hicolor theme layout under FOLDER.
// mkdata --desktop-entry INPUT OUTPUT: writes the desktop entry from its
// template, with the MIME types of the formats the editor opens.
// All by code and deterministic: the same build draws the same files.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "app_icons.h"
#include "background_pictures.h"
#include "core/io/picture_files.h"
#include "decoration_masks.h"
#include "desktop_entry.h"
#include "effect_thumbnails.h"
#include "frame_pictures.h"
#include "help_page.h"
#include "light_textures.h"
#include "ornament_patterns.h"
#include "plasma_textures.h"
#include "sample_photo.h"
#include "settings_defaults.h"
#include "template_captions.h"
#include "vignette_mask.h"

int main(int argc, char** argv) {
  if (argc == 4 &&
      (std::string_view(argv[1]) == "--icons" || std::string_view(argv[1]) == "--desktop-entry")) {
    try {
      if (std::string_view(argv[1]) == "--icons")
        mkdata::WriteAppIcons(argv[2], argv[3]);
      else
        mkdata::WriteDesktopEntry(argv[2], argv[3]);
    } catch (const std::exception& e) {
      std::cerr << "mkdata: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: mkdata FOLDER | mkdata --icons FOLDER ICON | mkdata --desktop-entry INPUT "
                 "OUTPUT\n";
    return 2;
  }
  try {
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder / "Samples");
    mkdata::WriteDefaultSettings(folder.string());
    mkdata::WriteHelpPage(folder.string());
    lumetta::SaveJpeg(mkdata::DrawSamplePhoto(2400, 1600), (folder / "Samples/Meadow.jpg").string(),
                      92);
    mkdata::WriteLightTextures(folder.string());
    mkdata::WritePlasmaTextures(folder.string());
    mkdata::WriteVignetteMask(folder.string());
    mkdata::WriteDecorationMasks(folder.string());
    mkdata::WriteOrnamentPatterns(folder.string());
    mkdata::WriteOriginalFrames(folder.string());
    mkdata::WriteFrameTiles(folder.string());
    mkdata::WriteTextures(folder.string());
    mkdata::WriteReadyBackgrounds(folder.string());
    mkdata::WriteEffectThumbnails(folder.string());
    mkdata::WriteTemplateCaptions(folder.string());
  } catch (const std::exception& e) {
    std::cerr << "mkdata: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
