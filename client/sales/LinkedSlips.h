// Slips made from an earlier slip: the estimate, order-received and shipment number fields of
// the header, the pending-slip lists beside them, the list's choice (message 1324), and the
// requests of other programs, through the host, to make a shipment into a sales slip or to open
// one sales slip (message 1230).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/slipkit/FormTypes.h"
#include "platform/ui/Types.h"

namespace j6360 {

class CellGuidance;
class FormCommands;
class FormLock;
class HeaderArrangement;
class HeaderEditors;
class HeaderNavigation;
class InputOrder;
class LineArithmetic;
class MasterCodes;
class RowDisplay;
struct HeaderState;
struct FormFlags;

class CJ6360Doc;

inline constexpr ui::UINT kMsgTakeOverRequest = 1230;

class LinkedSlips {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The clerk's item order.
    InputOrder& order;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    // The form's flags.
    FormFlags& flags;
    const std::unique_ptr<HeaderState>& headerState;
    const std::unique_ptr<HeaderNavigation>& headerNavigation;
    const std::unique_ptr<HeaderArrangement>& headerArrangement;
    const std::unique_ptr<RowDisplay>& rows;
    const std::unique_ptr<FormCommands>& commands;
    const std::unique_ptr<LineArithmetic>& arithmetic;
    const std::unique_ptr<CellGuidance>& cellGuidance;
    const std::unique_ptr<MasterCodes>& masterCodes;
    const std::unique_ptr<HeaderEditors>& headerEditors;
    const std::unique_ptr<FormLock>& formLock;
    // After a take-over: the tax period of its date chosen, the totals shown.
    std::function<void()> selectTaxRateByDate;
    std::function<void()> showTotals;
    // The document's rows into the grid (-1: all) and the totals below it.
    std::function<void(int32_t row)> showRows;
    // The host asked to close the screen.
    std::function<void()> askHostToClose;
    // The screen's frame raised over the others.
    std::function<void()> bringToTop;
    // The date controls and the slip take `date`.
    std::function<void(int32_t date)> showDefaultDates;
  };

  // One kind of linked slip: its kind code, number field and input item, list button, the kind
  // the pending-slip list knows it by, and the message when no such slip is found.
  struct Link {
    int16_t kind;
    int32_t field;
    int32_t item;
    int32_t button;
    int32_t listKind;
    int32_t notFound;
  };
  static const Link* LinkOf(int16_t kind);

  // The caller of a host request: its program id (cut at its field) and its value.
  struct Caller {
    std::u16string programId;
    int32_t value = 0;
  };
  // The record of a shipment handed over: its fields in the order the host lays them out.
  struct ShipmentRecord {
    int32_t shipmentId = 0;
    int32_t customerOldId = 0;
    std::u16string customerCode;
    int32_t date = 0;
    int32_t number = 0;
  };
  // The request as read, never past a field or past the values its sender counted; nullopt
  // without a record (or, for a shipment, without a whole one).
  static std::optional<Caller> ReadCaller(ui::WPARAM wParam);
  static std::optional<int32_t> ReadSlipId(ui::LPARAM lParam);
  static std::optional<ShipmentRecord> ReadShipment(ui::LPARAM lParam);

  LinkedSlips(Context context, CJ6360Doc& doc) : c_(std::move(context)), doc_(doc) {}

  // The check of the number field of `kind` as the clerk leaves it: 1 the input goes on, 0 it
  // stays on the field. An empty field or 0 undoes the link with the rows taken over.
  int CheckLinkedNumber(int16_t kind);
  // The pending slips of the slip's customer, from the list button of `kind`.
  void OpenList(int16_t kind);
  ui::LRESULT OnSlipChosen(ui::WPARAM wParam, ui::LPARAM lParam);
  // A click on the number field `field`: the input goes there after the checks of the item
  // left, while no other earlier slip is named.
  void OnNumberFieldClick(int32_t field);
  ui::LRESULT OnTakeOverRequest(ui::WPARAM wParam, ui::LPARAM lParam);

  bool takenOver() const { return takenOver_; }
  bool listChosen() const { return listChosen_; }
  // A new slip starts: no lines taken over, no choice of a list waiting.
  void Forget() {
    takenOver_ = listChosen_ = false;
    listSlipId_ = 0;
  }

 private:
  int32_t& HeaderId(int16_t kind);
  int32_t& HeaderNumber(int16_t kind);
  void ShowHeldNumber(const Link& link);
  // Asks the pending-slip list for the slip of `number`: its id, or 0 when the input stays.
  int32_t FindByNumber(const Link& link, int32_t number);
  int TakeOver(const Link& link, int32_t number, int32_t previousId);
  // The refusal of a take-over told (`told`: the host already said why) and the link put back.
  int Refuse(const Link& link, int code, bool told = false);
  // The clerk's own shipment screens asked to let shipment `shipmentId` go (kMsgFreeSlip).
  ui::LRESULT FreeShipment(int32_t shipmentId);
  int StayOnField(const Link& link);
  int AfterTakeOver(const Link& link);
  void UndoLink(const Link& link);
  void ClearTakenOver();
  void RestoreArrivalKind();
  void SetAllInstructions(int32_t whole);
  void ShowSlip();
  ui::LRESULT TakeOverShipment(const Caller& caller, const ShipmentRecord& record);
  ui::LRESULT OpenSlip(int32_t slipId);

  Context c_;
  CJ6360Doc& doc_;
  bool listChosen_ = false;
  int32_t listSlipId_ = 0;
  bool takenOver_ = false;
  // The slip's arrival-date kind before a shipment was taken over (the customer's).
  int16_t arrivalKind_ = 0;
  // A list shown while a number is checked reports its choice too; that choice is the check's.
  bool checking_ = false;
  // Set when a list opened from its button reported a choice.
  bool choiceTaken_ = false;
};

}  // namespace j6360
