/*
 * Builds the lines to be stored for a slip from the client's line recordset, either as records or
 * as rows of the NDf layout. CollectLines holds the one walk behind both forms: it counts and
 * checks the lines, completes missing tax lines, has the included-tax lines made, then filters,
 * numbers and passes on what is kept. A sink decides the form, so the rules for keeping and
 * numbering a line exist once, while the rules for filling it exist twice, in LineRecord and
 * LineRow. The walk also writes tax code kinds, tax codes and products back into the client's
 * recordset.
 */
#include "server/sales/regist/NDfRegistDetailRecords.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/LineRowCopy.h"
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

// Tax lines are numbered from here and the other lines from 0, so the two ranges stay apart as
// long as a slip keeps no more than 10,001 lines. The number is stored as a 16-bit value, so
// neither range may run past 32,767.
constexpr int32_t kFirstTaxLineNumber = 10'001;

// Says that an import with entered consumption tax needs both the national and the local tax.
// CountLines raises it.
constexpr std::string_view kImportTaxMessage =
    "輸入で消費税を入力する場合、国税と地方消費税の両方を入力してください。";
constexpr std::string_view kSettlementClassMessage =
    "入金・支払伝票の明細に使えない区分が指定されています。";

// What the slip holds for one pair of tax rate and tax code kind. The same rate under two kinds
// makes two entries. CountLines makes an entry only when it sets one of the flags, so a pair that
// is in the list has at least one of them.
struct RatePresence {
  Currency rate;
  int16_t kind = 0;
  bool hasTaxedLines = false;
  bool hasTaxLine = false;
};

// Finds the entry of the pair or adds an empty one. The reference points into the vector and a
// later addition may move it, so use it at once and do not keep it.
RatePresence& Presence(std::vector<RatePresence>& list, Currency rate, int16_t kind) {
  for (RatePresence& entry : list) {
    if (entry.rate == rate && entry.kind == kind)
      return entry;
  }
  return list.emplace_back(RatePresence{.rate = rate, .kind = kind});
}

// Looks the pair up without adding it, since an added entry would have no flag set; a null pointer
// means the slip has neither taxed lines nor a filled tax line for it.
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
  // The columns are looked up by name here, so the object fits this recordset, or one with the
  // same columns in the same order.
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

// A tax line that carries no amount at all. One with NDfKomi 1 is not empty even when its amounts
// are 0; the NDfKomi 1 test in CollectLines deals with it.
bool IsEmptyTaxLine(const DetailColumns& columns, const ado::Recordset& line) {
  return columns.lineKind.Short(line) == kConsumptionTaxLine && columns.included.Short(line) == 0 &&
         columns.importTax.Amount(line) == Currency() &&
         columns.outsideTax.Amount(line) == Currency() &&
         columns.fraction.Amount(line) == Currency();
}

// The kinds for which a new slip leaves out its linked lines and for which CollectLines completes
// the tax lines.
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

// Differs from HasProjects by the goods issue slip, whose lines carry projects but get 0 as year,
// month and day.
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

