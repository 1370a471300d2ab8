#pragma once

#include <QDockWidget>
#include <functional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace lumetta {

class TMainForm;

// The side panel `SidePanel`: the start panel with its links, the image
// panel and the layer panel, each widget bound to the main form's control of
// the same name. It docks on the side "CForm.atp" names and leaves the
// screen once the view first changes.
class SidePanel : public QDockWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 201;

  explicit SidePanel(TMainForm& form, QWidget* parent = nullptr);
  // Reads every bound control back from the model.
  void Refresh();

 signals:
  void Acted();

 private:
  QWidget* BuildStartPanel();
  QWidget* BuildLayerPanel();
  void AddLabel(QVBoxLayout& layout, const char* name, bool bold);
  void AddLink(QVBoxLayout& layout, const char* name);
  void AddCheckBox(QVBoxLayout& layout, const char* name);
  void AddSlider(QVBoxLayout& layout, const char* name);
  void AddButton(QVBoxLayout& layout, const char* name);
  QWidget* AddPanel(QVBoxLayout& layout, const char* name);
  void Act(const std::function<void()>& command);
  void Click(const char* name);

  TMainForm& form_;
  std::vector<std::function<void()>> refreshers_;
};

}  // namespace lumetta
