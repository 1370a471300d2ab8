#pragma once

#include <cstdint>

#include "core/document/document.h"
#include "core/history/history.h"

namespace lumetta {

// The copy a previewing dialog keeps of its target while it shows: taken on
// activation, put back before every preview and on Cancel. The target is the
// selected picture layer (its bitmap and location) or, with none selected,
// the main picture. The copy is exact, alpha included, so semi-transparent
// pixels survive a Cancel.
class PreviewBackup {
 public:
  void Take(const Document& doc);
  // Puts the copy back through RestoreSavedBitmap and selects the layer
  // again, so that its frame fits it. Throws lumetta::Error when the layer
  // it was taken from is gone; an empty backup does nothing.
  void Restore(History& history, Document& doc) const;
  void Clear() { *this = PreviewBackup(); }

  bool Empty() const { return !taken_; }
  bool OfMainPicture() const { return serial_ == 0; }
  const Bitmap32& Picture() const { return bitmap_; }

 private:
  Bitmap32 bitmap_;
  FloatRect location_;
  std::uint64_t serial_ = 0;  // the layer's; 0 for the main picture
  bool taken_ = false;
};

}  // namespace lumetta
