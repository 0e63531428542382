#include "server/sales/regist/NDfRegistDetailRecords.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/RowColumn.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/ComFailure.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/PartnerSide.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistIncludedTax.h"
#include "server/sales/regist/NDfRegistRounding.h"
#include "server/sales/regist/NDfRegistTaxLines.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using nuvtools::AmountValue;

constexpr int16_t kOwnNumberClass = 7;
constexpr int32_t kFirstTaxLineNumber = 10'001;

constexpr std::string_view kImportTaxMessage =
    "輸入で消費税を入力する場合、国税と地方消費税の両方を入力してください。";
constexpr std::string_view kMemoryMessage = "メモリの確保に失敗しました。";
constexpr std::string_view kSettlementClassMessage =
    "入金・支払伝票の明細に使えない区分が指定されています。";

struct RatePresence {
  Currency rate;
  int16_t kind = 0;
  bool hasTaxedLines = false;
  bool hasTaxLine = false;
};

RatePresence& Presence(std::vector<RatePresence>& list, Currency rate, int16_t kind) {
  for (RatePresence& entry : list) {
    if (entry.rate == rate && entry.kind == kind)
      return entry;
  }
  return list.emplace_back(RatePresence{.rate = rate, .kind = kind});
}

const RatePresence* FindPresence(const std::vector<RatePresence>& list, Currency rate,
                                 int16_t kind) {
  for (const RatePresence& entry : list) {
    if (entry.rate == rate && entry.kind == kind)
      return &entry;
  }
  return nullptr;
}

// The client's columns the passes over the lines read, found once for all lines.
struct DetailColumns {
  explicit DetailColumns(const ado::Recordset& lines)
      : lineKind(lines, "NDfMkbn"),
        included(lines, "NDfKomi"),
        importTax(lines, "NDfArari"),
        outsideTax(lines, "NDfSotozei"),
        fraction(lines, "NDfHasu"),
        taxRate(lines, "NDfTaxRate"),
        taxCode(lines, "NDfTaxCode"),
        orderLine(lines, "NDfNJucdID"),
        shipmentLine(lines, "NDfNSykdID"),
        instruction(lines, "NDfSiji"),
        lineClass(lines, "NDfKu"),
        account(lines, "NDfAccountOldID"),
        codeKindField(lines.FieldIndex("NDfTaxCodeKbn")) {}

  nuvtools::RowColumn lineKind;
  nuvtools::RowColumn included;
  nuvtools::RowColumn importTax;
  nuvtools::RowColumn outsideTax;
  nuvtools::RowColumn fraction;
  nuvtools::RowColumn taxRate;
  nuvtools::RowColumn taxCode;
  nuvtools::RowColumn orderLine;
  nuvtools::RowColumn shipmentLine;
  nuvtools::RowColumn instruction;
  nuvtools::RowColumn lineClass;
  nuvtools::RowColumn account;
  int32_t codeKindField;  // NDfTaxCodeKbn, which a client's lines may lack (-1)
};

bool IsEmptyTaxLine(const DetailColumns& columns, const ado::Recordset& line) {
  return columns.lineKind.Short(line) == kConsumptionTaxLine && columns.included.Short(line) == 0 &&
         columns.importTax.Amount(line) == Currency() &&
         columns.outsideTax.Amount(line) == Currency() &&
         columns.fraction.Amount(line) == Currency();
}

bool TakesOverLinkedLines(int16_t slipKind) {
  return slipKind == kSalesSlip || slipKind == kPurchaseSlip;
}

bool IsSettlementSlip(int16_t slipKind) {
  return slipKind == kDepositSlip || slipKind == kPaymentSlip;
}

bool HasProjects(int16_t slipKind) {
  return slipKind == kPurchaseSlip || slipKind == kPaymentSlip || slipKind == kGoodsIssueSlip ||
         slipKind == kSalesSlip || slipKind == kDepositSlip;
}

