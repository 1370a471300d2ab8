#pragma once

#include <string>

#include "core/history/previewing_form.h"

namespace lumetta {

// "Добавить границы": a border of a fixed number of pixels round the
// selected layer (or the main picture), of a color or one of 38 ornament
// patterns, with an inner contour of another color. Previews start again
// from the target as the dialog found it; OK keeps the border undoably;
// Cancel, Escape and the title bar put the target back.
class TSbor : public PreviewingForm {
 public:
  static constexpr int kPatternCount = 38;

  TSbor(Services& services, Document& document, History& history, const std::string& data_folder);

  // The border width typed or stepped: the contour may be at most one less.
  void Edit1Change() { FollowWidth(); }
  void Button3Click() { PreviewClick(); }  // "Preview"
  void Button1Click() { OkClick(); }       // "OK"
  void Button2Click() { CancelClick(); }   // "Cancel"
  void SpeedButton1Click();
  void SpeedButton4Click();
  // The border onto the selected layer, else the main picture.
  void ApplyLayerBorders();

  // The path of pattern n (1 .. 38): "<data>/Patterns/pat<n>.bmp".
  std::string PatternFile(int n) const;

  Panel GroupBox1{"Внутренний контур"};
  NumberBox Edit2{0, 1000, 3};  // "Ширина": the inner contour's width, typed
  NumberArrows Cont{Edit2};     // its arrows; at most the border width less one
  ColorPanel Panel1{0xFFFFFF};  // "Цвет" of the contour
  Button SpeedButton1;          // picks Panel1
  Panel GroupBox2{"Параметры границ"};
  NumberBox Edit1{1, 1000, 20};  // "Ширина": the border's width in pixels, typed
  NumberArrows Wd{Edit1};        // its arrows
  ColorPanel Panel3{0xE35400};   // "Цвет" of the border
  Button SpeedButton4;           // picks Panel3
  CheckBox CheckBox1{"Использовать орнамент:"};  // a pattern instead of the color
  ItemList ListView1;                            // the 38 patterns, captioned 1 .. 38
  Button Button3{"Preview"};
  Button Button1{"OK"};
  Button Button2{"Cancel"};

 private:
  // `FormCreate`: the pattern list.
  void FormCreate();
  void Prepare() override;
  void FollowWidth();
  void Preview() override { ApplyLayerBorders(); }

  std::string data_folder_;
};

}  // namespace lumetta
