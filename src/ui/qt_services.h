#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "core/forms/services.h"

class QDialog;
class QTimer;

namespace lumetta {

// Services with real windows: message boxes, file and color dialogs, the
// system clipboard, the desktop's URL handler and Qt timers. Forms shown
// modally or modeless get their view from a factory registered by form name.
class QtServices : public QObject, public Services {
  Q_OBJECT

 public:
  using ViewFactory = std::function<QDialog*(Form& form, QWidget* parent)>;

  explicit QtServices(QObject* parent = nullptr) : QObject(parent) {}

  // The window that dialogs are centred on and owned by.
  void SetMainWindow(QWidget* window) { main_window_ = window; }
  void AddView(const std::string& form_name, ViewFactory factory);

  Answer AskYesNoCancel(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<WinColor> ChooseColor(WinColor initial) override;
  // The page setup dialog of Qt's printer, when Qt's printers are installed.
  std::optional<PageOrientation> PrinterSetup(const std::string& printer,
                                              PageOrientation orientation) override;
  ModalResult ShowModal(Form& form) override;
  void ShowModeless(Form& form) override;
  // Reads the models of the dialogs on screen back into them: a command of
  // the main window may change what a tool window shows.
  void RefreshShownViews();
  // Brings every shown window up to its model: after a timer's handler (a
  // list filled at start-up, a dialog's orientation), and before a modal
  // dialog takes over, so that what shows behind it is what the command
  // that opened it has already changed.
  std::function<void()> refresh_windows;
  std::optional<Bitmap32> ClipboardBitmap() override;
  void SetClipboardBitmap(const Bitmap32& bitmap) override;
  void OpenUrl(const std::string& url) override;
  void ProcessEvents() override;
  TimerId StartTimer(int milliseconds, bool single_shot, std::function<void()> fire) override;
  void StopTimer(TimerId id) override;

 protected:
  // The dialog's own event loop, until it is closed.
  virtual void RunDialog(Form& form, QDialog& view);

 private:
  QDialog* ViewOf(Form& form);

  QPointer<QWidget> main_window_;
  std::map<std::string, ViewFactory> factories_;
  std::map<Form*, QPointer<QDialog>> views_;
  std::map<TimerId, QTimer*> timers_;
  TimerId next_timer_ = 1;
};

// Converts "Text|*.a;*.b|Text|*.c" into Qt's "Text (*.a *.b);;Text (*.c)".
QString QtFileFilter(const std::string& filter);

}  // namespace lumetta