// One walk that keeps the best match so far. For a positive tax line, matching lines with taxes
// 50, 80 and 80 give the first 80, because a tie does not replace the choice. When the taxes are
// all 0 and the amounts are 300 and 500, the line with 500 is taken.
Representative ChooseRepresentative(ado::Recordset& details, const ado::Recordset& header,
                                    std::span<const nuvtools::TaxCodeRecord> taxCodes, Currency tax,
                                    Currency rate, int16_t kind, int16_t taxCodeKind) {
  const bool negative = tax < Currency();
  Representative choice;
  int32_t fallback = 0;
  Currency bestTax;
  Currency bestAmount;
  // CollectLines calls this in the middle of its own walk over the same recordset. The clone has
  // its own position, so the caller stays on its tax line.
  const ado::RecordsetPtr cursor = details.Clone();
  for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext()) {
    const ado::Recordset& line = *cursor;
    // Taken before the filter below, so the fallback is the first product that is not 0 on any
    // line, whatever its rate or kind, tax lines included. It stays 0 when no line has a product.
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
    // Product 0 stands for "nothing chosen yet", so a matching line without a product gives way to
    // the next matching line whatever its tax is.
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
  // A Currency counts ten-thousandths, so raw 800 is the rate 0.08. That rate can come with more
  // than one code kind, so the rate alone does not settle the flag: kind 2 has to come with it.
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
  // Keeps references to the call and the header, so both must outlive it. The rate component and
  // the partner's rounding are fetched at first need and kept, so one object should serve the
  // whole slip.
  IncludedTaxOfCode(const RegistCall& call, int16_t slipKind, const ado::Recordset& header)
      : call_(call), slipKind_(slipKind), header_(header) {}

  std::optional<Currency> Of(const std::string& taxCode, Currency amount) {
    if (!rates_) {
      rates_ = CreateComponent<components::ITaxCodeRate>(components::kClsidTaxCodeRateComponent,
                                                         call_.errorText);
    }
    ado::RecordsetPtr rows;
    framework::CheckComResult(rates_->GetTaxCodeRate(taxCode, "", -1, 0, -1, -1, -1, rows));
    // No rate row, or a rate of 0 further down, answers nullopt, and the caller then leaves the
    // line's own NDfUchizei as the client sent it.
    if (!rows || rows->RecordCount() < 1)
      return std::nullopt;
    rows->MoveFirst();
    const Currency rate = AmountValue(*rows, "TaxRateRate");
    if (rate == Currency())
      return std::nullopt;
    // Read only once a rate has been found, so a slip whose codes have no rate never asks for the
    // partner's setting. A deposit slip's partner is looked up as a customer, that of any other
    // kind as a supplier.
    if (!mode_) {
      const framework::PartnerSide& side =
          slipKind_ == kDepositSlip ? framework::kCustomerSide : framework::kSupplierSide;
      mode_ = nuvtools::RoundModeForFraction(GetPartnerRounding(
          call_, side, LongValue(header_, "NDfhLink1OldID"), LongValue(header_, "NDfhYmd1")));
    }
    // The amount already includes the tax, so the tax is amount * rate / (1 + rate): 11,000 at
    // 0.10 gives 1,100 / 1.10 = 1,000. Multiplying before dividing keeps the small loss of the
    // four-decimal Currency out of the product.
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
  // Used for the Reserve size alone and never to decide which line is kept. It can fall below 0,
  // because CompleteTaxLines subtracts the lines it adds.
  int32_t skipped = 0;
  int32_t rememberedAccount = 0;
};

// Runs over all lines before one is built, because the later walk needs facts that may stand
// further down: whether the rate of an empty tax line is in use, and which account a line of class
// 7 takes. Its refusals are thus raised before the client's lines are changed.
Counted CountLines(const RegistCall& call, std::span<const nuvtools::TaxCodeRecord> taxCodes,
                   int16_t slipKind, ado::Recordset& header, ado::Recordset& details,
                   const DetailColumns& columns) {
  const int16_t taxMethod = ShortValue(header, "NDfhTax");
  const bool newSlip = LongValue(header, "NDfhOldID") == 0;
  Counted counted;
  const int32_t clientCount = details.RecordCount();
  details.MoveFirst();
  for (int32_t i = 0; i < clientCount; ++i, details.MoveNext()) {
    // Refuses a line where exactly one of NDfArari and NDfSotozei is 0, for example 0 and 500.
    // Both 0 or both filled pass. The check covers each line of such a purchase slip, not just its
    // tax lines.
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
        // Leaves the line out of the presence list, so an empty tax line cannot vouch for its own
        // rate, and keeps it from being counted a second time as a linked line below.
        continue;
      }
      Presence(counted.presence, rate, codeKind).hasTaxLine = true;
    } else if (columns.outsideTax.Amount(details) != Currency() ||
               columns.fraction.Amount(details) != Currency()) {
      Presence(counted.presence, rate, codeKind).hasTaxedLines = true;
    }
    // Looks at order links alone, while CollectLines also leaves out lines linked to a shipment.
    // Such lines merely make the reserved room larger than needed.
    if (TakesOverLinkedLines(slipKind) && newSlip && columns.orderLine.Long(details) != 0 &&
        columns.instruction.Short(details) == 0) {
      ++counted.skipped;
    }
    // The last line of class 2, 8 or 9 wins. With accounts 10 and then 20 on two such lines, each
    // line of class 7 gets 20.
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
  // These values are the same for all lines, so they are read from the header once. The program
  // class is a view, and the caller's text must live until the last line is made.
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
  // The record starts as a copy of the client's line and the slip's values are set over it, so
  // Fill has to come first. LineRow applies the same rules to rows; a change here belongs there
  // too.
  const int16_t slipKind = slip.slipKind;
  nuvschema::NDfLineRecord record;
  reader.Fill(record, details);
  // This id and the header id are cleared, so ids the client sent along do not reach the new line.
  record.NDfID = 0;
  record.NDfDkbn = slipKind == kTransferSlip ? kTransferReceivingLine : slipKind;
  record.NDfNHedID = 0;
  const bool dated = HasLineDate(slipKind);
  // The slip date is a yyyymmdd number: 20240315 gives 2024, then 202403 % 100 = 3, then 15.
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
  // A tax line gets no projects, even on a slip kind that has them.
  const bool projects = HasProjects(slipKind) && !taxLine;
  record.NDfPj1ID = projects ? ProjectIdValue(details, "NDfPj1ID") : 0;
  record.NDfPj2ID = projects ? ProjectIdValue(details, "NDfPj2ID") : 0;
  record.NDfPj3ID = projects ? ProjectIdValue(details, "NDfPj3ID") : 0;
  record.NDfVendorType = slip.vendorType;
  if (slipKind != kSalesSlip)
    record.NDfTaxRateShi = Currency();
  if (IsSettlementSlip(slipKind)) {
    // The account on the line itself is replaced in any case; when the slip has no line of class
    // 2, 8 or 9, the account becomes 0.
    if (record.NDfKu == 7)
      record.NDfAccountOldID = slip.rememberedAccount;
    if (!record.NDfTaxCode.empty()) {
      if (const auto tax = includedTax.Of(record.NDfTaxCode, record.NDfKingaku))
        record.NDfUchizei = *tax;
    }
  }
  return record;
}

