// The walk over the order form's header: one floating editor laid over the display field of the
// item being entered, its text committed to the field when the item is left, the item's hint in
// the status bar, and the forward and backward walk over the clerk's tab stops, stopped by a
// refused item with the input left in it. The dates are entered in their own controls; the walk
// ends in the detail grid's first product code.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "client/slipkit/EntryHint.h"
#include "client/slipkit/FloatingEditors.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/ItemWalk.h"
#include "platform/ui/Types.h"

namespace nuvclient {
struct KeyNavigation;
}
namespace slipkit {
class ScreenMessages;
}

namespace j5240 {

class OrderSlip;
class OrderLookups;
struct CompanyDates;
struct ViewState;

class HeaderWalk {
 public:
  // The item checks of other parts; an empty one passes.
  struct Checks {
    std::function<bool()> slipNumber;          // the typed number under manual numbering
    std::function<bool()> partner;             // the partner code (always a stop)
    std::function<bool(int32_t)> headerField;  // items 3, 4, 6, 7, 8, 9
    std::function<void()> proposeSlipNumber;   // the next number, under manual numbering
    std::function<void(int32_t from, int32_t to)> slipDateChanged;  // a new date taken
  };

  // `notice` outlives the walk.
  HeaderWalk(ui::CWnd& form, ViewState& state, OrderSlip& slip,
             const slipkit::ScreenMessages& messages, OrderLookups& lookups,
             const CompanyDates& companyDates, const slipkit::PaneNotice& notice);

  Checks checks;
  // A header item just given its editor (the reference that opens on entry).
  std::function<void(int32_t item)> itemEntered;

  // An item's editor: where it lies, its hint, and how it takes the text.
  struct EditorPlace {
    int32_t x = 0, y = 0, width = 0, hint = 0;
    bool fill = false;
    int32_t length = 0, kind = 2048, ime = 1;
  };

  // Lays the editor over header item inputItem (1 to 10) and shows its hint; a locked or
  // unchangeable slip gets none.
  void BeginHeaderItemEdit();
  // The editor's text into the field of the item being entered; the editor put away.
  void CommitHeaderItem();
  // Another slip came onto the form: the editor put away with what it held, the field shown.
  void DropHeaderItem();
  // Walks one item on (+1) or back (-1) over the tab stops from the current item.
  void MoveHeaderItem(int direction);
  // A navigation key in one of the header's controls; -1 when the walk took it.
  int32_t OnControlKey(const nuvclient::KeyNavigation& keys);
  // A click on a display field (its control id).
  void OnFieldClick(int32_t fieldId);
  void OnSlipDateFocus();
  void OnDueDateFocus();
  void OnSlipTaxFocus();
  void OnTaxRateFocus();
  // Posted 1174: the item left is checked once the focus settled.
  void OnRecheckItem();
  void OnDueCheckClicked();

  // The clerk's tab stops of the mode (the input-item settings).
  void ReadSettings(std::span<const int32_t> tabStops);
  // The clerk's setting of header item `item` makes it a stop.
  bool IsSet(int32_t item) const { return walk_.IsSet(item); }
  void SetSetting(int32_t item, bool on) { walk_.SetSetting(item, on); }

  bool CheckSlipDate();
  bool CheckDueDate();
  bool CheckDateAndPartner();
  // The dates and the slip number, as CheckDateAndPartner without the partner.
  bool CheckDatesAndNumber();
  // The input to the detail grid's product code of row 0.
  void EnterGrid();
  // Back to the item the clerk left for a command that went no further (its question answered
  // No, its registration refused): a header item's editor, the date, the due date, the tax
  // block, or the grid on the cell it is on.
  void ReturnToItem();
  void FocusSlipDate();

 private:
  static constexpr int32_t kNumberEditorId = 19054, kCodeEditorId = 19053;

  bool Editable() const;
  std::optional<EditorPlace> PlaceOf(int32_t item) const;
  // The item table of the mode, in walk order.
  std::vector<slipkit::ItemWalk::Item> Items();
  bool ProjectQualifies(int index) const;
  bool Check(int32_t item, int direction = 1);
  bool PartnerEmpty() const;
  bool CheckSlipNumber();
  int32_t Refuse(int32_t item);
  void ActivateItem(int32_t item);
  void ReturnToCell();
  // The hint of the item that has the input in the status pane (none for 0).
  void ShowHint(int32_t message);
  // The hint of `item` as the focus enters it, unless the focus only comes back to the item that
  // has the input (a dialog or a box closed): then the pane keeps what it says, which may be a
  // notice given meanwhile (where a print went) that the clerk is to read.
  void ShowHintOnEntry(int32_t item, int32_t message);
  int32_t SlipDate() const;
  void FocusEditor(int32_t item);

  ui::CWnd& form_;
  ViewState& s_;
  OrderSlip& slip_;
  const slipkit::ScreenMessages& messages_;
  OrderLookups& lookups_;
  const CompanyDates& companyDates_;
  slipkit::FloatingEditors editors_;
  slipkit::EntryHint hint_;
  slipkit::ItemWalk walk_;
  int32_t pendingItem_ = -1;
};

}  // namespace j5240
