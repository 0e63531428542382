// The two floating editors of a slip screen's header: one for numbers, one for codes and texts.
// The screen lays the editor over the header field being typed and commits its text to the field
// when the field is left; in between the editors wait out of sight, empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Types.h"

namespace ui {
class CWnd;
}

namespace slipkit {

class FloatingEditors {
 public:
  FloatingEditors(ui::CWnd& form, int32_t numberEditor, int32_t codeEditor)
      : form_(form), numberEditor_(numberEditor), codeEditor_(codeEditor) {}

  // Both editors in their neutral settings (no zero fill, no length limit, no format, the
  // number editor right-aligned), before the input of a header item starts.
  void Prepare();
  // Both editors out of sight and emptied, nothing committed.
  void PutAway();

  // The number (true) or code editor laid at `place` and shown over field `field`, which is
  // hidden under it until ShowField; the other editor out of sight.
  void LayOver(int32_t field, bool number, const ui::CRect& place);
  // Where field `field` lies in the form; none without the field.
  std::optional<ui::CRect> FieldPlace(int32_t field) const;
  // The field an editor lay over shown again.
  void ShowField();
  // The field an editor lies over (0: none).
  int32_t coveredField() const { return covered_; }

  // The text typed into each editor.
  std::string NumberText() const;
  std::string CodeText() const;

  int32_t numberEditor() const { return numberEditor_; }
  int32_t codeEditor() const { return codeEditor_; }

 private:
  ui::CWnd& form_;
  int32_t numberEditor_;
  int32_t codeEditor_;
  int32_t covered_ = 0;
};

}  // namespace slipkit
