/*
 * Runs the new-project dialog. It keeps the picture size in pixels in width_ and height_, while
 * the size boxes show it in pixels or millimetres at the Edit3 resolution. Typing in a box updates
 * the preview page and memory size at once, but moves the stored size only when a timer fires or
 * OK is pressed. Presets, unit and resolution changes convert between the two units, and the
 * orientation buttons follow the stored size or swap the boxes.
 */
#include "core/composition/new_project_form.h"

#include <cmath>
#include <utility>

#include "core/image/pixel_buffer.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

constexpr double kMmPerInch = 25.4;
// The CEP index meaning millimetres, matching InMillimetres.
constexpr int kMillimetreUnit = 1;
// The presets up to this index switch the unit to millimetres.
constexpr int kLastMillimetreSwitch = 6;

struct Preset {
  int width, height;
  bool millimetres;
};

// By `Shabl` index; index 0 keeps the size.
constexpr Preset kPresets[] = {
    {0, 0, false},     {297, 210, true},  {594, 420, true},   {130, 90, true},
    {150, 100, true},  {210, 150, true},  {300, 200, true},   {640, 480, false},
    {800, 600, false}, {720, 576, false}, {1024, 768, false}, {120, 120, true},
};

}  // namespace

TTemplates::TTemplates(Services& services) : Form("TTemplates", services) {
  caption = "Новый проект";
  Register("TabSheet1", TabSheet1);
  Register("Label1", Label1);
  Register("Shabl", Shabl, LUMETTA_HANDLER(TTemplates, ShablChange));
  Register("Label2", Label2);
  Register("Edit1", Edit1, LUMETTA_HANDLER(TTemplates, Edit1Change));
  Register("WI", WI, LUMETTA_HANDLER(TTemplates, WIChanging));
  Register("Label4", Label4);
  Register("Edit2", Edit2, LUMETTA_HANDLER(TTemplates, Edit2Change));
  Register("HE", HE, LUMETTA_HANDLER(TTemplates, HEChanging));
  Register("Label5", Label5);
  Register("CEP", CEP, LUMETTA_HANDLER(TTemplates, CEPChange));
  Register("Label3", Label3);
  Register("GroupBox1", GroupBox1);
  Register("Book", Book, LUMETTA_HANDLER(TTemplates, BookClick));
  Register("Alba", Alba, LUMETTA_HANDLER(TTemplates, AlbaClick));
  Register("Label6", Label6);
  Register("Edit3", Edit3, LUMETTA_HANDLER(TTemplates, Edit3Change));
  Register("Resol", Resol, [this] { Edit3Change(); });
  Register("Label9", Label9);
  Register("Label8", Label8);
  Register("Label7", Label7);
  Register("Label10", Label10);
  Register("Shape1", Shape1);
  Register("SP", SP);
  Register("Label13", Label13);
  Register(
      "Button1", Button1, [this] { Close(ModalResult::kOk); }, "");
  Register(
      "Button2", Button2, [this] { Close(ModalResult::kCancel); }, "");
  DeclareButtons("Button1", "Button2");
  FormCreate();
}

std::int64_t TTemplates::MemoryKilobytes(std::int64_t width, std::int64_t height) {
  // 800 x 600 gives 800 x 600 x 4 / 1024 = 1875 kilobytes; a 1 x 1 picture rounds to 0.
  return std::llrint(static_cast<double>(width * height * 4) / 1024.0);
}

PageShape TTemplates::PageFor(double ratio) {
  PageShape shape;
  // Wide or near-square pages get a fixed width of 257, centred in kShape1 (344 + (289 - 257) / 2
  // = 360). For 800 x 600 the ratio is 1.333, so the height is Round(192.75) = 193 and the top is
  // Round(56) + 8 = 64. Taller pages get a fixed height of 270: a ratio of 0.5 gives a width of
  // 135 and a left of 77 + 344 = 421.
  if (ratio >= 0.95) {
    shape.width = 257;
    shape.height = Round(257 / ratio);
    shape.left = 360;
    shape.top = Round((kShape1.height - shape.height) / 2.0) + kShape1.top;
  } else {
    shape.height = 270;
    shape.width = Round(ratio * 270);
    shape.top = 27;
    shape.left = Round((kShape1.width - shape.width) / 2.0) + kShape1.left;
  }
  return shape;
}

void TTemplates::FormCreate() {
  CEP.SetIndex(0);
  Label3.caption = CEP.items[0];
  Shabl.SetIndex(0);
  ViewPage();
  ShowMemorySize(width_, height_);
  Timer1Timer();
}

