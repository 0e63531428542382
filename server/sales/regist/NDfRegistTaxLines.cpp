#include "server/sales/regist/NDfRegistTaxLines.h"

#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;

constexpr int16_t kTaxLineClass = 9;  // NDfKu of a tax line
constexpr int32_t kFirstTaxLineNumber = 10'001;

// The columns of one line table the survey reads.
struct LineColumns {
  std::string lineKind, included, rate, code, tax, fraction, product, accountKind;
};

LineColumns Columns(std::string_view prefix, bool accountKind) {
  const std::string p(prefix);
  return {p + "Mkbn",    p + "Komi", p + "TaxRate",    p + "TaxCode",
          p + "Sotozei", p + "Hasu", p + "NSmsmOldID", accountKind ? p + "Ko" : std::string()};
}

struct RateEntry {
  Currency rate;
  int16_t periodKind = 0;
  std::string negativeCode, positiveCode;
  int32_t negativeProduct = 0, positiveProduct = 0;
  int16_t negativeAccountKind = 0, positiveAccountKind = 0;
  Currency lowestTax, highestTax, taxSum, fractionSum;
  bool hasLines = false;
  bool hasTaxLine = false;
};

// The rate entries of the rate periods, in their order.
std::vector<RateEntry> ReadRateEntries(const RegistCall& call) {
  const auto periods = CreateComponent<components::ITableQueryFactory>(
      components::kClsidTaxRatePeriodComponent, call.errorText);
  const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*periods, database::kTableNTaxRate)
                                     .Open(call.userContext, 3, 3, 1);
  std::vector<RateEntry> entries;
  if (rows->RecordCount() < 1)
    return entries;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const Currency rate = nuvtools::AmountValue(*rows, "NTaxRateRate");
    if (rate == Currency())
      continue;
    const int16_t kind =
        LongValue(*rows, "NTaxRateStartDate") < nuvtools::kNewTaxSchemeDate ? 1 : 2;
    entries.push_back(RateEntry{.rate = rate, .periodKind = kind});
    if (ShortValue(*rows, "NTaxRateReducedTaxFlg") == 1) {
      entries.push_back(RateEntry{.rate = nuvtools::AmountValue(*rows, "NTaxRateReducedTaxRate"),
                                  .periodKind = kind});
    }
  }
  return entries;
}

// Surveys every line of `lines` (on a cursor of its own) for `entry`.
void Survey(RateEntry& entry, ado::Recordset& lines, const LineColumns& columns,
            std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  if (lines.RecordCount() < 1)
    return;
  const ado::RecordsetPtr cursor = lines.Clone();
  for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext()) {
    const ado::Recordset& line = *cursor;
    if (ShortValue(line, columns.included) != 0 ||
        nuvtools::AmountValue(line, columns.rate) != entry.rate ||
        nuvtools::TaxCodeKind(taxCodes, TrimmedText(line, columns.code)) != entry.periodKind) {
      continue;
    }
    if (ShortValue(line, columns.lineKind) == kConsumptionTaxLine) {
      entry.hasTaxLine = true;
      continue;
    }
    const Currency tax = nuvtools::AmountValue(line, columns.tax);
    entry.taxSum = nuvtools::CurrencyAdd(entry.taxSum, tax);
    entry.fractionSum =
        nuvtools::CurrencyAdd(entry.fractionSum, nuvtools::AmountValue(line, columns.fraction));
    entry.hasLines = true;
    const int16_t accountKind =
        columns.accountKind.empty() ? int16_t{0} : ShortValue(line, columns.accountKind);
    if (tax < Currency() && tax < entry.lowestTax) {
      entry.lowestTax = tax;
      entry.negativeProduct = LongValue(line, columns.product);
      entry.negativeAccountKind = accountKind;
      entry.negativeCode = TrimmedText(line, columns.code);
    } else if (tax > entry.highestTax) {
      entry.highestTax = tax;
      entry.positiveProduct = LongValue(line, columns.product);
      entry.positiveAccountKind = accountKind;
      entry.positiveCode = TrimmedText(line, columns.code);
    }
  }
}

// Under methods 1 and 2 the whole yen of the fractions joins the tax.
void CarryFraction(RateEntry& entry, int16_t taxMethod) {
  if (taxMethod != 1 && taxMethod != 2)
    return;
  const Currency whole = nuvtools::RoundCurrency(entry.fractionSum, 0, nuvtools::kRoundDown);
  if (whole == Currency())
    return;
  entry.taxSum = nuvtools::CurrencyAdd(entry.taxSum, whole);
  entry.fractionSum = nuvtools::CurrencySubtract(entry.fractionSum, whole);
}