// Room for `count` lines (none when below 0) in `lines`; NDFREG_E_MEMORY_ALLOC when there is not.
template <class Line>
void ReserveLines(const RegistCall& call, std::vector<Line>& lines, int64_t count) {
  try {
    // A count below 0 is raised to 0 first, since as a size_t it would ask for an enormous block.
    lines.reserve(static_cast<size_t>(std::max<int64_t>(0, count)));
  } catch (const std::bad_alloc&) {
    RaiseStep(call.errorText, NDFREG_E_MEMORY_ALLOC, kMemoryMessage);
  }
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
      // The call takes the whole slip and no rate, so the first pair that lacks a tax line
      // triggers it once and the loop ends. A call for each lacking pair would repeat the work.
      counted.skipped -= AddMissingTaxLines(call, taxCodes, header, details);
      return;
    }
  }
}

// The lines of the slip, in order (BuildDetailRecords), handed to `sink`: Reserve(count) first,
// then Line(slip, details, taxLine, lineNumber, includedTax) for each client line kept (Count()
// the lines it holds), then Added(added, slipKind, taxLineNumber) for the included-tax lines.
template <class Sink>
void CollectLines(const RegistCall& call, std::span<const nuvtools::TaxCodeRecord> taxCodes,
                  int16_t slipKind, ado::Recordset& header, ado::Recordset& details,
                  std::string_view programClass, int16_t vendorType, Sink& sink) {
  int32_t taxLineNumber = kFirstTaxLineNumber;
  if (details.RecordCount() < 1)
    RaiseStep(call.errorText, NDFREG_E_RSCOUNT, kNoRecordsMessage);
  header.MoveFirst();
  // The kind stored in the header decides whether the lines get their tax code kinds. The other
  // choices here follow the slipKind argument.
  const int16_t headerKind = ShortValue(header, "NDfhDkbn");
  const bool newSlip = LongValue(header, "NDfhOldID") == 0;
  const bool taxCodeKinds = headerKind == kSalesSlip || headerKind == kPurchaseSlip;
  const DetailColumns columns(details);  // the client's columns found once
  auto kindOf = [&](const ado::Recordset& line) {
    return nuvtools::TaxCodeKind(taxCodes, TrimmedText(line, columns.taxCode));
  };

  // Counting, completing the tax lines and making the included-tax lines must keep this order:
  // completing needs the counts, and the included-tax lines are made from the completed slip.
  Counted counted = CountLines(call, taxCodes, slipKind, header, details, columns);
  if (TakesOverLinkedLines(slipKind))
    CompleteTaxLines(call, taxCodes, header, details, counted);

  ado::RecordsetPtr added;
  const int32_t addedCount = MakeAddedDetailLines(call, slipKind, header, details, added, taxCodes,
                                                  programClass, vendorType);

  // The counts only size the array: the passes below may keep more.
  sink.Reserve(int64_t{details.RecordCount()} - counted.skipped + addedCount);

  const SlipValues slip{slipKind,
                        LongValue(header, "NDfhYmd1"),
                        ShortValue(header, "NDfhConditionClass"),
                        nuvtools::Today(),
                        slipKind == kTransferSlip ? LongValue(header, "NDfhNJuchID") : 0,
                        programClass,
                        vendorType,
                        counted.rememberedAccount};
  // One object for the whole walk, so the component is created and the partner's rounding read at
  // most once for the slip.
  IncludedTaxOfCode includedTax(call, slipKind, header);

  // Runs to the end of the recordset and not to the counted number, so tax lines that were added
  // to it are walked as well.
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    const int16_t lineKind = columns.lineKind.Short(details);
    const int16_t codeKind = kindOf(details);
    if (taxCodeKinds) {
      // The kind is written into the client's recordset, also for lines that are left out further
      // down, and it stays there after the call.
      if (columns.codeKindField >= 0)
        details.SetValue(columns.codeKindField, com::Variant(codeKind));
      details.Update();
    }
    const bool taxLine = lineKind == kConsumptionTaxLine;
    const int16_t included = columns.included.Short(details);
    if (IsEmptyTaxLine(columns, details)) {
      // An empty tax line is kept only when its rate and kind are in use. With taxed lines at 0.10
      // alone, an empty tax line at 0.08 is dropped and one at 0.10 of the same kind stays.
      const RatePresence* entry =
          FindPresence(counted.presence, columns.taxRate.Amount(details), codeKind);
      if (entry == nullptr || !(entry->hasTaxedLines || entry->hasTaxLine))
        continue;
    }
    // Code and product are written into the client's line before the sink copies it; set after
    // sink.Line, they would be missing from the stored line. Slips of class kOwnNumberClass keep
    // what the client sent.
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
    // Applies to a new slip alone. With NDfhOldID set, or with an instruction on the line, the
    // linked line is kept.
    if (TakesOverLinkedLines(slipKind) && newSlip && columns.instruction.Short(details) == 0 &&
        (columns.orderLine.Long(details) != 0 || columns.shipmentLine.Long(details) != 0)) {
      continue;
    }
    // Count() takes in the tax lines already kept: a goods line, a tax line and a goods line get
    // 0, 10001 and 2. Lines left out use up no number, because this runs after the filters.
    const int16_t lineNumber =
        taxLine ? static_cast<int16_t>(taxLineNumber++) : static_cast<int16_t>(sink.Count());
    sink.Line(slip, details, taxLine, lineNumber, includedTax);
  }

  // Comes after the walk, so that the counter already stands behind the slip's own tax lines.
  sink.Added(added.get(), slipKind, taxLineNumber);
  details.MoveFirst();
}