bool HasLineDate(int16_t slipKind) {
  return slipKind == kPurchaseSlip || slipKind == kPaymentSlip || slipKind == kSalesSlip ||
         slipKind == kDepositSlip;
}

// The product and tax code a tax line is filed under: those of the line of its rate and kind
// with the largest tax (the smallest for a negative tax line), or with the largest (smallest)
// amount when their taxes are all 0; without one, the slip's first product and the code the
// tools make for the rate.
struct Representative {
  int32_t product = 0;
  std::string taxCode;
};

Representative ChooseRepresentative(ado::Recordset& details, const ado::Recordset& header,
                                    std::span<const nuvtools::TaxCodeRecord> taxCodes, Currency tax,
                                    Currency rate, int16_t kind, int16_t taxCodeKind) {
  const bool negative = tax < Currency();
  Representative choice;
  int32_t fallback = 0;
  Currency bestTax;
  Currency bestAmount;
  const ado::RecordsetPtr cursor = details.Clone();
  for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext()) {
    const ado::Recordset& line = *cursor;
    if (fallback == 0)
      fallback = LongValue(line, "NDfNSmsmOldID");
    if (ShortValue(line, "NDfMkbn") == kConsumptionTaxLine ||
        AmountValue(line, "NDfTaxRate") != rate)
      continue;
    const std::string code = TrimmedText(line, "NDfTaxCode");
    if (nuvtools::TaxCodeKind(taxCodes, code) != kind)
      continue;
    const Currency lineTax = AmountValue(line, "NDfSotozei");
    const Currency amount = AmountValue(line, "NDfKingaku");
    if (choice.product == 0) {
      choice = {LongValue(line, "NDfNSmsmOldID"), code};
      bestTax = lineTax;
      bestAmount = amount;
    } else if ((!negative && lineTax > bestTax) || (negative && lineTax < bestTax)) {
      choice = {LongValue(line, "NDfNSmsmOldID"), code};
      bestTax = lineTax;
    } else if (bestTax == Currency() &&
               ((!negative && amount > bestAmount) || (negative && amount < bestAmount))) {
      choice = {LongValue(line, "NDfNSmsmOldID"), code};
      bestAmount = amount;
    }
  }
  if (choice.product != 0)
    return choice;
  const int16_t reduced =
      rate == Currency::FromRaw(800) && taxCodeKind == 2 ? int16_t{1} : int16_t{0};
  return {fallback, framework::CompanyTaxCode(
                        taxCodes,
                        nuvtools::TaxLineTaxCode(ShortValue(header, "NDfhDkbn"),
                                                 ShortValue(header, "NDfhTax"), rate, reduced, 0,
                                                 negative ? int16_t{1} : int16_t{0}),
                        rate, LongValue(header, "NDfhYmd1"))};
}

// The tax included in a settlement line's amount at its tax code's rate, rounded by the
// partner's fraction setting; nullopt when the code has no rate.
class IncludedTaxOfCode {
 public:
  IncludedTaxOfCode(const RegistCall& call, int16_t slipKind, const ado::Recordset& header)
      : call_(call), slipKind_(slipKind), header_(header) {}

  std::optional<Currency> Of(const std::string& taxCode, Currency amount) {
    if (!rates_) {
      rates_ = CreateComponent<components::ITaxCodeRate>(components::kClsidTaxCodeRateComponent,
                                                         call_.errorText);
    }
    ado::RecordsetPtr rows;
    framework::CheckComResult(rates_->GetTaxCodeRate(taxCode, "", -1, 0, -1, -1, -1, rows));
    if (!rows || rows->RecordCount() < 1)
      return std::nullopt;
    rows->MoveFirst();
    const Currency rate = AmountValue(*rows, "TaxRateRate");
    if (rate == Currency())
      return std::nullopt;
    if (!mode_) {
      const framework::PartnerSide& side =
          slipKind_ == kDepositSlip ? framework::kCustomerSide : framework::kSupplierSide;
      mode_ = nuvtools::RoundModeForFraction(GetPartnerRounding(
          call_, side, LongValue(header_, "NDfhLink1OldID"), LongValue(header_, "NDfhYmd1")));
    }
    const Currency inner = nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, rate),
                                                    nuvtools::CurrencyAdd(rate, Currency::Int(1)));
    return nuvtools::RoundCurrency(inner, 0, *mode_);
  }

 private:
  const RegistCall& call_;
  const int16_t slipKind_;
  const ado::Recordset& header_;
  com::ComPtr<components::ITaxCodeRate> rates_;
  std::optional<int> mode_;
};

