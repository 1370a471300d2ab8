#include "core/geometry/resize_form.h"

#include "core/geometry/picture_resize.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// A derived side outside the boxes' range would empty or overflow the
// picture (a 10000 x 10 picture made 400 wide would be 0 high).
int ClampSide(double side, const NumberBox& range) {
  if (!(side < range.max)) return Round(range.max);
  const int rounded = Round(side);
  const int min = Round(range.min), max = Round(range.max);
  return rounded < min ? min : (rounded > max ? max : rounded);
}

}  // namespace

TRasm::TRasm(Services& services, Document& doc, History& history)
    : Form("TRasm", services), doc_(doc), history_(history) {
  caption = "Size";
  Register("GroupBox1", GroupBox1);
  Register("Label1", Label1);
  Register("Edit1", Edit1, LUMETTA_HANDLER(TRasm, Edit1Change));
  Register("UpDown1", UpDown1, LUMETTA_HANDLER(TRasm, UpDown1Click));
  Register("Label3", Label3);
  Register("Label2", Label2);
  Register("Edit2", Edit2, LUMETTA_HANDLER(TRasm, Edit2Change));
  Register("UpDown2", UpDown2, LUMETTA_HANDLER(TRasm, UpDown2Click));
  Register("Label4", Label4);
  Register("Prop", Prop);
  Register("Label5", Label5);
  Register("Resample", Resample);
  Register("Button1", Button1, LUMETTA_HANDLER(TRasm, Button1Click));
  Register(
      "Button2", Button2, [this] { Close(ModalResult::kCancel); }, "Button2Click");
  DeclareButtons("Button1", "Button2");
}

void TRasm::FormActivate() {
  const Bitmap32& picture = doc_.MainPicture();
  Edit1.SetValue(picture.Width());
  Edit2.SetValue(picture.Height());
  Resample.SetIndex(0);
  ratio_ = picture.Empty() ? 1.0 : double(picture.Width()) / picture.Height();
}

// Writing a box never runs its own change handler, so the two sides do not
// chase each other.
void TRasm::Edit1Change() {
  if (Prop.checked) Edit2.SetValue(ClampSide(Edit1.value / ratio_, Edit2));
}

void TRasm::Edit2Change() {
  if (Prop.checked) Edit1.SetValue(ClampSide(Edit2.value * ratio_, Edit1));
}

bool TRasm::FormCloseQuery(ModalResult result) {
  if (result == ModalResult::kOk)
    ResizePicture(doc_, history_, static_cast<int>(Edit1.value), static_cast<int>(Edit2.value),
                  static_cast<ResampleFilter>(Resample.index < 0 ? 0 : Resample.index));
  return true;
}

}  // namespace lumetta
