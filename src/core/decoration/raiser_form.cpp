/*
 * Runs the relief-contour dialog. The constructor registers its controls and handlers, and the
 * radio buttons decide whether the border color and growth can be edited. Preview draws the ridge
 * on the selected layer, or on the main picture when no layer is selected, optionally after
 * growing it with an outer border sized from the decoration tab's width gauge. ButtonYES is wired
 * to OKIt, while Button3 ("Просмотр") is wired to ButtonYESClick, which previews.
 */
#include "core/decoration/raiser_form.h"

#include "core/decoration/relief.h"
#include "core/document/zoom.h"
#include "core/image/rounding.h"

namespace lumetta {

TRaiser::TRaiser(Services& services, Document& document, History& history,
                 const Gauge& border_width)
    : PreviewingForm("TRaiser", services, document, history), border_width_(border_width) {
  caption = "Рельефный контур";
  UpDown1.caption = "Толщина (в %)";
  Gran.caption = "Граница (в %)";
  Panel2.caption = "Цвет рамки";
  Register("UpDown1", UpDown1);
  Register("CheckBox1", CheckBox1, LUMETTA_HANDLER(TRaiser, CheckBox1Click));
  Register("OutBor", OutBor, LUMETTA_HANDLER(TRaiser, OutBorClick));
  Register("Panel2", Panel2);
  Register("Sb2", Sb2, LUMETTA_HANDLER(TRaiser, Sb2Click));
  Register("Gran", Gran);
  Register("ButtonYES", ButtonYES, LUMETTA_HANDLER(TRaiser, OKIt));
  Register("Button2", Button2, LUMETTA_HANDLER(TRaiser, Button2Click));
  Register("Button3", Button3, LUMETTA_HANDLER(TRaiser, ButtonYESClick));
  DeclareButtons("ButtonYES", "Button2");
  // This syncs the enabled state with the initially checked radio button.
  CheckBox1Click();
}

// Both radio buttons route here. The color button and the growth gauge are enabled only while the
// outer framing is chosen.
void TRaiser::CheckBox1Click() { Sb2.enabled = Gran.enabled = OutBor.checked; }

void TRaiser::OutBorClick() { CheckBox1Click(); }

void TRaiser::Sb2Click() {
  if (const std::optional<WinColor> c = services().ChooseColor(Panel2.color)) Panel2.color = *c;
}

void TRaiser::Preview() {
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  Bitmap32& target = layer ? layer->bitmap : doc_.MainPicture();
  const int w = target.Width();
  // The ridge width is a percentage of the width before any border, e.g. 800 px at 3 % gives band
  // 24.
  const int band = Round(UpDown1.position * (w / 100.0));
  // The border is added first, so the contour runs along the new outer edge rather than the old
  // one.
  if (OutBor.checked)
    AddOuterBorder(target, OuterBorderMargin(w, border_width_.position, Gran.position),
                   FromWinColor(Panel2.color));
  DrawReliefContour(target, band);
  // The target may have grown, so the view is refitted before the repaint.
  FitToWindow(doc_);
  doc_.Changed();
}

}  // namespace lumetta
