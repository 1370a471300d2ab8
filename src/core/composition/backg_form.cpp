/*
 * Background settings dialog with three kinds: a solid color (SK), a two-color gradient (GK) or a
 * tiled texture (TK). CheckBut enables each kind's controls from which check is set, and every
 * kind's click reruns it. OK copies the chosen texture path into the hidden TeName and calls
 * on_confirmed. FillBackground later paints a canvas by the chosen kind, and TextureIt sizes
 * texture tiles from RTX.
 */
#include "core/composition/backg_form.h"

#include <algorithm>

#include "core/composition/fills.h"
#include "core/image/picture24.h"
#include "core/image/rounding.h"
#include "core/io/folder_listing.h"
#include "core/io/picture_files.h"

namespace lumetta {

TBackg::TBackg(Services& services, const Document& document, const std::string& data_folder)
    : Form("TBackg", services), doc_(document) {
  caption = "Background Settings";
  // TeName is never shown; it only carries the chosen texture's path to TextureIt.
  TeName.visible = false;
  // Each kind's click reruns CheckBut through FormActivate.
  Register("SK", SK, LUMETTA_HANDLER(TBackg, FormActivate));
  Register("SColor", SColor);
  Register("Col", Col, LUMETTA_HANDLER(TBackg, ColClick));
  Register("GK", GK, LUMETTA_HANDLER(TBackg, FormActivate));
  Register("GradType", GradType);
  Register("GC1", GC1);
  Register("Col1", Col1, LUMETTA_HANDLER(TBackg, Col1Click));
  Register("GC2", GC2);
  Register("Col2", Col2, LUMETTA_HANDLER(TBackg, Col2Click));
  Register("TK", TK, LUMETTA_HANDLER(TBackg, FormActivate));
  Register("RTX", RTX);
  Register("DAVIS", DAVIS);
  Register("TeName", TeName);
  Register("Button1", Button1, LUMETTA_HANDLER(TBackg, Button1Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TBackg, Button2Click));
  DeclareButtons("Button1", "Button2");
  FormCreate(data_folder);
}

void TBackg::FormCreate(const std::string& data_folder) {
  GradType.SetIndex(0);
  // The defaults are the first gradient type and tile size index 2.
  RTX.SetIndex(2);
  const std::string folder = data_folder + "/Textures";
  for (const std::string& name : ListPictureFiles(folder))
    DAVIS.items.push_back(folder + "/" + name);
  CheckBut();
}

void TBackg::FormActivate() { CheckBut(); }

void TBackg::CheckBut() {
  Col.enabled = SK.checked;
  Col1.enabled = Col2.enabled = GradType.enabled = GK.checked;
  DAVIS.enabled = RTX.enabled = TK.checked;
}

// The dialog closes with OK whatever follows, as its button is a closing one.
void TBackg::Button1Click() {
  Close(ModalResult::kOk);
  const int i = DAVIS.selected;
  // A selected texture is stored even when another kind is chosen.
  if (i >= 0 && i < static_cast<int>(DAVIS.items.size())) {
    TeName.text = DAVIS.items[static_cast<std::size_t>(i)];
  } else if (TK.checked) {
    // Nothing to preview with: the borders would come out transparent.
    services().ShowMessage("Пожалуйста, выберите текстуру.");
    return;
  }
  // on_confirmed runs unless the texture kind lacks a texture.
  if (on_confirmed) on_confirmed();
}

void TBackg::Button2Click() { Close(ModalResult::kCancel); }

void TBackg::PickColor(ColorPanel& panel) {
  // A cancelled color choice leaves the panel's color as it was.
  if (const std::optional<WinColor> c = services().ChooseColor(panel.color)) panel.color = *c;
}

void TBackg::ColClick() { PickColor(SColor); }
void TBackg::Col1Click() { PickColor(GC1); }
void TBackg::Col2Click() { PickColor(GC2); }

// "10%" is of the target; the larger sizes are of the document's picture,
// so that borders around a picture get tiles in proportion to the picture.
int TBackg::TileWidth(int target_width) const {
  const int main_width = doc_.MainPicture().Width();
  // With a main width of 1000, index 2 gives 149, index 3 gives 200, and the default (0 or above
  // 3) gives 250; index 1 on a 640-wide target gives 64.
  switch (RTX.index) {
    case 1:
      return Round(target_width / 10.0);
    case 2:
      return Round(main_width / 6.7);
    case 3:
      return Round(main_width / 5.0);
    default:
      return Round(main_width / 4.0);
  }
}

void TBackg::TextureIt(Bitmap32& target) {
  if (TeName.text.empty()) {
    services().ShowMessage("Пожалуйста, выберите текстуру.");
    return;
  }
  // Index 0, or none, passes the file to TileFileOver without the sizing below.
  if (RTX.index <= 0) {
    TileFileOver(TeName.text, target);
    return;
  }
  Bitmap32 texture = LoadFromFile(TeName.text);
  // An unreadable texture leaves the target unpainted.
  if (texture.Empty()) return;
  texture.stretch_filter = StretchFilter::sfLinear;
  // A tile that rounds to nothing could not be tiled: one pixel is the least.
  const int tw = std::max(1, TileWidth(target.Width()));
  // The tile keeps the texture's proportions: 400x300 at width 149 gives 111.75, rounded to 112.
  const int th = std::max(1, Round(static_cast<double>(texture.Height()) / texture.Width() * tw));
  Bitmap32 tile(tw, th);
  texture.StretchOnto(tile, tile.BoundsRect());
  TileBitmapOver(tile, target);
}

void TBackg::FillBackground(Bitmap32& canvas) {
  if (SK.checked) {
    canvas.Clear(FromWinColor(SColor.color));
  } else if (GK.checked) {
    Picture24 gradient(canvas.Width(), canvas.Height());
    // Type 0 runs down; any other type runs across.
    if (GradType.index == 0)
      GradientDown(GC1.color, GC2.color, gradient);
    else
      FillHorizontalGradient(GC1.color, GC2.color, gradient);
    FromPicture24(gradient, canvas);
  } else if (TK.checked) {
    // With no kind checked the canvas is left as it was.
    TextureIt(canvas);
  }
}

}  // namespace lumetta
