#pragma once

#include <QMainWindow>

class QLabel;
class QTabWidget;

namespace lumetta {

class TMainForm;
class EffectsTab;
class ImageViewWidget;
class ViewBar;

// The main window's view over TMainForm.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(TMainForm& form, QWidget* parent = nullptr);

  // Sets the client size the window opens with and centres it on its screen.
  void PlaceInitially();
  // Re-reads the model after a command.
  void Refresh();

  ImageViewWidget* image_view() const { return image_view_; }
  EffectsTab* effects_tab() const { return effects_tab_; }

 protected:
  // Every activation resets the effect pickers (FormActivate).
  bool event(QEvent* event) override;

 private:
  void AddLeftPages();

  TMainForm& form_;
  ImageViewWidget* image_view_;
  ViewBar* view_bar_;
  QTabWidget* pages_;
  EffectsTab* effects_tab_;
  QLabel* status_file_;
  QLabel* status_size_;
};

}  // namespace lumetta
