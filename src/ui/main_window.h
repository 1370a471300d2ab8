#pragma once

#include <QMainWindow>

namespace lumetta {

class TMainForm;
class PictureWidget;

// The main window's view over TMainForm.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(TMainForm& form, QWidget* parent = nullptr);

  // Sets the client size the window opens with and centres it on its screen.
  void PlaceInitially();
  // Re-reads the model after a command.
  void Refresh();

 private:
  TMainForm& form_;
  PictureWidget* picture_;
};

}  // namespace lumetta
