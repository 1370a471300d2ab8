/*
 * Looks up and runs catalog effects by category and thumbnail index. CategoryTable and
 * FindCatalogEffect check both indices, so the other functions give empty, false or nothing for an
 * index outside the tables. RunCatalogEffect records the undo snapshot named by the row's target
 * before calling the row's routine.
 */
#include "core/effects/catalog.h"

namespace lumetta {

std::span<const CatalogEffect> CategoryTable(int category) {
  // A negative or too-large category gives an empty span, so FindCatalogEffect's size check then
  // rejects any thumbnail.
  if (category < 0 || category >= static_cast<int>(kEffectCategories.size())) return {};
  return kEffectCategories[static_cast<std::size_t>(category)].table;
}

const CatalogEffect* FindCatalogEffect(int category, int thumbnail) {
  const std::span<const CatalogEffect> table = CategoryTable(category);
  if (thumbnail < 0 || thumbnail >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(thumbnail)];
}

bool IsCatalogThumbnail(int category, int thumbnail) {
  return FindCatalogEffect(category, thumbnail) != nullptr;
}

std::string_view EffectName(int category, int thumbnail) {
  const CatalogEffect* effect = FindCatalogEffect(category, thumbnail);
  return effect ? effect->name : std::string_view();
}

bool WorksOnEffectTarget(int category, int thumbnail) {
  const CatalogEffect* effect = FindCatalogEffect(category, thumbnail);
  return effect && effect->target == EffectOn::kEffectTarget;
}

// The snapshot comes first, so that a data file the routine cannot read
// leaves an undo slot that restores the picture.
void RunCatalogEffect(EffectHost& host, int category, int thumbnail, const ColorChoice& color,
                      int light_brightness) {
  const CatalogEffect* effect = FindCatalogEffect(category, thumbnail);
  if (!effect) return;
  // Effect-target rows snapshot the effect target; every other row snapshots the main picture.
  if (effect->target == EffectOn::kEffectTarget)
    host.RecordEffectUndo();
  else
    host.RecordMainPictureUndo();
  effect->routine(host, {color, light_brightness});
}

}  // namespace lumetta
