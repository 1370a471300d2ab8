#include "core/history/preview_backup.h"

#include "core/error.h"

namespace lumetta {

void PreviewBackup::Take(const Document& doc) {
  const BitmapLayer* layer = doc.SelectedBitmapLayer();
  bitmap_ = layer ? layer->bitmap : doc.MainPicture();
  location_ = layer ? layer->location : FloatRect{};
  serial_ = layer ? layer->Serial() : 0;
  taken_ = true;
}

// The layer is looked up by what it is, not where it was: a preview may have
// moved it in the stack.
void PreviewBackup::Restore(History& history, Document& doc) const {
  if (!taken_) return;
  if (OfMainPicture()) return history.RestoreSavedBitmap(bitmap_, kSavedMainPictureIndex, {});
  const int index = doc.Layers().IndexOfSerial(serial_);
  if (index < 0) throw Error("The layer the dialog works on no longer exists.");
  history.RestoreSavedBitmap(bitmap_, index, location_);
  PositionedLayer* layer = doc.Layers().At(index);
  doc.SelectLayer(nullptr);
  doc.SelectLayer(layer);
}

}  // namespace lumetta
