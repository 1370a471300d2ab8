#pragma once

#include <string>

#include "core/image/bitmap32.h"
#include "core/image/color32.h"
#include "core/image/picture24.h"

namespace lumetta {

// The sepia the shared color dialog starts with (red 200, green 191, blue
// 119); the tinted vignette tones with it.
constexpr WinColor kSepiaColor = 7847880;

// Working pictures the effects keep for the whole run.
struct EffectWorkspace {
  // A layer's transparency, carried through a 24-bit round trip.
  Bitmap32 alpha_backup;
  // The effect target as a previewing dialog found it (effect_backup.h).
  Bitmap32 effect_backup;
  // The round trip's picture, kept so that previewing a large photo again and
  // again reuses its memory instead of faulting in fresh pages every time.
  Picture24 picture;
};

// What the effect families need of the editor: the document they change, its
// undo slot, and the program-wide state they share with other commands.
class EffectHost {
 public:
  virtual ~EffectHost() = default;

  virtual Bitmap32& MainPicture() = 0;
  // The selected picture layer's bitmap, or nullptr when no picture layer is
  // selected.
  virtual Bitmap32* SelectedLayerBitmap() = 0;

  // An "effect" undo snapshot of the effect target.
  virtual void RecordEffectUndo() = 0;
  // An "effect" undo snapshot of the main picture, whatever is selected.
  virtual void RecordMainPictureUndo() = 0;

  virtual EffectWorkspace& Workspace() = 0;

  // Tells the editor that an effect changed the main picture or the selected
  // layer, so that the layer is re-selected and the view repainted.
  virtual void PictureChanged() = 0;

  // The shared color dialog's current color (a TColor: 0x00BBGGRR, or all
  // bits set for white).
  virtual WinColor AllColor() const = 0;
  virtual void SetAllColor(WinColor color) = 0;

  // The folder of the data files.
  virtual std::string DataFolder() const = 0;
  // A picture of the data folder named relative to it with "/"
  // ("Svet/01.jpg"); a file that cannot be read raises the loader's error,
  // which names it.
  virtual Bitmap32 LoadDataPicture(const std::string& relative);
};

// The selected layer's bitmap when a layer is selected, else the main picture.
inline Bitmap32& EffectTarget(EffectHost& host) {
  Bitmap32* layer = host.SelectedLayerBitmap();
  return layer ? *layer : host.MainPicture();
}

}  // namespace lumetta
