// What every commit of a detail cell shares: the document and the grid it works on, the line
// display it asks to redraw, the totals it asks to show, and the pending return of the input to a
// refused cell. A refused value is put back into its cell and the return is posted, so that the
// grid finishes its own move first and the return then wins.
#pragma once

#include "platform/tools/TaxCodeRecord.h"

#include <span>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/slipkit/CellCommitSteps.h"
#include "client/slipkit/FormTypes.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"

namespace slipkit {
class ScreenMessages;
struct CustomerRecord;
struct ProductRecord;
}  // namespace slipkit

namespace j9460 {

class CJ9460Doc;
class LineLookups;
class ShipmentSlip;
using CustomerRecord = slipkit::CustomerRecord;
using ProductRecord = slipkit::ProductRecord;
class SlipArithmetic;
class MasterAccess;
class DetailGridDisplay;
struct ShipmentSlipLine;

class LineEntry {
 public:
  struct Context {
    CJ9460Doc& doc;
    // The document's pieces the line parts use in place of it.
    ShipmentSlip& slip;
    const slipkit::ScreenMessages& messages;
    MasterAccess& masters;
    SlipArithmetic& arithmetic;
    LineLookups& lookups;
    // The product looked up last, whose settings a line keeps.
    ProductRecord& product;
    // The slip's customer, whose tax setting a line follows.
    CustomerRecord& customer;
    nuvclient::CNuvTbl2& grid;
    DetailGridDisplay& display;
    // The slip's totals shown again (the totals part, bound by the view).
    std::function<void()> showTotals;
    // Posts the view's own message 0x7F1: the pending return is taken once the grid's move is
    // done.
    std::function<void()> postReturn;
    // The shipment date on the form (yyyymmdd).
    std::function<int32_t()> shipDate;
    // The company's fraction setting of line amounts (read when the screen starts).
    std::function<int16_t()> amountRounding;
    // The company's tax code list, and whether the order the slip was taken over from is
    // approved.
    std::function<std::span<const nuvtools::TaxCodeRecord>()> companyCodeList;
    std::function<bool()> orderApproved;
  };

  explicit LineEntry(Context context);

  CJ9460Doc& doc() { return c_.doc; }
  ShipmentSlip& slip() { return c_.slip; }
  const slipkit::ScreenMessages& messages() const { return c_.messages; }
  MasterAccess& masters() { return c_.masters; }
  SlipArithmetic& arithmetic() { return c_.arithmetic; }
  LineLookups& lookups() { return c_.lookups; }
  ProductRecord& product() { return c_.product; }
  CustomerRecord& customer() { return c_.customer; }
  std::span<const nuvtools::TaxCodeRecord> companyCodeList() const { return c_.companyCodeList(); }
  bool orderApproved() const { return c_.orderApproved(); }
  int16_t amountRounding() const { return c_.amountRounding(); }
  nuvclient::CNuvTbl2& grid() { return c_.grid; }
  DetailGridDisplay& display() { return c_.display; }
  ShipmentSlipLine& line(int32_t row);
  int32_t shipDate() const { return c_.shipDate ? c_.shipDate() : 0; }
  // The return of the input to a refused cell, pending until the posted message takes it.
  slipkit::CellCommitSteps& pendingCell() { return steps_; }
  bool pending() const { return steps_.pending; }

  // The cell's value, and as a number: empty is 0; false when the value is no number.
  com::Variant Cell(std::string_view key, int32_t row);
  com::Currency CellMoney(std::string_view key, int32_t row);
  static bool ToNumber(const com::Variant& value, com::Currency& out);
  void SetCell(std::string_view key, int32_t row, const com::Variant& value);
  // The document's item store; false (the line unchanged) when the field cannot take the value.
  bool Store(int32_t item, int32_t row, const com::Variant& value);

  // The cell shows `value` and the line stores it under `item`.
  void Put(std::string_view key, int32_t item, int32_t row, const com::Variant& value);
  // The line's amount (its tax worked out again at the line's rate) and cost amount, into their
  // cells and the line.
  void PutAmounts(int32_t row, com::Currency amount, com::Currency cost);

  // Puts `old` back into (`key`, `row`) and makes the cell the pending return.
  void Refuse(std::string_view key, int32_t row, const com::Variant& old);
  // The same after warning `message` (exclamation).
  void RefuseWith(int32_t message, std::string_view key, int32_t row, const com::Variant& old);
  void PostReturn();
  // The pending return taken (message 0x7F1): true when there was one; the grid then has the
  // focus on the refused cell.
  bool TakeReturn();
  void ClearReturn() { steps_.Clear(); }

  void Warn(int32_t message);
  void Inform(std::string_view text);
  // A question answered Yes.
  bool AskYes(int32_t message);
  bool AskYes(std::string_view text);

  // The line's gross profit and profit rate worked out and shown; the used flag and line count.
  void ShowLineProfit(int32_t row);
  void UpdateLineCount(int32_t row);
  void ShowTotals();
  // A value taken into line `row`: the line count and the totals shown again.
  void LineTaken(int32_t row);

 private:
  Context c_;
  slipkit::CellCommitSteps steps_;
};

}  // namespace j9460
