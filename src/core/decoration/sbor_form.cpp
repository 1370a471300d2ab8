/*
 * Runs the border dialog. The constructor registers its controls and handlers and fills the
 * pattern list with the 38 pattern file paths. Prepare ties the contour width's range to the
 * border width each time the dialog opens. Preview and OK both go through ApplyLayerBorders. It
 * builds a LayerBorderSettings from the controls, borders the selected layer, or else the main
 * picture, and updates the layer's location or refits the view. Pattern paths come from the data
 * folder given at construction.
 */
#include "core/decoration/sbor_form.h"

#include "core/decoration/borders.h"
#include "core/document/zoom.h"

namespace lumetta {

TSbor::TSbor(Services& services, Document& document, History& history,
             const std::string& data_folder)
    : PreviewingForm("TSbor", services, document, history), data_folder_(data_folder) {
  caption = "Добавить границы";
  Edit2.caption = Edit1.caption = "Ширина";
  Panel1.caption = Panel3.caption = "Цвет";
  Register("GroupBox1", GroupBox1);
  Register("Edit2", Edit2);
  Register("Cont", Cont);
  Register("Panel1", Panel1);
  Register("SpeedButton1", SpeedButton1, LUMETTA_HANDLER(TSbor, SpeedButton1Click));
  Register("GroupBox2", GroupBox2);
  Register("Edit1", Edit1, LUMETTA_HANDLER(TSbor, Edit1Change));
  Register("Wd", Wd, LUMETTA_HANDLER(TSbor, Edit1Change));
  Register("Panel3", Panel3);
  Register("SpeedButton4", SpeedButton4, LUMETTA_HANDLER(TSbor, SpeedButton4Click));
  Register("CheckBox1", CheckBox1);
  Register("ListView1", ListView1);
  Register("Button3", Button3, LUMETTA_HANDLER(TSbor, Button3Click));
  Register("Button1", Button1, LUMETTA_HANDLER(TSbor, Button1Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TSbor, Button2Click));
  DeclareButtons("Button1", "Button2");
  FormCreate();
}

std::string TSbor::PatternFile(int n) const {
  // Example: n = 7 gives "<data>/Patterns/pat7.bmp". The number is not range-checked here.
  return data_folder_ + "/Patterns/pat" + std::to_string(n) + ".bmp";
}

// A missing pattern only leaves its icon blank: the program starts anyway.
void TSbor::FormCreate() {
  // Each item is the pattern's file path and its hint the number, 1 to 38.
  for (int n = 1; n <= kPatternCount; ++n) {
    ListView1.items.push_back(PatternFile(n));
    ListView1.hints.push_back(std::to_string(n));
  }
}

void TSbor::Prepare() {
  FollowWidth();
  // The first pattern is selected, i.e. pat1.
  ListView1.selected = 0;
}

// The contour's upper bound follows the border width, e.g. width 20 allows a contour of 0..19. The
// lower bound keeps Edit2's minimum.
void TSbor::FollowWidth() { Edit2.SetRange(Edit2.min, Wd.position - 1); }

void TSbor::SpeedButton1Click() {
  if (const std::optional<WinColor> c = services().ChooseColor(Panel1.color)) Panel1.color = *c;
}

void TSbor::SpeedButton4Click() {
  if (const std::optional<WinColor> c = services().ChooseColor(Panel3.color)) Panel3.color = *c;
}

void TSbor::ApplyLayerBorders() {
  LayerBorderSettings s;
  s.width = Wd.position;
  s.contour_width = Cont.position;
  s.ornament = CheckBox1.checked;
  const int selected = ListView1.selected;
  // List index i maps to pattern i + 1. No selection (e.g. -1) or an out-of-range index falls back
  // to pattern 1.
  s.pattern_file = PatternFile(selected >= 0 && selected < kPatternCount ? selected + 1 : 1);
  s.border = Panel3.color;
  s.contour = Panel1.color;
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  Bitmap32& target = layer ? layer->bitmap : doc_.MainPicture();
  Bitmap32 bordered = LayerBordered(target, s);
  if (!layer) {
    // The main picture is replaced as a whole and the view refitted to its new size; no layer
    // location is involved.
    doc_.ReplaceMainPicture(std::move(bordered));
    FitToWindow(doc_);
    return;
  }
  // The location grows by the border in picture units, left and top kept.
  layer->bitmap = std::move(bordered);
  // Example: a border of 20 px adds 40 to right and bottom, so the bordered bitmap keeps one unit
  // per pixel.
  FloatRect r = layer->location;
  r.right += 2 * s.width;
  r.bottom += 2 * s.width;
  doc_.SetLayerLocation(*layer, r);
  doc_.SelectLayer(nullptr);
  doc_.SelectLayer(layer);
  doc_.Changed();
}

}  // namespace lumetta
