/*
 * Builds the About box over its TAboutBox model: the product name enlarged and bold, the version,
 * a maker link in the recent-files link color, wrapped comments, and one OK button, at a fixed 360
 * px width.
 */
#include <QFont>
#include <QLabel>

#include "core/shell/about_box_form.h"
#include "core/shell/recent_files.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

QDialog* MakeAboutBoxView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TAboutBox>(form), parent);
  FormBinder& bind = view->binder();
  QLabel* name = bind.Label("ProductName");
  QFont big = name->font();
  big.setBold(true);
  // Scales the current size, so a 9 pt font becomes 14.4 pt.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  name->setFont(big);
  QLabel* comments = bind.Label("Comments");
  // With the width fixed, wrapping lets long comments grow the dialog downward.
  comments->setWordWrap(true);
  view->Arrange(
      {name, bind.Label("Version"), bind.Link("Maker", RecentFiles::kLinkColor), comments},
      {bind.PushButton("OKButton")});
  view->setFixedWidth(360);
  return view;
}

}  // namespace lumetta
