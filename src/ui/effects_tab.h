#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;

namespace lumetta {

class TMainForm;
class EffectsPanel;

// The "Effects" tab: a view over the main window's effects panel, its
// widgets bound to the panel's controls by their registered names.
class EffectsTab : public QWidget {
  Q_OBJECT

 public:
  explicit EffectsTab(TMainForm& form, QWidget* parent = nullptr);

  // Reads every control back from the model; a new catalog starts loading.
  void Refresh();

  // Whether thumbnail i of the grid shows its picture yet (the grid fills
  // a few thumbnails at a time).
  static constexpr int kLoadedRole = Qt::UserRole + 1;

 signals:
  // A command ran: the document may have changed.
  void Acted();

 private:
  QComboBox* AddComboBox(const char* name);
  QSlider* AddSlider(const char* name);
  QCheckBox* AddCheckBox(const char* name);
  QPushButton* AddButton(const char* name);
  void BuildCatalogGrid();
  // What the user did goes into the named control, then its handler runs;
  // an error is shown, and the view reads the model back.
  void Act(const std::function<void()>& command);
  void Set(const char* name, const std::string& value);
  void Click(const char* name);
  void ShowCatalog();
  void LoadSomeThumbnails();

  TMainForm& form_;
  EffectsPanel& panel_;
  QComboBox* category_;
  QComboBox* accent_;
  QCheckBox* border_;
  QSlider* thickness_;
  QListWidget* grid_;
  QWidget* coloring_;
  QCheckBox* manual_;
  QLabel* color_swatch_;
  QToolButton* color_button_;
  QSlider* manual_brightness_;
  QWidget* light_;
  QSlider* light_brightness_;
  std::vector<QWidget*> bound_;
  std::vector<std::string> shown_items_;
  int next_thumbnail_ = 0;
  QTimer* loader_;
};

}  // namespace lumetta
