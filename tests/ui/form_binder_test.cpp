// The one binder between form models and Qt widgets, over a small form with
// a control of every kind: names, kind checks, what a user's edit writes into
// the model, refreshes that never signal, and errors shown, not thrown.
#include "ui/binder/form_binder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <filesystem>
#include <memory>
#include <sstream>

#include "core/document/document.h"
#include "core/document/view_mouse.h"
#include "core/forms/scripted_services.h"
#include "core/io/picture_files.h"

namespace lumetta {
namespace {

// One control of each kind, each registered under its name with a handler that appends "name
// value;" to log, so a test reads back which handlers ran, in what order and with what model
// value. Broken is registered apart so that its handler throws instead.
class SampleForm : public Form {
 public:
  explicit SampleForm(Services& s) : Form("TSample", s) {
    // The name is copied into each handler as a std::string, so every handler logs its own
    // control; each pair gives the name once for both Register and Log.
    for (auto [name, control] : std::initializer_list<std::pair<const char*, Control*>>{
             {"Title", &title}, {"Box", &box},     {"Apply", &apply}, {"Border", &border},
             {"Small", &small}, {"Large", &large}, {"Size", &size},   {"Amount", &amount},
             {"Steps", &steps}, {"Ratio", &ratio}, {"Sizes", &sizes}, {"Zoom", &zoom},
             {"Name", &name},   {"Tint", &tint},   {"Grid", &grid},   {"Busy", &busy},
             {"Words", &words}, {"Font", &font},   {"Ink", &ink},     {"Canvas", &canvas}})
      Register(name, *control, [this, name = std::string(name)] { Log(name); });
    // Logs the grid's value as it stands when the double click handler runs; the grid test expects
    // "Grid twice 2" for a double click on item 2 while row 1 was current.
    OnDoubleClick("Grid", [this] { log += "Grid twice " + grid.ValueText() + ";"; });
    // Changes the model and only then throws, so a test can see both that the error is shown and
    // that the view still shows the change made before it.
    Register("Broken", broken, [this] {
      title.caption = "changed before the error";
      throw Error("The picture is too large.");
    });
  }
  // Find looks the control up by name again, so the value logged is the model's after the edit,
  // for example "Size 12;" once the slider is moved to 12.
  void Log(const std::string& name) { log += name + " " + Find(name)->control->ValueText() + ";"; }

  Label title{"Title & more"};
  Panel box{"Options"};
  Button apply{"Apply"};
  CheckBox border{"Border"};
  RadioButton small{"Small", "size"};
  // Small and Large share the group "size" and Large starts on, so clicking Small must turn Large
  // off in the model.
  RadioButton large{"Large", "size", true};
  // The slider shows 7 at start; the refresh test later moves the model to 30.
  Gauge size{1, 35, 7};
  // Amount and Steps start at the same 20 and are bound as one spin box; an arrow step of 3 logs
  // "Steps 23" and no Amount entry.
  NumberBox amount{0, 100, 20};
  Gauge steps{0, 100, 20};
  // The last value asks for two decimals, which makes the binder build a QDoubleSpinBox.
  NumberBox ratio{0, 10, 1.5, 2};
  // Item texts that are also indexes of other items.
  DropDown sizes{{"1", "0", "2"}, 0};
  // Editable and starting on "100%"; the caret test types into it.
  DropDown zoom{{"50%", "100%"}, 1, true};
  Edit name{"photo"};
  ColorPanel tint{0x0000FF};
  ItemList grid;
  ProgressBar busy{0, 10, 3};
  RichText words;
  FontDropDown font{{"Serif", "Sans"}, 0};
  // Red is stored as 0x0000FF and logged as "#FF0000", so in these colour values the low byte is
  // red.
  ColorDropDown ink{{{"Black", 0x000000}, {"Red", 0x0000FF}}, 0};
  // Bound as an image view in the last test.
  Panel canvas;
  Button broken{"Broken"};
  std::string log;
};

// Members are destroyed in reverse order, so host and the widgets made under it go before form,
// the model they show, and form goes before the services it reports to.
struct FormBinderTest : ::testing::Test {
  void SetUp() override {
    ASSERT_NE(QApplication::instance(), nullptr);
    binder = new FormBinder(form, &host);
  }
  // Gives nullptr when the name has no widget or its widget is not a W, since qobject_cast of a
  // null or other-kind object is null.
  template <typename W>
  W* Widget(const char* name) {
    return qobject_cast<W*>(binder->WidgetFor(name));
  }

