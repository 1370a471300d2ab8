#pragma once

#include "core/composition/album_form.h"
#include "core/effects/effect_host.h"
#include "core/forms/controls.h"
#include "core/forms/form.h"

namespace lumetta {

// The background choice of the "Composition" tab: a solid color, one of 24
// gradients, or a ready picture. A panel object owned by the main window; it
// registers its controls on that form. The composition reads the choice when
// it paints its background.
class BackgroundPanel {
 public:
  BackgroundPanel(Form& form, EffectHost& host, TAlbum& album);
  BackgroundPanel(const BackgroundPanel&) = delete;
  BackgroundPanel& operator=(const BackgroundPanel&) = delete;

  // Enables each kind's controls when its radio button is checked.
  void UpdateBackgroundControls();
  void SKClick() { UpdateBackgroundControls(); }
  void GKClick() { UpdateBackgroundControls(); }
  // "Ready": then the ready backgrounds, to choose one.
  void ALBClick();
  // "Select ready background".
  void Button10Click();
  // The color buttons, through the shared color dialog.
  void ColClick();
  void Col2Click();
  void Col1Click();
  // The chosen gradient over the whole `picture`, from GC2 to GC1.
  void PaintGradientBackground(Bitmap32& picture) const;

  RadioButton GCard{"Ready", "Background"};
  Button Button10{"Select ready background"};
  RadioButton SK{"Solid Color", "Background", true};
  ColorPanel SColor{0xFFFFFF};  // the solid background color
  Button Col;                   // picks SColor
  RadioButton GK{"Gradient", "Background"};
  DropDown GradType;         // the 24 gradient types
  ColorPanel GC2{0x8000FF};  // first gradient color (left panel)
  Button Col2;               // picks GC2
  ColorPanel GC1{0xE35400};  // second gradient color (right panel)
  Button Col1;               // picks GC1

 private:
  void PickColor(ColorPanel& panel);

  Form& form_;
  EffectHost& host_;
  TAlbum& album_;
};

}  // namespace lumetta
