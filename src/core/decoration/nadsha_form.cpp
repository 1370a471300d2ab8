/*
 * Builds the shadow dialog; its preview adds a drop shadow of SDAL size and RSM blur to the
 * selected bitmap layer, then grows the layer's location to fit the enlarged bitmap.
 */
#include "core/decoration/nadsha_form.h"

#include "core/decoration/layer_growth.h"
#include "core/decoration/shadow_glow.h"

namespace lumetta {

TNadSha::TNadSha(Services& services, Document& document, History& history)
    : PreviewingForm("TNadSha", services, document, history) {
  caption = "Добавление тени";
  SDAL.caption = "Размер и отдалённость";
  RSM.caption = "Уровень размытия";
  Register("SDAL", SDAL);
  Register("RSM", RSM);
  Register("Button1", Button1, LUMETTA_HANDLER(TNadSha, Button1Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TNadSha, Button2Click));
  Register("Button3", Button3, LUMETTA_HANDLER(TNadSha, Button3Click));
  DeclareButtons("Button2", "Button3");
}

void TNadSha::Preview() {
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  if (!layer) return;
  // The sizes are read before AddDropShadow enlarges the bitmap; with zero shifts the layer's top
  // left stays put and only its right and bottom edges grow.
  const int w = layer->bitmap.Width(), h = layer->bitmap.Height();
  AddDropShadow(layer->bitmap, SDAL.position, RSM.position);
  FollowGrownBitmap(doc_, *layer, w, h, 0, 0);
}

}  // namespace lumetta
