#pragma once

#include "core/forms/controls.h"

namespace lumetta {

// The layer panel `pnlBitmapLayer` and the crop panel `Crops` of the side
// panel. The side panel leaves the screen at the first change of the view,
// so these act mostly through code; their visibility flags are state that
// SelectLayer sets and the resizing rules test.
struct LayerPanel {
  Panel pnl_bitmap_layer;                            // shows while a picture layer is selected
  Gauge layer_opacity{0, 255, 0};                    // `LayerOpacity`: the layer's master alpha
  CheckBox layer_interpolate{"Интерполяция", true};  // linear rather than nearest stretching
  CheckBox cropped{"", false};                       // hidden: clip the layer to the picture
  CheckBox propos{"Соблюдать пропорции", true};      // `Propos`: resizing keeps proportions
  Button layer_reset_scale{"1:1"};                   // the layer shown at its own size
  Button layer_rescale{"Rescale"};                   // the displayed size baked into pixels
  Button layer_mask{"Маска"};                        // the layer-mask dialog
  Button layer_glow{"Свечение"};                     // the glow dialog
  Panel crops;

  LayerPanel() {
    pnl_bitmap_layer.visible = false;
    cropped.visible = false;
    crops.visible = false;
  }
};

// The zoom box and the resampling switch of the top bar.
struct ZoomBox {
  // `ScaleCombo`: the zoom as whole percent, typed or chosen.
  DropDown scale_combo{
      {"25%", "50%", "75%", "100%", "200%", "300%", "400%", "800%", "1600%"}, 3, true};
  CheckBox image_interpolate{"Interpolate", true};  // `ImageInterpolate`: linear view stretching
};

}  // namespace lumetta
