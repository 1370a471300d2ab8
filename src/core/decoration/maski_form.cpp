/*
 * Builds the mask dialog. The constructor lists the Masks folder into View with full paths, and
 * AppplyMask, run as the preview, loads the chosen file, inverts it when asked and makes its
 * intensity the selected layer's alpha.
 */
#include "core/decoration/maski_form.h"

#include "core/decoration/masks.h"
#include "core/image/bitmap_ops.h"
#include "core/io/folder_listing.h"
#include "core/io/picture_files.h"

namespace lumetta {

TMaski::TMaski(Services& services, Document& document, History& history,
               const std::string& data_folder)
    : PreviewingForm("TMaski", services, document, history) {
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

void TMaski::AppplyMask() {
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  if (View.selected < 0 || !layer) return;
  Bitmap32 mask = LoadFromFile(View.items[static_cast<std::size_t>(View.selected)]);
  // The mask is inverted in place, so black parts give opaque alpha.
  if (Obrat.checked) InvertAll(mask, mask);
  mask.ResetAlpha();
  // Nearest sampling here, where the edge effect stretches its mask linearly.
  SetAlphaFromMask(layer->bitmap, mask, StretchFilter::sfNearest);
  // Deselecting and reselecting makes the selection take up the changed layer.
  doc_.SelectLayer(nullptr);
  doc_.SelectLayer(layer);
  doc_.Changed();
}

}  // namespace lumetta