  std::ostringstream out;
  ScriptedServices services{out};
  SampleForm form{services};
  QWidget host;
  FormBinder* binder = nullptr;
};

TEST_F(FormBinderTest, WidgetsAreNamedAfterTheirControlsAndShowTheModel) {
  QLabel* title = binder->Label("Title");
  EXPECT_EQ(title->objectName(), "Title");
  EXPECT_EQ(title->text(), "Title & more");  // a label shows '&' as it stands
  EXPECT_EQ(binder->CheckBox("Border")->text(), "Border");
  EXPECT_EQ(binder->Slider("Size")->value(), 7);
  EXPECT_EQ(binder->DropDown("Sizes")->currentText(), "1");
  EXPECT_EQ(binder->ProgressBar("Busy")->value(), 3);
  QComboBox* font = binder->FontDropDown("Font");
  // Item 1 carries a font of family Sans in Qt::FontRole.
  EXPECT_EQ(font->itemData(1, Qt::FontRole).value<QFont>().family(), "Sans");
  // NumberBox returns the base QAbstractSpinBox; the cast is null unless the box was built for
  // decimals.
  auto* ratio = qobject_cast<QDoubleSpinBox*>(binder->NumberBox("Ratio"));
  ASSERT_NE(ratio, nullptr);
  EXPECT_EQ(ratio->decimals(), 2);
  EXPECT_DOUBLE_EQ(ratio->value(), 1.5);
  // One spin box for a number box and its arrows: both names lead to it.
  QAbstractSpinBox* amount = binder->NumberBox("Amount", "Steps");
  EXPECT_EQ(binder->WidgetFor("Steps"), amount);
  // An object named Steps still lives under host, so a lookup of every registered name finds it,
  // while only one widget is named Amount.
  EXPECT_NE(host.findChild<QObject*>("Steps"), nullptr);
  EXPECT_EQ(host.findChildren<QWidget*>("Amount").size(), 1);
}

TEST_F(FormBinderTest, AWrongKindOrNameIsAnErrorNamingFormAndControl) {
  try {
    binder->CheckBox("Size");
    FAIL() << "a gauge bound as a check box";
  } catch (const Error& e) {
    // The message names the form type and control, the control's kind and the widget asked for.
    EXPECT_STREQ(e.what(), "TSample.Size is a gauge, which its view cannot show as a check box.");
  }
  EXPECT_THROW(binder->Slider("Missing"), Error);
  EXPECT_THROW(binder->FontDropDown("Sizes"), Error);  // a plain list has no fonts
  // The second name must be a number box's arrows; an edit there is refused.
  EXPECT_THROW(binder->NumberBox("Amount", "Name"), Error);
  // No failed bind leaves a widget under host, so the kind is checked before any widget is made.
  EXPECT_EQ(host.findChildren<QWidget*>().size(), 0);
}

TEST_F(FormBinderTest, WhatTheUserDoesGoesIntoTheModelThenItsHandler) {
  binder->Slider("Size")->setValue(12);
  binder->CheckBox("Border")->click();
  binder->RadioButton("Small")->click();
  QComboBox* sizes = binder->DropDown("Sizes");
  // Emitting activated stands for the user's pick; the model takes index 1 and logs its text.
  emit sizes->activated(1);  // the item "0", not item 0
  // The signal is called as a function, just as a user's typing emits it.
  binder->Edit("Name")->textEdited("photo2");
  QAbstractSpinBox* amount = binder->NumberBox("Amount", "Steps");
  amount->stepBy(3);  // the arrows are the up-down's
  qobject_cast<QDoubleSpinBox*>(binder->NumberBox("Ratio"))->setValue(2.25);
  QComboBox* ink = binder->ColorDropDown("Ink");
  emit ink->activated(1);
  // Setting the text in code still counts as an edit here; the logged value writes the newline as
  // backslash n, while the model keeps one entry per paragraph.
  binder->RichText("Words")->setPlainText("one\ntwo");
  EXPECT_EQ(form.log,
            "Size 12;Border on;Small on;Sizes 0;Name photo2;Steps 23;Ratio 2.25;Ink #FF0000;"
            "Words one\\ntwo;");
  EXPECT_EQ(form.sizes.index, 1);
  EXPECT_FALSE(form.large.checked);
  EXPECT_EQ(form.words.lines, (std::vector<std::string>{"one", "two"}));
}

TEST_F(FormBinderTest, ARefreshShowsTheModelWithoutRunningAnyHandler) {
  QSlider* size = binder->Slider("Size");
  QCheckBox* border = binder->CheckBox("Border");
  QWidget* box = binder->Panel("Box");
  QComboBox* sizes = binder->DropDown("Sizes");
  QTextEdit* words = binder->RichText("Words");
  // Shown first, because isVisible is false for any widget whose window is hidden, which would
  // make the last check fail on its own.
  host.show();
  form.size.position = 30;
  form.border.checked = true;
  form.border.enabled = false;
  form.box.visible = false;
  // The items are replaced before the index is set, so the refresh rebuilds the list with two
  // entries and shows B.
  form.sizes.items = {"A", "B"};
  form.sizes.SetIndex(1);
  form.words.SetText("x\ty");
  form.words.bold = true;
  binder->Refresh();
  EXPECT_EQ(size->value(), 30);
  EXPECT_TRUE(border->isChecked());
  EXPECT_FALSE(border->isEnabled());
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(sizes->count(), 2);
  EXPECT_EQ(sizes->currentText(), "B");
  EXPECT_EQ(words->toPlainText(), "x\ty");
  EXPECT_TRUE(words->font().bold());
  // A refresh writes the widgets but runs no handler, so nothing was logged.
  EXPECT_EQ(form.log, "");
  form.box.visible = true;
  binder->Refresh();
  EXPECT_TRUE(box->isVisible());
}

// The editor's paragraphs show the model's alignments; moving the caret to
// another paragraph tells the model, which the alignment buttons act on.
TEST_F(FormBinderTest, TheTextEditorShowsParagraphAlignmentsAndReportsTheCaretsLine) {
  QTextEdit* words = binder->RichText("Words");
  // Three lines make three paragraphs, block numbers 0 to 2, one for each alignment below.
  words->setPlainText("one\ntwo\nthree");
  form.words.alignments = {TextAlign::kLeft, TextAlign::kRight, TextAlign::kCenter};
  binder->Refresh();
  const QTextDocument& text = *words->document();
  // The mask keeps only the horizontal part, since a block's alignment can carry vertical flags
  // too.
  EXPECT_EQ(text.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_EQ(text.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  // Cleared so that only the caret move's handler shows.
  form.log.clear();
  QTextCursor caret(text.findBlockByNumber(2));
  // Putting the caret in block 2, "three", sets caret_line to 2 and runs the editor's handler with
  // the whole text.
  words->setTextCursor(caret);
  EXPECT_EQ(form.words.caret_line, 2);
  EXPECT_EQ(form.log, "Words one\\ntwo\\nthree;");  // the editor's handler ran
  // Toggle buttons stay down while their check box or radio button is on.
  QToolButton* border = binder->ToggleButton("Border");
  EXPECT_TRUE(border->isCheckable());
  // Clicking the toggle writes the check box's model, and the button stays down.
  border->click();
  EXPECT_TRUE(form.border.checked);
  EXPECT_TRUE(border->isChecked());
  // A toggle for Small acts as the radio button does and turns Large off.
  binder->ToggleButton("Small")->click();
  EXPECT_FALSE(form.large.checked);
}

TEST_F(FormBinderTest, AWidgetOnAToolBarHidesThroughItsAction) {
  QToolBar bar;
  // A second binder makes its widget on a toolbar; QToolBar::addWidget shows the widget through
  // the returned action, so a hidden control must hide that action.
  auto* on_bar = new FormBinder(form, &bar);
  QAction* action = bar.addWidget(on_bar->ToolButton("Apply"));
  form.apply.visible = false;
  on_bar->Refresh();
  EXPECT_FALSE(action->isVisible());
}

TEST_F(FormBinderTest, AnErrorIsShownAndTheViewShowsWhatTheHandlerLeft) {
  QLabel* title = binder->Label("Title");
  int acted = 0;
  // Counts each Acted signal; one is expected even though the handler throws.
  QObject::connect(binder, &FormBinder::Acted, [&acted] { ++acted; });
  binder->PushButton("Broken")->click();
  // The scripted services write each shown error as "error: " and its text; nothing reaches the
  // test as an exception.
  EXPECT_EQ(out.str(), "error: The picture is too large.\n");
  EXPECT_EQ(title->text(), "changed before the error");
  EXPECT_EQ(acted, 1);
}

// "15" typed in a zoom box becomes "15%": typing goes on before the "%".
TEST_F(FormBinderTest, TheCaretKeepsItsPlaceWhenTheModelRewritesTheText) {
  QComboBox* zoom = binder->DropDown("Zoom");
  EXPECT_EQ(zoom->currentText(), "100%");
  // A second name on the same drop-down, whose handler adds "%" whenever the text matches no item,
  // that is, when the index is below 0.
  form.Register("Percent", form.zoom, [this] {
    if (form.zoom.index < 0) form.zoom.text += "%";
  });
  // A new binder binds the name just registered.
  auto* percent = new FormBinder(form, &host);
  QComboBox* box = percent->DropDown("Percent");
  box->lineEdit()->setText("15");
  // The caret sits after "15", where the user stopped typing.
  box->lineEdit()->setCursorPosition(2);
  emit box->lineEdit()->textEdited("15");
  EXPECT_EQ(box->currentText(), "15%");
  // After the model's rewrite the caret is still at 2, before the "%", not at the end of the text.
  EXPECT_EQ(box->lineEdit()->cursorPosition(), 2);
  // Picking item 0 sets both text and index, and the handler adds nothing because the index is 0.
  emit box->activated(0);
  EXPECT_EQ(form.zoom.text, "50%");
  EXPECT_EQ(box->currentIndex(), 0);
}

TEST_F(FormBinderTest, AGridShowsFileNamesLoadsPicturesAndReportsPicks) {
  namespace fs = std::filesystem;
  // The process id keeps the folder apart from other test runs.
  const fs::path folder =
      fs::temp_directory_path() / ("lumetta-grid-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  Bitmap32 picture(20, 10);
  picture.Clear(0xFFFF0000u);
  // Two real pictures; the third name has no file, yet it still gets an item with its name.
  for (const char* file : {"a.bmp", "b.bmp"}) SaveBmp32(picture, (folder / file).string());
  form.grid.items = {(folder / "a.bmp").string(), (folder / "b.bmp").string(),
                     (folder / "not-a-picture.bmp").string()};
  ThumbnailGridOptions options;
  options.cell = {40, 40};
  options.names = ThumbnailGridOptions::Names::kBelow;
  options.frame_color = Qt::red;
  options.frame_width = 3;
  ThumbnailGrid* grid = binder->Grid("Grid", options);
  ASSERT_EQ(grid->count(), 3);
  EXPECT_EQ(grid->item(1)->text(), "b.bmp");
  EXPECT_EQ(grid->item(2)->toolTip(), "not-a-picture.bmp");
  // Pumps events up to ten times, so pictures loaded through the event loop can arrive before the
  // check.
  for (int turn = 0; turn < 10 && !grid->AllLoaded(); ++turn) QApplication::processEvents();
  EXPECT_TRUE(grid->AllLoaded());
  // A 20 x 10 picture fitted into 40 x 40: 40 x 20, centred, on white.
  const QImage cell = grid->item(0)->icon().pixmap(40, 40).toImage();
  EXPECT_EQ(cell.pixel(20, 20), 0xFFFF0000u);
  // The 40 x 20 band fills rows 10 to 29, so row 5 is the white around it.
  EXPECT_EQ(cell.pixel(20, 5), 0xFFFFFFFFu);
  // Each grid cell is the 40 x 40 cell plus a 3-pixel frame on both sides plus 4; with names
  // below, its height also takes one text line and 2 more: 50 x (50 + line height + 2).
  EXPECT_EQ(grid->gridSize(),
            QSize(40 + 2 * 3 + 4, 40 + 2 * 3 + 4 + grid->fontMetrics().height() + 2));
  EXPECT_EQ(grid->currentRow(), -1);  // choosing the first item is the model's business

  grid->setCurrentRow(1);
  emit grid->itemDoubleClicked(grid->item(2));
  // Setting row 1 logs "Grid 1"; the double click on item 2 logs only its own entry, with no
  // separate "Grid 2".
  EXPECT_EQ(form.log, "Grid 1;Grid twice 2;");
  fs::remove_all(folder);
}

// An image view over a document of the dialog's own, not the main window's.
TEST_F(FormBinderTest, AnImageViewShowsAnyDocumentAndShowsItsErrors) {
  Document document;
  ViewMouse mouse(document);
  Bitmap32 picture(100, 60);
  picture.Clear(0xFF204080u);
  document.ReplaceMainPicture(std::move(picture));
  BitmapLayer& layer = document.AddBitmapLayer();
  layer.bitmap.SetSize(30, 20);
  layer.bitmap.Clear(0xFFC03010u);
  layer.location = {10, 10, 40, 30};
  ImageViewHooks hooks;
  hooks.key_down = [](const std::string& keys) -> bool {
    throw Error("No key here: " + keys + ".");
  };
  // The hooks are moved into the view; keys go to key_down, which throws.
  ImageViewWidget* view = binder->ImageView("Canvas", document, mouse, std::move(hooks));
  EXPECT_EQ(view->objectName(), "Canvas");
  view->resize(300, 200);
  host.show();
  QApplication::processEvents();
  // At 100% the picture sits centred at (100, 70); the layer from (110, 80).
  QWidget* port = view->viewport();
  // Picture point (20, 20), inside the layer, which spans 10 to 40 across and 10 to 30 down.
  EXPECT_EQ(port->grab().toImage().pixel(120, 90), 0xFFC03010u);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(120, 90), port->mapToGlobal(QPointF(120, 90)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // The press alone selects the layer under it through the mouse model.
  QApplication::sendEvent(port, &press);
  EXPECT_EQ(document.Selected(), &layer);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(view, &escape);
  // key_down gets the key name "Escape", and its error is shown, not thrown.
  EXPECT_EQ(out.str(), "error: No key here: Escape.\n");
  // host outlives the test body, so without this the view would outlive document and mouse.
  delete view;  // before its document
}

}  // namespace
}  // namespace lumetta