// Sets `column` when the row's layout has it.
void SetIfPresent(ado::Recordset& row, std::string_view column, const com::Variant& value) {
  if (row.FieldIndex(column) >= 0)
    row.SetValue(column, value);
}

void SetAll(ado::Recordset& row, std::initializer_list<std::string_view> columns,
            const com::Variant& value) {
  for (const std::string_view column : columns)
    SetIfPresent(row, column, value);
}

}  // namespace

int32_t AddMissingTaxLines(const RegistCall& call,
                           std::span<const nuvtools::TaxCodeRecord> taxCodes,
                           ado::Recordset& header, ado::Recordset& details) {
  header.MoveFirst();
  const int16_t taxMethod = ShortValue(header, "NDfhTax");
  if (taxMethod == 0 || taxMethod == 4 || taxMethod == 5)
    return 0;
  std::vector<RateEntry> entries = ReadRateEntries(call);
  const LineColumns columns = Columns("NDf", true);
  for (RateEntry& entry : entries)
    Survey(entry, details, columns, taxCodes);

  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  int32_t count = 0;
  for (RateEntry& entry : entries) {
    CarryFraction(entry, taxMethod);
    if (!entry.hasLines)
      continue;
    if (entry.hasTaxLine) {
      if (entry.taxSum == Currency() && entry.fractionSum == Currency())
        ++count;
      continue;
    }
    ++count;
    const bool negative = entry.taxSum < Currency();
    details.AddNew();
    SetAll(details,
           {"NDfID", "NDfNHedID", "NDfNEmsSoOldID", "NDfNJucdID", "NDfDfID", "NDfAccountOldID",
            "NDfInputDate", "NDfLink1OldID", "NDfPj1ID", "NDfPj2ID", "NDfPj3ID", "NDfHanExphID",
            "NDfNSykdID"},
           com::Variant(int32_t{0}));
    SetIfPresent(details, "NDfTaxRateShi", com::Variant(Currency()));
    SetIfPresent(details, "NDfDkbn", com::Variant(slipKind));
    SetAll(details,
           {"NDfY", "NDfM", "NDfD", "NDfEda", "NDfTax", "NDfNSmsmZkbn", "NDfKomi", "NDfTketa",
            "NDfSketa", "NDfIri", "NDfHako", "NDfMark", "NDfSumiFlg", "NDfFusenFlag",
            "NDfTankaFlag", "NDfSiji"},
           com::Variant(int16_t{0}));
    SetIfPresent(details, "NDfNSmsmOldID",
                 com::Variant(negative ? entry.negativeProduct : entry.positiveProduct));
    SetIfPresent(details, "NDfTaxCode",
                 com::Variant(negative ? entry.negativeCode : entry.positiveCode));
    const int16_t accountKind = negative ? entry.negativeAccountKind : entry.positiveAccountKind;
    SetIfPresent(details, "NDfKo",
                 com::Variant(slipKind == kPurchaseSlip ? accountKind : int16_t{0}));
    SetIfPresent(details, "NDfMkbn", com::Variant(kConsumptionTaxLine));
    SetIfPresent(details, "NDfKu", com::Variant(kTaxLineClass));
    SetIfPresent(details, "NDfTaxRate", com::Variant(entry.rate));
    SetAll(details,
           {"NDfSuryo", "NDfTanka", "NDfGentan", "NDfKingaku", "NDfGenka", "NDfBaitan", "NDfBaika",
            "NDfHyo", "NDfHyo2", "NDfArari", "NDfSotozei", "NDfUchizei", "NDfHasu", "NDfSItem1",
            "NDfSItem2", "NDfSItem3", "NDfUItem1", "NDfUItem2", "NDfUItem3"},
           com::Variant(Currency()));
    SetAll(details, {"NDfNSmsmScd",       "NDfMei",
                     "NDfKikaku",         "NDfColor",
                     "NDfSize",           "NDfNEmsCode",
                     "NDfTani",           "NDfBiko",
                     "NDfAccCode",        "NDfAccName",
                     "NDfAccLongName",    "NDfFusenString",
                     "NDfLink1Code",      "NDfLink1ShortName",
                     "NDfLink1LongName1", "NDfLink1LongName2",
                     "NDfPj1Code",        "NDfPj1Name",
                     "NDfPj2Code",        "NDfPj2Name",
                     "NDfPj3Code",        "NDfPJ3Name"},
           com::Variant(""));
    SetAll(details, {"NDfTankaDT", "NDfUpdateTime"}, com::Variant(0.0));
    SetIfPresent(details, "NDfConditionClass", com::Variant(int16_t{1}));
    SetIfPresent(details, "NDfProgramClass", header.GetValue("NDfhProgramClass"));
    SetIfPresent(details, "NDfVendorType", header.GetValue("NDfhVendorType"));
    details.Update();
  }
  return count;
}

