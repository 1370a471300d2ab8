#pragma once

#include <optional>
#include <string>

#include "core/document/document.h"

namespace lumetta {

// The crop dialog's ratio item as width over height ("Free" and unknown
// items give none); `portrait` takes the inverse.
std::optional<double> CropRatio(const std::string& item, bool portrait);

// Ctrl's rule: the resize is symmetric about the old location's centre,
// the dragged edges setting the half width and height, each at least 2.
void ResizeAboutCentre(const FloatRect& old, FloatRect& loc, DragState state);
// The bottom follows the width so that width over height is `ratio`.
void KeepRatio(FloatRect& loc, double ratio);

// The rubber band's resizing rules (`OnSelectionResizing`): without a
// modifier key, or when the band is moved, the proposed location stands.
// Otherwise Ctrl resizes symmetrically about the old centre, "Соблюдать
// пропорции" keeps a picture layer's aspect, and a crop rectangle keeps the
// crop dialog's ratio; the document is marked modified. Returns the text for
// status panel 1 while a crop rectangle is resized.
std::optional<std::string> OnSelectionResizing(Document& doc, const FloatRect& old_location,
                                               FloatRect& new_location, DragState state,
                                               Modifiers modifiers);

}  // namespace lumetta
