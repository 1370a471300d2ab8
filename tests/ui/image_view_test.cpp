/*
 * Drives an ImageViewWidget over the main form's document with synthetic mouse, wheel and key
 * events sent straight to its viewport, and reads the results back both from the document model
 * and from a grab of the painted viewport. Each test gets a fresh Application, a picture with one
 * bitmap layer and a shown 640 x 480 view, so the coordinates in the tests are screen pixels of
 * that layout. A last test closes the full preview dialog in both of its ways.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>
#include <sstream>

#include "core/document/full_preview_form.h"
#include "core/forms/scripted_services.h"
#include "core/shell/application.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/image_view/image_view_widget.h"
#include "ui/image_view/main_view_hooks.h"
#include "ui/main_window.h"

namespace lumetta {
namespace {

void EnsureApplication() { ASSERT_NE(QApplication::instance(), nullptr); }

// Used both to fill the bitmaps and as the pixels expected from a grab, so the same value must
// come back from the screen.
constexpr Color32 kPictureColor = 0xFF204080u;
constexpr Color32 kLayerColor = 0xFFC03010u;

// A 200 x 100 picture with one 50 x 30 layer at (10, 10), shown at 100% in a
// 640 x 480 view: the picture sits at (220, 190).
struct ImageViewTest : ::testing::Test {
  void SetUp() override {
    EnsureApplication();
    app = std::make_unique<Application>(services, "");
    TMainForm& form = app->main_form();
    Bitmap32 picture(200, 100);
    picture.Clear(kPictureColor);
    form.document().ReplaceMainPicture(std::move(picture));
    BitmapLayer& layer = form.document().AddBitmapLayer();
    layer.bitmap.SetSize(50, 30);
    layer.bitmap.Clear(kLayerColor);
    // Picture coordinates 10 to 60 across and 10 to 40 down, the bitmap's 50 x 30.
    layer.location = {10, 10, 60, 40};
    // Kept so that tests can compare the document's selection with this layer.
    this->layer = &layer;
    view =
        std::make_unique<ImageViewWidget>(form.document(), form.view_mouse(), MainViewHooks(form));
    view->resize(640, 480);
    view->show();
    // Lets the show and first layout run, so the document already knows the viewport's size when a
    // test starts; the first test reads 640 x 480.
    QApplication::processEvents();
  }
  Document& doc() { return app->main_form().document(); }
  QWidget* port() { return view->viewport(); }

  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A release carries no held buttons, since the button is already up; presses and moves report
    // it as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, port()->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(port(), &event);
  }
  // Grabs the viewport anew on each call, so the pixel reflects the last repaint.
  QRgb ScreenPixel(int x, int y) { return port()->grab().toImage().pixel(x, y); }

  std::ostringstream out;
  ScriptedServices services{out};
  std::unique_ptr<Application> app;
  std::unique_ptr<ImageViewWidget> view;
  BitmapLayer* layer = nullptr;
};

TEST_F(ImageViewTest, FollowsTheViewportSizeAndPaintsPictureLayerAndBoard) {
  EXPECT_EQ(doc().View().ClientWidth(), 640);
  EXPECT_EQ(doc().View().ClientHeight(), 480);
  app->main_form().Menu("N103").checked = true;
  // The repaint after the menu change makes the grab show the board.
  port()->update();
  EXPECT_EQ(ScreenPixel(3, 3), 0xFFB0B0B0u);   // grey square, alpha never shown
  EXPECT_EQ(ScreenPixel(11, 3), 0xFFFFFFFFu);  // white square
  EXPECT_EQ(ScreenPixel(400, 280), kPictureColor);
  // (250, 215) is picture point (30, 25), inside the layer.
  EXPECT_EQ(ScreenPixel(250, 215), kLayerColor);
}

TEST_F(ImageViewTest, ClickSelectsDragMovesBareClickDeselects) {
  // (240, 210) is picture point (20, 20), on the layer, so the press selects it.
  Mouse(QEvent::MouseButtonPress, {240, 210});
  EXPECT_EQ(doc().Selected(), layer);
  Mouse(QEvent::MouseMove, {250, 230});
  Mouse(QEvent::MouseButtonRelease, {250, 230});
  // The drag of (10, 20) moves every edge of the layer by that much.
  EXPECT_EQ(layer->location, (FloatRect{20, 30, 70, 60}));
  EXPECT_EQ(ScreenPixel(285, 245), kLayerColor);
  // (235, 205) was on the layer before the move and is bare picture now.
  EXPECT_EQ(ScreenPixel(235, 205), kPictureColor);

  // (400, 280) is picture point (180, 90): picture but no layer, so the click deselects.
  Mouse(QEvent::MouseButtonPress, {400, 280});
  Mouse(QEvent::MouseButtonRelease, {400, 280});
  EXPECT_EQ(doc().Selected(), nullptr);
}

TEST_F(ImageViewTest, ShiftOnAHandleKeepsTheAspect) {
  doc().SelectLayer(layer);
  // Band (230, 200)-(280, 230): its right handle is at (279, 214).
  Mouse(QEvent::MouseButtonPress, {279, 214}, Qt::LeftButton, Qt::ShiftModifier);
  Mouse(QEvent::MouseMove, {304, 214}, Qt::LeftButton, Qt::ShiftModifier);
  Mouse(QEvent::MouseButtonRelease, {304, 214});
  // Width 75, bitmap 50 x 30: height round(75 / (50 / 30)) = 45.
  EXPECT_EQ(layer->location, (FloatRect{10, 10, 85, 55}));
  // The resize marks the document modified, unlike the wheel zoom.
  EXPECT_TRUE(app->main_form().DocumentModified());
}

TEST_F(ImageViewTest, WheelZoomsWithoutModifyingAndDeleteDeletes) {
  doc().modified = false;
  // One notch towards the user, an angle delta of -120, at the view's centre.
  QWheelEvent wheel({320, 240}, port()->mapToGlobal(QPointF(320, 240)), {}, {0, -120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(port(), &wheel);
  EXPECT_EQ(doc().zoom_box.scale_combo.text, "110%");
  EXPECT_FALSE(app->main_form().DocumentModified());

  doc().SelectLayer(layer);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(view.get(), &del);
  EXPECT_EQ(doc().Selected(), nullptr);
  EXPECT_EQ(doc().Layers().Count(), 1);  // the hidden band
}

TEST_F(ImageViewTest, MainWindowHoldsTheViewAndTheZoomBox) {
  // The window is built on the same main form as the fixture's view.
  MainWindow window(app->main_form());
  EXPECT_NE(window.image_view(), nullptr);
  EXPECT_NE(window.findChild<QWidget*>("ScaleCombo"), nullptr);
  EXPECT_NE(window.findChild<QWidget*>("ImageInterpolate"), nullptr);
  EXPECT_NE(window.findChild<QWidget*>("LbButton5"), nullptr);
}

TEST(FullPreviewTest, EscapeOrAClickCloses) {
  EnsureApplication();
  std::ostringstream out;
  ScriptedServices services(out);
  FullPreviewForm form(services);
  // Round 0 closes by Escape, round 1 by a click; the picture is set again each round because
  // closing empties it.
  for (int way = 0; way < 2; ++way) {
    form.picture.SetSize(40, 20);
    form.picture.Clear(kLayerColor);
    std::unique_ptr<QDialog> view(MakeFullPreviewView(form, nullptr));
    form.Shown();
    view->show();
    QApplication::processEvents();
    // 40 x 20 fitted into the 800 x 800 offscreen screen: 800 x 400 at (0, 200).
    EXPECT_EQ(view->grab().toImage().pixel(400, 400), kLayerColor);
    // The corner lies outside the fitted picture and shows black.
    EXPECT_EQ(view->grab().toImage().pixel(5, 5), 0xFF000000u);
    if (way == 0) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(view.get(), &escape);
    } else {
      QMouseEvent click(QEvent::MouseButtonPress, QPointF(400, 400), QPointF(400, 400),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view.get(), &click);
    }
    // Either way the form stops showing and its picture is released.
    EXPECT_FALSE(form.IsShowing());
    EXPECT_TRUE(form.picture.Empty());
  }
}

}  // namespace
}  // namespace lumetta
