/*
 * Moves two shared editor controls over the header field being typed and away again, looking each
 * control up by its id on every call. LayOver hides the field and keeps its id in covered_;
 * ShowField uses that id to show the field again and then clears it. PutAway empties both editors
 * but leaves covered_ as it is, so the typed text must be read before it, and the field comes back
 * only through ShowField.
 */
#include "client/slipkit/FloatingEditors.h"

#include "client/common/NuvEdit.h"
#include "platform/ui/Wnd.h"

namespace slipkit {

void FloatingEditors::Prepare() {
  // The members the editors are driven by here: zero fill, length limit, input style.
  if (auto* code = dynamic_cast<nuvclient::CNuvEdit*>(form_.GetDlgItem(codeEditor_))) {
    code->put_Alignment(0);
    code->put_Limit(1, 0);
    code->put_FillZero(false);
    code->put_Format("");
    code->put_InputKind(0);
  }
  if (auto* number = dynamic_cast<nuvclient::CNuvEdit*>(form_.GetDlgItem(numberEditor_))) {
    number->put_FillZero(false);
    number->put_Format("");
    number->put_Alignment(1);
    number->put_Limit(1, 0);
    number->put_InputKind(0);
  }
}

void FloatingEditors::PutAway() {
  for (const int32_t id : {numberEditor_, codeEditor_}) {
    if (ui::CWnd* editor = form_.GetDlgItem(id)) {
      // At (-100, -100) a window of 1 by 1 lies wholly outside the form's client area, without a
      // change to its visible state.
      editor->MoveWindow(-100, -100, 1, 1);
      editor->SetWindowText("");
    }
  }
}

void FloatingEditors::LayOver(int32_t field, bool number, const ui::CRect& place) {
  if (ui::CWnd* editor = form_.GetDlgItem(number ? numberEditor_ : codeEditor_)) {
    editor->MoveWindow(place);
    editor->ShowWindow(ui::SW_SHOW);
  }
  if (ui::CWnd* shown = form_.GetDlgItem(field))
    shown->ShowWindow(ui::SW_HIDE);
  covered_ = field;
  if (ui::CWnd* other = form_.GetDlgItem(number ? codeEditor_ : numberEditor_))
    other->MoveWindow(-100, -100, 0, 0);
}

std::optional<ui::CRect> FloatingEditors::FieldPlace(int32_t field) const {
  ui::CWnd* shown = form_.GetDlgItem(field);
  if (shown == nullptr)
    return std::nullopt;
  ui::CRect place;
  shown->GetWindowRect(&place);
  // GetWindowRect answers in screen coordinates, while MoveWindow places a child in its parent's,
  // so the rectangle is converted before it can serve as LayOver's place.
  form_.ScreenToClient(&place);
  return place;
}

void FloatingEditors::ShowField() {
  if (covered_ == 0)
    return;
  if (ui::CWnd* field = form_.GetDlgItem(covered_))
    field->ShowWindow(ui::SW_SHOW);
  covered_ = 0;
}

std::string FloatingEditors::NumberText() const {
  return form_.GetDlgItemText(numberEditor_);
}

std::string FloatingEditors::CodeText() const {
  return form_.GetDlgItemText(codeEditor_);
}

}  // namespace slipkit
