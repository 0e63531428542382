#include "server/sales/read/NDfReadCreditLimit.h"

#include <optional>
#include <string_view>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Rounding.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/PartnerSide.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using com::Variant;
using framework::ComponentQuery;
using nuvtools::AmountValue;

// Only reflected slips count.
constexpr int16_t kReflected = 1;
// A line kind that carries no goods.
constexpr int16_t kNoteLine = 7;
// The statement side of customers.
constexpr int16_t kBillingSide = 2;

// The figures the warning can show: beyond them a figure is reported as 0.
const Currency kFigureLimit = Currency::Int(9'999'999'999);

bool FitsFigure(Currency value) {
  return -kFigureLimit <= value && value <= kFigureLimit;
}

// The quantity of the first line of `lines` sold from shipment line `shipmentLineId`.
std::optional<Currency> SoldQuantity(ado::Recordset& lines, int32_t shipmentLineId) {
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (LongValue(lines, "NDfNSykdID") == shipmentLineId)
      return AmountValue(lines, "NDfSuryo");
  }
  return std::nullopt;
}

class CreditLimitCheck {
 public:
  CreditLimitCheck(ReadCall& call, int16_t kind)
      : call_(call),
        kind_(kind),
        customers_(framework::kCustomerSide, call.errorText),
        statements_(CreateComponent<components::IBillingStatement>(
            components::kClsidBillingStatementComponent, call.errorText)) {}

  ado::RecordsetPtr Run(const ado::RecordsetPtr& header, const ado::RecordsetPtr& lines) {
    ado::RecordsetPtr result = EmptyLayout(call_, "LimitResult");
    result->AddNew();
    result->SetValue("LimitResult", Variant(int32_t{0}));
    for (std::string_view figure : nuvschema::columns::kLimitFigures)
      result->SetValue(figure, Variant(Currency()));
    Check(*result, Required(header), lines);
    result->Update();
    return result;
  }

 private:
  bool IsSalesSlip() const { return kind_ == kSalesSlip; }

  void Check(ado::Recordset& result, ado::Recordset& header, const ado::RecordsetPtr& lines) {
    if (header.RecordCount() != 0 && header.IsEOF())
      header.MoveFirst();
    const int32_t partner = LongValue(header, IsSalesSlip() ? "NDfhLink1OldID" : "NSykhLink1OldID");
    date_ = LongValue(header, IsSalesSlip() ? "NDfhYmd1" : "NSykhYmd1");
    ado::RecordsetPtr billing = customers_.At(partner, date_);
    if (!billing)
      return;
    if (LongValue(*billing, "NTmsmOcdOldID") != LongValue(*billing, "NTmsmOldID")) {
      billing = customers_.At(LongValue(*billing, "NTmsmOcdOldID"), date_);
      if (!billing)
        return;
    }
    billingOldId_ = LongValue(*billing, "NTmsmOldID");
    const Currency limit = AmountValue(*billing, "NTmsmYosin");
    if (limit == Currency())
      return;

    Currency amount;
    if (IsSalesSlip()) {
      // Only ordinary sales (slip class 0) are sold on credit.
      if (ShortValue(header, "NDfhDenku") != 0)
        return;
      amount = SalesSlipAmount(header, lines);
    } else {
      amount = ShipmentSlipAmount(header, lines);
    }
    const Currency balance = ReceivableBalance();
    AddGroupConsignments(header);
    const Currency remaining = limit - balance - consignment_;
    if (!(remaining < amount))
      return;
    result.SetValue("LimitResult", Variant(int32_t{1}));
    result.SetValue("LimitYosin", Variant(limit <= kFigureLimit ? limit : Currency()));
    result.SetValue("LimitZan", Variant(FitsFigure(balance) ? balance : Currency()));
    result.SetValue("LimitSZan", Variant(FitsFigure(consignment_) ? consignment_ : Currency()));
    result.SetValue("LimitAmount", Variant(FitsFigure(remaining) ? remaining : Currency()));
  }

