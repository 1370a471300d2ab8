#include "ui/side_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <exception>

#include "core/shell/main_form.h"

namespace lumetta {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A label that acts when clicked.
class LinkLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> on_click;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && on_click) on_click();
  }
};

QString LinkColor() {
  const WinColor c = RecentFiles::kLinkColor;  // 0x00BBGGRR
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name();
}

}  // namespace

SidePanel::SidePanel(TMainForm& form, QWidget* parent) : QDockWidget(parent), form_(form) {
  setObjectName("SidePanel");
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  setTitleBarWidget(new QWidget(this));
  setFixedWidth(kWidth);
  auto* contents = new QWidget(this);
  auto* layout = new QVBoxLayout(contents);
  layout->addWidget(BuildStartPanel());
  AddPanel(*layout, "pnlImage");
  layout->addWidget(BuildLayerPanel());
  AddPanel(*layout, "Crops");
  layout->addStretch(1);
  setWidget(contents);
  Refresh();
}

QWidget* SidePanel::BuildStartPanel() {
  auto* start = new QWidget(this);
  start->setObjectName("Start");
  auto* layout = new QVBoxLayout(start);
  auto* heading = new QLabel(Q(form_.start_panel.start.caption), start);
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  heading->setFont(font);
  layout->addWidget(heading);
  AddLabel(*layout, "StartCollage", true);
  AddLink(*layout, "StartNewProject");
  AddLabel(*layout, "StartOpenProject", true);
  for (const char* link : {"Lab1", "Lab2", "Lab3", "Lab4"}) AddLink(*layout, link);
  AddLink(*layout, "StartOtherDocument");
  refreshers_.push_back([this, start] { start->setVisible(form_.start_panel.start.visible); });
  return start;
}

QWidget* SidePanel::BuildLayerPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("pnlBitmapLayer");
  auto* layout = new QVBoxLayout(panel);
  AddSlider(*layout, "LayerOpacity");
  AddCheckBox(*layout, "LayerInterpolate");
  AddCheckBox(*layout, "Cropped");
  AddCheckBox(*layout, "Propos");
  AddButton(*layout, "LayerResetScale");
  AddButton(*layout, "LayerRescale");
  const Control* control = form_.Find("pnlBitmapLayer")->control;
  refreshers_.push_back([panel, control] { panel->setVisible(control->visible); });
  return panel;
}

QWidget* SidePanel::AddPanel(QVBoxLayout& layout, const char* name) {
  auto* panel = new QWidget(this);
  panel->setObjectName(name);
  layout.addWidget(panel);
  const Control* control = form_.Find(name)->control;
  refreshers_.push_back([panel, control] { panel->setVisible(control->visible); });
  return panel;
}

void SidePanel::AddLabel(QVBoxLayout& layout, const char* name, bool bold) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  layout.addWidget(label);
  const Control* control = form_.Find(name)->control;
  refreshers_.push_back([label, control] { label->setText(Q(control->caption)); });
}

// Links: underlined, in the link color, a hand cursor; a file name is shown
// as it stands.
void SidePanel::AddLink(QVBoxLayout& layout, const char* name) {
  auto* link = new LinkLabel(this);
  link->setObjectName(name);
  link->setTextFormat(Qt::PlainText);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet("color: " + LinkColor() + "; text-decoration: underline;");
  link->on_click = [this, name] { Click(name); };
  layout.addWidget(link);
  const Control* control = form_.Find(name)->control;
  refreshers_.push_back([link, control] {
    link->setText(Q(control->caption));
    link->setEnabled(control->enabled);
  });
}

void SidePanel::AddCheckBox(QVBoxLayout& layout, const char* name) {
  auto* box = new QCheckBox(this);
  box->setObjectName(name);
  layout.addWidget(box);
  const auto* control = static_cast<const CheckBox*>(form_.Find(name)->control);
  refreshers_.push_back([box, control] {
    const QSignalBlocker quiet(box);
    box->setText(Q(control->caption));
    box->setChecked(control->checked);
    box->setVisible(control->visible);
  });
  connect(box, &QCheckBox::clicked, this, [this, name] { Click(name); });
}

void SidePanel::AddSlider(QVBoxLayout& layout, const char* name) {
  auto* slider = new QSlider(Qt::Horizontal, this);
  slider->setObjectName(name);
  layout.addWidget(slider);
  const auto* gauge = static_cast<const Gauge*>(form_.Find(name)->control);
  refreshers_.push_back([slider, gauge] {
    const QSignalBlocker quiet(slider);
    slider->setRange(gauge->min, gauge->max);
    slider->setValue(gauge->position);
  });
  connect(slider, &QSlider::valueChanged, this, [this, name](int value) {
    Act([this, name, value] { form_.UserSet(*form_.Find(name), std::to_string(value)); });
  });
}

void SidePanel::AddButton(QVBoxLayout& layout, const char* name) {
  auto* button = new QPushButton(this);
  button->setObjectName(name);
  layout.addWidget(button);
  const Control* control = form_.Find(name)->control;
  refreshers_.push_back([button, control] { button->setText(Q(control->caption)); });
  connect(button, &QPushButton::clicked, this, [this, name] { Click(name); });
}

void SidePanel::Click(const char* name) {
  Act([this, name] { form_.UserClick(*form_.Find(name)); });
}

void SidePanel::Act(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    form_.services().ShowError(e.what());
  }
  emit Acted();
}

void SidePanel::Refresh() {
  setVisible(form_.side_panel.visible);
  for (const auto& refresh : refreshers_) refresh();
}

}  // namespace lumetta
