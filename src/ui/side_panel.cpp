/*
 * Builds the fixed-width side dock. The binder supplies each widget by its control name on the
 * form, and the constructor stacks the start, image, layer and crops panels top to bottom in one
 * column.
 */
#include "ui/side_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/shell/recent_files.h"
#include "ui/binder/form_binder.h"

namespace lumetta {
namespace {

constexpr double kHeadingScale = 1.3;

// Returns the same label, bolded and enlarged by scale, so it can be passed straight to addWidget.
QLabel* Bold(QLabel* label, double scale = 1.0) {
  QFont font = label->font();
  font.setBold(true);
  if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
  label->setFont(font);
  return label;
}

}  // namespace

SidePanel::SidePanel(Form& form, QWidget* parent) : BoundView(form, parent) {
  // With no dock features and an empty title widget, the panel cannot be moved, floated or closed,
  // and it shows no title bar.
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  setTitleBarWidget(new QWidget(this));
  setFixedWidth(kWidth);
  binder().AdoptPanel("SidePanel", this);
  auto* contents = new QWidget(this);
  auto* layout = new QVBoxLayout(contents);
  layout->addWidget(BuildStartPanel());
  layout->addWidget(binder().Panel("pnlImage"));
  layout->addWidget(BuildLayerPanel());
  layout->addWidget(binder().Panel("Crops"));
  // The stretch takes the spare height, which keeps the panels packed at the top.
  layout->addStretch(1);
  setWidget(contents);
}

// Links are underlined in the link color with a hand cursor; a file name is
// shown as it stands.
QWidget* SidePanel::BuildStartPanel() {
  FormBinder& bind = binder();
  QWidget* start = bind.Panel("Start");
  auto* layout = new QVBoxLayout(start);
  layout->addWidget(Bold(bind.Caption("Start"), kHeadingScale));
  layout->addWidget(Bold(bind.Label("StartCollage")));
  layout->addWidget(bind.Link("StartNewProject", RecentFiles::kLinkColor));
  layout->addWidget(Bold(bind.Label("StartOpenProject")));
  // Four lab links come first, then the link for another document, in that order under the
  // open-project label.
  for (const char* link : {"Lab1", "Lab2", "Lab3", "Lab4", "StartOtherDocument"})
    layout->addWidget(bind.Link(link, RecentFiles::kLinkColor));
  return start;
}

QWidget* SidePanel::BuildLayerPanel() {
  FormBinder& bind = binder();
  QWidget* panel = bind.Panel("pnlBitmapLayer");
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(bind.Slider("LayerOpacity"));
  for (const char* box : {"LayerInterpolate", "Cropped", "Propos"})
    layout->addWidget(bind.CheckBox(box));
  layout->addWidget(bind.PushButton("LayerResetScale"));
  layout->addWidget(bind.PushButton("LayerRescale"));
  layout->addWidget(bind.PushButton("btnLayerMask"));
  layout->addWidget(bind.PushButton("btnLayerGlow"));
  return panel;
}

}  // namespace lumetta