  components::ITableQueryFactory& SalesSlips() {
    if (!salesSlips_) {
      salesSlips_ = CreateComponent<components::ITableQueryFactory>(
          components::kClsidSalesSlipTableComponent, call_.errorText);
    }
    return *salesSlips_;
  }
  components::ITableQueryFactory& Shipments() {
    if (!shipments_) {
      shipments_ = CreateComponent<components::ITableQueryFactory>(
          components::kClsidShipmentSlipTableComponent, call_.errorText);
    }
    return *shipments_;
  }

  // The sales slip's amount; a corrected slip counts only what it adds to its stored version.
  Currency SalesSlipAmount(ado::Recordset& header, const ado::RecordsetPtr& lines) {
    Currency amount = AmountValue(header, "NDfhKingaku1") + AmountValue(header, "NDfhKingaku2");
    const int32_t oldId = LongValue(header, "NDfhOldID");
    if (oldId != 0) {
      ado::RecordsetPtr stored = ComponentQuery::Rows(SalesSlips(), database::kTableNDfh)
                                     .Equal("NDfhDkbn", Variant(ShortValue(header, "NDfhDkbn")))
                                     .Equal("NDfhOldID", Variant(oldId))
                                     .Equal("NDfhConditionClass", Variant(kReflected))
                                     .Open(call_.userContext, 3, 3, 1);
      if (stored->RecordCount() != 0) {
        stored->MoveFirst();
        if (ShortValue(*stored, "NDfhDenku") == 0)
          amount -= AmountValue(*stored, "NDfhKingaku1") + AmountValue(*stored, "NDfhKingaku2");
      }
    }
    const int32_t shipmentId = LongValue(header, "NDfhNSykhID");
    if (shipmentId != 0 && lines && lines->RecordCount() != 0)
      RevalueSourceShipment(header, *lines, shipmentId);
    return amount;
  }

  // The open lines of the consignment shipment this sales slip sells from, valued as the slip
  // would leave them, into the consignment balance.
  void RevalueSourceShipment(ado::Recordset& header, ado::Recordset& lines, int32_t shipmentId) {
    ado::RecordsetPtr open = ComponentQuery::Rows(Shipments(), database::kTableNSykd)
                                 .Equal("NSykdDkbn", Variant(kShipmentSlip))
                                 .Equal("NSykdNHedID", Variant(shipmentId))
                                 .Equal("NSykdSumiFlg", Variant(int16_t{0}))
                                 .NotEqual("NSykdMkbn", Variant(kNoteLine))
                                 .Equal("NSykdConditionClass", Variant(kReflected))
                                 .Open(call_.userContext, 3, 3, 3);
    ado::RecordsetPtr stored = ComponentQuery::Rows(SalesSlips(), database::kTableNDf)
                                   .Equal("NDfDkbn", Variant(kSalesSlip))
                                   .Equal("NDfNHedID", Variant(LongValue(header, "NDfhID")))
                                   .NotEqual("NDfMkbn", Variant(kNoteLine))
                                   .Equal("NDfConditionClass", Variant(kReflected))
                                   .Open(call_.userContext, 3, 3, 3);
    for (open->MoveFirst(); !open->IsEOF(); open->MoveNext()) {
      const ado::Recordset& line = *open;
      const int32_t lineId = LongValue(line, "NSykdID");
      const std::optional<Currency> sold = SoldQuantity(lines, lineId);
      const std::optional<Currency> storedSold = SoldQuantity(*stored, lineId);
      const Currency quantity = AmountValue(line, "NSykdSuryo");
      const Currency before =
          quantity - AmountValue(line, "NSykdRuikei") - AmountValue(line, "NSykdRuikei2");
      const bool goods = ShortValue(line, "NSykdMkbn") == 0;
      bool settled = false;
      Currency value = AmountValue(line, "NSykdSekisouGaku");
      if (sold) {
        // What stays open once this slip takes its quantity instead of the stored one's.
        const Currency after = before - *sold + storedSold.value_or(Currency());
        settled = !goods || IsSettled(after, quantity);
        if (!settled)
          value = Valuation(line, after);
      } else if (storedSold) {
        // A line the edit drops is open again by what the stored slip sold of it.
        value = goods ? Valuation(line, before + *storedSold) : AmountValue(line, "NSykdKingaku");
      }
      if (!settled)
        consignment_ += value;
    }
  }

