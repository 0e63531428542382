// CNuvEdit: the wrapper of the maker's edit field (EditControl.h). Events 1 (got the focus),
// 2 (lost it) and 4 (a key, F8 opens a code field's reference) reach the window it lies on
// (ui::EditEvents); the navigation keys come as NUVM_KEYNAVIGATE.
//
// Values the screens give: input kind 1 digit codes, 4096 quantities and amounts, 256 rates,
// 2048 free text, 4097 and 16423 header items, 0 reset; Limit(1, n) the length of a text or
// code, Limit(4, n) the digit positions of a number; decimals 0 to 3; input-method mode 1 for
// codes and numbers, 3 for names, 2 to 4 for readings, 4 for the honorific, 0 reset; maximum
// bytes 4096 with every number field; FillZero on codes that are numeric.
#pragma once

#include "client/common/NuvControl.h"
#include "platform/ui/controls/EditControl.h"

namespace nuvclient {

class CNuvEdit : public CNuvControl {
 public:
  static constexpr com::GUID kClsid = ui::kClsidNuvEdit;
  CNuvEdit() : CNuvControl(kClsid) {}

  using CNuvControl::get_Appearance;
  using CNuvControl::get_BackColor;
  using CNuvControl::get_BackStyle;
  using CNuvControl::get_BorderStyle;
  using CNuvControl::get_Enabled;
  using CNuvControl::get_Font;
  using CNuvControl::get_ForeColor;
  using CNuvControl::get_TabStop;
  using CNuvControl::get_Text;
  using CNuvControl::put_Appearance;
  using CNuvControl::put_BackColor;
  using CNuvControl::put_BackStyle;
  using CNuvControl::put_BorderStyle;
  using CNuvControl::put_Enabled;
  using CNuvControl::put_Font;
  using CNuvControl::put_ForeColor;
  using CNuvControl::put_TabStop;
  using CNuvControl::put_Text;
  using CNuvControl::putref_Font;

  // Dispatch id 2.
  int32_t get_InputKind() const { return Edit().GetInputKind(); }
  void put_InputKind(int32_t kind) { Edit().SetInputKind(kind); }
  // Dispatch id 4: "" resets.
  std::string get_Format() const { return Edit().GetFormat(); }
  void put_Format(std::string_view format) { Edit().SetFormat(format); }
  // Dispatch id 5.
  bool get_FillZero() const { return Edit().GetFillZero(); }
  void put_FillZero(bool on) { Edit().SetFillZero(on); }
  // Dispatch id 6, indexed by the limit kind (1 length, 4 digit positions).
  int32_t get_Limit(int16_t kind) const { return Edit().GetLimit(kind); }
  void put_Limit(int16_t kind, int32_t value) { Edit().SetLimit(kind, value); }
  // Dispatch id 7.
  int32_t get_Decimals() const { return Edit().GetDecimals(); }
  void put_Decimals(int32_t decimals) { Edit().SetDecimals(decimals); }
  // Dispatch id 10.
  int32_t get_ImeMode() const { return Edit().GetImeMode(); }
  void put_ImeMode(int32_t mode) { Edit().SetImeMode(mode); }
  // The text's alignment: 0 left, 1 right, 2 centre, anything else left (the layer's property
  // 15). The slip screens that call dispatch id 10 by this name mean both: the numeric header
  // editor stands right-aligned with 1, and the code editor gets the input-method mode through
  // it (1 direct input for codes, 3 hiragana for texts). So this name sets the alignment and
  // the input-method mode to the same value; put_ImeMode alone leaves the alignment.
  int32_t get_Alignment() const { return Edit().GetAlignment(); }
  void put_Alignment(int32_t alignment) {
    Edit().SetAlignment(alignment);
    Edit().SetImeMode(alignment);
  }
  // Dispatch id 16.
  int32_t get_MaxBytes() const { return Edit().GetMaxBytes(); }
  void put_MaxBytes(int32_t bytes) { Edit().SetMaxBytes(bytes); }
  // The same properties under the names the slip screens give them: the input kind (id 2) as
  // the input style, the zero fill (id 5) as the zero-fill switch of code fields, and the
  // indexed limits (id 6) as the character kind (index 1 the length, index 4 the digits).
  void put_MaxLength(int32_t inputKind) { put_InputKind(inputKind); }
  int32_t get_MaxLength() const { return get_InputKind(); }
  void put_ReadOnly(bool fillZero) { put_FillZero(fillZero); }
  bool get_ReadOnly() const { return get_FillZero(); }
  void put_CharKind(int16_t index, int32_t value) { put_Limit(index, value); }
  int32_t get_CharKind(int16_t index) const { return get_Limit(index); }
  // Dispatch id 19: (0, -1) selects the whole text.
  void SetSel(int32_t start, int32_t end) { Edit().SetSel(start, end); }

 private:
  ui::INuvEditControl& Edit() const { return Control<ui::INuvEditControl>(); }
};

}  // namespace nuvclient
