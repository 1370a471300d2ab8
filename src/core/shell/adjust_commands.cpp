#include "core/document/layer_panel.h"
#include "core/shell/main_form.h"

// The Image menu's tone dialogs.

namespace lumetta {

// The dialog works on the selected layer as if it were opaque, so that what
// the user judges is the layer's own colors; its opacity comes back after,
// also when the dialog fails.
void TMainForm::ShowAdjustment(Form& dialog) {
  history_.RecordEffectUndo();
  Gauge& opacity = document_.layer_panel.layer_opacity;
  const int kept = opacity.position;
  const bool lift = document_.SelectedBitmapLayer() && kept != 255;
  const auto set_opacity = [&](int position) {
    opacity.position = position;
    LayerOpacityChange(document_);
  };
  if (lift) set_opacity(255);
  try {
    services().ShowModal(dialog);
  } catch (...) {
    if (lift) set_opacity(kept);
    throw;
  }
  if (!lift) return;
  set_opacity(kept);
  // A snapshot taken while the layer was lifted (Color Balance records the
  // adjusted layer when it closes without OK) keeps the layer's own opacity,
  // so that Undo never turns the layer opaque.
  Glop& slot = history_.undo_slot;
  if (slot.kind == HistoryKind::kEffect && slot.layer_index == document_.SelectedIndex())
    slot.bitmap.master_alpha = static_cast<std::uint8_t>(kept);
}

void TMainForm::N38Click() { ShowAdjustment(brid_); }
void TMainForm::N39Click() { ShowAdjustment(gamma_); }

}  // namespace lumetta