  // Nothing of the shipment line stays open: the remaining quantity is used up or passed.
  static bool IsSettled(Currency remaining, Currency quantity) {
    return quantity < Currency() ? remaining >= Currency() : remaining <= Currency();
  }

  // The value of `remaining` of a shipment line: its goods at the unit price (or its share of
  // the line amount) and its share of the outside tax, rounded to whole yen as the company
  // rounds on the slip's side. A line without quantity has no share to value.
  Currency Valuation(const ado::Recordset& line, Currency remaining) {
    const Currency quantity = AmountValue(line, "NSykdSuryo");
    if (quantity == Currency())
      return Currency();
    const Currency tax = AmountValue(line, "NSykdSotozei") * remaining / quantity;
    const Currency price = AmountValue(line, "NSykdTanka");
    const Currency goods = price != Currency()
                               ? price * remaining
                               : AmountValue(line, "NSykdKingaku") * remaining / quantity;
    return nuvtools::RoundCurrency(goods + tax, 0, RoundMode());
  }

  int RoundMode() {
    if (!roundMode_)
      roundMode_ = framework::CCalcBaika::GetRoundMode(RoundingSetting());
    return *roundMode_;
  }

  // The company's fraction handling of the slip's side.
  int16_t RoundingSetting() {
    auto company = CreateComponent<components::IMasterQuery>(
        components::kClsidCompanySettingsComponent, call_.errorText);
    ado::RecordsetPtr settings = ComponentQuery::Master(*company, components::kQueryCompanySettings)
                                     .Open(call_.userContext, 3, 3, 1);
    settings->MoveFirst();
    const bool salesSide = kind_ == 25 || kind_ == 50 || kind_ == 60 || kind_ == 80 || kind_ == 90;
    return ShortValue(*settings, salesSide ? "CompLastHasuuWayHanbai" : "CompLastHasuuWayShiire");
  }