com::HRESULT InsertOrderTaxLines(const RegistCall& call,
                                 std::span<const nuvtools::TaxCodeRecord> taxCodes,
                                 std::string_view programClass, int16_t vendorType,
                                 ado::Recordset& orderHeader, ado::Recordset& orderLines) {
  orderHeader.MoveFirst();
  const int16_t taxMethod = ShortValue(orderHeader, "NJuchTax");
  if (taxMethod == 0)
    return com::S_OK;
  std::vector<RateEntry> entries = ReadRateEntries(call);
  const LineColumns columns = Columns("NJucd", false);

  ado::RecordsetPtr made;
  ado::RecordsetPtr target;
  if (com::FAILED(nuvschema::MakeNJucdRecordset(made)) || !made ||
      com::FAILED(nuvschema::MakeNJucdRecordset(target)) || !target) {
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  }
  int32_t number = kFirstTaxLineNumber;
  for (RateEntry& entry : entries) {
    Survey(entry, orderLines, columns, taxCodes);
    CarryFraction(entry, taxMethod);
    // The order's own tax lines never count: a rate without tax gets none.
    if (entry.taxSum == Currency() && entry.fractionSum == Currency())
      continue;
    const bool negative = entry.taxSum < Currency();
    ado::Recordset& line = *made;
    line.AddNew();
    SetAll(line,
           {"NJucdID", "NJucdNEmsSoOldID", "NJucdLinkID", "NJucdInt1", "NJucdInt2", "NJucdInt3",
            "NJucdInt4", "NJucdInt5", "NJucdHanExphID"},
           com::Variant(int32_t{0}));
    line.SetValue("NJucdDkbn", orderHeader.GetValue("NJuchDkbn"));
    line.SetValue("NJucdNHedID", orderHeader.GetValue("NJuchID"));
    line.SetValue("NJucdEda", com::Variant(static_cast<int16_t>(number++)));
    line.SetValue("NJucdMkbn", com::Variant(kConsumptionTaxLine));
    line.SetValue("NJucdNSmsmOldID",
                  com::Variant(negative ? entry.negativeProduct : entry.positiveProduct));
    line.SetValue("NJucdTaxCode", com::Variant(negative ? entry.negativeCode : entry.positiveCode));
    line.SetValue("NJucdTaxRate", com::Variant(entry.rate));
    line.SetValue("NJucdSotozei", com::Variant(entry.taxSum));
    line.SetValue("NJucdHasu", com::Variant(entry.fractionSum));
    SetAll(line,
           {"NJucdKomi", "NJucdTketa", "NJucdSketa", "NJucdIri", "NJucdHako", "NJucdMark",
            "NJucdSumiFlg", "NJucdFusenFlag", "NJucdSumiFlgType"},
           com::Variant(int16_t{0}));
    SetAll(line,
           {"NJucdSuryo",   "NJucdTanka",       "NJucdGentan",    "NJucdKingaku", "NJucdGenka",
            "NJucdBaitan",  "NJucdBaika",       "NJucdHyo",       "NJucdHyo2",    "NJucdArari",
            "NJucdUchizei", "NJucdMoney1",      "NJucdMoney2",    "NJucdMoney3",  "NJucdMoney4",
            "NJucdMoney5",  "NJucdZan",         "NJucdRuikei",    "NJucdSuryo2",  "NJucdSItem1",
            "NJucdSItem2",  "NJucdSItem3",      "NJucdUItem1",    "NJucdUItem2",  "NJucdUItem3",
            "NJucdSuryo3",  "NJucdHaraiRuikei", "NJucdTaxRateShi"},
           com::Variant(Currency()));
    SetAll(line,
           {"NJucdMei", "NJucdKikaku", "NJucdColor", "NJucdSize", "NJucdTani", "NJucdBiko",
            "NJucdFusenString", "NJucdChar1", "NJucdChar2", "NJucdChar3"},
           com::Variant(""));
    line.SetValue("NJucdInputDate", com::Variant(nuvtools::Today()));
    line.SetValue("NJucdUpdateTime", com::Variant(0.0));
    line.SetValue("NJucdProgramClass", com::Variant(programClass));
    line.SetValue("NJucdConditionClass", orderHeader.GetValue("NJuchConditionClass"));
    line.SetValue("NJucdVendorType", com::Variant(vendorType));
    line.Update();
  }

  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidOrderLineComponent, call.errorText);
  if (made->RecordCount() >= 1) {
    com::Variant ids;
    framework::CBOHanCommon::WriteRecordsByTable(
        call.userContext, database::kTableNJucd, &framework::GetNJucdFieldTable, writer.get(),
        target.get(), made.get(), framework::CBOHanCommon::kWriteReturnIds, &ids);
  }
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
