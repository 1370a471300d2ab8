#include "core/decoration/maski_form.h"

#include "core/decoration/masks.h"
#include "core/effects/effect_backup.h"
#include "core/image/bitmap_ops.h"
#include "core/io/folder_listing.h"
#include "core/io/picture_files.h"

namespace lumetta {

TMaski::TMaski(Services& services, EffectHost& host, const std::string& data_folder)
    : Form("TMaski", services), host_(host) {
  caption = "Выбрать маску";
  const std::string folder = data_folder + "/Masks";
  for (const std::string& name : ListPictureFiles(folder))
    View.items.push_back(folder + "/" + name);
  Register("View", View);
  OnDoubleClick("View", [this] { ViewDblClick(); });
  Register("Obrat", Obrat);
  Register("Button3", Button3, LUMETTA_HANDLER(TMaski, Button3Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TMaski, Button2Click));
  Register("Button4", Button4, LUMETTA_HANDLER(TMaski, Button4Click));
  DeclareButtons("Button2", "Button4");
}

void TMaski::FormActivate() { BackUpEffectTarget(host_); }

void TMaski::AppplyMask() {
  Bitmap32* layer = host_.SelectedLayerBitmap();
  if (View.selected < 0 || !layer) return;
  Bitmap32 mask = LoadFromFile(View.items[static_cast<std::size_t>(View.selected)]);
  if (Obrat.checked) InvertAll(mask, mask);
  mask.ResetAlpha();
  SetAlphaFromMask(*layer, mask, StretchFilter::sfNearest);
  host_.PictureChanged();
}

void TMaski::Button3Click() { AppplyMask(); }

void TMaski::PutBack() {
  if (RestoreEffectTarget(host_)) host_.PictureChanged();
  EmptyEffectBackup(host_);
}

// The snapshot is of the layer as it was before the dialog, so Undo takes
// the mask away.
void TMaski::Button2Click() {
  PutBack();
  host_.RecordEffectUndo();
  Close(ModalResult::kOk);
  AppplyMask();
}

void TMaski::Button4Click() { Close(ModalResult::kCancel); }

// Only OK keeps a previewed mask: Cancel and the title bar put the layer
// back, so no change is left without an undo snapshot.
void TMaski::FormClose(ModalResult result) {
  if (result != ModalResult::kOk) PutBack();
}

}  // namespace lumetta