// The lines as records.
class RecordSink {
 public:
  // The reader is bound to the columns of this recordset, so Line must be called with the same
  // one.
  RecordSink(const RegistCall& call, const ado::Recordset& details)
      : call_(call), reader_(details) {}

  void Reserve(int64_t count) { ReserveLines(call_, records_, count); }
  size_t Count() const { return records_.size(); }
  void Line(const SlipValues& slip, ado::Recordset& details, bool taxLine, int16_t lineNumber,
            IncludedTaxOfCode& includedTax) {
    records_.push_back(LineRecord(slip, reader_, details, taxLine, lineNumber, includedTax));
  }
  void Added(ado::Recordset* added, int16_t slipKind, int32_t& taxLineNumber) {
    AppendAddedLines(records_, added, slipKind, taxLineNumber);
  }
  // Moves the records out, so call it once, at the end.
  std::vector<nuvschema::NDfLineRecord> Take() { return std::move(records_); }

 private:
  const RegistCall& call_;
  const nuvschema::NDfLineRows reader_;  // the client's columns found once
  std::vector<nuvschema::NDfLineRecord> records_;
};

// A member's value as its column takes it (dates as VT_DATE).
template <class Member>
com::Variant AsColumn(Member value) {
  // The double members hold dates. A plain Variant of a double would have the type of a
  // floating-point number and not that of a date.
  if constexpr (std::is_same_v<Member, double>)
    return com::Variant::Date(value);
  else
    return com::Variant(std::move(value));
}

