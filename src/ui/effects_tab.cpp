/*
 * Lays out the Effects tab from top to bottom: the pickers, the thumbnail catalog, the coloring
 * and light panels, and a row of preview buttons. Every widget comes from the view's binder, which
 * binds it to the form's control of the same name. The catalog takes all height the other rows
 * leave.
 */
#include "ui/effects_tab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/effects/catalog.h"
#include "ui/binder/form_binder.h"

namespace lumetta {
namespace {

// The catalog shows at least two columns of thumbnails.
ThumbnailGridOptions CatalogGrid() {
  ThumbnailGridOptions options;
  options.cell = {kThumbnailWidth, kThumbnailHeight};
  options.min_columns = 2;
  return options;
}

// The layout is installed on `owner` with zero margins, so its rows sit flush against the panel's
// edges.
QFormLayout* BareFormLayout(QWidget* owner) {
  auto* layout = new QFormLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

EffectsTab::EffectsTab(Form& form, QWidget* parent) : BoundView(form, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(BuildPickers());
  // Stretch factor 1 gives the catalog all spare height.
  layout->addWidget(binder().Grid("Prev", CatalogGrid()), 1);
  layout->addWidget(BuildColoring());
  layout->addWidget(BuildLight());
  layout->addLayout(binder().PreviewButtons("PVIEW", "APP", "Button16", "Compare"));
}

QLayout* EffectsTab::BuildPickers() {
  FormBinder& bind = binder();
  auto* pickers = new QFormLayout;
  for (const char* name : {"EFBox", "Accent"})
    pickers->addRow(bind.Caption(name), bind.DropDown(name));
  pickers->addRow(bind.CheckBox("AcCont"));
  pickers->addRow(bind.Caption("Thicka"), bind.Slider("Thicka"));
  return pickers;
}

QWidget* EffectsTab::BuildColoring() {
  FormBinder& bind = binder();
  QWidget* coloring = bind.Panel("Colororing");
  QFormLayout* rows = BareFormLayout(coloring);
  rows->addRow(bind.CheckBox("Precig"));
  rows->addRow(bind.Caption("ColCol"), bind.ColorRow("ColCol", "CEB"));
  rows->addRow(bind.Caption("BridBar"), bind.Slider("BridBar"));
  return coloring;
}

QWidget* EffectsTab::BuildLight() {
  FormBinder& bind = binder();
  QWidget* light = bind.Panel("Light");
  // The layout belongs to the panel, so the returned pointer need not be kept.
  BareFormLayout(light)->addRow(bind.Caption("LBrid"), bind.Slider("LBrid"));
  return light;
}

}  // namespace lumetta