int TTemplates::BoxPixels(double value) const {
  if (!InMillimetres()) return Round(value);
  // 210 mm at 72 dpi is 210 / 25.4 x 72 = 595.28, which gives 595 pixels.
  return Round(value / kMmPerInch * Edit3.value);
}

void TTemplates::SetBoxes(double width, double height) {
  Edit1.SetValue(width);
  Edit2.SetValue(height);
}

void TTemplates::ShowSizeInUnit() {
  if (!InMillimetres()) {
    SetBoxes(width_, height_);
    return;
  }
  const double resolution = Edit3.value;
  // 800 pixels at 72 dpi shows as Round(282.2) = 282 mm. Read back, 282 mm gives 799 pixels, so a
  // unit round trip can move the size by a pixel.
  SetBoxes(Round(width_ * kMmPerInch / resolution), Round(height_ * kMmPerInch / resolution));
}

void TTemplates::ShowMemorySize(std::int64_t width, std::int64_t height) {
  Label7.caption = std::to_string(MemoryKilobytes(width, height));
}

void TTemplates::ShablChange() {
  const int index = Shabl.index;
  if (index < 0 || index >= static_cast<int>(std::size(kPresets))) return;
  const Preset& preset = kPresets[index];
  if (index > 0) {
    const double resolution = Edit3.value;
    // Millimetre presets convert at the current resolution: A4 at 72 dpi becomes 842 x 595.
    width_ = preset.millimetres ? Round(resolution * preset.width / kMmPerInch) : preset.width;
    height_ = preset.millimetres ? Round(resolution * preset.height / kMmPerInch) : preset.height;
  }
  // Indices 0 .. 6, including the user's own size, switch the unit to millimetres. Preset 11,
  // though given in millimetres, keeps the current unit.
  if (index <= kLastMillimetreSwitch) {
    CEP.SetIndex(kMillimetreUnit);
    Label3.caption = CEP.items[kMillimetreUnit];
  }
  ShowSizeInUnit();
  ViewPage();
  ShowMemorySize(width_, height_);
}

void TTemplates::CEPChange() {
  // With no unit selected, pixels are assumed. Because width_ and height_ stay in pixels, a unit
  // change only rewrites the boxes.
  if (CEP.index < 0) CEP.SetIndex(0);
  ShowSizeInUnit();
  Label3.caption = CEP.items[static_cast<std::size_t>(CEP.index)];
}

// Typing restarts the timer, so the size and orientation follow the boxes
// once the typing pauses.
void TTemplates::Edit1Change() {
  // Any pending timer is stopped first, so only the last keystroke's timer fires.
  StopTimer();
  timer_ = services().StartTimer(kTimer1Interval, true, [this] {
    // The flag is cleared before Timer1Timer, so its StopTimer does not stop a timer that has
    // already fired.
    timer_running_ = false;
    Timer1Timer();
  });
  timer_running_ = true;
  ViewPage();
  ShowMemorySize(BoxPixels(Edit1.value), BoxPixels(Edit2.value));
}

void TTemplates::Edit3Change() {
  // In millimetres, the same box values give a new pixel size at the new resolution; in pixels the
  // size is unchanged.
  Timer1Timer();
  ShowMemorySize(width_, height_);
}

void TTemplates::StopTimer() {
  if (timer_running_) services().StopTimer(timer_);
  timer_running_ = false;
}

void TTemplates::Timer1Timer() {
  StopTimer();
  Perev();
  // A square size leaves both radio buttons as they were.
  if (width_ != height_) {
    Book.checked = width_ < height_;
    Alba.checked = height_ < width_;
  }
}

void TTemplates::Perev() {
  width_ = BoxPixels(Edit1.value);
  height_ = BoxPixels(Edit2.value);
}

void TTemplates::BookClick() {
  // Portrait is reached by swapping the boxes when the width is larger. Edit1Change then
  // reschedules the size update like a typed change.
  if (Edit1.value > Edit2.value) {
    SetBoxes(Edit2.value, Edit1.value);
    Edit1Change();
  }
}

void TTemplates::AlbaClick() {
  if (Edit2.value > Edit1.value) {
    SetBoxes(Edit2.value, Edit1.value);
    Edit1Change();
  }
}

// Uses the box values rather than width_ and height_, so the preview follows typing before the
// timer fires.
void TTemplates::ViewPage() { page = PageFor(Edit1.value / Edit2.value); }

// OK takes the boxes as they stand, also when the timer has not caught up
// with the last edit; a size no picture can have keeps the dialog open.
bool TTemplates::FormCloseQuery(ModalResult result) {
  if (result != ModalResult::kOk) return true;
  // Applies any edit whose timer has not fired yet before the size is checked.
  Timer1Timer();
  CheckPictureSize(width_, height_);
  return true;
}

}  // namespace lumetta
