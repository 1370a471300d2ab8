#pragma once

#include "ui/image_view/image_view_widget.h"

namespace lumetta {

class TMainForm;

// The main window's image view: the editor background, the layer popup while
// a layer is selected, the form's keys, errors through the form's services.
ImageViewHooks MainViewHooks(TMainForm& form);

}  // namespace lumetta
