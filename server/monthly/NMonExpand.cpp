/*
 * Builds in memory the monthly total rows one slip affects and hands them out as a recordset of
 * signed amounts. Begin fixes the account kind, year-month and partner row that the later steps
 * read; AddLine sums each counted line into its product's row and into the slip-wide gross profit
 * and net amount. Finish puts those two sums on the partner row and spreads the partner's and the
 * products' amounts over the related keys, so it has to come after the last line. Produce runs
 * Finish itself before it writes out the maps.
 */
#include "server/monthly/NMonExpand.h"

#include <utility>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"
#include "platform/schema/SlipRecords.h"
#include "platform/tools/Dates.h"
#include "server/framework/ComFailure.h"
#include "server/monthly/ExpansionMasters.h"
#include "server/monthly/NMonQuery.h"
#include "server/monthly/NMonSupport.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/monthly/SlipFilter.h"

namespace nmon {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;
using nuvschema::NMonRecord;

constexpr int32_t kOrValue = 1;

void AddAmounts(NMonRecord& to, const NMonRecord& from) {
  to.NMonXuris += from.NMonXuris;
  to.NMonXurig += from.NMonXurig;
  to.NMonXuria += from.NMonXuria;
  to.NMonXurij += from.NMonXurij;
  to.NMonXuriz += from.NMonXuriz;
}

void SubtractAmounts(NMonRecord& to, const NMonRecord& from) {
  to.NMonXuris -= from.NMonXuris;
  to.NMonXurig -= from.NMonXurig;
  to.NMonXuria -= from.NMonXuria;
  to.NMonXurij -= from.NMonXurij;
  to.NMonXuriz -= from.NMonXuriz;
}

// Touches the amounts alone: the key columns and NMonOldID2 of the target keep their values.
void ReplaceAmounts(NMonRecord& to, const NMonRecord& from) {
  to.NMonXuris = from.NMonXuris;
  to.NMonXurig = from.NMonXurig;
  to.NMonXuria = from.NMonXuria;
  to.NMonXurij = from.NMonXurij;
  to.NMonXuriz = from.NMonXuriz;
}

// Starts from a copy so that the key columns stay, then clears the five amounts and subtracts the
// record from them: 500 comes out as -500 under the same key.
NMonRecord Negated(const NMonRecord& record) {
  NMonRecord negated = record;
  ReplaceAmounts(negated, NMonRecord{});
  SubtractAmounts(negated, record);
  return negated;
}

}  // namespace

CNMonExpand::CNMonExpand(std::string userContext) : userContext_(std::move(userContext)) {}

CNMonExpand::~CNMonExpand() = default;

int32_t CNMonExpand::Begin(int16_t kind, const nuvschema::NDfhHeaderRecord& header) {
  // After a 1 there is no entry 10 in kinds_, and kinds_.at(10) in ExpandPartner would throw;
  // Finish and Produce are for accepted slips only.
  if (!SlipCounts(kind, header.NDfhDkbn, header.NDfhDenku))
    return 1;
  accountKind_ = AccountKindOf(kind, header.NDfhKamoku);

  auto reader = CreateComponent<nuvnmon::INUVONMon>(nuvnmon::kClsidNUVONMon);
  int16_t closingDay = 0;
  CheckComResult(reader->GetMonthlyDeadline(&closingDay));
  yearMonth_ = nuvtools::PeriodOfDate(closingDay, header.NDfhYmd1);
  slipDate_ = header.NDfhYmd1;
  slipEmployee_ = header.NDfhTanOldID;
  slipDepartment_ = header.NDfhBmnOldID;

  NMonRecord partner;
  partner.NMonKkbn = accountKind_;
  partner.NMonDkbn = 10;
  partner.NMonOldID = header.NDfhLink1OldID;
  partner.NMonYm = yearMonth_;
  // The header gives amount and inner tax; gross profit and net amount are known only when the
  // lines are summed, and ExpandPartner fills them in.
  partner.NMonXurig = header.NDfhKingaku1;
  partner.NMonXuriz = header.NDfhKingaku3;
  kinds_[10] = partner;
  return 0;
}

int32_t CNMonExpand::AddLine(const nuvschema::NDfLineRecord& line, int32_t headerWord) {
  const int16_t classification = static_cast<int16_t>(headerWord & 0xFFFF);
  const bool taxLine = line.NDfMkbn == 7 && line.NDfKomi == 1;
  if (!(line.NDfMkbn >= 0 && line.NDfMkbn <= 3) && !taxLine)
    return 1;

  NMonRecord product;
  product.NMonKkbn = accountKind_;
  product.NMonDkbn = 20;
  product.NMonOldID = line.NDfNSmsmOldID;
  product.NMonYm = yearMonth_;
  // Lines of another kind or another NDfKu add no quantity, though their amount still counts.
  if (line.NDfMkbn == 0 && (line.NDfKu == 0 || line.NDfKu == 1))
    product.NMonXuris = line.NDfSuryo;
  product.NMonXurig = line.NDfKingaku;
  if (accountKind_ == kSalesAccount) {
    // A line of kind 2 gets past the filter above but adds no gross profit or net amount. A kind 0
    // line of amount 1100 with inner tax 100 gives a net amount of 1000.
    if (line.NDfMkbn == 0 || line.NDfMkbn == 1 || line.NDfMkbn == 3) {
      product.NMonXuria = line.NDfArari;
      product.NMonXurij = line.NDfKingaku - line.NDfUchizei;
    } else if (taxLine) {
      // The tax figure comes off both gross profit and net amount, and goes with the opposite sign
      // into the inner tax below: outside classification 7, NDfBaitan 50 gives -50, -50 and 50.
      const Currency less = classification == 7 ? -line.NDfUchizei : -line.NDfBaitan;
      product.NMonXuria = less;
      product.NMonXurij = less;
    }
  }
  product.NMonXuriz = taxLine && classification != 7 ? line.NDfBaitan : line.NDfUchizei;

  Accumulate(products_, product.NMonOldID, product);
  // Both sums go to the partner row later; purchase lines add nothing, as the two figures are set
  // for sales only.
  grossProfit_ += product.NMonXuria;
  netAmount_ += product.NMonXurij;
  return 0;
}