// What the counting pass finds: the rates in use, the lines left out of the sizing, and the
// account the settlement lines carry.
struct Counted {
  std::vector<RatePresence> presence;
  int32_t skipped = 0;
  int32_t rememberedAccount = 0;
};

Counted CountLines(const RegistCall& call, std::span<const nuvtools::TaxCodeRecord> taxCodes,
                   int16_t slipKind, ado::Recordset& header, ado::Recordset& details,
                   const DetailColumns& columns) {
  const int16_t taxMethod = ShortValue(header, "NDfhTax");
  const bool newSlip = LongValue(header, "NDfhOldID") == 0;
  Counted counted;
  const int32_t clientCount = details.RecordCount();
  details.MoveFirst();
  for (int32_t i = 0; i < clientCount; ++i, details.MoveNext()) {
    if (slipKind == kPurchaseSlip && taxMethod == 5 &&
        (columns.importTax.Amount(details) == Currency()) !=
            (columns.outsideTax.Amount(details) == Currency())) {
      RaiseStep(call.errorText, NDFREG_E_RSCOUNT, kImportTaxMessage);
    }
    // The slip writer places settlement lines by their class; a class it does not know would be
    // written as a zero-filled line.
    if (IsSettlementSlip(slipKind) && !IsSettlementLineClass(columns.lineClass.Short(details)))
      RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kSettlementClassMessage);
    const Currency rate = columns.taxRate.Amount(details);
    const int16_t codeKind = nuvtools::TaxCodeKind(taxCodes, TrimmedText(details, columns.taxCode));
    if (columns.lineKind.Short(details) == kConsumptionTaxLine) {
      if (IsEmptyTaxLine(columns, details)) {
        ++counted.skipped;
        continue;
      }
      Presence(counted.presence, rate, codeKind).hasTaxLine = true;
    } else if (columns.outsideTax.Amount(details) != Currency() ||
               columns.fraction.Amount(details) != Currency()) {
      Presence(counted.presence, rate, codeKind).hasTaxedLines = true;
    }
    if (TakesOverLinkedLines(slipKind) && newSlip && columns.orderLine.Long(details) != 0 &&
        columns.instruction.Short(details) == 0) {
      ++counted.skipped;
    }
    if (IsSettlementSlip(slipKind)) {
      const int16_t lineClass = columns.lineClass.Short(details);
      if (lineClass == 2 || lineClass == 8 || lineClass == 9)
        counted.rememberedAccount = columns.account.Long(details);
    }
  }
  return counted;
}

// What every record of the slip takes from the slip.
struct SlipValues {
  int16_t slipKind = 0;
  int32_t slipDate = 0;
  int16_t conditionClass = 0;
  int32_t today = 0;
  int32_t transferOrder = 0;  // NDfhNJuchID, which a transfer slip's lines carry
  std::string_view programClass;
  int16_t vendorType = 0;
  int32_t rememberedAccount = 0;
};

