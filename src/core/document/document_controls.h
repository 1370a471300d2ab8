#pragma once

#include "core/forms/controls.h"

namespace lumetta {

// The layer panel `pnlBitmapLayer` and the crop panel `Crops` of the side
// panel. The side panel leaves the screen at the first change of the view,
// so these act mostly through code; their visibility flags are state that
// SelectLayer sets and the resizing rules test.
struct LayerPanel {
  Panel pnl_bitmap_layer;
  Gauge layer_opacity{0, 255, 0};
  CheckBox layer_interpolate{"Интерполяция", true};
  CheckBox cropped{"", false};
  CheckBox propos{"Соблюдать пропорции", true};
  Button layer_reset_scale{"1:1"};
  Button layer_rescale{"Rescale"};
  // The layer-mask and glow dialogs' buttons; they act once those dialogs
  // exist.
  Button layer_mask{"Маска"};
  Button layer_glow{"Свечение"};
  Panel crops;

  LayerPanel() {
    pnl_bitmap_layer.visible = false;
    layer_mask.enabled = layer_glow.enabled = false;
    cropped.visible = false;
    crops.visible = false;
  }
};

// The zoom box and the resampling switch of the top bar.
struct ZoomBox {
  DropDown scale_combo{
      {"25%", "50%", "75%", "100%", "200%", "300%", "400%", "800%", "1600%"}, 3, true};
  CheckBox image_interpolate{"Interpolate", true};
};

}  // namespace lumetta
