// The sales slip on the form: the working slip and its saved copy, which lines count as used,
// the tax codes each line keeps from its product, the product and customer looked up last, how
// far the slip may be changed and the consumption-tax period of its date. The screen's parts
// read and write the slip through it, without the document.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "client/sales/SalesSlipRecords.h"
#include "client/slipkit/SlipStore.h"
#include "client/slipkit/TaxPeriods.h"
#include "platform/com/Currency.h"

namespace ado {
class Recordset;
}
namespace com {
class Variant;
}

namespace j6360 {

// One consumption-tax period; a date equal to the end date lies outside it.
using slipkit::TaxPeriod;

// What the slip keeps of the product entered last and of its customer.
struct ProductBlock {
  int16_t NSmsmTax = -1;
  int16_t NSmsmKomi2 = -1;
  int16_t NSmsmReducedTaxHan = 0;
  int16_t NSmsmReducedTaxShi = 0;
};
struct CustomerBlock {
  int16_t NTmsmKan = 0;
  int16_t NTmsmHasu = 0;
  int16_t NTmsmTax = 0;
  int32_t NTmsmRealEndDate = 0;  // the customer's trading limit: the first day it is not valid
};

class SalesSlipStore : public slipkit::SlipStore<SalesSlip> {
 public:
  static constexpr int kTaxPeriods = 10;
  // The refusal of a line inserted into a full slip.
  static constexpr char kSlipFullText[] =
      "明細行がいっぱいのため、行を挿入できません。\r\n最終行を削除してから挿入してください。";

  // Every operation taking a buffer uses the working slip when given none.
  void InitSlipBuffer(SalesSlip* buffer = nullptr);
  // An empty detail line of this screen.
  void ClearLine(SalesSlipLine& line) const;
  // 1 when the working slip differs from the saved slip in any field, else 0.
  int IsModified() const { return Modified() ? 1 : 0; }
  SalesSlipLine* GetRowPtr(int n) { return &row(n); }
  void SetRow(int n, const SalesSlipLine& line) { row(n) = line; }
  // Makes room for an empty line at n of the working slip: false, nothing moved, when the last
  // line holds data.
  bool InsertRow(int n);
  void DeleteRow(int n);

  // A line counts as used when it is not cancelled (9) and has a kind or a quantity.
  int CountUsedRows() { return CountUsed(); }
  int UpdateRowUsed(int n);
  // Every line with a product counted again.
  void RecountUsedRows();
  int usedRows() const { return usedCount(); }

  int16_t GetEditMode() const { return editState_; }
  void SetEditState(int16_t state) { editState_ = state; }
  // 1 forbids registering the arrival date alone.
  uint8_t GetEditFlag() const { return editFlag_; }
  void SetEditFlag(uint8_t flag) { editFlag_ = flag; }
  // The slip carries an approval: a check date and a checking user.
  bool IsApproved() const;

  // What the form types into the slip, by field code (see SlipFieldValues); a value that cannot
  // take the field's type throws com::ComError and the field keeps its value.
  void SetFieldValue(int code, int line, const com::Variant& value);

  // Whether the order-received and shipment slips the slip comes from were approved.
  bool OrderSourceApproved() const { return orderSourceApproved_; }
  bool ShipmentSourceApproved() const { return shipmentSourceApproved_; }
  void ClearSourceApproved() { orderSourceApproved_ = shipmentSourceApproved_ = false; }
  void NoteSourceApproved(bool order, bool shipment) {
    orderSourceApproved_ = order;
    shipmentSourceApproved_ = shipment;
  }
  // The slip number drawn from the server for the new slip on the form (0: none).
  void SetDrawnSlipNumber(int32_t number) { drawnNumber_ = number; }
  int32_t drawnSlipNumber() const { return drawnNumber_; }

  // The product's tax codes kept per line.
  void SetProductTaxKind(int16_t code) { product_.NSmsmTax = code; }
  int16_t SaveRowTaxKind(int n) { return kept(n).taxKind = product_.NSmsmTax; }
  int16_t GetRowTaxKind(int n) const { return kept(n).taxKind; }
  void SetProductKomi2(int16_t code) { product_.NSmsmKomi2 = code; }
  int16_t SaveRowKomi2(int n) { return kept(n).komi2 = product_.NSmsmKomi2; }
  int16_t GetRowKomi2(int n) const { return kept(n).komi2; }
  void SetProductReducedTax(int16_t sales, int16_t purchase);
  void SaveRowReducedTax(int n);
  int16_t GetRowReducedTaxHan(int n) const { return kept(n).reducedTaxHan; }
  int16_t GetRowReducedTaxShi(int n) const { return kept(n).reducedTaxShi; }
  CustomerBlock& customer() { return customer_; }
  // The first day the slip's customer may no longer be traded with (its trading limit), 0 when
  // none: an arrival date is kept before it.
  int32_t CustomerLimitDate() const { return std::max(customer_.NTmsmRealEndDate, 0); }
  ProductBlock& product() { return product_; }
  // The customer's row from the server (its tax inclusion, fraction, tax and trading limit);
  // a second customer leaves nothing of the first behind.
  void ReadCustomerRs(const ado::Recordset& rows);
  // The product and customer looked up last and the codes the lines keep, forgotten.
  void ForgetLookups();

  // Tax periods: positions 1 to 9 are searched by date.
  std::array<TaxPeriod, kTaxPeriods>& taxPeriods() { return taxPeriods_; }
  void SelectTaxPeriod(int32_t date);
  int taxPeriodIndex() const { return taxPeriodIndex_; }
  com::Currency GetTaxRate(int32_t date, int useRates, int reduced) const;
  bool IsSameTaxPeriod(int32_t date1, int32_t date2) const;

 private:
  SalesSlip& Buffer(SalesSlip* buffer) { return buffer != nullptr ? *buffer : working(); }

  int16_t editState_ = 0;
  uint8_t editFlag_ = 0;
  bool orderSourceApproved_ = false;
  bool shipmentSourceApproved_ = false;
  int32_t drawnNumber_ = 0;
  CustomerBlock customer_;
  ProductBlock product_;
  int taxPeriodIndex_ = 0;
  std::array<TaxPeriod, kTaxPeriods> taxPeriods_{};
};

}  // namespace j6360
