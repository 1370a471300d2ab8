/*
 * Drives the print preview dialog the way a user would, with a fake printer backend and scripted
 * services. The fixture fills the composite with one colour and shows the dialog. Controls are set
 * or clicked by name. The results are read from the placement rect, the size boxes, the zoom box
 * and the jobs the fake recorded. The fake's first printer gives a 4800 x 6600 portrait page,
 * viewed at a quarter scale.
 */
#include "core/print/print_preview_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/document/document_fixtures.h"
#include "core/forms/scripted_services.h"
#include "testing/fake_printer.h"

namespace lumetta {
namespace {

using testing::NearRect;

using testing::FakePrinter;

struct PrintPreviewTest : ::testing::Test {
  PrintPreviewTest() {
    // A raw pointer to the fake is kept so tests can read its jobs and make it fail after the
    // backend owns it.
    auto fake = std::make_unique<FakePrinter>();
    printer = fake.get();
    InstallPrinterBackend(std::move(fake));
  }
  // Uninstalling the backend here means no later test finds this fixture's printer.
  ~PrintPreviewTest() override { InstallPrinterBackend(nullptr); }

  // Shown throws on an empty composite, so the pixels must be set before it.
  void Open(int w, int h) {
    dialog.composite.SetSize(w, h);
    dialog.composite.Clear(0xFF336699u);
    dialog.Shown();
  }
  void Set(const char* name, const std::string& value) {
    // Find is dereferenced, so the name must be a control of the dialog.
    dialog.UserSet(*dialog.Find(name), value);
  }
  void Click(const char* name) { dialog.UserClick(*dialog.Find(name)); }
  // value() throws std::bad_optional_access when the dialog has no placement.
  FloatRect Rect() const { return dialog.PrintRect().value(); }

  // Members are built in declaration order: out before services, and services and settings before
  // the dialog that is made from them.
  std::ostringstream out;
  ScriptedServices services{out};
  PrinterSettings settings;
  TPrintPreview dialog{services, settings};
  FakePrinter* printer = nullptr;
};

TEST_F(PrintPreviewTest, OpensOnTheFirstPrinterWithTheActualSizeCentred) {
  Open(600, 400);
  EXPECT_EQ(dialog.MyPrinters.items, (std::vector<std::string>{"Office", "Print to PDF"}));
  EXPECT_EQ(dialog.MyPrinters.index, 0);
  EXPECT_EQ(dialog.Page().width, 4800);
  // Centred on the page point under the preview's centre (the page's centre
  // but for the view's whole-pixel placement of the page).
  const PointF centre = dialog.PreviewDocument().View().ViewportCentre();
  // The view centre is in preview pixels; multiplying by 4 undoes the quarter scale.
  const float cx = static_cast<float>(centre.x * 4), cy = static_cast<float>(centre.y * 4);
  // The 8-pixel tolerance absorbs the whole-pixel placement of the page in the view.
  EXPECT_NEAR(cx, 2400, 8);
  EXPECT_NEAR(cy, 3300, 8);
  EXPECT_TRUE(NearRect(Rect(), {cx - 300, cy - 200, cx + 300, cy + 200}));
  // 600 / 226.67 = 2.647 shows as "2.65"; 400 gives 1.7647, shown as "1.76".
  EXPECT_EQ(dialog.ImageWidth.ValueText(), "2.65");
  EXPECT_EQ(dialog.ImageHeight.ValueText(), "1.76");
  // In inches the same spans give 1.042 and 0.694.
  Set("Mera", "Inches");
  EXPECT_EQ(dialog.ImageWidth.ValueText(), "1.04");
  EXPECT_EQ(dialog.ImageHeight.ValueText(), "0.69");
  // 520 / 6600 / 1.2 = 6.57 %.
  EXPECT_NEAR(dialog.Zoom(), 520.0 / 6600 / 1.2, 1e-6);
  // 6.57 % is shown rounded to a whole percent.
  EXPECT_EQ(dialog.ScaleCombo.text, "7%");
}

TEST_F(PrintPreviewTest, PresetsAndOrientationRebuildThePlacement) {
  Open(1000, 800);
  Set("Fit", "on");
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 4700, 3780}));
  Set("Fill", "on");
  // Choosing Fill clears the proportions box, and Fit does not check it again.
  EXPECT_FALSE(dialog.propos.checked);
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 4700, 6500}));
  Set("Fit", "on");
  EXPECT_FALSE(dialog.propos.checked);  // stays off
  // Landscape makes the page 6600 x 4800, and Fit is placed again. 1.25 is below 6600 / 4800, so
  // the 4600 inner height decides.
  Set("Album", "on");
  EXPECT_EQ(dialog.Page().width, 6600);
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 5850, 4700}));  // 4600 * 1.25 wide
  EXPECT_EQ(settings.orientation, PageOrientation::kLandscape);
  // On the PDF printer the rect is 2200 high, and 2200 * 1.25 gives 2750 wide.
  Set("MyPrinters", "Print to PDF");
  EXPECT_EQ(dialog.Page().width, 3300);
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 2850, 2300}));
}

