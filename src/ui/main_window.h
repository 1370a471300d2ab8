#pragma once

#include <QMainWindow>

class QLabel;

namespace lumetta {

class TMainForm;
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

 private:
  TMainForm& form_;
  ImageViewWidget* image_view_;
  ViewBar* view_bar_;
  QLabel* status_file_;
  QLabel* status_size_;
};

}  // namespace lumetta
