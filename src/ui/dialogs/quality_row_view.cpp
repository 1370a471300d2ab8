/*
 * Binds a quality row by the names the QualityRow registered, so the view shows that row's own
 * controls.
 */
#include "ui/dialogs/quality_row_view.h"

namespace lumetta {

QualityRowView BindQualityRow(FormBinder& bind, const QualityRow& quality) {
  const QualityRow::Names& names = quality.RegisteredNames();
  auto* row = new QHBoxLayout;
  row->addWidget(bind.NumberBox(names.box));
  // Only the slider stretches; the number box keeps its width.
  row->addWidget(bind.Slider(names.slider), 1);
  return {bind.Label(names.label), row};
}

}  // namespace lumetta