TEST_F(PrintPreviewTest, SizeBoxesResizeFromTheTopLeftCorner) {
  Open(1000, 800);
  Set("Fit", "on");
  // 10 units times 226.67 gives 2266.7 pixels, with the left and top kept at 100.
  Set("ImageWidth", "10");
  // 10 Sm = 2266.7 pixels; with proportions the height is 8 Sm.
  EXPECT_EQ(dialog.ImageHeight.ValueText(), "8.00");
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 100 + 2266.7f, 100 + 8 * 226.67f}));
  // With the proportions off, only the height changes.
  Set("propos", "off");
  Set("ImageHeight", "1");
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 100 + 2266.7f, 100 + 226.67f}));
}

TEST_F(PrintPreviewTest, HandleDragsKeepProportionsAndMakeTheSizeCustom) {
  Open(1000, 500);
  // 4600 / 2 = 2300 high, so the bottom is 2400.
  Set("Fit", "on");  // (100, 100, 4700, 2400)
  // A quarter-scale preview: 100 preview pixels are 400 page pixels.
  dialog.PreviewMouse().DragBand(DragState::kRight, 100, 0, {});
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 5100, 2600}));  // the bottom follows: 5000 / 2
  EXPECT_TRUE(dialog.Custom.checked);
  EXPECT_FALSE(dialog.Fit.checked);
  // The new width is 5000 / 226.67 = 22.06 units.
  EXPECT_EQ(dialog.ImageWidth.ValueText(), "22.06");  // 5000 / 226.67
  Set("propos", "off");
  // With Ctrl the bottom edge drags symmetrically about the centre: both edges move 400 page
  // pixels inward.
  dialog.PreviewMouse().DragBand(DragState::kBottom, 0, -100, {.ctrl = true});
  // Symmetric about the centre 1350: the half height 1250 - 400.
  const float cy = (100 + 2600) / 2.0f;
  EXPECT_TRUE(NearRect(Rect(), {100, cy - 850, 5100, cy + 850}));
  // A 10-pixel move in the preview is 40 page pixels.
  dialog.PreviewMouse().DragBand(DragState::kMove, 10, 10, {});
  EXPECT_FLOAT_EQ(Rect().left, 140);
}

TEST_F(PrintPreviewTest, ACustomPlaceSurvivesARebuiltPage) {
  Open(1000, 800);
  Set("Fit", "on");
  Set("Custom", "on");
  // 30 units is 6800 pixels. On the 6600-wide landscape page that runs past the edge, and the rect
  // is cut to the page.
  Set("ImageWidth", "30");  // 6800 wide: past the landscape page's right edge
  Set("Album", "on");
  ASSERT_TRUE(dialog.PrintRect());
  EXPECT_TRUE(NearRect(Rect(), {100, 100, 6600, 4800}));  // clipped to the page
  dialog.Close(ModalResult::kCancel);
  // Reopening keeps the Custom placement and its clipping.
  Open(1000, 800);  // and a new opening
  ASSERT_TRUE(dialog.PrintRect());
  EXPECT_FLOAT_EQ(Rect().right, 6600);
}

TEST_F(PrintPreviewTest, ZoomBoxAndWheelWorkInPagePixels) {
  Open(600, 400);
  const double fitted = dialog.Zoom();
  // 5000 % is refused. The zoom stays at the fitted value, and the box shows it again with the
  // caret after the text.
  Set("ScaleCombo", "5000%");
  EXPECT_DOUBLE_EQ(dialog.Zoom(), fitted);
  EXPECT_EQ(dialog.ScaleCombo.text, "7%");
  EXPECT_EQ(dialog.ScaleCombo.caret, 2);
  // Spaces are trimmed, and "50" is read as a zoom of 0.5.
  Set("ScaleCombo", " 50 ");
  EXPECT_NEAR(dialog.Zoom(), 0.5, 1e-6);
  EXPECT_EQ(dialog.ScaleCombo.text, "50%");
  Set("ScaleCombo", "");
  EXPECT_EQ(dialog.ScaleCombo.text, "");
  // Each wheel step up multiplies the zoom by 1.1, and a step down takes it back.
  dialog.PrintViewMouseWheelUp();
  EXPECT_NEAR(dialog.Zoom(), 0.55, 1e-6);
  dialog.PrintViewMouseWheelDown();
  EXPECT_NEAR(dialog.Zoom(), 0.5, 1e-6);
  // 0.5 * 1.1^60 would be about 152, but the zoom stops at 20.
  for (int i = 0; i < 60; ++i) dialog.PrintViewMouseWheelUp();
  EXPECT_NEAR(dialog.Zoom(), 20, 1e-5);
}

