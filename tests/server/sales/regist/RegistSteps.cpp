// The forwarding of RegistSteps (RegistSteps.h).
#include "RegistSteps.h"

#include <string>

#include "platform/tools/NumericValues.h"
#include "platform/tools/TextNormalizer.h"
#include "server/framework/NullDefaults.h"
#include "server/framework/PartnerSide.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistAccountingLink.h"
#include "server/sales/regist/NDfRegistApprovalLinks.h"
#include "server/sales/regist/NDfRegistApprovalStock.h"
#include "server/sales/regist/NDfRegistArrivalDate.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistDelete.h"
#include "server/sales/regist/NDfRegistDetailRecords.h"
#include "server/sales/regist/NDfRegistHeaderRow.h"
#include "server/sales/regist/NDfRegistIncludedTax.h"
#include "server/sales/regist/NDfRegistInsert.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistLineMasters.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistLinkedBalancesOnUpdate.h"
#include "server/sales/regist/NDfRegistLinkedReversal.h"
#include "server/sales/regist/NDfRegistMasterChecks.h"
#include "server/sales/regist/NDfRegistNumbering.h"
#include "server/sales/regist/NDfRegistOffsetSlip.h"
#include "server/sales/regist/NDfRegistOrderLinks.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRemainChecks.h"
#include "server/sales/regist/NDfRegistRounding.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistShipmentLinks.h"
#include "server/sales/regist/NDfRegistStockBalance.h"
#include "server/sales/regist/NDfRegistTaxAdjust.h"
#include "server/sales/regist/NDfRegistTaxLines.h"
#include "server/sales/regist/NDfRegistUpdate.h"

