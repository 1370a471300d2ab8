/*
 * Exercises QtPrinterBackend on Qt's offscreen platform, through the PDF printer that ends its
 * printer list. Pdf() finds that printer's index, and each fixture has its own temporary folder
 * for output files. Run calls the poppler-utils tools pdfinfo and pdftoppm to read back what was
 * written. When pdfinfo is missing, the page test skips its remaining checks.
 */
#include "platform/print/qt_printer_backend.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/error.h"
#include "platform/qt_gui.h"

namespace lumetta {
namespace {

struct QtPrinterBackendTest : ::testing::Test {
  static void SetUpTestSuite() { testing::EnsureGuiApplication(); }
  // Returns the index of the last printer. The check records a failure when that name is not the
  // PDF printer, but the index is returned anyway.
  int Pdf() {
    const std::vector<std::string> names = printers.Printers();
    EXPECT_EQ(names.back(), kPdfPrinterName);
    return static_cast<int>(names.size()) - 1;
  }
  // poppler-utils' output, or nothing when they are not installed.
  static std::optional<QByteArray> Run(const QString& program, const QStringList& args) {
    // Returns nullopt only when the program is not on the search path. Otherwise it returns
    // whatever the process printed to stdout, even if it failed or was still running after the
    // 60000 ms wait.
    if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
  }
  QtPrinterBackend printers;
  QTemporaryDir folder;
};

TEST_F(QtPrinterBackendTest, ThePdfPrinterIsAlwaysLastAndPrintsOnTheWholeSheet) {
  const int pdf = Pdf();
  EXPECT_TRUE(printers.WritesFile(pdf));
  const PageSize portrait = printers.PageSizeOf(pdf, PageOrientation::kPortrait);
  const PageSize landscape = printers.PageSizeOf(pdf, PageOrientation::kLandscape);
  // Landscape is portrait with width and height swapped.
  EXPECT_EQ(portrait.width, landscape.height);
  EXPECT_EQ(portrait.height, landscape.width);
  // A4 or Letter at 576 dots per inch: 8.27 or 8.5 inches wide.
  EXPECT_NEAR(portrait.width, 8.4 * 576, 0.15 * 576);
}

// A red square one inch wide, one inch from the left and two from the top,
// on a landscape sheet: at 72 dots per inch it covers 72 x 72 pixels there.
TEST_F(QtPrinterBackendTest, APdfPageHoldsThePictureOneToOneWhereItWasPlaced) {
  Bitmap32 square(576, 576);
  square.Clear(0xFFFF0000u);
  PrintJob job;
  job.printer = Pdf();
  job.copies = 3;
  job.orientation = PageOrientation::kLandscape;
  // At 576 dots per inch, 576 is one inch from the left and 2 * 576 is two inches from the top.
  job.x = 576;
  job.y = 2 * 576;
  job.picture = &square;
  job.output_file = folder.filePath("page.pdf").toStdString();
  printers.Print(job);
  ASSERT_TRUE(QFile::exists(folder.filePath("page.pdf")));

  const std::optional<QByteArray> info = Run("pdfinfo", {folder.filePath("page.pdf")});
  if (!info) GTEST_SKIP() << "poppler-utils are not installed";
  // Three copies are asked for, yet the file must hold a single page.
  EXPECT_TRUE(info->contains("Pages:           1"));
  const PageSize sheet = printers.PageSizeOf(job.printer, PageOrientation::kLandscape);
  EXPECT_GT(sheet.width, sheet.height);
  // pdfinfo reports points, 72 per inch, so the 576-dpi sheet size divided by 8 gives them. For
  // example, a Letter landscape sheet of 6336 x 4896 pixels gives "792 x 612".
  const std::string size = "Page size:       " + std::to_string(sheet.width / 8) + " x " +
                           std::to_string(sheet.height / 8);
  EXPECT_TRUE(info->contains(size.c_str())) << info->toStdString();

  // Rasterising at 72 dpi makes one PDF point one pixel, so the square should cover x 72 to 143
  // and y 144 to 215 of page.png.
  Run("pdftoppm",
      {"-r", "72", "-png", "-singlefile", folder.filePath("page.pdf"), folder.filePath("page")});
  const QImage page(folder.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  // Qt may store the picture compressed with loss: colors within a little.
  const auto near = [&page](int x, int y, QRgb expected) {
    const QRgb c = page.pixel(x, y);
    return std::abs(qRed(c) - qRed(expected)) < 40 && std::abs(qGreen(c) - qGreen(expected)) < 40 &&
           std::abs(qBlue(c) - qBlue(expected)) < 40;
  };
  // Three points inside the square, its centre and two near opposite corners, must be red. The
  // next three points, 3 pixels outside its left, right and top edges, must be white paper.
  EXPECT_TRUE(near(72 + 36, 144 + 36, qRgb(255, 0, 0)));
  EXPECT_TRUE(near(72 + 2, 144 + 2, qRgb(255, 0, 0)));
  EXPECT_TRUE(near(72 + 69, 144 + 69, qRgb(255, 0, 0)));
  EXPECT_TRUE(near(72 - 3, 144 + 36, qRgb(255, 255, 255)));
  EXPECT_TRUE(near(144 + 3, 144 + 36, qRgb(255, 255, 255)));
  EXPECT_TRUE(near(72 + 36, 144 - 3, qRgb(255, 255, 255)));
}

TEST_F(QtPrinterBackendTest, AnUnwritableFileIsAClearErrorAndLeavesNothing) {
  Bitmap32 dot(1, 1);
  PrintJob job;
  job.printer = Pdf();
  job.picture = &dot;
  job.output_file = folder.filePath("missing/page.pdf").toStdString();
  EXPECT_THROW(printers.Print(job), Error);
  // Print throws because the folder "missing" does not exist, and the temporary folder stays
  // empty, with no partial file left.
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace lumetta