// The columns of the NDf layout a written line takes from the slip (LineRecord), found once.
struct StampColumns {
  explicit StampColumns(const nuvschema::NDfLineRowCopy& copy)
      : id(copy.Position("NDfID")),
        kind(copy.Position("NDfDkbn")),
        header(copy.Position("NDfNHedID")),
        year(copy.Position("NDfY")),
        month(copy.Position("NDfM")),
        day(copy.Position("NDfD")),
        number(copy.Position("NDfEda")),
        warehouse(copy.Position("NDfNEmsSoOldID")),
        inputDate(copy.Position("NDfInputDate")),
        priceTime(copy.Position("NDfTankaDT")),
        conditionClass(copy.Position("NDfConditionClass")),
        updateTime(copy.Position("NDfUpdateTime")),
        programClass(copy.Position("NDfProgramClass")),
        projects{copy.Position("NDfPj1ID"), copy.Position("NDfPj2ID"), copy.Position("NDfPj3ID")},
        vendorType(copy.Position("NDfVendorType")),
        taxRateShi(copy.Position("NDfTaxRateShi")),
        lineClass(copy.Position("NDfKu")),
        account(copy.Position("NDfAccountOldID")),
        taxCode(copy.Position("NDfTaxCode")),
        amount(copy.Position("NDfKingaku")),
        includedTax(copy.Position("NDfUchizei")) {}

  // Positions in the target layout, not in the client's recordset, so they serve the client's
  // lines and the added lines alike. The position called warehouse is that of NDfNEmsSoOldID,
  // which a transfer slip's lines fill from NDfhNJuchID.
  int32_t id, kind, header, year, month, day, number, warehouse, inputDate, priceTime,
      conditionClass, updateTime, programClass;
  std::array<int32_t, 3> projects;
  int32_t vendorType, taxRateShi, lineClass, account, taxCode, amount, includedTax;
};

// One line's values in the NDf layout, as the row of its record (LineRecord) would hold them;
// but the update time stays NULL, as the writer's field table leaves it, for the table component
// stamps it: the rows go to the writer as they stand.
class LineValues {
 public:
  LineValues(std::vector<com::Variant> values) : values_(std::move(values)) {}

  // Callers name the member's type, so the value is converted to it before it becomes a Variant. A
  // bare 0 for a 16-bit column would otherwise be deduced as int and stored with the type of a
  // long. A position below 0 is passed over.
  template <class Member>
  void Set(int32_t at, Member value) {
    if (at >= 0)
      values_[static_cast<size_t>(at)] = AsColumn<Member>(std::move(value));
  }
  void Leave(int32_t at) {
    if (at >= 0)
      values_[static_cast<size_t>(at)] = com::Variant::Null();
  }
  const com::Variant& At(int32_t at) const { return AtOf(values_, at); }
  // A column without a position reads as NULL, so callers test the type before they take a value.
  // The NULL is static, which keeps the returned reference valid.
  static const com::Variant& AtOf(const std::vector<com::Variant>& values, int32_t at) {
    static const com::Variant kNone = com::Variant::Null();
    return at >= 0 ? values[static_cast<size_t>(at)] : kNone;
  }
  std::vector<com::Variant> Take() { return std::move(values_); }

 private:
  std::vector<com::Variant> values_;
};

using Line = nuvschema::NDfLineRecord;

// The client's project columns, found once.
struct ClientProjects {
  explicit ClientProjects(const ado::Recordset& details)
      : columns{nuvtools::RowColumn(details, "NDfPj1ID"), nuvtools::RowColumn(details, "NDfPj2ID"),
                nuvtools::RowColumn(details, "NDfPj3ID")} {}
  const nuvtools::RowColumn& operator[](size_t p) const { return columns[p]; }
  std::array<nuvtools::RowColumn, 3> columns;
};