namespace ndfregist_test {

using namespace nuvndfregist;

// The CNDfRegist object is made once, before any step runs, and is kept in object_, so all steps
// called on one RegistSteps work against the same instance. Steps that need a fresh object need a
// fresh RegistSteps.
RegistSteps::RegistSteps() : object_(com::MakeObject<CNDfRegist>()) {}

// Bundles the four members the regist functions work with: the context, the error text, the
// registration object and the caches. Apart from IsCodeChanged, FillNullValue, CalcOrderTotals and
// NextRequestFlag, the steps below go through here, so consecutive steps on one RegistSteps are
// handed the same members. The braces fill RegistCall by position, so this order has to follow the
// order of its fields.
RegistCall RegistSteps::Call() {
  return RegistCall{context_, errorText_, *object_, caches_};
}

// No RegistCall is handed over: the answer is asked for with the mode and the two codes alone, so
// no context or caches have to be prepared first.
int16_t RegistSteps::IsCodeChanged(int16_t mode, std::string_view code1, std::string_view code2) {
  return regist::IsCodeChanged(mode, code1, code2);
}

// ---- Master caches and projects --------------------------------------------------------------

void RegistSteps::LoadProducts(const std::vector<int32_t>& productOldIds, int32_t date) {
  // Nothing comes back from the load, so a caller can judge it only by what later steps do or by
  // the state behind the call bundle.
  regist::LoadProducts(Call(), productOldIds, date);
}

// The slip table argument is accepted for the signature only and is not forwarded; two calls that
// differ in nothing else run the same check. Header and details are pointers and are passed on as
// they come, without a null test here.
void RegistSteps::CheckSlipProjects(ado::Recordset* header, ado::Recordset* details,
                                    int16_t /*slipTables*/, int32_t endDateBound) {
  regist::CheckSlipProjects(Call(), header, details, endDateBound);
}

void RegistSteps::GetTaxRateTable(std::vector<nuvtools::TaxCodeRecord>& out) {
  // The assignment replaces whatever out held before, so the caller gets exactly the table and
  // never a mixture with older entries. The vector then belongs to the caller and can be changed
  // before it is given to MakeAddedDetailLines.
  out = regist::TaxRateTable(Call());
}

// ---- Master and date checks --------------------------------------------------------------------

bool RegistSteps::CheckCustomerHeader(ado::Recordset& header) {
  // The result is the plain yes or no of the check. The header is passed as a non-const reference,
  // so a caller should not assume that its row or its position is untouched afterwards.
  return regist::CheckCustomerHeader(Call(), header);
}

bool RegistSteps::CheckSupplierHeader(ado::Recordset& header) {
  return regist::CheckSupplierHeader(Call(), header);
}

bool RegistSteps::CheckWarehouse(ado::Recordset& header) {
  return regist::CheckWarehouse(Call(), header);
}

bool RegistSteps::CheckCustomerPeriod(const ado::Recordset& customer, int32_t date) {
  // Customers and suppliers share one period check; the side constant tells it which kind of
  // partner row it has been given. A supplier row passed here would be read as a customer, because
  // both are plain recordsets and the compiler cannot tell them apart.
  return regist::CheckPartnerPeriod(Call(), customer, framework::kCustomerSide, date);
}

bool RegistSteps::CheckSupplierPeriod(const ado::Recordset& supplier, int32_t date) {
  // Counterpart of CheckCustomerPeriod that differs only in the side constant. The shared offset
  // partners show the date form used for such rows: supplier 2001 runs from 20200101 to 99991231,
  // eight digits as year, month and day.
  return regist::CheckPartnerPeriod(Call(), supplier, framework::kSupplierSide, date);
}

bool RegistSteps::CheckJournalCloseDate(int32_t date) {
  return regist::CheckJournalCloseDate(Call(), date);
}

bool RegistSteps::CheckMasters(ado::Recordset& header, ado::Recordset& details) {
  // Takes the whole slip, header and lines together, whereas CheckLineMasters gets only the lines
  // and has to be told the dates.
  return regist::CheckMasters(Call(), header, details);
}

bool RegistSteps::CheckLineMasters(ado::Recordset& details, int32_t slipDate, int32_t arrivalDate) {
  // The slip date comes before the arrival date. Both are int32_t, so exchanging them compiles
  // without a warning and has the lines checked against the wrong days.
  return regist::CheckLineMasters(Call(), details, slipDate, arrivalDate);
}

bool RegistSteps::CheckAccountingLink(ado::Recordset& header, ado::Recordset& details) {
  return regist::CheckAccountingLink(Call(), header, details);
}

// ---- Header row --------------------------------------------------------------------------------

ado::RecordsetPtr RegistSteps::BuildHeaderRow(int16_t nNDfhDkbn, ado::Recordset& clientHeader,
                                              int16_t vbUpdateJournalNum,
                                              std::string_view bstrProgramClass,
                                              int16_t nVendorType, int16_t approvalMode,
                                              int32_t replacedId) {
  // The input is filled by position, and four of its six values are int16_t. Exchanging
  // nVendorType and approvalMode, for example, would still compile, so any change to the fields of
  // HeaderRowInput has to be repeated in this list.
  const regist::HeaderRowInput input{nNDfhDkbn,   vbUpdateJournalNum, bstrProgramClass,
                                     nVendorType, approvalMode,       replacedId};
  // The finished row comes back as a recordset of its own pointer type, while clientHeader stays a
  // separate argument; the caller has to go on with the returned pointer to see the built row.
  return regist::BuildHeaderRow(Call(), input, clientHeader);
}

// The type argument is needed because a null variant carries no type of its own from which a
// default could be chosen. No call bundle takes part in this.
com::Variant RegistSteps::FillNullValue(const com::Variant& source, com::VarType type) {
  return framework::NullToDefault(source, type);
}

com::HRESULT RegistSteps::CreateOffsetSlip(int16_t nNDfhDkbn, ado::Recordset& header,
                                           ado::Recordset& details) {
  // The HRESULT is returned unchanged, so a failure code from the step reaches the caller as a
  // value and has to be looked at. Rows from OffsetLines have the form of such details: two tuples
  // become two lines with NDfEda 1 and 2, each with its own partner and amount.
  return regist::CreateOffsetSlip(Call(), nNDfhDkbn, header, details);
}

// ---- Detail records and tax lines --------------------------------------------------------------

std::vector<nuvschema::NDfLineRecord> RegistSteps::BuildDetailRecords(
    int16_t nNDfhDkbn, ado::Recordset& header, ado::Recordset& details,
    std::string_view bstrProgramClass, int16_t nVendorType) {
  // The tax code table is read for sales and purchase slips only.
  header.MoveFirst();
  // The kind is read from the current row, which is why the header is first moved to its first
  // row; a recordset left elsewhere by an earlier loop would give another value or none. The
  // header's own NDfhDkbn decides here, not the nNDfhDkbn argument, which is only passed on to the
  // builder.
  const int16_t headerKind = nuvtools::ShortValue(header, "NDfhDkbn");
  // Only the selected side of the conditional below is evaluated. For any kind other than these
  // two, TaxRateTable is therefore not called at all and the builder gets a span of length zero.
  const bool taxed = headerKind == kSalesSlip || headerKind == kPurchaseSlip;
  // One bundle serves both the table lookup and the builder, so the two work from the same context
  // and caches.
  const RegistCall call = Call();
  // The span only views the table and owns nothing. The storage behind it has to stay in place
  // until BuildDetailRecords returns, so the lookup must not be changed to hand out a temporary.
  return regist::BuildDetailRecords(
      call,
      taxed ? std::span(regist::TaxRateTable(call)) : std::span<const nuvtools::TaxCodeRecord>(),
      nNDfhDkbn, header, details, bstrProgramClass, nVendorType);
}

int32_t RegistSteps::AddMissingTaxLines(ado::Recordset& header, ado::Recordset& details) {
  const RegistCall call = Call();
  // Unlike BuildDetailRecords above, the table is fetched here whatever the kind of the header, so
  // the lookup has to be possible even for a slip without tax. The returned number is the step's
  // own and is not turned into an HRESULT.
  return regist::AddMissingTaxLines(call, regist::TaxRateTable(call), header, details);
}

com::HRESULT RegistSteps::InsertOrderTaxLines(std::string_view bstrProgramClass,
                                              int16_t nVendorType, ado::Recordset& orderHeader,
                                              ado::Recordset& orderLines) {
  const RegistCall call = Call();
  // The table is looked up here and handed to the step, so the caller supplies only the order's
  // header and lines. Both are plain recordset references, with the header first.
  return regist::InsertOrderTaxLines(call, regist::TaxRateTable(call), bstrProgramClass,
                                     nVendorType, orderHeader, orderLines);
}

int32_t RegistSteps::MakeAddedDetailLines(int16_t nNDfhDkbn, ado::Recordset& header,
                                          ado::Recordset& details, ado::RecordsetPtr& added,
                                          const std::vector<nuvtools::TaxCodeRecord>& taxRateTable,
                                          std::string_view bstrProgramClass, int16_t nVendorType) {
  // The tax table comes from the caller instead of being looked up, so a case can run with a table
  // made by hand or with the one from GetTaxRateTable. The new lines are handed out through added,
  // which is a reference to the caller's pointer and may point to another recordset afterwards.
  return regist::MakeAddedDetailLines(Call(), nNDfhDkbn, header, details, added, taxRateTable,
                                      bstrProgramClass, nVendorType);
}

// ---- Numbering ---------------------------------------------------------------------------------

com::HRESULT RegistSteps::GetNewDenno(int16_t slipKind, int16_t slipClass, int16_t store,
                                      int32_t& number) {
  // The number is assigned only once the step has returned. If it throws, number keeps its earlier
  // value and the exception passes through this method, so S_OK means no more than that the step
  // came to its end.
  number = regist::GetNewDenno(Call(), slipKind, slipClass, store);
  return com::S_OK;
}

void RegistSteps::SaveNDenNumber(int16_t slipKind, int16_t slipClass, int32_t number) {
  // Kind and class have the same type and are told apart by position alone; the number comes last,
  // in the order that SlipKeyExists uses too.
  regist::SaveNDenNumber(Call(), slipKind, slipClass, number);
}

com::HRESULT RegistSteps::AssignDenno(int32_t start, int16_t slipKind, int16_t slipClass,
                                      int16_t store, int32_t& number) {
  // Differs from GetNewDenno in the start value, which goes ahead of the slip kind. As there, the
  // number travels by reference and the return value says only that nothing was thrown.
  number = regist::AssignDenno(Call(), start, slipKind, slipClass, store);
  return com::S_OK;
}

com::HRESULT RegistSteps::SlipKeyExists(int16_t slipKind, int16_t slipClass, int32_t number,
                                        int32_t& found) {
  // The boolean answer becomes exactly 1 or 0. A key that is not there gives found = 0 together
  // with S_OK, so a caller has to read found and must not take the HRESULT for the answer.
  found = regist::SlipKeyExists(Call(), slipKind, slipClass, number) ? 1 : 0;
  return com::S_OK;
}

com::HRESULT RegistSteps::CheckDuplicateKey(ado::Recordset& header) {
  // S_OK is returned whenever the check comes back normally. A refusal that is thrown leaves this
  // method as the same exception and is not converted into a failure code.
  regist::CheckDuplicateKey(Call(), header);
  return com::S_OK;
}

// ---- Row writes --------------------------------------------------------------------------------

void RegistSteps::InsertHeaderRecord(ado::Recordset* header, ado::Recordset* details) {
  // Both recordsets are pointers and are forwarded without a test, so a null header or null
  // details arrives at the step as null. The steps that take references leave the caller no such
  // choice.
  regist::InsertHeaderRecord(Call(), header, details);
}

void RegistSteps::InsertDetailRecords(ado::Recordset* details) {
  regist::InsertDetailRecords(Call(), details);
}

ado::RecordsetPtr RegistSteps::MakeTransferIssueLines(ado::Recordset& header,
                                                      ado::Recordset& details) {
  // The issuing lines come back as a recordset pointer, which lets the caller look at them apart
  // from the details that were passed in.
  return regist::MakeTransferIssueLines(Call(), header, details);
}

com::HRESULT RegistSteps::UpdateRelatedData(ado::Recordset* header, int32_t flag) {
  return regist::UpdateRelatedData(Call(), header, flag);
}

com::HRESULT RegistSteps::WriteMonthlyTotals(int16_t slipKind, ado::Recordset* header,
                                             ado::Recordset* details, int16_t normalUpdate) {
  // The slip kind is given separately from the header, so the caller has to keep the two in
  // agreement; nothing here compares them.
  return regist::WriteMonthlyTotals(Call(), slipKind, header, details, normalUpdate);
}

com::HRESULT RegistSteps::MakeBusinessResult(bool raise, std::string_view text, com::HRESULT hr,
                                             ado::RecordsetPtr* result,
                                             std::source_location where) {
  // The location is passed on explicitly so that it keeps naming the place that called this
  // method. A default of std::source_location::current() evaluated on this line would name this
  // line instead.
  return regist::MakeBusinessResult(Call(), raise, text, hr, result, where);
}

// ---- Fraction-handling settings ----------------------------------------------------------------

int16_t RegistSteps::GetCompanyRounding(int16_t slipKind) {
  // The company setting depends on the slip kind, whereas the two partner settings below are
  // looked up by partner and date.
  return regist::GetCompanyRounding(Call(), slipKind);
}

int16_t RegistSteps::GetCustomerRounding(int32_t customerOldId, int32_t date) {
  // The partner is named by its old ID, not by the row ID. In the shared offset rows, for example,
  // the customer has NTmsmID 1 but NTmsmOldID 1001, and 1001 is the value that belongs here.
  return regist::GetPartnerRounding(Call(), framework::kCustomerSide, customerOldId, date);
}

int16_t RegistSteps::GetSupplierRounding(int32_t supplierOldId, int32_t date) {
  // Same lookup as for customers, steered to the supplier side by the constant. A number alone
  // does not say which side it belongs to, so the constant has to match the master the ID was
  // taken from.
  return regist::GetPartnerRounding(Call(), framework::kSupplierSide, supplierOldId, date);
}

// ---- Line amounts ------------------------------------------------------------------------------

com::Currency RegistSteps::CalcOrderLine(const ado::Recordset& orderLine) {
  // The row is const, so the amount comes back only as the return value; storing it in the line is
  // left to the caller. RecalcOrderAmounts takes its rows as changeable references instead.
  return regist::CalcOrderLine(Call(), orderLine);
}

com::Currency RegistSteps::CalcShipmentLine(const ado::Recordset& shipmentLine) {
  return regist::CalcShipmentLine(Call(), shipmentLine);
}

com::Currency RegistSteps::CalcLineAmount(int16_t slipKind, com::Currency quantity,
                                          com::Currency unitPrice, com::Currency referenceQuantity,
                                          com::Currency referenceAmount) {
  // Works on loose values, so a case needs no recordset. The four amounts share one type and
  // depend on their order: quantity, unit price, reference quantity, reference amount.
  return regist::CalcLineAmount(Call(), slipKind, quantity, unitPrice, referenceQuantity,
                                referenceAmount);
}

com::HRESULT RegistSteps::RecalcOrderAmounts(int16_t slipKind, com::Currency referenceQuantity,
                                             int32_t referenceDate, ado::Recordset& orderHeader,
                                             ado::Recordset& orderLine) {
  // Whatever is recomputed can reach the caller only through the two recordsets, since the return
  // value is the fixed S_OK below. The reference quantity comes before the reference date.
  regist::RecalcOrderAmounts(Call(), slipKind, referenceQuantity, referenceDate, orderHeader,
                             orderLine);
  return com::S_OK;
}

com::HRESULT RegistSteps::CalcOrderTotals(ado::Recordset& orderHeader, ado::Recordset& orderLines) {
  // Works without the call bundle: the header and its lines are all it is given, so no context or
  // caches are needed. The lines have to be complete before this step, because there is no
  // argument through which others could be named.
  regist::CalcOrderTotals(orderHeader, orderLines);
  return com::S_OK;
}

// ---- Remaining quantities ----------------------------------------------------------------------

bool RegistSteps::CheckOrderRemain(ado::Recordset* header, ado::Recordset* details,
                                   bool noQuantityTest, bool handBack,
                                   ado::RecordsetPtr* orderLines) {
  // orderLines is the address of a recordset pointer, which allows the step to put a recordset
  // into the caller's variable. The two switches before it are both bool, first noQuantityTest and
  // then handBack, and would change places unnoticed.
  return regist::CheckOrderRemain(Call(), header, details, noQuantityTest, handBack, orderLines);
}

bool RegistSteps::CheckUnreflectedOrderQty(ado::Recordset& header, ado::Recordset& details,
                                           ado::Recordset* orderLines) {
  // Here orderLines is a plain recordset pointer, so lines can be passed in but the caller's
  // pointer cannot be replaced. It may be null as far as the signature goes, while header and
  // details have to exist.
  return regist::CheckUnreflectedOrderQty(Call(), header, details, orderLines);
}

bool RegistSteps::CheckShipmentRemain(ado::Recordset* header, ado::Recordset* details,
                                      bool noQuantityTest, bool handBack,
                                      ado::RecordsetPtr* shipmentLines) {
  // Takes its arguments in the same order as CheckOrderRemain, with shipment lines in the place of
  // order lines, so a case for one can be carried over to the other.
  return regist::CheckShipmentRemain(Call(), header, details, noQuantityTest, handBack,
                                     shipmentLines);
}

// ---- Stock and arrangement balances -----------------------------------------------------------

com::HRESULT RegistSteps::UpdateStockBalance(int16_t slipKind, ado::Recordset& header,
                                             ado::Recordset& details, std::string_view programClass,
                                             int16_t vendorType, int16_t stockSwitch) {
  // Vendor type and stock switch are both int16_t and stand side by side, so their order is the
  // only thing that keeps them apart.
  return regist::UpdateStockBalance(Call(), slipKind, header, details, programClass, vendorType,
                                    stockSwitch);
}

int16_t RegistSteps::FindEstimateLink(int16_t slipKind, int32_t orderId, int32_t sourceOldId,
                                      com::Currency& quantity, int32_t& estimateId) {
  // Three results come back: the return value, the quantity and the estimate ID. The last two are
  // references, so a caller that wants to see whether the step wrote them should set known values
  // beforehand.
  return regist::FindEstimateLink(Call(), slipKind, orderId, sourceOldId, quantity, estimateId);
}

int32_t RegistSteps::CountEstimateSlips(int32_t estimateId, int32_t ownOldId) {
  return regist::CountEstimateSlips(Call(), estimateId, ownOldId);
}

// ---- Linked order slips ------------------------------------------------------------------------

com::HRESULT RegistSteps::UpdateOrderBalance(int32_t orderId, ado::Recordset& salesLines,
                                             std::string_view programClass, int32_t vendorType,
                                             bool takeBack, bool approval) {
  // takeBack and approval are neighbouring bools; a call with true, false means something else
  // than one with false, true, and the compiler accepts both.
  return regist::UpdateOrderBalance(Call(), orderId, salesLines, programClass, vendorType, takeBack,
                                    approval);
}

com::HRESULT RegistSteps::UpdateOrderBalanceOnUpdate(int32_t orderId, ado::Recordset& newLines,
                                                     ado::Recordset& storedLines,
                                                     std::string_view programClass,
                                                     int32_t vendorType) {
  // Replacing a slip concerns two sets of lines, the new ones and those already stored, whereas
  // UpdateOrderBalance gets a single set. Both have the same type, and the new lines come first.
  return regist::UpdateOrderBalanceOnUpdate(Call(), orderId, newLines, storedLines, programClass,
                                            vendorType);
}

com::HRESULT RegistSteps::RevertOrderLines(int16_t orderKind, int32_t orderId, int32_t slipId,
                                           std::string_view programClass, int32_t vendorType,
                                           ado::Recordset& collected) {
  // The step requires a bool to write to. It starts as false and is dropped on return, so callers
  // of this method see only the HRESULT and the rows in collected.
  bool givenBack = false;
  return regist::RevertOrderLines(Call(), orderKind, orderId, slipId, programClass, vendorType,
                                  collected, givenBack);
}

com::HRESULT RegistSteps::UpdateOrderSlip(int16_t orderKind, std::string_view programClass,
                                          int32_t vendorType, int32_t recomputeTotals,
                                          int32_t orderId, ado::Recordset& headerRow) {
  // Vendor type, recomputeTotals and order ID are three int32_t in a row. With recomputeTotals 1
  // and order 25, exchanging the last two would address order 1 without a compile error.
  return regist::UpdateOrderSlip(Call(), orderKind, programClass, vendorType, recomputeTotals,
                                 orderId, headerRow);
}

com::HRESULT RegistSteps::AddOrderLineHaraiRuikei(int32_t orderLineId, com::Currency quantity,
                                                  bool replace) {
  // The step's outcome is not available as a value: S_OK follows whenever it returns, and an
  // exception passes through.
  regist::AddOrderLineHaraiRuikei(Call(), orderLineId, quantity, replace);
  return com::S_OK;
}

// ---- Linked shipment slips --------------------------------------------------------------------

int32_t RegistSteps::GetShipmentOrderID(int32_t shipmentId, int32_t& orderId) {
  // Two numbers come back, the return value and orderId, and they should not be confused: the
  // order is the one in the reference argument.
  return regist::GetShipmentOrderID(Call(), shipmentId, orderId);
}

com::HRESULT RegistSteps::ApplyShipmentLines(int16_t shipmentKind, int32_t shipmentId,
                                             int32_t salesDate, std::string_view programClass,
                                             int32_t vendorType, ado::Recordset& salesLines,
                                             ado::Recordset& touched) {
  // salesLines is the input and touched the set the step is given besides it. Both are recordset
  // references of one type, so the order matters.
  return regist::ApplyShipmentLines(Call(), shipmentKind, shipmentId, salesDate, programClass,
                                    vendorType, salesLines, touched);
}

com::HRESULT RegistSteps::ApplyShipmentLinesOnUpdate(int16_t shipmentKind, int32_t shipmentId,
                                                     int32_t salesDate,
                                                     std::string_view programClass,
                                                     int32_t vendorType, ado::Recordset& newLines,
                                                     int32_t slipId, ado::Recordset& touched) {
  // The update form adds slipId, which sits between the new lines and touched and not beside the
  // shipment ID. The two IDs are both int32_t, so a mix-up would compile.
  return regist::ApplyShipmentLinesOnUpdate(Call(), shipmentKind, shipmentId, salesDate,
                                            programClass, vendorType, newLines, slipId, touched);
}

com::HRESULT RegistSteps::RevertShipmentLines(int16_t shipmentKind, int32_t shipmentId,
                                              int32_t slipId, std::string_view programClass,
                                              int32_t vendorType, ado::Recordset& touched) {
  // Gets the shipment and the slip but no sales lines, so the caller cannot choose which lines are
  // reverted; it can only name the two slips.
  return regist::RevertShipmentLines(Call(), shipmentKind, shipmentId, slipId, programClass,
                                     vendorType, touched);
}

com::HRESULT RegistSteps::UpdateShipmentSlip(int16_t shipmentKind, std::string_view programClass,
                                             int32_t vendorType, int32_t shipmentId,
                                             ado::Recordset& headerRow) {
  return regist::UpdateShipmentSlip(Call(), shipmentKind, programClass, vendorType, shipmentId,
                                    headerRow);
}

// ---- Approval's linked slips -------------------------------------------------------------------

com::HRESULT RegistSteps::ApplyApprovalToLinkedSlips(int32_t slipId, ado::Recordset& header,
                                                     ado::Recordset& details, int16_t direction,
                                                     std::string_view programClass,
                                                     int16_t vendorType,
                                                     regist::LinkedSlipRows& worked) {
  // The rows worked on are gathered in a LinkedSlipRows owned by the caller, so it has to outlive
  // the call and can be inspected afterwards. The direction is a number and not a bool, and it is
  // forwarded without a range test.
  return regist::ApplyApprovalToLinkedSlips(Call(), slipId, header, details, direction,
                                            programClass, vendorType, worked);
}

// ---- Saving a slip made from a linked slip ------------------------------------------------------

com::HRESULT RegistSteps::UpdateLinkedSlips(ado::Recordset& header, ado::Recordset& lines,
                                            std::string_view bstrProgramClass, int16_t nVendorType,
                                            int32_t fromUpdate) {
  // fromUpdate tells the step which road it is on; it is an int32_t and is passed on as given, not
  // reduced to 0 or 1.
  return regist::UpdateLinkedSlips(Call(), header, lines, bstrProgramClass, nVendorType,
                                   fromUpdate);
}

com::HRESULT RegistSteps::UpdateLinkedSlipsOnUpdate(int32_t lReplacedID, ado::Recordset& header,
                                                    ado::Recordset& lines,
                                                    std::string_view bstrProgramClass,
                                                    int16_t nVendorType) {
  // The replaced slip's ID goes in ahead of the header, which is how the update road names the
  // stored slip beside the new one. The plain form above has no such argument.
  return regist::UpdateLinkedSlipsOnUpdate(Call(), lReplacedID, header, lines, bstrProgramClass,
                                           nVendorType);
}

com::HRESULT RegistSteps::LockLinkedPrograms(int16_t slipKind, int32_t slipId, int32_t orderId,
                                             int32_t shipmentId, std::string_view programClass,
                                             int16_t vendorType) {
  // Slip, order and shipment ID follow one another as int32_t, in that order. The HRESULT is
  // passed back untouched, so the caller has to test it before relying on the lock.
  return regist::LockLinkedPrograms(Call(), slipKind, slipId, orderId, shipmentId, programClass,
                                    vendorType);
}

com::HRESULT RegistSteps::ApplyOrderLines(int16_t nOrderKind, int32_t lOrderID,
                                          std::string_view bstrProgramClass, int16_t nVendorType,
                                          ado::Recordset& lines, ado::Recordset& stockRows,
                                          int32_t& pChanged, int32_t fromUpdate) {
  // Two things are handed back besides the HRESULT: rows in stockRows, which must be an existing
  // recordset, and the value in pChanged, which is a reference despite its name.
  return regist::ApplyOrderLines(Call(), nOrderKind, lOrderID, bstrProgramClass, nVendorType, lines,
                                 stockRows, pChanged, fromUpdate);
}

com::HRESULT RegistSteps::ApplyOrderLinesOnUpdate(int16_t nOrderKind, int32_t lOrderID,
                                                  int32_t lReplacedID,
                                                  std::string_view bstrProgramClass,
                                                  int16_t nVendorType, ado::Recordset& lines,
                                                  ado::Recordset& revertRows,
                                                  ado::Recordset& applyRows, int32_t& pChanged) {
  // Reverting and applying each have their own row set here, where ApplyOrderLines has only
  // stockRows. Passing the same recordset for both would leave the two kinds of rows impossible to
  // tell apart.
  return regist::ApplyOrderLinesOnUpdate(Call(), nOrderKind, lOrderID, lReplacedID,
                                         bstrProgramClass, nVendorType, lines, revertRows,
                                         applyRows, pChanged);
}

// ---- Approval's stock update -------------------------------------------------------------------

com::HRESULT RegistSteps::UpdateStockForOrderLines(
    int16_t slipKind, ado::Recordset* header, ado::Recordset* details, ado::Recordset* orderHeader,
    ado::Recordset* orderLines, int16_t slipState, std::string_view programClass,
    int16_t vendorType, int16_t stockSwitch, bool afterStep) {
  // Four recordset pointers in a row: the slip's header and lines, then the order's header and
  // lines. None is tested for null here, and exchanging the pairs would compile.
  return regist::UpdateStockForOrderLines(Call(), slipKind, header, details, orderHeader,
                                          orderLines, slipState, programClass, vendorType,
                                          stockSwitch, afterStep);
}

com::HRESULT RegistSteps::UpdateStockForShipmentLines(
    int16_t slipKind, ado::Recordset* header, ado::Recordset* details,
    ado::Recordset* shipmentHeader, ado::Recordset* shipmentLines, int16_t slipState,
    std::string_view programClass, int16_t vendorType, int16_t stockSwitch, bool afterStep) {
  // Mirrors UpdateStockForOrderLines argument for argument, with the shipment's header and lines
  // as the second pair.
  return regist::UpdateStockForShipmentLines(Call(), slipKind, header, details, shipmentHeader,
                                             shipmentLines, slipState, programClass, vendorType,
                                             stockSwitch, afterStep);
}

// ---- Approval ----------------------------------------------------------------------------------

com::HRESULT RegistSteps::ApproveSlip(const regist::ApprovalRequest& request,
                                      ado::RecordsetPtr* result) {
  // The result is the address of a recordset pointer, so null can be passed at this level;
  // UpdateArrivalDateBody takes a reference and always needs a variable.
  return regist::ApproveSlip(Call(), request, result);
}

// ---- Arrival date --------------------------------------------------------------------------

com::HRESULT RegistSteps::UpdateArrivalDateBody(const regist::ArrivalDateRequest& request,
                                                ado::RecordsetPtr& result) {
  return regist::UpdateArrivalDate(Call(), request, result);
}

// ---- Offset counter slip on update -----------------------------------------------------------

com::HRESULT RegistSteps::UpdateOffsetSlip(int16_t nNDfhDkbn, ado::Recordset& header,
                                           ado::Recordset& details) {
  // Takes the same arguments as CreateOffsetSlip, which is why the partners and lines in
  // OffsetSlipRows.h can serve the insert and the update alike.
  return regist::UpdateOffsetSlip(Call(), nNDfhDkbn, header, details);
}

// ---- Transfer slips' issuing lines -------------------------------------------------------------

com::HRESULT RegistSteps::RegistDetails(ado::Recordset& header, ado::Recordset& details,
                                        std::string_view programClass, int16_t vendorType) {
  return regist::RegistDetails(Call(), header, details, programClass, vendorType);
}

com::HRESULT RegistSteps::ApplyTransferStock(ado::Recordset& header, ado::Recordset& details,
                                             std::string_view programClass, int16_t vendorType,
                                             int16_t stockSwitch) {
  // The stock switch is an extra argument compared with RegistDetails; otherwise both take the
  // header, the lines, the program class and the vendor type in the same order.
  return regist::ApplyTransferStock(Call(), header, details, programClass, vendorType, stockSwitch);
}

// ---- Insert and delete roads -------------------------------------------------------------------

com::HRESULT RegistSteps::InsertNDenpyoBody(int16_t nNDfhDkbn, ado::Recordset* header,
                                            ado::Recordset* details, int16_t vbUpdateJournalNum,
                                            ado::RecordsetPtr& written,
                                            std::string_view bstrComputerName,
                                            std::string_view bstrProgramClass,
                                            int16_t nVendorType) {
  // The request is built in place by position. Computer name and program class are both string
  // views, so their order has to match the fields; they only borrow their text, which has to live
  // until the call returns. The written rows stay outside the request because they are output.
  return regist::InsertSlip(Call(),
                            {nNDfhDkbn, header, details, vbUpdateJournalNum, bstrComputerName,
                             bstrProgramClass, nVendorType},
                            written);
}

ado::RecordsetPtr RegistSteps::BuildDetailSet(int16_t nNDfhDkbn, ado::Recordset& header,
                                              ado::Recordset& details,
                                              std::string_view bstrProgramClass,
                                              int16_t nVendorType) {
  // Returns a recordset where BuildDetailRecords returns a vector of line records. No tax table is
  // chosen at this level, so the caller cannot influence that choice here.
  return regist::BuildDetailSet(Call(), nNDfhDkbn, header, details, bstrProgramClass, nVendorType);
}

com::HRESULT RegistSteps::DeleteNDenpyoBody(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                            int16_t /*nNDfhConditionClass*/,
                                            std::string_view bstrComputerName,
                                            std::string_view bstrProgramClass, int16_t vbLogical,
                                            bool deleteJournal, bool revertLinks,
                                            int16_t nVendorType, bool standalone) {
  // vbLogical is an int16_t flag and is compared with 0 to get a real bool: 0 gives false, while
  // both 1 and the Visual Basic true value of -1 give true. The condition class is not forwarded.
  // deleteJournal and revertLinks are neighbouring bools that depend on their position.
  return regist::DeleteSlip(
      Call(), {lNDfhID, lDfhID, nNDfhDkbn, bstrComputerName, bstrProgramClass, vbLogical != 0,
               deleteJournal, revertLinks, nVendorType, standalone});
}

int16_t RegistSteps::NextRequestFlag(int16_t mode, int16_t slipKind, int16_t slipClass,
                                     int16_t requestFlag) {
  // Computed without the call bundle, so a table of modes, kinds, classes and flags can be run
  // through without preparing any data.
  return regist::NextRequestFlag(mode, slipKind, slipClass, requestFlag);
}

// ---- Tax adjustment slips --------------------------------------------------------------------

com::HRESULT RegistSteps::InsertTaxAdjustBody(ado::Recordset* adjustment,
                                              std::string_view bstrComputerName,
                                              std::string_view bstrProgramClass,
                                              int16_t nVendorType) {
  // Only one recordset is involved, without separate details, and it is a pointer that is passed
  // on without a null test.
  return regist::InsertTaxAdjust(Call(),
                                 {adjustment, bstrComputerName, bstrProgramClass, nVendorType});
}

com::HRESULT RegistSteps::DeleteTaxAdjustBody(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                              int32_t lOldID, std::string_view bstrComputerName,
                                              std::string_view bstrProgramClass,
                                              int16_t nNDfhVendorType, int16_t /*vbLogical*/) {
  // The range start, the range end and the old ID are three int32_t in a row, so their order has
  // to follow the request's fields. vbLogical is not forwarded, so its value makes no difference
  // to the request.
  return regist::DeleteTaxAdjust(Call(), {nDkbn, lNSstFrom, lNSstTo, lOldID, bstrComputerName,
                                          bstrProgramClass, nNDfhVendorType});
}

// ---- Update road -------------------------------------------------------------------------------

com::HRESULT RegistSteps::UpdateNDenpyoBody(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                            ado::Recordset* header, ado::Recordset* details,
                                            ado::RecordsetPtr& written,
                                            std::string_view bstrComputerName,
                                            std::string_view bstrProgramClass,
                                            int16_t nVendorType) {
  // Compared with the insert request, the two stored IDs come first and there is no journal number
  // switch. lNDfhID and lDfhID have the same type and similar names, so take care not to exchange
  // them. The written rows come back through the reference, as on insert.
  return regist::UpdateSlip(Call(),
                            {lNDfhID, lDfhID, nNDfhDkbn, header, details, bstrComputerName,
                             bstrProgramClass, nVendorType},
                            written);
}

}  // namespace ndfregist_test
