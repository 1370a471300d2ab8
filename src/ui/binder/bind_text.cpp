// Text and containers: labels, panels, links, edits, the text editor and the
// progress bar.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "ui/binder/clickable_label.h"
#include "ui/binder/form_binder.h"
#include "ui/qt_text.h"

namespace lumetta {

// Accepts a label or a panel control. The show closure holds a reference to the form's control, so
// each refresh reads the caption as it is now. Plain text format keeps characters in a caption
// from being read as markup.
QLabel* FormBinder::Label(const std::string& name) {
  const Control& control =
      ExpectKind(name, {ControlKind::kLabel, ControlKind::kPanel}, "a line of text");
  auto* label = new QLabel(parent_);
  label->setTextFormat(Qt::PlainText);
  Bind(name, label, [label, &control] { label->setText(QtText(control.caption)); });
  return label;
}

// Kind check, naming and binding all come from Label; only the frame, centring and 6-pixel margin
// are added.
QLabel* FormBinder::TextPanel(const std::string& name) {
  QLabel* panel = Label(name);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMargin(6);
  return panel;
}

// Makes no kind check and goes through Track rather than Bind, so the label gets no object name
// and no entry in widgets_. Passing false leaves its enabled state alone, while its visibility and
// tooltip still follow the control.
QLabel* FormBinder::Caption(const std::string& name) {
  const Control& control = *EntryOf(name).control;
  auto* label = new QLabel(parent_);
  label->setTextFormat(Qt::PlainText);
  Track(
      control, label, [label, &control] { label->setText(QtText(control.caption)); }, false);
  return label;
}

QGroupBox* FormBinder::GroupBox(const std::string& name) {
  const auto& panel = Expect<lumetta::Panel>(name, "a group box");
  auto* box = new QGroupBox(parent_);
  Bind(name, box, [box, &panel] { box->setTitle(QtCaption(panel.caption)); });
  return box;
}

QWidget* FormBinder::Panel(const std::string& name) {
  auto* panel = new QWidget(parent_);
  AdoptPanel(name, panel);
  return panel;
}

// Binds with an empty show function, so Show only applies the enabled state, tooltip and
// visibility to the view's own widget.
void FormBinder::AdoptPanel(const std::string& name, QWidget* widget) {
  Expect<lumetta::Panel>(name, "a panel");
  Bind(name, widget, {});
}

QLabel* FormBinder::Link(const std::string& name, WinColor color) {
  const Control& control = ExpectKind(name, {ControlKind::kLabel, ControlKind::kButton}, "a link");
  auto* link = new ClickableLabel(parent_);
  link->setTextFormat(Qt::PlainText);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet("color: " + QtColor(color).name() + "; text-decoration: underline;");
  // The name is captured by value because the closure outlives this call. ClickableLabel calls it
  // only while enabled, so a disabled control's link does nothing.
  link->on_click = [this, name] { Click(name); };
  Bind(name, link, [link, &control] { link->setText(QtText(control.caption)); });
  return link;
}

QLineEdit* FormBinder::Edit(const std::string& name) {
  const auto& edit = Expect<lumetta::Edit>(name, "an edit");
  auto* line = new QLineEdit(parent_);
  // textEdited fires only for the user's typing, never for text set in code, so a refresh cannot
  // feed back into the model.
  connect(line, &QLineEdit::textEdited, this,
          [this, name](const QString& text) { Set(name, text.toStdString()); });
  Bind(name, line, [line, &edit] { ShowTextKeepingCaret(*line, QtText(edit.text)); });
  return line;
}

namespace {

// Left, and any value the switch does not list, gives AlignLeft.
Qt::Alignment QtAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::kCenter:
      return Qt::AlignHCenter;
    case TextAlign::kRight:
      return Qt::AlignRight;
    case TextAlign::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

void ShowEditorFont(QTextEdit& editor, const lumetta::RichText& text) {
  QFont font(QtText(text.font_name), text.font_size);
  font.setBold(text.bold);
  font.setItalic(text.italic);
  font.setUnderline(text.underline);
  editor.setFont(font);
  QPalette palette = editor.palette();
  palette.setColor(QPalette::Text, QtColor(text.color));
  palette.setColor(QPalette::Base, QtColor(text.background));
  editor.setPalette(palette);
  editor.setLineWrapMode(text.word_wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

// Each paragraph (a block of the editor) shows its line's alignment.
void ShowAlignments(QTextEdit& editor, const lumetta::RichText& text) {
  // Walks blocks and alignments in step. Alignments beyond the last block are ignored, and blocks
  // beyond the list keep their format.
  QTextBlock block = editor.document()->begin();
  for (const TextAlign align : text.alignments) {
    if (!block.isValid()) break;
    // Only the horizontal bits are compared, and only a block whose alignment differs is
    // rewritten.
    if ((block.blockFormat().alignment() & Qt::AlignHorizontal_Mask) != QtAlignment(align)) {
      QTextBlockFormat format = block.blockFormat();
      format.setAlignment(QtAlignment(align));
      QTextCursor(block).setBlockFormat(format);
    }
    block = block.next();
  }
}

}  // namespace

// The caret's paragraph goes to the model as the editor's selection, so
// that the alignment buttons act on it.
QTextEdit* FormBinder::RichText(const std::string& name) {
  const auto& text = Expect<lumetta::RichText>(name, "a text editor");
  auto* editor = new QTextEdit(parent_);
  // Pasted formatting is dropped: the model holds plain text plus one alignment per line.
  editor->setAcceptRichText(false);
  editor->setTabChangesFocus(false);
  editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(editor, &QTextEdit::textChanged, this, [this, name, editor] {
    // Every change sends the whole text, escaped by EscapeText, to the model.
    Set(name, lumetta::RichText::EscapeText(editor->toPlainText().toStdString()));
  });
  connect(editor, &QTextEdit::cursorPositionChanged, this, [this, name, editor, &text] {
    const int line = editor->textCursor().blockNumber();
    // Reports a line only when the caret's paragraph differs from the model's caret_line, so
    // moving within one line runs no command.
    if (line != text.caret_line) Select(name, line);
  });
  Bind(name, editor, [editor, &text] {
    ShowEditorFont(*editor, text);
    const QString plain = QtText(text.Text());
    // Text is replaced only when it differs, so the refresh after each keystroke leaves the editor
    // alone. The caret is clamped to the new length: a caret at 12 over a five-character text
    // lands at 5.
    if (editor->toPlainText() != plain) {
      const int caret = editor->textCursor().position();
      editor->setPlainText(plain);
      QTextCursor cursor = editor->textCursor();
      cursor.setPosition(std::min(caret, static_cast<int>(plain.size())));
      editor->setTextCursor(cursor);
    }
    ShowAlignments(*editor, text);
    // The caret moves to the start of the model's caret line only if that block exists; an
    // out-of-range line leaves it where it is.
    if (editor->textCursor().blockNumber() != text.caret_line) {
      const QTextBlock line = editor->document()->findBlockByNumber(text.caret_line);
      if (line.isValid()) {
        QTextCursor cursor(line);
        editor->setTextCursor(cursor);
      }
    }
  });
  return editor;
}

QProgressBar* FormBinder::ProgressBar(const std::string& name) {
  const auto& progress = Expect<lumetta::ProgressBar>(name, "a progress bar");
  auto* bar = new QProgressBar(parent_);
  Bind(name, bar, [bar, &progress] {
    // The range is set before the value, so the position is clamped against the new range rather
    // than the old one.
    bar->setRange(progress.min, progress.max);
    bar->setValue(progress.position);
  });
  return bar;
}

}  // namespace lumetta
