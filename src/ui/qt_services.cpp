/*
 * Serves the model's requests through Qt: message boxes, file, colour and page dialogs, the
 * clipboard, the desktop's URL handler and timers. ViewOf makes a form's dialog from the factory
 * registered under the form's name, keeps it per form and ties it to the model: closing the form
 * hides the dialog, finishing the dialog closes the form, and a dialog's binder action calls
 * refresh_windows. ShowModal and ShowModeless both call Form::Shown and refresh the dialog's
 * widgets before showing it. Each timer tick calls refresh_windows after its callback, so the
 * windows show what the tick changed. main_window_ parents every dialog and message box.
 */
#include "ui/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "core/error.h"
#include "core/forms/form.h"
#include "platform/print/qt_printer_backend.h"
#include "platform/qimage_bridge.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/pdf_page_setup.h"
#include "ui/qt_text.h"

namespace lumetta {
namespace {

// Qt shows a filter's patterns from the parentheses that end its text, and
// a description often names them already ("Bitmaps (*.bmp)"): those are
// replaced by the patterns themselves, so that each shows once and the
// dialog lists what the filter really takes ("*.jpg *.jpeg").
QString FilterText(QString description, QString patterns) {
  // For example, "*.jpg;*.jpeg" becomes "*.jpg *.jpeg", as Qt separates patterns with spaces.
  patterns.replace(';', ' ');
  // Matches only a final parenthesised group with no nested parentheses, together with the spaces
  // before it: "Bitmaps (*.bmp)" loses " (*.bmp)" and gets its patterns back on the next line.
  static const QRegularExpression kNamedPatterns(QStringLiteral("\\s*\\([^()]*\\)$"));
  description.remove(kNamedPatterns);
  return description + " (" + patterns + ")";
}

QStringList FilterParts(const std::string& filter) {
  // The filter alternates description and patterns, separated by '|':
  // "Bitmaps|*.bmp|JPEG|*.jpg;*.jpeg" gives two entries, and a last description without patterns
  // is dropped.
  const QStringList raw = QtText(filter).split('|');
  QStringList parts;
  for (int i = 0; i + 1 < raw.size(); i += 2) parts << FilterText(raw[i], raw[i + 1]);
  return parts;
}

}  // namespace

// Qt's dialogs take their filters separated by ";;".
QString QtFileFilter(const std::string& filter) { return FilterParts(filter).join(";;"); }

void QtServices::AddView(const std::string& form_name, ViewFactory factory) {
  // A second registration under the same name replaces the factory; views already made are kept.
  factories_[form_name] = std::move(factory);
}

Answer QtServices::AskYesNoCancel(const std::string& text) {
  const auto button = QMessageBox::question(
      main_window_, QApplication::applicationName(), QtText(text),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  // Escape or closing the box gives neither Yes nor No, and so counts as Cancel.
  return button == QMessageBox::Yes  ? Answer::kYes
         : button == QMessageBox::No ? Answer::kNo
                                     : Answer::kCancel;
}

void QtServices::ShowMessage(const std::string& text) {
  QMessageBox::information(main_window_, QApplication::applicationName(), QtText(text));
}

void QtServices::ShowError(const std::string& text) {
  QMessageBox::critical(main_window_, QApplication::applicationName(), QtText(text));
}

std::optional<FileChoice> QtServices::ChooseOpenFile(const FileDialogRequest& request) {
  const QStringList filters = FilterParts(request.filter);
  // filter_index counts from 1; an index out of range, such as 0, gives an empty string, and Qt
  // then selects the first filter.
  QString selected = filters.value(request.filter_index - 1);
  const QString path =
      QFileDialog::getOpenFileName(main_window_, QtText(request.title), QtText(request.initial_dir),
                                   filters.join(";;"), &selected);
  if (path.isEmpty()) return std::nullopt;
  // The selected filter goes back as a 1-based index; a filter not found in the list gives 0.
  return FileChoice{path.toStdString(), static_cast<int>(filters.indexOf(selected)) + 1};
}

std::optional<FileChoice> QtServices::ChooseSaveFile(const FileDialogRequest& request) {
  const QStringList filters = FilterParts(request.filter);
  QString selected = filters.value(request.filter_index - 1);
  QString start = QtText(request.initial_dir);
  // A given file name replaces the folder as the place the dialog starts in.
  if (!request.file_name.empty()) start = QtText(request.file_name);
  // The program appends the format's extension to the chosen name, so the
  // question before replacing a file is asked here, about that file.
  for (;;) {
    const QString path =
        QFileDialog::getSaveFileName(main_window_, QtText(request.title), start, filters.join(";;"),
                                     &selected, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    const int index = static_cast<int>(filters.indexOf(selected)) + 1;
    const std::size_t slot = static_cast<std::size_t>(index - 1);
    // For example, "/pics/meadow" with the second filter selected and ".jpg" as its appended
    // extension is checked as "/pics/meadow.jpg"; the path returned stays without the extension.
    const QString written = path + (slot < request.appended_extensions.size()
                                        ? QtText(request.appended_extensions[slot])
                                        : QString());
    if (!QFileInfo::exists(written) ||
        QMessageBox::question(
            main_window_, QtText(request.title),
            QFileInfo(written).fileName() + " already exists.\nDo you want to replace it?") ==
            QMessageBox::Yes)
      return FileChoice{path.toStdString(), index};
    // Answering No opens the dialog again at the chosen name, keeping the selected filter.
    start = path;
  }
}

std::optional<WinColor> QtServices::ChooseColor(WinColor initial) {
  const Color32 c = FromWinColor(initial);
  const QColor chosen = QColorDialog::getColor(QColor::fromRgb(c), main_window_);
  // An invalid colour is what the dialog returns on Cancel.
  if (!chosen.isValid()) return std::nullopt;
  return ToWinColor(chosen.rgb());
}

std::optional<PageOrientation> QtServices::PrinterSetup(const std::string& printer,
                                                        PageOrientation orientation) {
  auto* printers = dynamic_cast<QtPrinterBackend*>(InstalledPrinterBackend());
  // The page setup needs a QPrinter, which only the Qt backend provides; the error goes to whoever
  // ran the command.
  if (!printers) throw Error("Printer setup needs the system's printers.");
  QPrinter& qt = printers->PrinterNamed(printer);
  // The orientation asked for is set first, so that the dialog opens with it.
  qt.setPageOrientation(orientation == PageOrientation::kPortrait ? QPageLayout::Portrait
                                                                  : QPageLayout::Landscape);
  if (qt.outputFormat() == QPrinter::PdfFormat) {
    if (!RunPdfPageSetup(qt, main_window_)) return std::nullopt;
  } else {
    QPageSetupDialog dialog(&qt, main_window_);
    dialog.setWindowTitle("Print Setup");
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  }
  // Read back from the printer, so the result is whatever the dialog left there.
  return qt.pageLayout().orientation() == QPageLayout::Portrait ? PageOrientation::kPortrait
                                                                : PageOrientation::kLandscape;
}

namespace {

// Activation may have set controls (a dialog showing the picture's size):
// the widgets read them before the window appears.
void ShowModel(QDialog* view) {
  // A view that is not a FormDialog is shown as it is.
  if (auto* dialog = dynamic_cast<FormDialog*>(view)) dialog->Refresh();
}

}  // namespace

QDialog* QtServices::ViewOf(Form& form) {
  // A view kept for the form is reused; an entry that holds a null view is made again by the
  // factory.
  if (auto it = views_.find(&form); it != views_.end() && it->second) return it->second;
  const auto factory = factories_.find(form.Name());
  if (factory == factories_.end()) throw Error("The window " + form.Name() + " has no view.");
  QDialog* view = factory->second(form, main_window_);
  views_[&form] = view;
  // The listener is added each time a view is made; it looks the view up when the form closes, so
  // it finds the current one.
  form.close_listeners.push_back([this](Form& closed) {
    if (auto it = views_.find(&closed); it != views_.end() && it->second) it->second->hide();
  });
  // Escape and the title-bar button finish the dialog without its model: a
  // modeless tool (the crop frame) must still hear that it closed.
  connect(view, &QDialog::finished, view, [&form] {
    // The check keeps a form that the model has already closed from being closed a second time.
    if (form.IsShowing()) form.Close(ModalResult::kClose);
  });
  // A dialog's handler may change what the main window shows (a preview, a
  // tab's state): every shown window follows at once, not when it closes.
  if (auto* dialog = dynamic_cast<FormDialog*>(view))
    connect(&dialog->binder(), &FormBinder::Acted, this, [this] {
      // refresh_windows may be empty, for example before the main window has set it or after it is
      // gone.
      if (refresh_windows) refresh_windows();
    });
  return view;
}

ModalResult QtServices::ShowModal(Form& form) {
  QDialog* view = ViewOf(form);
  return RunModal(form, [&] {
    // Shown may close the form itself, so the dialog runs only if the form is still showing.
    form.Shown();
    if (refresh_windows) refresh_windows();
    ShowModel(view);
    if (form.IsShowing()) RunDialog(form, *view);
    // Closed by the window manager rather than by the model: that is the
    // title-bar button.
    if (form.IsShowing()) form.Close(ModalResult::kClose);
    return form.modal_result();
  });
}

// exec() blocks in a nested event loop until the dialog finishes.
void QtServices::RunDialog(Form&, QDialog& view) { view.exec(); }

void QtServices::RefreshShownViews() {
  // Only the dialogs that are visible are refreshed.
  for (const auto& [form, view] : views_)
    if (view && view->isVisible()) ShowModel(view);
}

void QtServices::ShowModeless(Form& form) {
  QDialog* view = ViewOf(form);
  form.Shown();
  ShowModel(view);
  // show() does not block, and raise() brings a modeless dialog that was already open to the
  // front.
  view->show();
  view->raise();
}

std::optional<Bitmap32> QtServices::ClipboardBitmap() {
  const QImage image = QApplication::clipboard()->image();
  // A null image means the clipboard holds no picture.
  if (image.isNull()) return std::nullopt;
  return BitmapFromImage(image);
}

void QtServices::SetClipboardBitmap(const Bitmap32& bitmap) {
  // copy() gives the clipboard an image with pixels of its own, whatever later happens to the
  // bitmap.
  QApplication::clipboard()->setImage(ImageView(bitmap).copy());
}

void QtServices::OpenUrl(const std::string& url) {
  // fromUserInput also accepts text without a scheme and local file paths.
  const QUrl target = QUrl::fromUserInput(QtText(url));
  if (!QDesktopServices::openUrl(target)) throw Error("Could not open " + url + ".");
}

// Handles the pending events once, without waiting for more.
void QtServices::ProcessEvents() { QCoreApplication::processEvents(); }

TimerId QtServices::StartTimer(int milliseconds, bool single_shot, std::function<void()> fire) {
  const TimerId id = next_timer_++;
  // With this object as parent, a timer that is never stopped is destroyed together with the
  // services.
  auto* timer = new QTimer(this);
  timer->setSingleShot(single_shot);
  timer->setInterval(milliseconds);
  timers_[id] = timer;
  connect(timer, &QTimer::timeout, this, [this, id, single_shot, fire = std::move(fire)] {
    // A single-shot timer leaves the map before its callback runs, so the callback may start
    // timers or stop this id without effect; deleteLater is needed because the timer is still
    // sending its signal.
    if (single_shot) StopTimer(id);
    fire();
    if (refresh_windows) refresh_windows();
  });
  timer->start();
  return id;
}

void QtServices::StopTimer(TimerId id) {
  // An unknown id, or one whose single-shot timer has already fired, is ignored.
  if (auto it = timers_.find(id); it != timers_.end()) {
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
  }
}

}  // namespace lumetta
