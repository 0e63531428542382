// The walk over the shipment form's header: one of the two floating editors laid over the field
// of the item that has the input, its text written back into the field when the item is left,
// the item's hint in the status bar, the clerk's walk forward and back over the tab stops with
// the check of the item left (a refused item keeps the input), the clicks on the fields and the
// shipment date's own control. The walk ends in the detail grid's SHUKKA column of row 0.
//
// A slip that may not be changed (the form frozen, an edit mode of 2 or more, an approved slip)
// can be walked, but no editor is laid over its fields and nothing is written back.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "client/shipment/HeaderEntryState.h"
#include "client/slipkit/EntryHint.h"
#include "client/slipkit/FloatingEditors.h"
#include "client/slipkit/ItemWalk.h"
#include "platform/ui/Types.h"

namespace nuvclient {
struct KeyNavigation;
}

namespace j9460 {

class HeaderChecks;

class HeaderWalk {
 public:
  static constexpr int32_t kNumberEditorId = 1066;
  static constexpr int32_t kCodeEditorId = 1067;
  // Posted to the form when the date control takes the focus: the item left is checked once
  // the focus settled.
  static constexpr ui::UINT kMsgRecheckItem = 2032;

  HeaderWalk(HeaderContext& context, HeaderChecks& checks);

  // The display field of item 1 to 13 (0 for any other).
  static int32_t FieldOf(int32_t item);
  static bool NumberItem(int32_t item) { return item == 1 || item == 3 || item == 4; }

  // Lays the editor over item s.curItem (1 to 13), with its settings and hint; opens the
  // item's reference when its input switch asks for it and the input came from another item.
  void EnterHeaderItem();
  // The editor's text back into `item`'s field (and into the slip for the free texts).
  void LeaveHeaderItem(int32_t item);
  // A slip loaded while an item is typed: its field shows the slip's value again and the
  // editor over it is put away with what it held.
  void DropEditor();
  void MoveHeaderItem(int32_t direction);
  // The input back on `item`: its editor focused and the item entered again.
  void ReturnTo(int32_t item);
  void FocusDate();
  void EnterGrid();
  // The editor of a number (true) or a code item.
  void FocusEditor(bool number);

  // A navigation key in one of the header's controls; -1 when the walk took it.
  ui::LRESULT OnControlKey(const nuvclient::KeyNavigation& keys);
  void OnFieldClick(int32_t field);
  void OnShipDateEnter();
  void OnRecheckItem();
  // The tax amount edit and the tax kind box got the focus: the item left is checked again.
  void OnTaxAmountEnter();
  void OnTaxKindEnter();

  // The reference opener of an item entered with its switch on (set by the references part).
  std::function<void(int32_t item)> openReference;
  // Whether the slip may be changed now.
  bool Editable() const;
  int32_t DateValue() const;
  bool ProjectApplies(int index) const;
  // The clerk's tab stops (the input-item settings) and whether `item`'s makes it a stop.
  void ReadSettings(std::span<const int32_t> tabStops) { walk_.ReadSettings(tabStops); }
  bool IsSet(int32_t item) const { return walk_.IsSet(item); }

 private:
  struct EditorSettings {
    int32_t kind = 0;
    int32_t length = 0;
    bool fill = false;
    int32_t ime = 0;
    int32_t hint = 0;
  };
  EditorSettings SettingsOf(int32_t item) const;
  std::vector<slipkit::ItemWalk::Item> Items();
  bool Check(int32_t item);
  void Activate(int32_t item);
  void ShowHint(int32_t message);
  void EnterTaxControl(int32_t item, int32_t hint);
  void ShowSourceFields(int32_t item, bool entered);

  HeaderContext& c_;
  HeaderChecks& checks_;
  slipkit::FloatingEditors editors_;
  slipkit::EntryHint hint_;
  slipkit::ItemWalk walk_;
};

}  // namespace j9460
