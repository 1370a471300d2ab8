#pragma once

#include <optional>
#include <string>

#include "core/document/document.h"

namespace lumetta {

// The crop dialog's ratio item as width over height ("Free" and unknown
// items give none); `portrait` takes the inverse.
std::optional<double> CropRatio(const std::string& item, bool portrait);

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
