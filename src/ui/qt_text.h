#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "core/image/color32.h"

class QLineEdit;

namespace lumetta {

// The model's UTF-8 text as Qt shows it.
inline QString QtText(const std::string& text) { return QString::fromStdString(text); }

// A caption on a button, box or menu, where Qt reads '&' as an accelerator:
// the model's captions are shown as they stand.
inline QString QtCaption(const std::string& caption) {
  return QtText(caption).replace('&', QStringLiteral("&&"));
}

// A window-system color (0x00BBGGRR), opaque.
inline QColor QtColor(WinColor color) { return QColor::fromRgb(FromWinColor(color)); }

// Puts `text` into the edit only when it differs; the caret keeps its place
// (as far as the new text reaches), so that typing goes on where it was when
// the model rewrites what was typed ("15" becoming "15%").
void ShowTextKeepingCaret(QLineEdit& edit, const QString& text);

}  // namespace lumetta