TEST_F(PrintPreviewTest, PrintSendsOnePageAndCloses) {
  Open(1000, 800);
  // A transparent pixel must print as paper white.
  dialog.composite.SetPixel(0, 0, 0x00000000u);  // transparent: paper white
  Set("Fit", "on");
  // Edit1 holds the number of copies, and Button1 prints.
  Set("Edit1", "3");
  Click("Button1");
  ASSERT_EQ(printer->jobs.size(), 1u);
  const FakePrinter::Job& job = printer->jobs[0];
  EXPECT_EQ(job.job.printer, 0);
  EXPECT_EQ(job.job.copies, 3);
  EXPECT_EQ(job.job.x, 100);
  EXPECT_EQ(job.job.y, 100);
  // The job is the Fit rect: 4600 x 3680 at the 100-pixel margin.
  EXPECT_EQ(job.picture.Width(), 4600);
  EXPECT_EQ(job.picture.Height(), 3680);
  EXPECT_EQ(job.picture.Pixel(0, 0), kOpaqueWhite);
  EXPECT_EQ(job.picture.Pixel(5, 0), 0xFF336699u);
  // After the job the progress bar is at 5, the dialog closes with OK and the preview document is
  // emptied.
  EXPECT_EQ(dialog.Prog.position, 5);
  EXPECT_EQ(dialog.modal_result(), ModalResult::kOk);
  EXPECT_TRUE(dialog.PreviewDocument().MainPicture().Empty());
  EXPECT_EQ(dialog.PreviewDocument().Layers().Count(), 0);
}

TEST_F(PrintPreviewTest, ThePdfPrinterAsksForItsFile) {
  Open(100, 100);
  Set("MyPrinters", "Print to PDF");
  // With no save answer queued, the save dialog is cancelled.
  Click("Button1");  // the save dialog cancelled: nothing printed, still open
  EXPECT_TRUE(printer->jobs.empty());
  EXPECT_TRUE(dialog.IsShowing());
  services.QueueSave("/nonexistent-folder/page");
  Click("Button1");
  ASSERT_EQ(printer->jobs.size(), 1u);
  // ".pdf" is added to the chosen name, and the PDF printer is index 1.
  EXPECT_EQ(printer->jobs[0].job.output_file, "/nonexistent-folder/page.pdf");
  EXPECT_EQ(printer->jobs[0].job.printer, 1);
}

TEST_F(PrintPreviewTest, AFailedPrintLeavesThePreviewAsItWas) {
  Open(600, 400);
  // With the fake failing, the print throws an Error. Progress, placement and the preview page
  // stay as they were before the click.
  printer->fail = true;
  EXPECT_THROW(Click("Button1"), Error);
  EXPECT_TRUE(dialog.IsShowing());
  EXPECT_EQ(dialog.Prog.position, 0);
  EXPECT_FLOAT_EQ(Rect().right - Rect().left, 600);
  EXPECT_EQ(dialog.PreviewDocument().MainPicture().Pixel(100, 100), kOpaqueWhite);
}

TEST_F(PrintPreviewTest, SettingsTakeTheOrientationTheSetupDialogChose) {
  Open(600, 400);
  // Button3 opens the printer setup. Its OK with landscape checks Album and rebuilds the page.
  services.QueuePrinter(true, PageOrientation::kLandscape);
  Click("Button3");
  EXPECT_TRUE(dialog.Album.checked);
  EXPECT_EQ(dialog.Page().width, 6600);
  // Nothing is queued, so the setup is cancelled and Album stays checked.
  Click("Button3");  // cancelled
  EXPECT_TRUE(dialog.Album.checked);
  EXPECT_EQ(out.str(),
            "dialog: printer \"Office\" -> ok landscape\n"
            "dialog: printer \"Office\" -> cancel\n");
}

TEST_F(PrintPreviewTest, NothingToPrintOrNoPrintersIsSaid) {
  EXPECT_THROW(dialog.Shown(), Error);  // an empty composite
  // Without a backend there are no printers, and opening throws.
  InstallPrinterBackend(nullptr);
  EXPECT_THROW(Open(10, 10), Error);
}

}  // namespace
}  // namespace lumetta