// The record of the client's current line, numbered `lineNumber`; `reader` was made for
// `details`.
nuvschema::NDfLineRecord LineRecord(const SlipValues& slip, const nuvschema::NDfLineRows& reader,
                                    ado::Recordset& details, bool taxLine, int16_t lineNumber,
                                    IncludedTaxOfCode& includedTax) {
  const int16_t slipKind = slip.slipKind;
  nuvschema::NDfLineRecord record;
  reader.Fill(record, details);
  record.NDfID = 0;
  record.NDfDkbn = slipKind == kTransferSlip ? kTransferReceivingLine : slipKind;
  record.NDfNHedID = 0;
  const bool dated = HasLineDate(slipKind);
  record.NDfY = dated ? static_cast<int16_t>(slip.slipDate / 10000) : int16_t{0};
  record.NDfM = dated ? static_cast<int16_t>(slip.slipDate / 100 % 100) : int16_t{0};
  record.NDfD = dated ? static_cast<int16_t>(slip.slipDate % 100) : int16_t{0};
  record.NDfEda = lineNumber;
  if (slipKind == kTransferSlip)
    record.NDfNEmsSoOldID = slip.transferOrder;
  record.NDfInputDate = slip.today;
  record.NDfTankaDT = 0.0;
  record.NDfConditionClass = slip.conditionClass;
  record.NDfUpdateTime = 0.0;
  record.NDfProgramClass = std::string(slip.programClass);
  const bool projects = HasProjects(slipKind) && !taxLine;
  record.NDfPj1ID = projects ? ProjectIdValue(details, "NDfPj1ID") : 0;
  record.NDfPj2ID = projects ? ProjectIdValue(details, "NDfPj2ID") : 0;
  record.NDfPj3ID = projects ? ProjectIdValue(details, "NDfPj3ID") : 0;
  record.NDfVendorType = slip.vendorType;
  if (slipKind != kSalesSlip)
    record.NDfTaxRateShi = Currency();
  if (IsSettlementSlip(slipKind)) {
    if (record.NDfKu == 7)
      record.NDfAccountOldID = slip.rememberedAccount;
    if (!record.NDfTaxCode.empty()) {
      if (const auto tax = includedTax.Of(record.NDfTaxCode, record.NDfKingaku))
        record.NDfUchizei = *tax;
    }
  }
  return record;
}

// An empty array with room for `count` records (none when below 0); NDFREG_E_MEMORY_ALLOC when
// there is not.
std::vector<nuvschema::NDfLineRecord> SizedRecords(const RegistCall& call, int64_t count) {
  std::vector<nuvschema::NDfLineRecord> records;
  try {
    records.reserve(static_cast<size_t>(std::max<int64_t>(0, count)));
  } catch (const std::bad_alloc&) {
    RaiseStep(call.errorText, NDFREG_E_MEMORY_ALLOC, kMemoryMessage);
  }
  return records;
}

// The included-tax lines made for the slip, after its own lines, numbered on from `taxLineNumber`.
void AppendAddedLines(std::vector<nuvschema::NDfLineRecord>& records, ado::Recordset* added,
                      int16_t slipKind, int32_t& taxLineNumber) {
  if (added == nullptr || added->RecordCount() <= 0)
    return;
  for (added->MoveFirst(); !added->IsEOF(); added->MoveNext()) {
    nuvschema::NDfLineRecord record;
    nuvschema::FillNDfLineRecord(record, *added);
    record.NDfEda = static_cast<int16_t>(taxLineNumber++);
    record.NDfUpdateTime = 0.0;
    if (slipKind != kSalesSlip)
      record.NDfTaxRateShi = Currency();
    records.push_back(std::move(record));
  }
}

// A slip that takes over linked lines gets the tax lines it lacks when a rate has taxed lines
// but no tax line; the lines added count as kept.
void CompleteTaxLines(const RegistCall& call, std::span<const nuvtools::TaxCodeRecord> taxCodes,
                      ado::Recordset& header, ado::Recordset& details, Counted& counted) {
  for (const RatePresence& entry : counted.presence) {
    if (entry.hasTaxedLines && !entry.hasTaxLine) {
      counted.skipped -= AddMissingTaxLines(call, taxCodes, header, details);
      return;
    }
  }
}

}  // namespace

bool IsSettlementLineClass(int16_t lineClass) {
  return lineClass >= 0 && lineClass <= kLastSettlementLineClass;
}

