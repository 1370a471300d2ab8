/*
 * Loads effect pictures named relative to the editor's data folder.
 */
#include "core/effects/effect_host.h"

#include <filesystem>

#include "core/io/picture_files.h"

namespace lumetta {

Bitmap32 EffectHost::LoadDataPicture(const std::string& relative) {
  return LoadFromFile((std::filesystem::path(DataFolder()) / relative).string());
}

}  // namespace lumetta
