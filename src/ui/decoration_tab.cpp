/*
 * Builds the Decoration tab from the form's registered controls through the binder: a mode
 * drop-down on top, then five panels stacked in one column, then the row of preview buttons. Each
 * Build helper gets a named panel from the binder, gives it a layout, fills it with bound
 * captions, sliders, check boxes or a thumbnail grid, and returns it for the constructor to stack.
 * The three catalog panels share one builder and differ only in grid name, cell size and the
 * gauges and boxes under the grid.
 */
#include "ui/decoration_tab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/binder/form_binder.h"

namespace lumetta {
namespace {

// Margins are zeroed so the rows sit flush with the bound panel's own frame.
QFormLayout* BareFormLayout(QWidget* owner) {
  auto* layout = new QFormLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

DecorationTab::DecorationTab(Form& form, QWidget* parent) : BoundView(form, parent) {
  setObjectName("Decoration");
  auto* layout = new QVBoxLayout(this);
  auto* header = new QFormLayout;
  header->addRow(binder().Caption("FMode"), binder().DropDown("FMode"));
  layout->addLayout(header);
  layout->addWidget(BuildButtonEffects());
  layout->addWidget(BuildSimpleBorders());
  // The three catalog panels get stretch 1 each, so they share any extra height equally, while the
  // first two panels keep their size hint.
  layout->addWidget(BuildCatalogPanel("PN3", "OFrame", 80, {"Dal"}, {}), 1);
  layout->addWidget(BuildCatalogPanel("PN4", "DAMAS", 80, {"SDAL", "RSM"}, {"ShadOn"}), 1);
  layout->addWidget(BuildCatalogPanel("PN5", "ARTOS", 42, {"ArtDal"}, {"SaveProp"}), 1);
  layout->addStretch(0);
  layout->addLayout(binder().PreviewButtons("Button20", "Button22", "Button21", "Compare"));
}

QWidget* DecorationTab::BuildButtonEffects() {
  FormBinder& bind = binder();
  QWidget* panel = bind.Panel("PN1");
  QFormLayout* rows = BareFormLayout(panel);
  // Rows come in list order, "PDM" then "Glub"; the check box is added alone, so QFormLayout spans
  // it across both columns.
  for (const char* name : {"PDM", "Glub"}) rows->addRow(bind.Caption(name), bind.Slider(name));
  rows->addRow(bind.CheckBox("RCNT"));
  return panel;
}

QWidget* DecorationTab::BuildSimpleBorders() {
  FormBinder& bind = binder();
  QWidget* panel = bind.Panel("PN2");
  QFormLayout* rows = BareFormLayout(panel);
  for (const char* name : {"UpDown1", "UpDown4"})
    rows->addRow(bind.Caption(name), bind.Slider(name));
  // A plain label rather than a bound caption, so this row's text is fixed here and not read from
  // the model.
  rows->addRow(new QLabel("Background", panel), bind.PushButton("Button18"));
  rows->addRow(bind.CheckBox("CInner"));
  rows->addRow(bind.CheckBox("COut"));
  rows->addRow(bind.Caption("UpDown2"), bind.Slider("UpDown2"));
  rows->addRow(bind.Caption("BrColor"), bind.ColorRow("BrColor", "SpeedButton12"));
  return panel;
}

QWidget* DecorationTab::BuildCatalogPanel(const char* panel_name, const char* grid, int cell,
                                          std::initializer_list<const char*> gauges,
                                          std::initializer_list<const char*> boxes) {
  FormBinder& bind = binder();
  QWidget* panel = bind.Panel(panel_name);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  ThumbnailGridOptions options;
  // Cells are square: a `cell` of 80 gives 80 by 80 thumbnails, and "PN5" passes 42 for smaller
  // ones.
  options.cell = {cell, cell};
  options.min_columns = 2;
  layout->addWidget(bind.Grid(grid, options), 1);
  auto* rows = new QFormLayout;
  // Check boxes always go above the sliders, whatever the parameter order; an empty list, as "PN3"
  // passes, adds no rows.
  for (const char* name : boxes) rows->addRow(bind.CheckBox(name));
  for (const char* name : gauges) rows->addRow(bind.Caption(name), bind.Slider(name));
  layout->addLayout(rows);
  return panel;
}

}  // namespace lumetta
