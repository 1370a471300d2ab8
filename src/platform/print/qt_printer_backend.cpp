/*
 * Prints pictures through Qt. The printer list is the system's printers followed by one PDF
 * printer, and a printer number is an index into that list. QPrinter objects are made per name on
 * first use and kept in a map, so their settings persist between calls. For a system printer, the
 * picture is painted at the job's offset straight onto the printer. For the PDF printer, it is
 * painted into a memory buffer through QPdfWriter with that printer's resolution and paper, and
 * the finished bytes go to an atomic file write.
 */
#include "platform/print/qt_printer_backend.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "platform/qimage_bridge.h"

namespace lumetta {
namespace {

QPageLayout::Orientation QtOrientation(PageOrientation orientation) {
  return orientation == PageOrientation::kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The PDF printer's page: its paper and orientation, the whole sheet.
QPageLayout SheetLayout(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  // Zero margins in points make the writer's paint area the whole sheet, so the job's offset is
  // measured from the sheet's corner.
  return QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF(), QPageLayout::Point);
}

// Drawn into memory, then written as the program writes every file: beside
// the target and renamed over it once complete, so that a failed print never
// leaves half a file where a good one was.
void PrintToPdf(const QPrinter& printer, const PrintJob& job) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    // This uses the printer's resolution, so the picture's pixels and the job's x and y come out
    // the same size on the PDF page as on paper.
    writer.setResolution(printer.resolution());
    writer.setPageLayout(SheetLayout(printer));
    writer.setTitle(printer.docName());
    writer.setCreator("Lumetta");
    QPainter painter;
    if (!painter.begin(&writer)) throw Error("The PDF file could not be started.");
    painter.drawImage(QPoint(job.x, job.y), ImageView(*job.picture));
    if (!painter.end()) throw Error("The PDF file could not be finished.");
  }
  const QByteArray& bytes = pdf.data();
  WriteFileAtomically(job.output_file, {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())});
}

}  // namespace

std::vector<std::string> QtPrinterBackend::Printers() {
  // The list is rebuilt on each call and kept, so NameAt resolves numbers against the list as last
  // fetched. The PDF printer always comes last.
  names_.clear();
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    names_.push_back(info.printerName().toStdString());
  names_.emplace_back(kPdfPrinterName);
  return names_;
}

std::string QtPrinterBackend::NameAt(int printer) {
  // If nothing has fetched the list yet, it is fetched here first.
  if (names_.empty()) Printers();
  if (printer < 0 || printer >= static_cast<int>(names_.size()))
    throw Error("There is no printer number " + std::to_string(printer + 1) + ".");
  return names_[static_cast<std::size_t>(printer)];
}

QPrinter& QtPrinterBackend::PrinterNamed(const std::string& name) {
  // Returning the kept QPrinter preserves orientation and any setup-dialog choices between calls.
  auto it = printers_.find(name);
  if (it != printers_.end()) return *it->second;
  std::unique_ptr<QPrinter> printer;
  if (name == kPdfPrinterName) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // Full-page mode puts the PDF's origin at the sheet's corner, matching the zero-margin layout
    // that PrintToPdf gives its writer.
    printer->setFullPage(true);
  } else {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull()) throw Error("The printer " + name + " is not available.");
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
  // Both kinds are set to the fixed resolution after construction, replacing whatever
  // HighResolution chose.
  printer->setResolution(kResolution);
  printer->setDocName("Lumetta");
  // A std::map keeps its elements in place, so this reference stays valid while the backend lives.
  return *printers_.emplace(name, std::move(printer)).first->second;
}

PageSize QtPrinterBackend::PageSizeOf(int printer, PageOrientation orientation) {
  QPrinter& qt = PrinterNamed(NameAt(printer));
  qt.setPageOrientation(QtOrientation(orientation));
  // The paintable rectangle is read after the orientation is set, so landscape swaps the width and
  // height.
  const QRect area = qt.pageLayout().paintRectPixels(qt.resolution());
  return {area.width(), area.height()};
}

bool QtPrinterBackend::WritesFile(int printer) { return NameAt(printer) == kPdfPrinterName; }

void QtPrinterBackend::Print(const PrintJob& job) {
  if (!job.picture || job.picture->Empty()) throw Error("There is no picture to print.");
  const std::string name = NameAt(job.printer);
  QPrinter& printer = PrinterNamed(name);
  printer.setPageOrientation(QtOrientation(job.orientation));
  // The PDF path ignores job.copies and needs an output file name before anything is drawn.
  if (WritesFile(job.printer)) {
    if (job.output_file.empty()) throw Error("Choose the file to print to.");
    return PrintToPdf(printer, job);
  }
  // Copies for a real printer are left to the print system. A failed begin means the job never
  // started, and a failed end means it did not complete.
  printer.setCopyCount(job.copies);
  QPainter painter;
  if (!painter.begin(&printer)) throw Error("The printer " + name + " did not start the job.");
  painter.drawImage(QPoint(job.x, job.y), ImageView(*job.picture));
  if (!painter.end()) throw Error("The printer " + name + " did not finish the job.");
}

void InstallQtPrinterBackend() { InstallPrinterBackend(std::make_unique<QtPrinterBackend>()); }

}  // namespace lumetta