std::vector<nuvschema::NDfLineRecord> BuildDetailRecords(
    const RegistCall& call, std::span<const nuvtools::TaxCodeRecord> taxCodes, int16_t slipKind,
    ado::Recordset& header, ado::Recordset& details, std::string_view programClass,
    int16_t vendorType) {
  int32_t taxLineNumber = kFirstTaxLineNumber;
  if (details.RecordCount() < 1)
    RaiseStep(call.errorText, NDFREG_E_RSCOUNT, kNoRecordsMessage);
  header.MoveFirst();
  const int16_t headerKind = ShortValue(header, "NDfhDkbn");
  const bool newSlip = LongValue(header, "NDfhOldID") == 0;
  const bool taxCodeKinds = headerKind == kSalesSlip || headerKind == kPurchaseSlip;
  const DetailColumns columns(details);  // the client's columns found once
  auto kindOf = [&](const ado::Recordset& line) {
    return nuvtools::TaxCodeKind(taxCodes, TrimmedText(line, columns.taxCode));
  };

  Counted counted = CountLines(call, taxCodes, slipKind, header, details, columns);
  if (TakesOverLinkedLines(slipKind))
    CompleteTaxLines(call, taxCodes, header, details, counted);

  ado::RecordsetPtr added;
  const int32_t addedCount = MakeAddedDetailLines(call, slipKind, header, details, added, taxCodes,
                                                  programClass, vendorType);

  // The counts only size the array: the passes below may keep more.
  std::vector<nuvschema::NDfLineRecord> records =
      SizedRecords(call, int64_t{details.RecordCount()} - counted.skipped + addedCount);

  const SlipValues slip{slipKind,
                        LongValue(header, "NDfhYmd1"),
                        ShortValue(header, "NDfhConditionClass"),
                        nuvtools::Today(),
                        slipKind == kTransferSlip ? LongValue(header, "NDfhNJuchID") : 0,
                        programClass,
                        vendorType,
                        counted.rememberedAccount};
  IncludedTaxOfCode includedTax(call, slipKind, header);
  const nuvschema::NDfLineRows reader(details);  // the client's columns found once

  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    const int16_t lineKind = columns.lineKind.Short(details);
    const int16_t codeKind = kindOf(details);
    if (taxCodeKinds) {
      if (columns.codeKindField >= 0)
        details.SetValue(columns.codeKindField, com::Variant(codeKind));
      details.Update();
    }
    const bool taxLine = lineKind == kConsumptionTaxLine;
    const int16_t included = columns.included.Short(details);
    if (IsEmptyTaxLine(columns, details)) {
      const RatePresence* entry =
          FindPresence(counted.presence, columns.taxRate.Amount(details), codeKind);
      if (entry == nullptr || !(entry->hasTaxedLines || entry->hasTaxLine))
        continue;
    }
    if (taxLine && included == 0 && ShortValue(header, "NDfhDenku") != kOwnNumberClass) {
      const Representative choice =
          ChooseRepresentative(details, header, taxCodes, AmountValue(details, "NDfSotozei"),
                               AmountValue(details, "NDfTaxRate"), codeKind, codeKind);
      details.SetValue("NDfTaxCode", com::Variant(choice.taxCode));
      details.SetValue("NDfNSmsmOldID", com::Variant(choice.product));
      details.Update();
    }
    if (taxLine && included == 1 && !KeepsIncludedTaxLines(programClass))
      continue;
    if (TakesOverLinkedLines(slipKind) && newSlip && columns.instruction.Short(details) == 0 &&
        (columns.orderLine.Long(details) != 0 || columns.shipmentLine.Long(details) != 0)) {
      continue;
    }
    const int16_t lineNumber =
        taxLine ? static_cast<int16_t>(taxLineNumber++) : static_cast<int16_t>(records.size());
    records.push_back(LineRecord(slip, reader, details, taxLine, lineNumber, includedTax));
  }

  AppendAddedLines(records, added.get(), slipKind, taxLineNumber);
  details.MoveFirst();
  return records;
}

}  // namespace nuvndfregist::regist
