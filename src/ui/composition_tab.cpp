/*
 * Builds the Composition tab entirely through the binder that BoundView creates, so every widget
 * is made for a control registered on the form and follows it on every refresh. The tab is a
 * vertical stack: a templates box that takes the spare height, a background box, and the shared
 * row of preview buttons. Each name passed to the binder must be registered on the form; an
 * unknown name or a control of the wrong kind throws from the binder while the tab is being
 * constructed.
 */
#include "ui/composition_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/binder/form_binder.h"

namespace lumetta {

CompositionTab::CompositionTab(Form& form, QWidget* parent) : BoundView(form, parent) {
  setObjectName("Composition");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildTemplates(), 1);
  layout->addWidget(BuildBackground());
  // The four names go in the order preview, apply, cancel and then the hold button that shows the
  // picture before the preview.
  layout->addLayout(binder().PreviewButtons("Button19", "Button23", "Button24", "Compare"));
}

// The templates' thumbnails, then what is added to the photo.
QWidget* CompositionTab::BuildTemplates() {
  FormBinder& bind = binder();
  auto* box = new QGroupBox("Templates", this);
  auto* layout = new QVBoxLayout(box);
  ThumbnailGridOptions options;
  // Square 120 by 120 cells, and a grid never narrower than two of them plus room for the scroll
  // bar.
  options.cell = {120, 120};
  options.min_columns = 2;
  layout->addWidget(bind.Grid("CPVIS", options), 1);
  auto* extras = new QHBoxLayout;
  extras->addWidget(bind.CheckBox("PRound"));
  extras->addWidget(bind.CheckBox("ShadP"));
  extras->addWidget(bind.CheckBox("SvechP"));
  extras->addStretch(1);
  layout->addLayout(extras);
  return box;
}

// One row a kind of background: its radio button, then what sets it.
QWidget* CompositionTab::BuildBackground() {
  FormBinder& bind = binder();
  auto* box = new QGroupBox("Background", this);
  auto* grid = new QGridLayout(box);
  // Column 0 holds each background's radio button and column 1 what sets it; only column 1
  // stretches, so the radio buttons keep their natural width.
  grid->addWidget(bind.RadioButton("SK"), 0, 0);
  grid->addLayout(bind.ColorRow("SColor", "Col"), 0, 1);
  grid->addWidget(bind.RadioButton("GK"), 1, 0);
  grid->addWidget(bind.DropDown("GradType"), 1, 1);
  auto* colors = new QHBoxLayout;
  // The gradient's two color rows share row 2 under its drop-down, each taking equal stretch.
  colors->addLayout(bind.ColorRow("GC2", "Col2"), 1);
  colors->addLayout(bind.ColorRow("GC1", "Col1"), 1);
  grid->addLayout(colors, 2, 1);
  grid->addWidget(bind.RadioButton("GCard"), 3, 0);
  grid->addWidget(bind.PushButton("Button10"), 3, 1);
  grid->setColumnStretch(1, 1);
  return box;
}

}  // namespace lumetta
