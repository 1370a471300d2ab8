/*
 * Updates a line edit from the model without moving the caret when the text is unchanged.
 */
#include "ui/qt_text.h"

#include <QLineEdit>
#include <algorithm>

namespace lumetta {

void ShowTextKeepingCaret(QLineEdit& edit, const QString& text) {
  if (edit.text() == text) return;
  const int caret = edit.cursorPosition();
  edit.setText(text);
  // Clamped because the new text may be shorter.
  edit.setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

}  // namespace lumetta