  // A shipment slip's amount: a stored slip counts the open value of its lines, written into
  // each line, less what was already billed of it; a new one its header amounts.
  Currency ShipmentSlipAmount(ado::Recordset& header, const ado::RecordsetPtr& lines) {
    const int32_t id = LongValue(header, "NSykhID");
    bool stored = false;
    if (id != 0) {
      stored = ComponentQuery::Rows(Shipments(), database::kTableNSykh)
                   .Equal("NSykhDkbn", Variant(ShortValue(header, "NSykhDkbn")))
                   .Equal("NSykhID", Variant(id))
                   .Equal("NSykhConditionClass", Variant(kReflected))
                   .Open(call_.userContext, 3, 3, 1)
                   ->RecordCount() != 0;
    }
    if (!stored)
      return AmountValue(header, "NSykhKingaku1") + AmountValue(header, "NSykhKingaku2");
    Currency sum;
    if (lines) {
      for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
        const Currency value = OpenValue(*lines);
        lines->SetValue("NSykdSekisouGaku", Variant(value));
        lines->Update();
        sum += value;
      }
    }
    return sum - AmountValue(header, "NSykhKingaku4");
  }

  Currency OpenValue(const ado::Recordset& line) {
    const bool open = ShortValue(line, "NSykdSumiFlg") == 0;
    const int16_t lineKind = ShortValue(line, "NSykdMkbn");
    const Currency sold1 = AmountValue(line, "NSykdRuikei");
    const Currency sold2 = AmountValue(line, "NSykdRuikei2");
    if (sold1 == Currency() && sold2 == Currency()) {
      return open && lineKind != kNoteLine
                 ? AmountValue(line, "NSykdKingaku") + AmountValue(line, "NSykdSotozei")
                 : Currency();
    }
    if (lineKind == 0)
      return Valuation(line, AmountValue(line, "NSykdSuryo") - sold1 - sold2);
    return open ? AmountValue(line, "NSykdKingaku") : Currency();
  }

  // What the billing customer owes: its latest statement carried forward, or the carried-over
  // balance at the slip date.
  Currency ReceivableBalance() {
    ado::RecordsetPtr statements;
    framework::CheckComResult(statements_->GetStatements(kBillingSide, billingOldId_, statements));
    if (!statements || statements->RecordCount() == 0)
      return CarriedOverBalance();
    statements->MoveFirst();
    const ado::Recordset& latest = *statements;
    const Currency sinceClosing =
        AmountValue(latest, "NSstMiuri") - AmountValue(latest, "NSstGonyu");
    if (LongValue(latest, "NSstTo") == 0)
      return CarriedOverBalance() + sinceClosing;
    return AmountValue(latest, "NSstSei") - AmountValue(latest, "NSstNyu") +
           AmountValue(latest, "NSstUri") + sinceClosing;
  }

  Currency CarriedOverBalance() {
    ado::RecordsetPtr balances;
    framework::CheckComResult(
        statements_->GetBalances(kBillingSide, billingOldId_, date_, balances));
    if (!balances || balances->RecordCount() == 0)
      return Currency();
    balances->MoveFirst();
    return AmountValue(*balances, "NZanZan1");
  }

  // The open consignment shipments of every customer billed to the billing customer; a sales
  // slip's own source shipment is left out (valued line by line above, or not at all).
  void AddGroupConsignments(ado::Recordset& header) {
    auto list = CreateComponent<components::IMasterQuery>(
        components::kClsidCustomerMasterQueryComponent, call_.errorText);
    ado::RecordsetPtr group = ComponentQuery::Master(*list, components::kQueryCustomers)
                                  .Equal("NTmsmOcdOldID", Variant(billingOldId_))
                                  .ReferenceDate(date_)
                                  .Open(call_.userContext, 3, 3, 3);
    // Without a customer the list condition would admit every shipment.
    if (group->RecordCount() == 0)
      return;
    ComponentQuery query = ComponentQuery::Rows(Shipments(), database::kTableNSykh);
    query.Equal("NSykhDkbn", Variant(kShipmentSlip));
    if (IsSalesSlip())
      query.NotEqual("NSykhID", Variant(LongValue(header, "NDfhNSykhID")));
    query.Equal("NSykhConditionClass", Variant(kReflected))
        .Equal("NSykhDenpEndDateFlg", Variant(int32_t{0}));
    for (group->MoveFirst(); !group->IsEOF(); group->MoveNext())
      query.OneOf("NSykhLink1OldID", Variant(LongValue(*group, "NTmsmOldID")));
    ado::RecordsetPtr shipments = query.Open(call_.userContext, 3, 3, 3);
    for (shipments->MoveFirst(); !shipments->IsEOF(); shipments->MoveNext())
      consignment_ += AmountValue(*shipments, "NSykhKingaku4");
  }

  ReadCall& call_;
  const int16_t kind_;
  PartnerLookup customers_;
  com::ComPtr<components::IBillingStatement> statements_;
  com::ComPtr<components::ITableQueryFactory> salesSlips_;
  com::ComPtr<components::ITableQueryFactory> shipments_;
  int32_t date_ = 0;
  int32_t billingOldId_ = 0;
  Currency consignment_;
  std::optional<int> roundMode_;
};

}  // namespace

ado::RecordsetPtr CheckCreditLimit(ReadCall& call, int16_t kind, const ado::RecordsetPtr& header,
                                   const ado::RecordsetPtr& lines) {
  CreditLimitCheck check(call, kind);
  return check.Run(header, lines);
}

}  // namespace nuvndfregist
