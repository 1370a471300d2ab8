#pragma once

#include <array>

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"
#include "core/text/text_layer.h"
#include "core/text/text_render.h"

namespace lumetta {

// "Add Text": an editor for lines of text with one font, colors and a
// paragraph alignment each; "Preview" shows the rendered text as a layer
// (tag 159) over the picture, "Apply" merges it into the picture for good,
// "Cancel" takes the preview away again.
class TTexter : public Form {
 public:
  TTexter(Services& services, Document& doc, History& history);

  void FormActivate() override;
  // The toolbar's font, size and colors into the editor. A size that is no
  // whole number from 1 to 120 is an error after the font name is taken.
  void ApplyEditorSettings();
  void FontosChange() { ApplyEditorSettings(); }
  void FoSizeChange() { ApplyEditorSettings(); }
  // A color takes effect as soon as it is picked; "Other colors..." asks
  // for one through the color dialog.
  void FoColoChange();
  void BcColoChange();
  void BoldButtonClick() { Rtf.bold = BoldButton.checked; }
  void ItButClick() { Rtf.italic = ItBut.checked; }
  void UnderClick() { Rtf.underline = Under.checked; }
  // The alignment of the caret's paragraph: left, centre, right.
  void ToolButton12Click() { Rtf.CaretAlignment() = TextAlign::kLeft; }
  void ToolButton13Click() { Rtf.CaretAlignment() = TextAlign::kCenter; }
  void ToolButton14Click() { Rtf.CaretAlignment() = TextAlign::kRight; }
  // The text or the caret moved: the alignment buttons show the caret's
  // paragraph.
  void RtfChange();
  void PerenClick() { Rtf.word_wrap = Peren.checked; }
  // A grid button or the marker was clicked: the marker lies on it.
  void TLClick(TextCell cell) { marker_ = cell; }
  // Renders the editor's text into the buffer (kMaskRendering or
  // kNormalRendering).
  void RenderIt(int mode);
  void Button3Click();
  void Button1Click() { Close(ModalResult::kOk); }
  void Button2Click() { Close(ModalResult::kCancel); }

  const Bitmap32& Buffer() const { return buffer_; }
  TextCell Marker() const { return marker_; }
  // The grid's buttons, in the cells' order.
  Button* GridButton(TextCell cell) { return grid_[static_cast<int>(cell)]; }

  // The document's layer count when the dialog was opened (`N33Click`).
  int remembered_layers = 0;

  RichText Rtf;                                 // the text, its font and paragraphs
  FontDropDown Fontos;                          // the font's family
  DropDown FoSize;                              // the font size in points, typed or chosen
  CheckBox BoldButton{"B"};                     // bold
  CheckBox ItBut{"I"};                          // italic
  CheckBox Under{"U"};                          // underlined
  ColorDropDown FoColo;                         // the text color
  ColorDropDown BcColo;                         // the background color
  RadioButton ToolButton12{"Left", "Align"};    // the caret's paragraph to the left
  RadioButton ToolButton13{"Center", "Align"};  // centred
  RadioButton ToolButton14{"Right", "Align"};   // to the right
  Button TL, TM, TR, ML, MM, MR, BL, BM, RM;    // the placement grid, row by row
  Button LOBR{"Text"};                          // the marker on the chosen placement
  CheckBox Alpha{"Transparent background", true};
  CheckBox Peren{"Tranfer the words"};  // word wrap in the editor
  Label Label1{"Opacity"};              // names the transparency box
  NumberBox Edit2{0, 80, 0};            // transparency in percent, typed
  NumberArrows TexOp{Edit2};            // its arrows
  Label Label2{"Indent"};               // names the indent box
  NumberBox Edit1{0, 1000, 0};          // the top and bottom rows' indent, typed
  NumberArrows UpDown1{Edit1};          // its arrows
  Button Button3{"Preview"};            // shows the text layer
  Button Button1{"Apply"};              // merges it into the picture
  Button Button2{"Cancel"};             // takes the preview away

  static constexpr int kMinFontSize = 1;
  static constexpr int kMaxFontSize = 120;

 protected:
  // OK applies here, so that a text that cannot be drawn keeps the dialog.
  bool FormCloseQuery(ModalResult result) override;
  // Any other way of closing takes a preview of this opening away.
  void FormClose(ModalResult result) override;

 private:
  void RegisterGrid();
  void PickColor(ColorDropDown& list, int& previous);
  void ListFonts();

  Document& doc_;
  History& history_;
  // The render buffer, at first the size of its control.
  Bitmap32 buffer_{145, 113};
  TextCell marker_ = TextCell::kTM;
  std::array<Button*, 9> grid_{&TL, &TM, &TR, &ML, &MM, &MR, &BL, &BM, &RM};
  // The color dialog's color; white at every opening.
  WinColor dialog_color_ = 0xFFFFFF;
  // The lists' choices before "Other colors..." was picked.
  int text_color_index_ = 0;
  int background_color_index_ = 0;
};

}  // namespace lumetta
