/*
 * Connects the composition's background choice to the main window's form. The constructor
 * registers each control with its click handler. Radio clicks re-enable the controls of the
 * checked kind. Color buttons go through one shared color dialog whose last pick is handed back to
 * the effect host. The gradient is painted by the pattern functions.
 */
#include "core/composition/background_panel.h"

#include "core/composition/gradient_patterns.h"

namespace lumetta {

// GradType takes its items from GradientTypeNames with item 0 selected, so its index is the style
// PaintGradient expects. The final UpdateBackgroundControls matches the enabled states to the
// initial choice, SK.
BackgroundPanel::BackgroundPanel(Form& form, EffectHost& host, TAlbum& album)
    : GradType(GradientTypeNames(), 0), form_(form), host_(host), album_(album) {
  form.Register(
      "GCard", GCard, [this] { ALBClick(); }, "ALBClick");
  form.Register(
      "Button10", Button10, [this] { Button10Click(); }, "Button10Click");
  form.Register(
      "SK", SK, [this] { SKClick(); }, "SKClick");
  form.Register("SColor", SColor);
  form.Register(
      "Col", Col, [this] { ColClick(); }, "ColClick");
  form.Register(
      "GK", GK, [this] { GKClick(); }, "GKClick");
  form.Register("GradType", GradType);
  form.Register("GC2", GC2);
  form.Register(
      "Col2", Col2, [this] { Col2Click(); }, "Col2Click");
  form.Register("GC1", GC1);
  form.Register(
      "Col1", Col1, [this] { Col1Click(); }, "Col1Click");
  UpdateBackgroundControls();
}

void BackgroundPanel::UpdateBackgroundControls() {
  Col.enabled = SK.checked;
  GradType.enabled = Col1.enabled = Col2.enabled = GK.checked;
  Button10.enabled = GCard.checked;
}

void BackgroundPanel::ALBClick() {
  UpdateBackgroundControls();
  form_.services().ShowTabDialog(album_);
}

void BackgroundPanel::Button10Click() { form_.services().ShowTabDialog(album_); }

void BackgroundPanel::PickColor(ColorPanel& panel) {
  // The dialog opens at the host's shared color. A cancelled dialog leaves both the panel and that
  // color unchanged; a chosen color becomes the starting color of the next dialog.
  const std::optional<WinColor> chosen = form_.services().ChooseColor(host_.AllColor());
  if (!chosen) return;
  panel.color = *chosen;
  host_.SetAllColor(*chosen);
}

void BackgroundPanel::ColClick() { PickColor(SColor); }
void BackgroundPanel::Col2Click() { PickColor(GC2); }
void BackgroundPanel::Col1Click() { PickColor(GC1); }

void BackgroundPanel::PaintGradientBackground(Bitmap32& picture) const {
  PaintGradient(picture, GradType.index, GC2.color, GC1.color);
}

}  // namespace lumetta
