#include "platform/print/qt_printer_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "core/error.h"
#include "platform/qimage_bridge.h"

namespace lumetta {
namespace {

QPageLayout::Orientation QtOrientation(PageOrientation orientation) {
  return orientation == PageOrientation::kPortrait ? QPageLayout::Portrait
                                                   : QPageLayout::Landscape;
}

// The PDF is written beside its target and renamed over it once complete, so
// that a failed print never leaves half a file where a good one was.
class FileBeside {
 public:
  explicit FileBeside(const std::string& target) : target_(QString::fromStdString(target)) {
    QTemporaryFile file(QFileInfo(target_).absolutePath() + "/.lumetta-print-XXXXXX.pdf");
    file.setAutoRemove(false);
    if (!file.open())
      throw Error("Cannot write into the folder of " + target + ": " +
                  file.errorString().toStdString() + ".");
    temporary_ = file.fileName();
  }
  ~FileBeside() {
    if (!temporary_.isEmpty()) QFile::remove(temporary_);
  }
  const QString& Temporary() const { return temporary_; }
  void Commit() {
    QFile::remove(target_);
    if (!QFile::rename(temporary_, target_))
      throw Error("Cannot write the file " + target_.toStdString() + ".");
    temporary_.clear();
  }

 private:
  QString target_;
  QString temporary_;
};

}  // namespace

std::vector<std::string> QtPrinterBackend::Printers() {
  names_.clear();
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    names_.push_back(info.printerName().toStdString());
  names_.emplace_back(kPdfPrinterName);
  return names_;
}

std::string QtPrinterBackend::NameAt(int printer) {
  if (names_.empty()) Printers();
  if (printer < 0 || printer >= static_cast<int>(names_.size()))
    throw Error("There is no printer number " + std::to_string(printer + 1) + ".");
  return names_[static_cast<std::size_t>(printer)];
}

QPrinter& QtPrinterBackend::PrinterNamed(const std::string& name) {
  auto it = printers_.find(name);
  if (it != printers_.end()) return *it->second;
  std::unique_ptr<QPrinter> printer;
  if (name == kPdfPrinterName) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setFullPage(true);
  } else {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull()) throw Error("The printer " + name + " is not available.");
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
  printer->setResolution(kResolution);
  printer->setDocName("Lumetta");
  return *printers_.emplace(name, std::move(printer)).first->second;
}

PageSize QtPrinterBackend::PageSizeOf(int printer, PageOrientation orientation) {
  QPrinter& qt = PrinterNamed(NameAt(printer));
  qt.setPageOrientation(QtOrientation(orientation));
  const QRect area = qt.pageLayout().paintRectPixels(qt.resolution());
  return {area.width(), area.height()};
}

bool QtPrinterBackend::WritesFile(int printer) { return NameAt(printer) == kPdfPrinterName; }

void QtPrinterBackend::Print(const PrintJob& job) {
  if (!job.picture || job.picture->Empty()) throw Error("There is no picture to print.");
  const std::string name = NameAt(job.printer);
  QPrinter& printer = PrinterNamed(name);
  printer.setPageOrientation(QtOrientation(job.orientation));
  std::optional<FileBeside> file;
  if (WritesFile(job.printer)) {
    if (job.output_file.empty()) throw Error("Choose the file to print to.");
    file.emplace(job.output_file);
    printer.setOutputFileName(file->Temporary());
  } else {
    printer.setCopyCount(job.copies);
  }
  QPainter painter;
  if (!painter.begin(&printer)) throw Error("The printer " + name + " did not start the job.");
  painter.drawImage(QPoint(job.x, job.y), ImageView(*job.picture));
  if (!painter.end()) throw Error("The printer " + name + " did not finish the job.");
  if (file) file->Commit();
}

void InstallQtPrinterBackend() { InstallPrinterBackend(std::make_unique<QtPrinterBackend>()); }

}  // namespace lumetta
