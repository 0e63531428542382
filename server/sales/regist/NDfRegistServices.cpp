// The members of CNDfRegist that the saving roads share, each handing what the steps share
// (RegistCall) to the step of its own file (NDfRegist.h names them).
#include "server/sales/regist/NDfRegist.h"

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

namespace nuvndfregist {

// Nearly all members here are thin forwards: each takes a RegistCall from Call(), built from the
// caller's context, the error text, this object and its master caches, and passes it with its
// arguments to a function in the regist namespace. Answers come back unchanged as a bool, a code,
// a recordset or an out parameter, while a few members wrap a step without a code and answer S_OK.
// Fail turns a failure into a StepFailure, and nothing here catches, so whatever a step throws
// passes straight to the member's caller. BuildDetailRecords takes the one decision by slip kind
// made here.
RegistCall CNDfRegist::Call() {
  return RegistCall{callerContext(), errorText(), *this, caches_};
}

// ---- Failures ----------------------------------------------------------------------------------

com::HRESULT CNDfRegist::SetErrorText(std::optional<std::string_view> text, com::HRESULT hr,
                                      std::source_location where) {
  // The file name and line come from `where`, not from this function, so the stored text points at
  // the place the caller handed in. A caller that forwards on behalf of another has to pass its
  // own `where` along, as Fail does.
  return errorText().Set(text, hr, SourceFileName(where), static_cast<int32_t>(where.line()));
}

// Ends the current step by exception and does not return normally, so code after a call to it is
// not reached. Use SetErrorText instead when the failure is to be recorded and answered as a code.
void CNDfRegist::Fail(com::HRESULT hr, std::optional<std::string_view> text,
                      std::source_location where) {
  // SetErrorText runs as the argument of the exception, so the text is in place before anything is
  // thrown and a handler can read it at once. The exception carries the code SetErrorText answers,
  // not `hr` directly.
  throw framework::StepFailure(SetErrorText(text, hr, where));
}

// Depends on its three arguments alone, so it needs no RegistCall and can be const, unlike the
// members that go through Call().
int16_t CNDfRegist::IsCodeChanged(int16_t mode, std::string_view code1,
                                  std::string_view code2) const {
  // The regist:: qualifier is needed here and in the other forwards of the same name: inside the
  // class the plain name finds the member itself, which would call itself without end or fail to
  // compile.
  return regist::IsCodeChanged(mode, code1, code2);
}

// ---- Master caches and projects --------------------------------------------------------------

void CNDfRegist::LoadProducts(const std::vector<int32_t>& productOldIds, int32_t date) {
  // The ids and the date are passed as given; what is loaded reaches later steps through the
  // caches that Call() puts into each RegistCall.
  regist::LoadProducts(Call(), productOldIds, date);
}

// The third argument has no effect on the check: it is accepted for the callers' sake and not
// handed to the step, which gets the header, the lines and the date bound only.
void CNDfRegist::CheckSlipProjects(ado::Recordset* header, ado::Recordset* details,
                                   int16_t /*slipTables*/, int32_t endDateBound) {
  regist::CheckSlipProjects(Call(), header, details, endDateBound);
}

// Assigns over `out`, so records the caller had in it are gone afterwards rather than added to. A
// throw while the table is being read leaves `out` as it was, since the assignment comes last.
void CNDfRegist::GetTaxRateTable(std::vector<nuvtools::TaxCodeRecord>& out) {
  out = regist::TaxRateTable(Call());
}

// ---- Master and date checks --------------------------------------------------------------------

bool CNDfRegist::CheckCustomerHeader(ado::Recordset& header) {
  // Both this and the supplier check below answer a bool that is handed on untouched. A caller
  // must test it, because a false answer does not by itself stop the save.
  return regist::CheckCustomerHeader(Call(), header);
}

bool CNDfRegist::CheckSupplierHeader(ado::Recordset& header) {
  return regist::CheckSupplierHeader(Call(), header);
}

bool CNDfRegist::CheckWarehouse(ado::Recordset& header) {
  return regist::CheckWarehouse(Call(), header);
}

// Customer and supplier periods go through one shared check, and the side constant tells it which
// kind of partner row it has been given. The row must therefore match the member called: a
// supplier row passed here would be examined as a customer.
bool CNDfRegist::CheckCustomerPeriod(const ado::Recordset& customer, int32_t date) {
  return regist::CheckPartnerPeriod(Call(), customer, framework::kCustomerSide, date);
}

// The supplier twin of CheckCustomerPeriod; a change to the period rule itself belongs in
// CheckPartnerPeriod, where it reaches both sides.
bool CNDfRegist::CheckSupplierPeriod(const ado::Recordset& supplier, int32_t date) {
  return regist::CheckPartnerPeriod(Call(), supplier, framework::kSupplierSide, date);
}

// Takes a bare date and no slip, so the caller chooses which date to test. A slip with two
// relevant dates, such as a sales slip with a slip date and an arrival date, needs one call for
// each.
bool CNDfRegist::CheckJournalCloseDate(int32_t date) {
  return regist::CheckJournalCloseDate(Call(), date);
}

// Gets the header and the lines together, whereas CheckLineMasters gets only lines and so has to
// be told the dates.
bool CNDfRegist::CheckMasters(ado::Recordset& header, ado::Recordset& details) {
  return regist::CheckMasters(Call(), header, details);
}

// The lines come without their header, so the caller supplies both the slip date and the arrival
// date. They are two int32_t values side by side, and swapping them would compile without a word.
bool CNDfRegist::CheckLineMasters(ado::Recordset& details, int32_t slipDate, int32_t arrivalDate) {
  return regist::CheckLineMasters(Call(), details, slipDate, arrivalDate);
}

bool CNDfRegist::CheckAccountingLink(ado::Recordset& header, ado::Recordset& details) {
  return regist::CheckAccountingLink(Call(), header, details);
}

// ---- Header row --------------------------------------------------------------------------------

ado::RecordsetPtr CNDfRegist::BuildHeaderRow(int16_t nNDfhDkbn, ado::Recordset& clientHeader,
                                             int16_t vbUpdateJournalNum,
                                             std::string_view bstrProgramClass, int16_t nVendorType,
                                             int16_t approvalMode, int32_t replacedId) {
  // The fields are filled by position, so this order must follow the declaration of
  // HeaderRowInput. Braces refuse a narrowing conversion, such as an int32_t variable into an
  // int16_t field, but two int16_t values like nVendorType and approvalMode could trade places
  // unnoticed.
  const regist::HeaderRowInput input{nNDfhDkbn,   vbUpdateJournalNum, bstrProgramClass,
                                     nVendorType, approvalMode,       replacedId};
  // The client header is passed apart from the bundled settings, as a reference the step works on
  // directly.
  return regist::BuildHeaderRow(Call(), input, clientHeader);
}

// Works on the value and the wanted type alone, so it uses neither the caller's context nor the
// caches.
com::Variant CNDfRegist::FillNullValue(const com::Variant& source, com::VarType type) {
  return framework::NullToDefault(source, type);
}

com::HRESULT CNDfRegist::CreateOffsetSlip(int16_t nNDfhDkbn, ado::Recordset& header,
                                          ado::Recordset& details) {
  return regist::CreateOffsetSlip(Call(), nNDfhDkbn, header, details);
}

// ---- Detail records and tax lines --------------------------------------------------------------

std::vector<nuvschema::NDfLineRecord> CNDfRegist::BuildDetailRecords(
    int16_t nNDfhDkbn, ado::Recordset& header, ado::Recordset& details,
    std::string_view bstrProgramClass, int16_t nVendorType) {
  // The tax code table is read for sales and purchase slips only.
  header.MoveFirst();
  // The kind tested is the one in the header row, not the nNDfhDkbn argument, which is only passed
  // on. ShortValue reads the row the recordset stands on, hence the MoveFirst before it; the
  // header needs at least one row, and the caller's cursor is left on the first.
  const int16_t headerKind = nuvtools::ShortValue(header, "NDfhDkbn");
  // A header of kind kSalesSlip or kPurchaseSlip gives true; a deposit or transfer slip gives
  // false and goes on with an empty tax table.
  const bool taxed = headerKind == kSalesSlip || headerKind == kPurchaseSlip;
  // Kept in a local because it is used twice below: to read the tax table and to build the
  // records.
  const RegistCall call = Call();
  // Only the chosen arm of the conditional runs, so untaxed kinds cost no table read. The empty
  // arm spells out its span type because an empty pair of brackets gives the compiler nothing to
  // deduce it from; both arms must end up as the same kind of span over const records.
  return regist::BuildDetailRecords(
      call,
      taxed ? std::span(regist::TaxRateTable(call)) : std::span<const nuvtools::TaxCodeRecord>(),
      nNDfhDkbn, header, details, bstrProgramClass, nVendorType);
}

// Unlike BuildDetailRecords, this asks for the tax table whatever the slip kind, so a caller that
// wants tax lines for some kinds only has to decide that before calling.
int32_t CNDfRegist::AddMissingTaxLines(ado::Recordset& header, ado::Recordset& details) {
  const RegistCall call = Call();
  return regist::AddMissingTaxLines(call, regist::TaxRateTable(call), header, details);
}

// Reads the tax table itself, as AddMissingTaxLines does, so the caller needs to supply only the
// order's header and lines. The step's code is answered as it is.
com::HRESULT CNDfRegist::InsertOrderTaxLines(std::string_view bstrProgramClass, int16_t nVendorType,
                                             ado::Recordset& orderHeader,
                                             ado::Recordset& orderLines) {
  const RegistCall call = Call();
  return regist::InsertOrderTaxLines(call, regist::TaxRateTable(call), bstrProgramClass,
                                     nVendorType, orderHeader, orderLines);
}

// The tax table comes from the caller here, for instance as filled by GetTaxRateTable, and is not
// read again. `added` is a reference to the caller's pointer, so the step can put a recordset of
// its own there.
int32_t CNDfRegist::MakeAddedDetailLines(int16_t nNDfhDkbn, ado::Recordset& header,
                                         ado::Recordset& details, ado::RecordsetPtr& added,
                                         const std::vector<nuvtools::TaxCodeRecord>& taxRateTable,
                                         std::string_view bstrProgramClass, int16_t nVendorType) {
  return regist::MakeAddedDetailLines(Call(), nNDfhDkbn, header, details, added, taxRateTable,
                                      bstrProgramClass, nVendorType);
}

// ---- Numbering ---------------------------------------------------------------------------------

com::HRESULT CNDfRegist::GetNewDenno(int16_t slipKind, int16_t slipClass, int16_t store,
                                     int32_t& number) {
  // `number` is assigned only once the step has returned, so a throw leaves the caller's value
  // untouched. S_OK is the one code this can answer; a failure arrives as an exception.
  number = regist::GetNewDenno(Call(), slipKind, slipClass, store);
  return com::S_OK;
}

// Has no code to answer: a normal return is the only sign that the step went through.
void CNDfRegist::SaveNDenNumber(int16_t slipKind, int16_t slipClass, int32_t number) {
  regist::SaveNDenNumber(Call(), slipKind, slipClass, number);
}

// `start` leads the step's own arguments, ahead of the slip kind, class and store that GetNewDenno
// takes as well. As there, the number is valid only after a normal return.
com::HRESULT CNDfRegist::AssignDenno(int32_t start, int16_t slipKind, int16_t slipClass,
                                     int16_t store, int32_t& number) {
  number = regist::AssignDenno(Call(), start, slipKind, slipClass, store);
  return com::S_OK;
}

// The code says only that the lookup ran. Whether the key exists is in `found`, so testing the
// code alone would take a used number for a free one.
com::HRESULT CNDfRegist::SlipKeyExists(int16_t slipKind, int16_t slipClass, int32_t number,
                                       int32_t& found) {
  // Turns the step's yes or no into exactly 1 or 0: an existing key gives 1, an unused one 0.
  found = regist::SlipKeyExists(Call(), slipKind, slipClass, number) ? 1 : 0;
  return com::S_OK;
}

// Answers S_OK whenever the step returns, so only an exception from the step can stop the caller.
// Unlike SlipKeyExists, it has no out parameter that reports a duplicate.
com::HRESULT CNDfRegist::CheckDuplicateKey(ado::Recordset& header) {
  regist::CheckDuplicateKey(Call(), header);
  return com::S_OK;
}

// ---- Row writes --------------------------------------------------------------------------------

void CNDfRegist::InsertHeaderRecord(ado::Recordset* header, ado::Recordset* details) {
  // Header and lines are handed over as plain pointers without a null test here, so whether a null
  // is accepted depends on the step alone.
  regist::InsertHeaderRecord(Call(), header, details);
}

// Void like InsertHeaderRecord: a failed write can reach the caller only as an exception, and code
// after the call may count on the step having returned normally.
void CNDfRegist::InsertDetailRecords(ado::Recordset* details) {
  regist::InsertDetailRecords(Call(), details);
}

// The issuing lines come back as a recordset of their own, so the caller has to keep the returned
// pointer for as long as it uses them.
ado::RecordsetPtr CNDfRegist::MakeTransferIssueLines(ado::Recordset& header,
                                                     ado::Recordset& details) {
  return regist::MakeTransferIssueLines(Call(), header, details);
}

// The code is the step's own, not a fixed S_OK, so the caller must look at it even when nothing
// was thrown.
com::HRESULT CNDfRegist::UpdateRelatedData(ado::Recordset* header, int32_t flag) {
  return regist::UpdateRelatedData(Call(), header, flag);
}

// The slip kind is given separately and not taken from the header here, so the caller must pass
// the kind that belongs to the header and lines it hands over.
com::HRESULT CNDfRegist::WriteMonthlyTotals(int16_t slipKind, ado::Recordset* header,
                                            ado::Recordset* details, int16_t normalUpdate) {
  return regist::WriteMonthlyTotals(Call(), slipKind, header, details, normalUpdate);
}

// `where` is passed on so that the place recorded is the one the caller gave, not this forward.
// `raise` and `result` are left to the step to interpret.
com::HRESULT CNDfRegist::MakeBusinessResult(bool raise, std::string_view text, com::HRESULT hr,
                                            ado::RecordsetPtr* result, std::source_location where) {
  return regist::MakeBusinessResult(Call(), raise, text, hr, result, where);
}

// ---- Fraction-handling settings ----------------------------------------------------------------

int16_t CNDfRegist::GetCompanyRounding(int16_t slipKind) {
  // The company setting is asked by slip kind, while the two partner settings below are asked by
  // partner id and date.
  return regist::GetCompanyRounding(Call(), slipKind);
}

// The side constant picks customer or supplier in the shared GetPartnerRounding. The id alone does
// not tell the sides apart, so calling the wrong member would look up the same number on the other
// side.
int16_t CNDfRegist::GetCustomerRounding(int32_t customerOldId, int32_t date) {
  return regist::GetPartnerRounding(Call(), framework::kCustomerSide, customerOldId, date);
}

// The supplier twin of GetCustomerRounding, differing in the side constant alone.
int16_t CNDfRegist::GetSupplierRounding(int32_t supplierOldId, int32_t date) {
  return regist::GetPartnerRounding(Call(), framework::kSupplierSide, supplierOldId, date);
}

// ---- Line amounts ------------------------------------------------------------------------------

com::Currency CNDfRegist::CalcOrderLine(const ado::Recordset& orderLine) {
  // The order line is const and the amount is the return value, so the line itself is not changed
  // through this call; storing the amount is the caller's work.
  return regist::CalcOrderLine(Call(), orderLine);
}

com::Currency CNDfRegist::CalcShipmentLine(const ado::Recordset& shipmentLine) {
  return regist::CalcShipmentLine(Call(), shipmentLine);
}

// Takes bare figures instead of a line row. The last four arguments share one type, so the
// compiler cannot catch a quantity and a price, or the two reference values, passed in the wrong
// order.
com::Currency CNDfRegist::CalcLineAmount(int16_t slipKind, com::Currency quantity,
                                         com::Currency unitPrice, com::Currency referenceQuantity,
                                         com::Currency referenceAmount) {
  return regist::CalcLineAmount(Call(), slipKind, quantity, unitPrice, referenceQuantity,
                                referenceAmount);
}

// Header and line are passed as non-const references, so results land in the caller's recordsets
// and not in a return value. S_OK means only that the step returned.
com::HRESULT CNDfRegist::RecalcOrderAmounts(int16_t slipKind, com::Currency referenceQuantity,
                                            int32_t referenceDate, ado::Recordset& orderHeader,
                                            ado::Recordset& orderLine) {
  regist::RecalcOrderAmounts(Call(), slipKind, referenceQuantity, referenceDate, orderHeader,
                             orderLine);
  return com::S_OK;
}

// Needs the whole set of order lines beside the header, unlike RecalcOrderAmounts, which is given
// a single line parameter. Line amounts should be settled first, since totals taken before would
// not include a later change to them.
com::HRESULT CNDfRegist::CalcOrderTotals(ado::Recordset& orderHeader, ado::Recordset& orderLines) {
  regist::CalcOrderTotals(Call(), orderHeader, orderLines);
  return com::S_OK;
}

// ---- Remaining quantities ----------------------------------------------------------------------

bool CNDfRegist::CheckOrderRemain(ado::Recordset* header, ado::Recordset* details,
                                  bool noQuantityTest, bool handBack,
                                  ado::RecordsetPtr* orderLines) {
  // noQuantityTest and handBack are adjacent bools, so a swap would compile. `orderLines` is the
  // address of the caller's pointer, which lets the step hand back a recordset.
  return regist::CheckOrderRemain(Call(), header, details, noQuantityTest, handBack, orderLines);
}

// Here `orderLines` is a recordset the caller already has, not a place to receive one as in
// CheckOrderRemain, so the two arguments cannot be exchanged.
bool CNDfRegist::CheckUnreflectedOrderQty(ado::Recordset& header, ado::Recordset& details,
                                          ado::Recordset* orderLines) {
  return regist::CheckUnreflectedOrderQty(Call(), header, details, orderLines);
}

// The shipment counterpart of CheckOrderRemain, with the same flags in the same order and the
// shipment lines as its possible hand-back.
bool CNDfRegist::CheckShipmentRemain(ado::Recordset* header, ado::Recordset* details,
                                     bool noQuantityTest, bool handBack,
                                     ado::RecordsetPtr* shipmentLines) {
  return regist::CheckShipmentRemain(Call(), header, details, noQuantityTest, handBack,
                                     shipmentLines);
}

// ---- Stock and arrangement balances -----------------------------------------------------------

com::HRESULT CNDfRegist::UpdateStockBalance(int16_t slipKind, ado::Recordset& header,
                                            ado::Recordset& details, std::string_view programClass,
                                            int16_t vendorType, int16_t stockSwitch,
                                            ado::Recordset* linkedLines,
                                            ado::Recordset* orderLines) {
  // A purchase slip that consumes an estimate's materials has its stored form read by this step,
  // so such a slip must be written before its stock is updated; EffectsNeedStoredSlip tells the
  // insert road so. linkedLines and orderLines are neighbours of the same type, and their order
  // matters.
  return regist::UpdateStockBalance(Call(), slipKind, header, details, programClass, vendorType,
                                    stockSwitch, linkedLines, orderLines);
}

// Has three results: the returned int16_t, plus the quantity and the estimate id through the
// references. Look at the returned value before relying on the other two.
int16_t CNDfRegist::FindEstimateLink(int16_t slipKind, int32_t orderId, int32_t sourceOldId,
                                     com::Currency& quantity, int32_t& estimateId) {
  return regist::FindEstimateLink(Call(), slipKind, orderId, sourceOldId, quantity, estimateId);
}

// Takes ids only, so the count rests on what the step can look up and not on lines the caller has
// in memory.
int32_t CNDfRegist::CountEstimateSlips(int32_t estimateId, int32_t ownOldId) {
  return regist::CountEstimateSlips(Call(), estimateId, ownOldId);
}

// ---- Linked order slips ------------------------------------------------------------------------

com::HRESULT CNDfRegist::UpdateOrderBalance(int32_t orderId, ado::Recordset& salesLines,
                                            std::string_view programClass, int32_t vendorType,
                                            bool takeBack, bool approval) {
  // One member serves both directions: `takeBack` and `approval` are flags side by side, and a
  // swap would compile while asking for something else.
  return regist::UpdateOrderBalance(Call(), orderId, salesLines, programClass, vendorType, takeBack,
                                    approval);
}

// Takes the new and the stored lines in one call, where UpdateOrderBalance takes a single set and
// a direction. Both are recordset references, so exchanging them compiles but presents the old
// version as the new one.
com::HRESULT CNDfRegist::UpdateOrderBalanceOnUpdate(int32_t orderId, ado::Recordset& newLines,
                                                    ado::Recordset& storedLines,
                                                    std::string_view programClass,
                                                    int32_t vendorType) {
  return regist::UpdateOrderBalanceOnUpdate(Call(), orderId, newLines, storedLines, programClass,
                                            vendorType);
}

// Given the slip's id instead of its lines. `collected` is the caller's own recordset, so it must
// exist before the call and outlive it.
com::HRESULT CNDfRegist::RevertOrderLines(int16_t orderKind, int32_t orderId, int32_t slipId,
                                          std::string_view programClass, int32_t vendorType,
                                          ado::Recordset& collected) {
  return regist::RevertOrderLines(Call(), orderKind, orderId, slipId, programClass, vendorType,
                                  collected);
}

// vendorType, recomputeTotals and orderId are three int32_t values in a row. Passing a flag where
// the id belongs would compile and address another order.
com::HRESULT CNDfRegist::UpdateOrderSlip(int16_t orderKind, std::string_view programClass,
                                         int32_t vendorType, int32_t recomputeTotals,
                                         int32_t orderId, ado::Recordset& headerRow) {
  return regist::UpdateOrderSlip(Call(), orderKind, programClass, vendorType, recomputeTotals,
                                 orderId, headerRow);
}

// The quantity goes to a single order line, named by its id. `replace` must be chosen with care
// when a call may be repeated, since setting a value twice and adding it twice give different
// results.
com::HRESULT CNDfRegist::AddOrderLineHaraiRuikei(int32_t orderLineId, com::Currency quantity,
                                                 bool replace) {
  regist::AddOrderLineHaraiRuikei(Call(), orderLineId, quantity, replace);
  return com::S_OK;
}

// ---- Linked shipment slips --------------------------------------------------------------------

int32_t CNDfRegist::GetShipmentOrderID(int32_t shipmentId, int32_t& orderId) {
  // The order id comes back through the reference, and the returned value is a separate answer of
  // the step; do not use one in place of the other.
  return regist::GetShipmentOrderID(Call(), shipmentId, orderId);
}

// Needs the sales date beside the lines, because no sales header is passed. `touched` is the
// caller's recordset, handed over for the step to work on.
com::HRESULT CNDfRegist::ApplyShipmentLines(int16_t shipmentKind, int32_t shipmentId,
                                            int32_t salesDate, std::string_view programClass,
                                            int32_t vendorType, ado::Recordset& salesLines,
                                            ado::Recordset& touched) {
  return regist::ApplyShipmentLines(Call(), shipmentKind, shipmentId, salesDate, programClass,
                                    vendorType, salesLines, touched);
}

// Differs from ApplyShipmentLines by the extra slipId just before `touched`; the lines handed in
// are the new ones.
com::HRESULT CNDfRegist::ApplyShipmentLinesOnUpdate(int16_t shipmentKind, int32_t shipmentId,
                                                    int32_t salesDate,
                                                    std::string_view programClass,
                                                    int32_t vendorType, ado::Recordset& newLines,
                                                    int32_t slipId, ado::Recordset& touched) {
  return regist::ApplyShipmentLinesOnUpdate(Call(), shipmentKind, shipmentId, salesDate,
                                            programClass, vendorType, newLines, slipId, touched);
}

// Gets neither lines nor a sales date, just the shipment and slip ids. shipmentId comes first;
// both are int32_t, so reversing them would go unnoticed by the compiler.
com::HRESULT CNDfRegist::RevertShipmentLines(int16_t shipmentKind, int32_t shipmentId,
                                             int32_t slipId, std::string_view programClass,
                                             int32_t vendorType, ado::Recordset& touched) {
  return regist::RevertShipmentLines(Call(), shipmentKind, shipmentId, slipId, programClass,
                                     vendorType, touched);
}

// Takes the shipment id and a header row, with no flag for the totals such as UpdateOrderSlip has.
com::HRESULT CNDfRegist::UpdateShipmentSlip(int16_t shipmentKind, std::string_view programClass,
                                            int32_t vendorType, int32_t shipmentId,
                                            ado::Recordset& headerRow) {
  return regist::UpdateShipmentSlip(Call(), shipmentKind, programClass, vendorType, shipmentId,
                                    headerRow);
}

// ---- Approval's linked slips -------------------------------------------------------------------

com::HRESULT CNDfRegist::ApplyApprovalToLinkedSlips(
    int32_t slipId, ado::Recordset& header, ado::Recordset& details, int16_t direction,
    std::string_view programClass, int16_t vendorType, ado::RecordsetPtr& orderHeader,
    ado::RecordsetPtr& orderLines, ado::RecordsetPtr& shipmentHeader,
    ado::RecordsetPtr& shipmentLines) {
  // The four linked recordsets are references to the caller's pointers, so the step can set them.
  // Each header and lines pair has the form UpdateStockForOrderLines and
  // UpdateStockForShipmentLines take, which lets the approval pass them on without reading again.
  return regist::ApplyApprovalToLinkedSlips(Call(), slipId, header, details, direction,
                                            programClass, vendorType, orderHeader, orderLines,
                                            shipmentHeader, shipmentLines);
}

// ---- Saving a slip made from a linked slip ------------------------------------------------------

com::HRESULT CNDfRegist::UpdateLinkedSlips(ado::Recordset& header, ado::Recordset& lines,
                                           std::string_view bstrProgramClass, int16_t nVendorType,
                                           int32_t fromUpdate) {
  // Takes the slip's header and lines only and has no id of a replaced version; the road for that
  // case is UpdateLinkedSlipsOnUpdate.
  return regist::UpdateLinkedSlips(Call(), header, lines, bstrProgramClass, nVendorType,
                                   fromUpdate);
}

// The id of the replaced version leads the arguments, so the step can tell the stored version from
// the new header and lines.
com::HRESULT CNDfRegist::UpdateLinkedSlipsOnUpdate(int32_t lReplacedID, ado::Recordset& header,
                                                   ado::Recordset& lines,
                                                   std::string_view bstrProgramClass,
                                                   int16_t nVendorType) {
  return regist::UpdateLinkedSlipsOnUpdate(Call(), lReplacedID, header, lines, bstrProgramClass,
                                           nVendorType);
}

// Receives all three ids in one call, in the order slip, order, shipment. Locks guard only what is
// done after they are taken, so this belongs ahead of the changes to the linked slips.
com::HRESULT CNDfRegist::LockLinkedPrograms(int16_t slipKind, int32_t slipId, int32_t orderId,
                                            int32_t shipmentId, std::string_view programClass,
                                            int16_t vendorType) {
  return regist::LockLinkedPrograms(Call(), slipKind, slipId, orderId, shipmentId, programClass,
                                    vendorType);
}

// `pChanged` is a reference despite its prefix, so it cannot be null and the caller must pass a
// variable. `stockRows` likewise has to be an existing recordset.
com::HRESULT CNDfRegist::ApplyOrderLines(int16_t nOrderKind, int32_t lOrderID,
                                         std::string_view bstrProgramClass, int16_t nVendorType,
                                         ado::Recordset& lines, ado::Recordset& stockRows,
                                         int32_t& pChanged, int32_t fromUpdate) {
  return regist::ApplyOrderLines(Call(), nOrderKind, lOrderID, bstrProgramClass, nVendorType, lines,
                                 stockRows, pChanged, fromUpdate);
}

// Where ApplyOrderLines has one stockRows, this has two sets, revertRows and applyRows in that
// order. They share a type, so a swap would compile and exchange the two sides.
com::HRESULT CNDfRegist::ApplyOrderLinesOnUpdate(int16_t nOrderKind, int32_t lOrderID,
                                                 int32_t lReplacedID,
                                                 std::string_view bstrProgramClass,
                                                 int16_t nVendorType, ado::Recordset& lines,
                                                 ado::Recordset& revertRows,
                                                 ado::Recordset& applyRows, int32_t& pChanged) {
  return regist::ApplyOrderLinesOnUpdate(Call(), nOrderKind, lOrderID, lReplacedID,
                                         bstrProgramClass, nVendorType, lines, revertRows,
                                         applyRows, pChanged);
}

// ---- Approval's stock update -------------------------------------------------------------------

com::HRESULT CNDfRegist::UpdateStockForOrderLines(int16_t slipKind, ado::Recordset* header,
                                                  ado::Recordset* details,
                                                  ado::Recordset* orderHeader,
                                                  ado::Recordset* orderLines, int16_t slipState,
                                                  std::string_view programClass, int16_t vendorType,
                                                  int16_t stockSwitch, bool afterStep) {
  // Four plain pointers pass through untested: the slip's header and lines first, then the
  // order's. Keeping each pair together matters, as the types are all the same.
  return regist::UpdateStockForOrderLines(Call(), slipKind, header, details, orderHeader,
                                          orderLines, slipState, programClass, vendorType,
                                          stockSwitch, afterStep);
}

// Same shape as UpdateStockForOrderLines, with the shipment's header and lines in the place of the
// order's; a change to one signature usually calls for the same in the other.
com::HRESULT CNDfRegist::UpdateStockForShipmentLines(
    int16_t slipKind, ado::Recordset* header, ado::Recordset* details,
    ado::Recordset* shipmentHeader, ado::Recordset* shipmentLines, int16_t slipState,
    std::string_view programClass, int16_t vendorType, int16_t stockSwitch, bool afterStep) {
  return regist::UpdateStockForShipmentLines(Call(), slipKind, header, details, shipmentHeader,
                                             shipmentLines, slipState, programClass, vendorType,
                                             stockSwitch, afterStep);
}

// ---- Approval ----------------------------------------------------------------------------------

com::HRESULT CNDfRegist::ApproveSlip(const regist::ApprovalRequest& request,
                                     ado::RecordsetPtr* result) {
  // The request travels as one const structure, so the step cannot alter the caller's copy through
  // it. `result` is a pointer to the caller's pointer and is not tested for null here.
  return regist::ApproveSlip(Call(), request, result);
}

// ---- Arrival date --------------------------------------------------------------------------

com::HRESULT CNDfRegist::UpdateArrivalDateBody(const regist::ArrivalDateRequest& request,
                                               ado::RecordsetPtr& result) {
  // Here `result` is a reference, so unlike ApproveSlip the caller must always provide a place for
  // it.
  return regist::UpdateArrivalDate(Call(), request, result);
}

// ---- Offset counter slip on update -----------------------------------------------------------

com::HRESULT CNDfRegist::UpdateOffsetSlip(int16_t nNDfhDkbn, ado::Recordset& header,
                                          ado::Recordset& details) {
  // The update counterpart of CreateOffsetSlip, with the same arguments: kind, header and lines,
  // and no id of an earlier version.
  return regist::UpdateOffsetSlip(Call(), nNDfhDkbn, header, details);
}

// ---- Transfer slips' issuing lines -------------------------------------------------------------

com::HRESULT CNDfRegist::RegistDetails(ado::Recordset& header, ado::Recordset& details,
                                       std::string_view programClass, int16_t vendorType) {
  // No slip kind is passed because this serves transfer slips only.
  return regist::RegistDetails(Call(), header, details, programClass, vendorType);
}

com::HRESULT CNDfRegist::ApplyTransferStock(ado::Recordset& header, ado::Recordset& details,
                                            std::string_view programClass, int16_t vendorType,
                                            int16_t stockSwitch) {
  // The issuing lines of a transfer are written along with the slip and its effects follow them,
  // so for a new transfer this has to come after the writing (see EffectsNeedStoredSlip).
  return regist::ApplyTransferStock(Call(), header, details, programClass, vendorType, stockSwitch);
}

// ---- Insert and delete roads -------------------------------------------------------------------

com::HRESULT CNDfRegist::InsertNDenpyoBody(int16_t nNDfhDkbn, ado::Recordset* header,
                                           ado::Recordset* details, int16_t vbUpdateJournalNum,
                                           ado::RecordsetPtr& written,
                                           std::string_view bstrComputerName,
                                           std::string_view bstrProgramClass, int16_t nVendorType) {
  // The request is a braced list filled by position, so a field added to the step's request type
  // must be added here at the same place. `written` stays outside it, as the one argument that
  // hands something back.
  return regist::InsertSlip(Call(),
                            {nNDfhDkbn, header, details, vbUpdateJournalNum, bstrComputerName,
                             bstrProgramClass, nVendorType},
                            written);
}

// Answers a recordset, whereas BuildDetailRecords answers plain records in a vector; pick by what
// the next step takes.
ado::RecordsetPtr CNDfRegist::BuildDetailSet(int16_t nNDfhDkbn, ado::Recordset& header,
                                             ado::Recordset& details,
                                             std::string_view bstrProgramClass,
                                             int16_t nVendorType) {
  return regist::BuildDetailSet(Call(), nNDfhDkbn, header, details, bstrProgramClass, nVendorType);
}

// The condition class given by the caller is not handed on, so it has no influence on the
// deletion. Callers cannot use it to pick how the version is retired.
com::HRESULT CNDfRegist::DeleteNDenpyoBody(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                           int16_t /*nNDfhConditionClass*/,
                                           std::string_view bstrComputerName,
                                           std::string_view bstrProgramClass, int16_t vbLogical,
                                           bool deleteJournal, bool revertLinks,
                                           int16_t nVendorType, bool standalone) {
  // vbLogical becomes a bool by comparison with 0, so COM's VARIANT_TRUE (-1) and a plain 1 both
  // count as true and only 0 as false. A test against 1 would miss -1.
  return regist::DeleteSlip(
      Call(), {lNDfhID, lDfhID, nNDfhDkbn, bstrComputerName, bstrProgramClass, vbLogical != 0,
               deleteJournal, revertLinks, nVendorType, standalone});
}

// A pure function of its four int16_t arguments: it takes no RegistCall, and since all four share
// a type their order is the caller's responsibility.
int16_t CNDfRegist::NextRequestFlag(int16_t mode, int16_t slipKind, int16_t slipClass,
                                    int16_t requestFlag) {
  return regist::NextRequestFlag(mode, slipKind, slipClass, requestFlag);
}

// ---- Tax adjustment slips --------------------------------------------------------------------

com::HRESULT CNDfRegist::InsertTaxAdjustBody(ado::Recordset* adjustment,
                                             std::string_view bstrComputerName,
                                             std::string_view bstrProgramClass,
                                             int16_t nVendorType) {
  // Everything the step needs is in the request, including the adjustment recordset, which is
  // passed as a pointer without a null test here.
  return regist::InsertTaxAdjust(Call(),
                                 {adjustment, bstrComputerName, bstrProgramClass, nVendorType});
}

// The last argument is not handed to the step, so its value makes no difference here, in contrast
// to DeleteNDenpyoBody, where it is part of the request.
com::HRESULT CNDfRegist::DeleteTaxAdjustBody(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                             int32_t lOldID, std::string_view bstrComputerName,
                                             std::string_view bstrProgramClass,
                                             int16_t nNDfhVendorType, int16_t /*vbLogical*/) {
  // lNSstFrom, lNSstTo and lOldID are three int32_t values filled by position; exchanging the
  // first two would turn the range round without a compile error.
  return regist::DeleteTaxAdjust(Call(), {nDkbn, lNSstFrom, lNSstTo, lOldID, bstrComputerName,
                                          bstrProgramClass, nNDfhVendorType});
}

// ---- Update road -------------------------------------------------------------------------------

com::HRESULT CNDfRegist::UpdateNDenpyoBody(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                           ado::Recordset* header, ado::Recordset* details,
                                           ado::RecordsetPtr& written,
                                           std::string_view bstrComputerName,
                                           std::string_view bstrProgramClass, int16_t nVendorType) {
  // lNDfhID and lDfhID open the request and have the same type, so their order here must match the
  // step's request type exactly. As in the insert road, the header and lines are passed as
  // untested pointers and `written` is the caller's own pointer.
  return regist::UpdateSlip(Call(),
                            {lNDfhID, lDfhID, nNDfhDkbn, header, details, bstrComputerName,
                             bstrProgramClass, nVendorType},
                            written);
}

}  // namespace nuvndfregist
