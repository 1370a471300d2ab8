#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;

namespace lumetta {

class TMainForm;
class EffectsTab;
class DecorationTab;
class CompositionTab;
class ImageViewWidget;
class LongOperationIndicator;
class MenuBarView;
class SidePanel;
class ViewBar;

// The main window's view over TMainForm.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(TMainForm& form, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Places the window as "CForm.atp" says; without bounds there, at the
  // client size it opens with, centred on its screen.
  void PlaceInitially();
  // Re-reads the model after a command.
  void Refresh();

  ImageViewWidget* image_view() const { return image_view_; }
  EffectsTab* effects_tab() const { return effects_tab_; }
  SidePanel* side_panel() const { return side_panel_; }

  // Runs a command of the model: an error it raises is shown, and the
  // window shows the state the command left.
  void Act(const std::function<void()>& command);

 protected:
  // The model decides: it may ask to save, and Cancel keeps the window.
  void closeEvent(QCloseEvent* event) override;
  // A picture or project file dragged from a file manager opens as File >
  // Open opens it, after the same question about unsaved changes.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Holding the backslash key anywhere in the window compares the preview
  // with the picture before it, as holding "Compare" does; letting go, or
  // the window losing focus, ends it. The key's auto-repeat is ignored.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTitle();
  void AddLeftPages();
  void AddSidePanel();
  // The window's state and bounds now, for "CForm.atp".
  void StorePlacement();

  TMainForm& form_;
  ImageViewWidget* image_view_;
  ViewBar* view_bar_;
  MenuBarView* menu_bar_;
  SidePanel* side_panel_;
  QTabWidget* pages_;
  EffectsTab* effects_tab_;
  DecorationTab* decoration_tab_;
  CompositionTab* composition_tab_;
  QLabel* status_file_;
  QLabel* status_size_;
  std::unique_ptr<LongOperationIndicator> long_operation_;
};

}  // namespace lumetta
