/*
 * Wraps two Qt widgets as one edit control: a QPlainTextEdit for ES_MULTILINE, otherwise a
 * QLineEdit. The other methods find out which one they have by qobject_cast, and do nothing or
 * answer a default where the kind does not fit.
 */
#include "platform/ui/Edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

#include "platform/ui/QtConvert.h"
#include "platform/ui/WindowWidget.h"

namespace ui {

bool CEdit::Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  if (widget() != nullptr)
    return false;
  QWidget* parentWidget = parent ? parent->widget() : nullptr;
  if (style & ES_MULTILINE) {
    auto* edit = new detail::WindowWidget<QPlainTextEdit>(this, parentWidget);
    edit->setReadOnly((style & ES_READONLY) != 0);
    AttachWidget(edit, parent, id);
    SetStyle(style);
    // With the widget as context, the connection ends when the widget is destroyed.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { NotifyParent(EN_CHANGE); });
  } else {
    auto* edit = new detail::WindowWidget<QLineEdit>(this, parentWidget);
    edit->setReadOnly((style & ES_READONLY) != 0);
    if (style & ES_PASSWORD)
      edit->setEchoMode(QLineEdit::Password);
    // Accepts digits or nothing; the edit owns the validator.
    if (style & ES_NUMBER)
      edit->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    // The low two bits hold one alignment value, so they are compared as a whole and not tested as
    // flags.
    if ((style & 0x3) == ES_CENTER) {
      edit->setAlignment(Qt::AlignHCenter);
    } else if ((style & 0x3) == ES_RIGHT) {
      edit->setAlignment(Qt::AlignRight);
    }
    AttachWidget(edit, parent, id);
    SetStyle(style);
    // textChanged also fires when the program sets the text, so EN_CHANGE is not limited to
    // typing.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { NotifyParent(EN_CHANGE); });
  }
  PlaceCreated(rect, parent);
  return true;
}

// Zero or less restores QLineEdit's default limit. A multi-line edit is not limited.
void CEdit::SetLimitText(int32_t maxChars) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget()))
    edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void CEdit::SetReadOnly(bool readOnly) {
  ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
  if (auto* edit = qobject_cast<QLineEdit*>(widget()))
    edit->setReadOnly(readOnly);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget()))
    plain->setReadOnly(readOnly);
}

bool CEdit::IsReadOnly() const {
  if (auto* edit = qobject_cast<const QLineEdit*>(widget()))
    return edit->isReadOnly();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget()))
    return plain->isReadOnly();
  return false;
}

// Positions count QString's UTF-16 units, not UTF-8 bytes. With "12345", SetSel(0, -1) gives from
// 0 and to 5, selecting everything; SetSel(3, 9) clamps to 3 and 5, selecting "45".
void CEdit::SetSel(int32_t start, int32_t end) {
  auto* edit = qobject_cast<QLineEdit*>(widget());
  if (edit == nullptr)
    return;
  const int length = static_cast<int>(edit->text().size());
  const int from = std::clamp(start, 0, length);
  const int to = end < 0 ? length : std::clamp(end, 0, length);
  edit->setSelection(from, to - from);
}

// Without a selection both values are the cursor position; a multi-line edit answers 0 and 0.
void CEdit::GetSel(int32_t& start, int32_t& end) const {
  start = end = 0;
  auto* edit = qobject_cast<const QLineEdit*>(widget());
  if (edit == nullptr)
    return;
  if (edit->hasSelectedText()) {
    start = edit->selectionStart();
    end = edit->selectionEnd();
  } else {
    start = end = edit->cursorPosition();
  }
}

// Both Qt calls replace the selected text, or insert at the cursor when nothing is selected.
void CEdit::ReplaceSel(std::string_view text) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget()))
    edit->insert(detail::ToQString(text));
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget()))
    plain->insertPlainText(detail::ToQString(text));
}

int32_t CEdit::FocusNotification(bool gained) const {
  return gained ? EN_SETFOCUS : EN_KILLFOCUS;
}

}  // namespace ui