// The row counterpart of LineRecord, with the same rules in the same order. Keep the two in step,
// or a slip would be stored differently depending on which builder the caller picks.
std::vector<com::Variant> LineRow(const SlipValues& slip, const nuvschema::NDfLineRowCopy& copy,
                                  const StampColumns& at, const ClientProjects& clientProjects,
                                  ado::Recordset& details, bool taxLine, int16_t lineNumber,
                                  IncludedTaxOfCode& includedTax) {
  const int16_t slipKind = slip.slipKind;
  // The client's values are copied first and the slip's values set over them; the other way round
  // the copy would undo them.
  LineValues line(copy.Values(details));
  line.Set<decltype(Line::NDfID)>(at.id, 0);
  line.Set<decltype(Line::NDfDkbn)>(at.kind,
                                    slipKind == kTransferSlip ? kTransferReceivingLine : slipKind);
  line.Set<decltype(Line::NDfNHedID)>(at.header, 0);
  const bool dated = HasLineDate(slipKind);
  line.Set<decltype(Line::NDfY)>(at.year, dated ? static_cast<int16_t>(slip.slipDate / 10000) : 0);
  line.Set<decltype(Line::NDfM)>(at.month,
                                 dated ? static_cast<int16_t>(slip.slipDate / 100 % 100) : 0);
  line.Set<decltype(Line::NDfD)>(at.day, dated ? static_cast<int16_t>(slip.slipDate % 100) : 0);
  line.Set<decltype(Line::NDfEda)>(at.number, lineNumber);
  if (slipKind == kTransferSlip)
    line.Set<decltype(Line::NDfNEmsSoOldID)>(at.warehouse, slip.transferOrder);
  line.Set<decltype(Line::NDfInputDate)>(at.inputDate, slip.today);
  line.Set<decltype(Line::NDfTankaDT)>(at.priceTime, 0.0);
  line.Set<decltype(Line::NDfConditionClass)>(at.conditionClass, slip.conditionClass);
  line.Leave(at.updateTime);
  line.Set<decltype(Line::NDfProgramClass)>(at.programClass, std::string(slip.programClass));
  const bool projects = HasProjects(slipKind) && !taxLine;
  for (size_t p = 0; p < at.projects.size(); ++p) {
    // A project id is taken only as a long (ProjectIdValue).
    int32_t id = 0;
    if (projects) {
      const com::Variant& value = clientProjects[p].Value(details);
      id = value.vt() == com::VT_I4 ? value.i4() : 0;
    }
    // The three project columns share the type of NDfPj1ID here.
    line.Set<decltype(Line::NDfPj1ID)>(at.projects[p], id);
  }
  line.Set<decltype(Line::NDfVendorType)>(at.vendorType, slip.vendorType);
  if (slipKind != kSalesSlip)
    line.Set<decltype(Line::NDfTaxRateShi)>(at.taxRateShi, Currency());
  if (IsSettlementSlip(slipKind)) {
    // The copied values hold their columns' types.
    const com::Variant& lineClass = line.At(at.lineClass);
    if (lineClass.vt() == com::VT_I2 && lineClass.i2() == 7)
      line.Set<decltype(Line::NDfAccountOldID)>(at.account, slip.rememberedAccount);
    // A reference into the row. Set assigns elements in place and never resizes the vector, so the
    // reference stays valid across the calls around it.
    const com::Variant& code = line.At(at.taxCode);
    if (code.vt() == com::VT_BSTR && !code.bstr().empty()) {
      const com::Variant& amount = line.At(at.amount);
      // An amount that is NULL counts as 0. Without a rate for the code the copied NDfUchizei
      // stays.
      if (const auto tax = includedTax.Of(std::string(code.bstr()),
                                          amount.vt() == com::VT_CY ? amount.cy() : Currency()))
        line.Set<decltype(Line::NDfUchizei)>(at.includedTax, *tax);
    }
  }
  return line.Take();
}

// The lines as rows of the NDf layout, each copied once from the client's line (LineRow).
class RowSink {
 public:
  RowSink(const RegistCall& call, const ado::Recordset& details, const ado::Recordset& lines)
      : call_(call), lines_(lines), copy_(details, lines), at_(copy_), projects_(details) {}

