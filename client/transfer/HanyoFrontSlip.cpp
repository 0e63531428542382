#include "client/transfer/HanyoFrontSlip.h"

#include "platform/tools/CurrencyMath.h"

namespace transfer {

using namespace slipimport;

CHanyoFrontSlip::CHanyoFrontSlip(Layouts layouts) : layouts_(layouts) {}

void CHanyoFrontSlip::ResetSlip() {
  slipHeader_.init();
  slipDetails_.init();
  slipHeader_ = EmptyLayout(layouts_.header);
  slipDetails_ = EmptyLayout(layouts_.details);
}

int32_t CHanyoFrontSlip::RegisterSlip(std::string_view /*line*/, std::string& /*out*/) {
  return Send();
}

int32_t CHanyoFrontSlip::AddLineToSlip() {
  SlipRoad road{[this] { return SlipPending(); }, [this] { StartSlip(); },
                [this] { return Send(); }, [this] { AddDetailLine(); }};
  road.dropEmptyHeader = dropEmptyHeader_;
  return slipimport::AddLineToSlip(*this, detailCount_, ignore_, road);
}

bool CHanyoFrontSlip::SlipPending() const {
  return SlipKeyRemembered() && slipHeader_.is_record_exist();
}

void CHanyoFrontSlip::StartSlip() {
  DropPendingSlip();
  BuildHeader();
  RememberSlipKey();
}

void CHanyoFrontSlip::CalcLineTax(int16_t reduced, int16_t productKindCode, bool notTaxable,
                                  bool taxCodes) {
  const LineTaxOutcome tax = slipimport::CalcLineTax(
      slipDetails_,
      {layouts_.linePrefix, slipDate_, slipTaxKind_, lineTaxKind_, lineRounding_, taxCodes},
      TaxRates(), Masters(), reduced, productKindCode, notTaxable, Lookups().productOldId);
  if (tax.grouped)
    AddToTaxGroup(lineTaxKind_, *tax.grouped);
  slipTotals_[2] = nuvtools::CurrencyAdd(slipTotals_[2], tax.included);
}

void CHanyoFrontSlip::AddTaxLines(const std::function<void()>& addRow) {
  const com::Currency tax = slipimport::AddTaxLines(slipDetails_, layouts_.linePrefix, TaxGroups(),
                                                    lineTaxKind_, lineRounding_, addRow);
  slipTotals_[1] = nuvtools::CurrencyAdd(slipTotals_[1], tax);
}

ado::RecordsetPtr CHanyoFrontSlip::ProductRow(const PartnerTerms& partner, int32_t date,
                                              ProductAsk ask) {
  const ado::RecordsetPtr lookup = MakeProductLookup(
      {Lookups().productOldId, defaults_, partner, date, ask.withHoho, ask.withYmd3});
  return FrontProductRow(*lookup, date);
}

bool CHanyoFrontSlip::CheckCustomerProduct(std::string_view customerCode, int32_t date,
                                           ProductAsk ask, std::string& out,
                                           std::string_view line) {
  const auto customer = Masters().CustomerRecord(customerCode, date);
  if (!customer)
    return RejectWith(*this, out, line, kCodeNotFound);
  lineCustomer_ = CustomerTerms(customerCode, *customer, Lookups());
  const auto answer = ProductRow(lineCustomer_, date, ask);
  return ProductUsable(*this, *answer, out, line);
}

void CHanyoFrontSlip::FinishDetailLine() {
  slipDetails_.update();
  ++detailCount_;
  LookupResults& found = Lookups();
  found.accountOldId = 0;
  found.warehouseOldId = 0;
  found.projectIds[0] = 0;
}

}  // namespace transfer
