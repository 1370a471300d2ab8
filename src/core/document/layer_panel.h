#pragma once

#include "core/document/document.h"

namespace lumetta {

// The handlers of the layer panel's controls. Each acts on the selected
// layer only when it is a picture layer, and marks the document modified.

// The layer's opacity becomes the slider's position.
void LayerOpacityChange(Document& doc);
// Linear resampling when "Интерполяция" is checked, nearest otherwise.
void LayerInterpolateClick(Document& doc);
// The layer is clipped to the main picture when `Cropped` is checked.
void CroppedClick(Document& doc);
// Shows the layer's bitmap at 1:1 from its present top-left corner.
void LayerResetScaleClick(Document& doc);
// Bakes the displayed size into the layer's pixels, then shows them at 1:1.
void LayerRescaleClick(Document& doc);

}  // namespace lumetta
