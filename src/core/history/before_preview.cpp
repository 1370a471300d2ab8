/*
 * Exposes what the undo slot held before an effect preview: one layer's bitmap with its serial, or
 * the main picture with its saved layers.
 */
#include "core/history/before_preview.h"

namespace lumetta {

std::optional<BeforeView> BeforePreview(const History& history) {
  const Glop& slot = history.undo_slot;
  // The view points into the slot, so it stays valid only while the slot is unchanged.
  if (!history.UndoHoldsPreview() || slot.kind != HistoryKind::kEffect || slot.bitmap.Empty())
    return std::nullopt;
  BeforeView view;
  if (slot.layer_index != kMainPictureIndex) {
    view.layer_serial = slot.layer_serial;
    view.layer = &slot.bitmap;
    return view;
  }
  view.main = &slot.bitmap;
  view.replaces_layers = slot.with_layers;
  for (const SavedLayer& saved : slot.layers)
    view.layers.push_back({&saved.bitmap, saved.location, saved.visible, saved.cropped});
  return view;
}

}  // namespace lumetta
