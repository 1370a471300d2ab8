#pragma once

#include <QToolBar>
#include <functional>

class QCheckBox;
class QComboBox;

namespace lumetta {

class TMainForm;

// The top bar `Panel9`: the big buttons "Open", "Restore", "Preview", "Save",
// "Print" and "Site", the zoom box, "Interpolate", "Actual Size" and "Fit To
// Window", bound to the main form's controls by name.
class ViewBar : public QToolBar {
  Q_OBJECT

 public:
  explicit ViewBar(TMainForm& form, QWidget* parent = nullptr);
  // Reads the zoom box and the switch back from the model.
  void Refresh();

 signals:
  void Acted();

 private:
  void AddButton(const char* name);
  // Puts what the user did into the named control and runs its handler.
  void Act(const std::function<void()>& command);

  TMainForm& form_;
  QComboBox* scale_combo_;
  QCheckBox* interpolate_;
};

}  // namespace lumetta