  void Reserve(int64_t count) { ReserveLines(call_, rows_, count); }
  size_t Count() const { return rows_.size(); }
  void Line(const SlipValues& slip, ado::Recordset& details, bool taxLine, int16_t lineNumber,
            IncludedTaxOfCode& includedTax) {
    rows_.push_back(
        LineRow(slip, copy_, at_, projects_, details, taxLine, lineNumber, includedTax));
  }
  // As AppendAddedLines does for records.
  void Added(ado::Recordset* added, int16_t slipKind, int32_t& taxLineNumber) {
    if (added == nullptr || added->RecordCount() <= 0)
      return;
    // The added lines are a recordset of their own, so they need a copier made for their columns.
    // The positions in at_ still fit, because the target layout is the same.
    const nuvschema::NDfLineRowCopy copy(*added, lines_);
    for (added->MoveFirst(); !added->IsEOF(); added->MoveNext()) {
      LineValues line(copy.Values(*added));
      line.Set<decltype(nuvschema::NDfLineRecord::NDfEda)>(at_.number,
                                                           static_cast<int16_t>(taxLineNumber++));
      line.Leave(at_.updateTime);
      if (slipKind != kSalesSlip)
        line.Set<decltype(nuvschema::NDfLineRecord::NDfTaxRateShi)>(at_.taxRateShi, Currency());
      rows_.push_back(line.Take());
    }
  }
  // Appends the rows to `lines`: in their order, or a settlement slip's by line class (the money
  // first, the offsets and fees after, the tax lines last; each class in its order).
  void AppendTo(ado::Recordset& lines, bool byLineClass) {
    // Append takes the values out of the stored rows, so this can run once for a sink.
    if (!byLineClass) {
      for (std::vector<com::Variant>& row : rows_)
        copy_.Append(lines, row);
      return;
    }
    // An appended row's values are gone: the classes are read first.
    std::vector<int16_t> classes;
    classes.reserve(rows_.size());
    for (const std::vector<com::Variant>& row : rows_) {
      const com::Variant& value = LineValues::AtOf(row, at_.lineClass);
      classes.push_back(value.vt() == com::VT_I2 ? value.i2() : int16_t{0});
    }
    // One pass over the rows for each class keeps the rows of a class in their order. A row whose
    // class is not in kSettlementClassOrder is not appended, so that list must name each class
    // IsSettlementLineClass accepts, and name it once, since a second pass would meet emptied
    // rows.
    for (const int16_t lineClass : kSettlementClassOrder) {
      for (size_t r = 0; r < rows_.size(); ++r) {
        if (classes[r] == lineClass)
          copy_.Append(lines, rows_[r]);
      }
    }
  }

 private:
  const RegistCall& call_;
  const ado::Recordset& lines_;
  // Must stay declared before at_, which is built from it: members are initialised in the order of
  // declaration, whatever the constructor's list says.
  const nuvschema::NDfLineRowCopy copy_;
  const StampColumns at_;
  const ClientProjects projects_;
  std::vector<std::vector<com::Variant>> rows_;
};

}  // namespace

// Both ends are accepted, 0 included. CountLines uses it to refuse a settlement line before
// anything is built from it.
bool IsSettlementLineClass(int16_t lineClass) {
  return lineClass >= 0 && lineClass <= kLastSettlementLineClass;
}

// Besides returning the records it changes `details`: tax code kinds, codes and products are
// written into the lines and missing tax lines may be added. The cursor is left on the first line.
std::vector<nuvschema::NDfLineRecord> BuildDetailRecords(
    const RegistCall& call, std::span<const nuvtools::TaxCodeRecord> taxCodes, int16_t slipKind,
    ado::Recordset& header, ado::Recordset& details, std::string_view programClass,
    int16_t vendorType) {
  RecordSink sink(call, details);
  CollectLines(call, taxCodes, slipKind, header, details, programClass, vendorType, sink);
  return sink.Take();
}

// Makes the same choice of lines as BuildDetailRecords and changes `details` in the same way. With
// byLineClass the rows are appended by class, but they keep the numbers given in the client's
// order.
ado::RecordsetPtr BuildDetailRows(const RegistCall& call,
                                  std::span<const nuvtools::TaxCodeRecord> taxCodes,
                                  int16_t slipKind, ado::Recordset& header, ado::Recordset& details,
                                  std::string_view programClass, int16_t vendorType,
                                  bool byLineClass) {
  ado::RecordsetPtr lines;
  // The target has to exist before the sink, which finds its column positions in it.
  if (com::FAILED(nuvschema::MakeNDfRecordset(lines)) || !lines)
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  RowSink sink(call, details, *lines);
  CollectLines(call, taxCodes, slipKind, header, details, programClass, vendorType, sink);
  sink.AppendTo(*lines, byLineClass);
  // When every line was left out the recordset is empty, with BOF and EOF both set, and there is
  // no first row to move to.
  if (!(lines->IsBOF() && lines->IsEOF()))
    lines->MoveFirst();
  return lines;
}

}  // namespace nuvndfregist::regist
