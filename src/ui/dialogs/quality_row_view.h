#pragma once

#include "core/shell/quality_row.h"
#include "ui/binder/form_binder.h"

namespace lumetta {

// A save options dialog's quality row as the window shows it: the heading,
// then one spin box showing the box and its arrows, beside the slider.
struct QualityRowView {
  QLabel* heading;
  QHBoxLayout* row;
};

QualityRowView BindQualityRow(FormBinder& bind, const QualityRow& quality);

}  // namespace lumetta
