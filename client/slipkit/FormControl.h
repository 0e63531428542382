// The controls a slip form is made of, made by kind: labels, the captions drawn in the caption
// colours, the header's display fields (entered through the floating editors, never typed into),
// the maker's date, button, grid and edit controls, group and check boxes and drop-down lists.
// Each is made at the origin with no size, for the form's layout to place.
#pragma once

#include <cstdint>
#include <memory>

namespace ui {
class CWnd;
}

namespace slipkit {

enum class ControlKind {
  kStatic,
  kCaption,
  kField,
  kDate,
  kButton,
  kGrid,
  kGroup,
  kCheck,
  kCombo,
  kEdit
};

struct ControlEntry {
  int32_t id;
  ControlKind kind;
  const char* text;
};

std::unique_ptr<ui::CWnd> MakeFormControl(const ControlEntry& control, ui::CWnd* parent);

}  // namespace slipkit
