/*
 * Checks the Qt views of the compression and GIF-type save forms against their models. A fixture
 * owns one output stream, scripted services that write to it and both forms built on those
 * services. Each test builds a view from its factory, finds widgets by control name and drives
 * them. It then reads the form's fields, whether the form is still showing, or the text the
 * services wrote.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <memory>
#include <sstream>

#include "core/forms/scripted_services.h"
#include "core/shell/compress_dialog.h"
#include "core/shell/gif_type_dialog.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

// The QApplication is the test program's own (qt_environment.cpp).
void EnsureApplication() { ASSERT_NE(QApplication::instance(), nullptr); }

// Members are built in declaration order, so out exists before services, and services before both
// forms that take it.
struct SaveOptionViewsTest : ::testing::Test {
  void SetUp() override { EnsureApplication(); }
  std::ostringstream out;
  ScriptedServices services{out};
  TCompress compress{services};
  TGifType gif{services};

  // Returns null when the dialog has no widget under that name or the widget is not a W, because
  // qobject_cast gives null on a type mismatch.
  template <typename W>
  static W* Widget(QDialog* view, const std::string& name) {
    return qobject_cast<W*>(static_cast<FormDialog*>(view)->WidgetFor(name));
  }
};

TEST_F(SaveOptionViewsTest, EveryRegisteredControlHasAWidget) {
  for (auto [form, make] :
       {std::pair<Form*, QDialog* (*)(Form&, QWidget*)>{&compress, MakeCompressView},
        {&gif, MakeGifTypeView}}) {
    std::unique_ptr<QDialog> view(make(*form, nullptr));
    EXPECT_EQ(view->windowTitle().toStdString(), form->caption);
    for (const Form::Entry& entry : form->Entries())
      EXPECT_NE(static_cast<FormDialog*>(view.get())->WidgetFor(entry.name), nullptr)
          << form->Name() << "." << entry.name;
  }
  // Each factory accepts only its own form; handing the GIF form to the compress factory throws.
  EXPECT_THROW(MakeCompressView(gif, nullptr), Error);
}

TEST_F(SaveOptionViewsTest, CompressWidgetsFollowTheModelAndSaveCloses) {
  std::unique_ptr<QDialog> view(MakeCompressView(compress, nullptr));
  auto* spin = Widget<QSpinBox>(view.get(), "ImageWidth");
  auto* slider = Widget<QSlider>(view.get(), "TrackBar1");
  ASSERT_TRUE(spin && slider);
  // ImageWidth and UpDown1 are shown by one shared spin box.
  EXPECT_EQ(spin, Widget<QSpinBox>(view.get(), "UpDown1"));
  EXPECT_EQ(spin->value(), 70);

  slider->setValue(30);  // as a drag would
  // Both the model and the other widget follow the slider.
  EXPECT_EQ(compress.ImageWidth.value, 30);
  EXPECT_EQ(spin->value(), 30);
  spin->stepBy(2);  // the up arrow, twice
  // From 30, two single steps give 32; this lands in UpDown1 and is shown back on the slider.
  EXPECT_EQ(compress.UpDown1.position, 32);
  EXPECT_EQ(slider->value(), 32);

  int written = 0;
  // Shown marks the form as open, so the close that follows a save can be seen through IsShowing.
  compress.save_target = [&](int quality) { written = quality; };
  compress.Shown();
  Widget<QPushButton>(view.get(), "Button1")->click();
  EXPECT_EQ(written, 32);
  EXPECT_FALSE(compress.IsShowing());
}

TEST_F(SaveOptionViewsTest, GifRadioButtonsStayExclusiveThroughTheModel) {
  std::unique_ptr<QDialog> view(MakeGifTypeView(gif, nullptr));
  auto* two = Widget<QRadioButton>(view.get(), "RadioButton1");
  auto* automatic = Widget<QRadioButton>(view.get(), "RadioButton4");
  ASSERT_TRUE(two && automatic);
  EXPECT_TRUE(automatic->isChecked());
  two->click();
  EXPECT_EQ(gif.Depth(), GifDepth::kBlackAndWhite);
  EXPECT_TRUE(two->isChecked());
  EXPECT_FALSE(automatic->isChecked());
}

TEST_F(SaveOptionViewsTest, AnErrorFromSaveIsShownAndTheDialogStays) {
  std::unique_ptr<QDialog> view(MakeGifTypeView(gif, nullptr));
  // For a failing save, the services write the message to out with an error prefix, and the form
  // stays open.
  gif.save_target = [](GifDepth) { throw Error("Cannot write the file \"a.gif\": disk full."); };
  gif.Shown();
  Widget<QPushButton>(view.get(), "Button1")->click();
  EXPECT_TRUE(gif.IsShowing());
  EXPECT_EQ(out.str(), "error: Cannot write the file \"a.gif\": disk full.\n");
}

}  // namespace
}  // namespace lumetta