void CNMonExpand::Accumulate(RecordMap& map, int32_t key, const NMonRecord& record) {
  // try_emplace leaves an existing entry as it is, so the first record's key columns stay: lines
  // of 300 and 200 for one product end as one row of 500.
  auto [at, inserted] = map.try_emplace(key, record);
  if (!inserted)
    AddAmounts(at->second, record);
}

CNMonExpand::RecordMap* CNMonExpand::ClassMap(int32_t code) {
  switch (code) {
    case 41:
      return &classes1_;
    case 42:
      return &classes2_;
    case 43:
      return &classes3_;
    default:
      return nullptr;
  }
}

void CNMonExpand::AddExpansion(int32_t code, int32_t key, const NMonRecord& source) {
  NMonRecord record;
  record.NMonKkbn = accountKind_;
  record.NMonDkbn = static_cast<int16_t>(code);
  record.NMonOldID = key;
  record.NMonYm = yearMonth_;
  ReplaceAmounts(record, source);
  // One slip can touch several classes, so those maps go by class id; the other kinds have one id
  // per slip and go by data kind. 10 and 20 are kept out because their rows are built elsewhere,
  // and an unknown code is dropped.
  if (RecordMap* classes = ClassMap(code)) {
    Accumulate(*classes, key, record);
  } else if (HasMasterId(code) && code != 10 && code != 20) {
    Accumulate(kinds_, code, record);
  } else if (code == 0) {
    Accumulate(kinds_, 0, record);
  }
}

void CNMonExpand::Finish() {
  // Accumulate adds, so a second expansion would double the related rows; Produce calls this again
  // after the caller's own Finish.
  if (finished_)
    return;
  ExpandPartner();
  ExpandProductClasses();
  finished_ = true;
}

void CNMonExpand::ExpandPartner() {
  NMonRecord& partner = kinds_.at(10);
  const PartnerKeys keys = ReadPartnerKeys(
      accountKind_ == kSalesAccount ? framework::kCustomerSide : framework::kSupplierSide,
      partner.NMonOldID, slipDate_, userContext_);
  const int32_t partnerDepartment = DepartmentOf(keys.partnerEmployee, slipDate_, userContext_);
  // When one employee looks after both partners, the entry is read once.
  const int32_t billingDepartment =
      keys.billingEmployee == keys.partnerEmployee
          ? partnerDepartment
          : DepartmentOf(keys.billingEmployee, slipDate_, userContext_);

  partner.NMonOldID2 = keys.billingId;
  partner.NMonXuria = grossProfit_;
  partner.NMonXurij = netAmount_;
  // Copied after the two sums are in, so that the related rows carry the finished amounts.
  const NMonRecord source = partner;

  AddExpansion(0, 0, source);
  const std::pair<int32_t, int32_t> related[] = {
      {31, keys.partnerClasses[0]}, {32, keys.partnerClasses[1]}, {33, keys.partnerClasses[2]},
      {34, keys.billingClasses[0]}, {35, keys.billingClasses[1]}, {36, keys.billingClasses[2]},
      {51, keys.partnerEmployee},   {52, keys.billingEmployee},   {80, slipDepartment_},
      {71, partnerDepartment},      {72, billingDepartment},      {60, slipEmployee_},
  };
  for (const auto& [code, key] : related) {
    if (key != 0)
      AddExpansion(code, key, source);
  }
}

void CNMonExpand::ExpandProductClasses() {
  // Without counted lines the query below would have no product id to look for.
  if (products_.empty())
    return;
  auto master = CreateComponent<components::IMasterQuery>(components::kClsidProductMasterComponent);
  components::QueryConditionsPtr query;
  CheckComResult(master->CreateQuery(components::kQueryProducts, query));
  if (!query)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  for (const auto& entry : products_)
    CheckComResult(query->AddOrValue("NSmsmOldID", Variant(entry.first), kOrValue));
  CheckComResult(query->SetReferenceDate(slipDate_));
  ado::RecordsetPtr rows;
  CheckComResult(master->Open(query.get(), userContext_, 3, 0, 1, rows));
  if (!rows || HasNoRows(*rows))
    return;  // products without a master row give their own rows but no class rows
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    nuvschema::ProductRecord product;
    nuvschema::FillProductRecord(product, *rows);
    const auto found = products_.find(product.NSmsmOldID);
    if (found == products_.end())
      continue;
    const NMonRecord source = found->second;
    // Unlike the partner's relations, a class id of 0 is not left out. Two products of 300 and 200
    // in the same class give one class row of 500.
    AddExpansion(41, product.NSmsmNEmsS1OldID, source);
    AddExpansion(42, product.NSmsmNEmsS2OldID, source);
    AddExpansion(43, product.NSmsmNEmsS3OldID, source);
  }
}

void CNMonExpand::Produce(ado::RecordsetPtr& changes, int32_t sign) {
  Finish();
  changes = EmptyNMon();
  const nuvschema::NMonRows rows(*changes);
  for (const RecordMap* entries : {&products_, &classes1_, &classes2_, &classes3_, &kinds_}) {
    for (const auto& [key, record] : *entries)
      rows.Append(*changes, sign == -1 ? Negated(record) : record);
  }
  if (!HasNoRows(*changes))
    changes->MoveFirst();
}

}  // namespace nmon
