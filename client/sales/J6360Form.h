// The face of the sales slip form for what drives it from outside the form: the plug-in's entry
// points, the script program and the tests. It names the parts the view owns and the view's own
// operations, so that a driver reaches them without the view's header (which only the view and
// its module read); the parts themselves never see it: each gets a narrow context of what it
// uses from the view that binds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/FormView.h"
#include "platform/ui/Types.h"

namespace com {
class Variant;
}
namespace nuvclient {
class CNouhinDlg;
class CNuvTbl2;
}  // namespace nuvclient

namespace slipkit {
class StickyNoteTips;
}

namespace j6360 {

class CellCommit;
class CellGuidance;
class CellMoves;
class CJ6360Doc;
class FormulaRows;
class MasterCodes;
class FormCommands;
class CreditLimitCheck;
class DiscountCommand;
class FormLock;
class LinkedSlips;
class ReferenceWindows;
class RowCommands;
class CustomerEntry;
class HeaderFieldChecks;
class HeaderNavigation;
class HeaderReferences;
struct HeaderState;
struct InputChoices;
class GridRowCells;
class HeaderEditors;
class LineEntry;
class LineTaxCode;
class RowDisplay;
class SlipPrint;
class RowToolCommands;
class InputItemCommand;
class SetProductCommand;
class SlipDisplay;
class SlipReferences;
class ArrivalDateField;
class HeaderDateChecks;
class SlipNumberProposal;
class HeaderArrangement;
class TaxBoxEntry;

struct CommandState;
struct FormFlags;
class InputOrder;
class SlipTotals;
class LineArithmetic;

class J6360Form : public ui::CFormView {
 public:
  using ui::CFormView::CFormView;

  virtual CJ6360Doc* GetDocument() const = 0;
  // The layout unit: "Ｗ" in the form font.
  virtual int32_t cellWidth() const = 0;
  virtual int32_t cellHeight() const = 0;
  virtual nuvclient::CNuvTbl2* detailGrid() const = 0;
  // The login user's approval right and sticky-note right on this screen.
  virtual bool rightApprove() const = 0;
  virtual bool rightFusen() const = 0;

  virtual FormFlags& flags() = 0;
  virtual InputOrder& inputOrder() = 0;
  // What the command rules read now.
  virtual j6360::CommandState CommandStateNow() const = 0;
  // The state the host is given for command `id`; nullopt when the view gives none.
  virtual std::optional<bool> QueryCommand(ui::UINT id) const = 0;

  // The document's rows into the grid (-1: all) and the totals below it.
  virtual void ShowRows(int32_t row) = 0;
  virtual void ShowTotals() = 0;
  // After a take-over: the tax period of the date the taken-over slip's rates were taken at,
  // when it brought one, chosen in the tax-rate box with its tax, and the totals shown again.
  virtual void SelectTaxRateByDate() = 0;
  // A value typed into detail cell `key` of `row`, with the value it had; `editKey` is the key
  // that ended the edit (0 for a program's commit).
  virtual void OnDetailCellChanged(const std::string& key, int32_t row, const com::Variant& old,
                                   const com::Variant& typed, int32_t editKey = 1) = 0;
  virtual LineEntry& lineEntry() = 0;
  virtual CellCommit& cellCommit() = 0;
  virtual CellMoves& cellMoves() = 0;
  virtual MasterCodes& masterCodes() = 0;
  // The detail grid laid out for `lines` lines a row (the extra item columns when `wide`), its
  // rows shown again from the slip; the first visible row stays.
  virtual void SelectGridLayout(int16_t lines, bool wide) = 0;
  virtual int16_t gridLines() const = 0;
  virtual bool gridWide() const = 0;
  virtual LineArithmetic& arithmetic() = 0;
  virtual SlipTotals& totals() = 0;
  virtual LineTaxCode& taxCode() = 0;
  virtual RowDisplay& rows() = 0;
  virtual SlipReferences& references() = 0;
  virtual HeaderEditors& headerEditors() = 0;
  virtual FormLock& formLock() = 0;
  // The slip commands: register, approve, delete, find, reset, paging and copy.
  virtual FormCommands& commands() = 0;
  virtual SlipPrint& print() = 0;
  // The delivery-note settings dialog while it is open, else null.
  virtual nuvclient::CNouhinDlg* deliveryNoteDialog() const = 0;
  virtual RowToolCommands& rowTools() = 0;
  // What entering a detail cell shows and opens.
  virtual CellGuidance& cellGuidance() = 0;
  virtual slipkit::StickyNoteTips* noteTips() const = 0;
  virtual InputItemCommand& inputItems() = 0;
  virtual SetProductCommand& setProducts() = 0;
  virtual RowCommands& rowCommands() = 0;
  virtual DiscountCommand& discount() = 0;
  virtual CreditLimitCheck& creditLimit() = 0;
  virtual LinkedSlips& linkedSlips() = 0;
  virtual ReferenceWindows& referenceWindows() = 0;
  // The header typed item by item, with the checks of the items left.
  virtual HeaderState& headerState() = 0;
  virtual HeaderNavigation& headerNavigation() = 0;
  virtual HeaderReferences* headerReferences() = 0;
  virtual CustomerEntry& customerEntry() = 0;
  virtual HeaderFieldChecks& headerChecks() = 0;
  // The slip the document holds, shown whole.
  virtual SlipDisplay& slipDisplay() = 0;
  // The arrival date, the billing date and sales-date follow-ups, the slip number proposal, and
  // the link fields, billing state and first item of a slip.
  virtual ArrivalDateField& arrivalDate() = 0;
  virtual HeaderDateChecks& headerDates() = 0;
  virtual SlipNumberProposal& numberProposal() = 0;
  virtual HeaderArrangement& headerArrangement() = 0;
  // The date controls show `date`, the slip takes it as sales and billing date, and the
  // tax-rate box selects the rate of its period.
  virtual void ShowDefaultDates(int32_t date) = 0;
  // The line amounts follow the company's rounding code of sales amounts, as the slip server's.
  virtual void SetAmountRounding(int16_t code) = 0;

  // Message 1225 to the host: the screen may be closed now.
  virtual void AskHostToClose() = 0;
  // The screen's frame becomes the host's active one, its window raised over the others.
  virtual void BringToTop() = 0;
};

}  // namespace j6360
