/*
 * Spreads the amounts of one monthly row over the rows of its related masters. An expand type
 * picks a list of kinds through DerivedKinds, ReadProductClassKeys or ReadRelatedKeys collects the
 * ids, and WriteRelatedTotals has DerivedKeys pair the two and writes one row per pair. Plain
 * additions go to the database as increments; other updates read the stored row first and then
 * write it. CheckCondition guards the readers, which take the condition by reference and do not
 * test it for rows. Nothing is kept between calls, so keys and amounts travel as arguments.
 */
#include "server/monthly/RelatedTotals.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/totals.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/monthly/NMonQuery.h"
#include "server/monthly/NMonSupport.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace nmon {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;

// The order inside these lists is the write order, because DerivedKeys and WriteRelatedTotals walk
// them from front to back.
constexpr int32_t kShohinKinds[] = {41, 42, 43};
constexpr int32_t kTokuiAllKinds[] = {0, 31, 32, 33, 34, 35, 36, 51, 52, 60, 71, 72, 80};
constexpr int32_t kTokuiNoInputKinds[] = {0, 31, 32, 33, 34, 35, 36, 51, 52, 71, 72};
constexpr int32_t kEmployeeKind = 0;
constexpr int32_t kByOldId = 2;

// A condition column; a missing column counts as empty.
Variant ConditionValue(const ado::Recordset& condition, std::string_view column) {
  return condition.FieldIndex(column) < 0 ? Variant() : condition.GetValue(column);
}

// ReferencePeriod builds it so that from is not above to. The upper end also serves as the date at
// which an employee's department is looked up.
struct Period {
  int32_t from;
  int32_t to;
};

// Zero and negative dates count as not set. With 20240401 and 0, or 0 and 20240401, both ends
// become 20240401; with 20240430 and 20240401 the ends are put in order, giving 20240401 to
// 20240430.
Period ReferencePeriod(const ado::Recordset& condition) {
  const int32_t a = nuvtools::LongValue(ConditionValue(condition, "NMontYmd1"));
  const int32_t b = nuvtools::LongValue(ConditionValue(condition, "NMontYmd2"));
  if (a <= 0 && b <= 0) {
    // Today is read once, so both ends agree even if the day changes during the call.
    const int32_t today = nuvtools::Today();
    return {today, today};
  }
  if (a > 0 && (b <= 0 || b == a))
    return {a, a};
  // Here b is positive, since the case of both dates unset has already returned.
  if (a <= 0)
    return {b, b};
  return {std::min(a, b), std::max(a, b)};
}

// The first row a period reader gives for `id`, or null.
template <class Reader, class Read>
ado::RecordsetPtr FirstRowOf(const com::CLSID& clsid, Read read, const std::string& userContext,
                             int32_t id, const Period& period) {
  // Read is a pointer to a member function of Reader, which lets customers, suppliers and products
  // share this path. A failed call throws through CheckComResult, while a call that succeeds
  // without rows gives null.
  auto reader = CreateComponent<Reader>(clsid);
  ado::RecordsetPtr rows;
  CheckComResult(((*reader).*read)(userContext, 1, &id, period.from, period.to, 1, rows));
  if (!rows || HasNoRows(*rows))
    return nullptr;
  // Callers fill their records from the current row, so the cursor is placed before the recordset
  // is handed over.
  rows->MoveFirst();
  return rows;
}

// What one partner's master row gives: its classes, its employee and its billing partner.
struct PartnerWords {
  std::array<int32_t, 3> classes{};
  int32_t employee = 0;
  int32_t billingId = 0;
};

// An absent master row comes back as nullopt and not as zeros, so ReadRelatedKeys can stop before
// it looks up an employee or a billing partner.
std::optional<PartnerWords> ReadPartnerWords(const std::string& userContext, int32_t accountKind,
                                             int32_t partnerId, const Period& period) {
  if (accountKind == 2) {
    auto row = FirstRowOf<components::ICustomerPeriodReader>(
        components::kClsidCustomerMasterQueryComponent,
        &components::ICustomerPeriodReader::ReadCustomers, userContext, partnerId, period);
    if (!row)
      return std::nullopt;
    nuvschema::CustomerRecord customer;
    nuvschema::FillCustomerRecord(customer, *row);
    return PartnerWords{
        {customer.NTmsmNEmsT1OldID, customer.NTmsmNEmsT2OldID, customer.NTmsmNEmsT3OldID},
        customer.NTmsmEmployeeOldID,
        customer.NTmsmOcdOldID};
  }
  auto row = FirstRowOf<components::ISupplierPeriodReader>(
      components::kClsidSupplierMasterQueryComponent,
      &components::ISupplierPeriodReader::ReadSuppliers, userContext, partnerId, period);
  if (!row)
    return std::nullopt;
  nuvschema::SupplierRecord supplier;
  nuvschema::FillSupplierRecord(supplier, *row);
  return PartnerWords{
      {supplier.NRmsmNEmsR1OldID, supplier.NRmsmNEmsR2OldID, supplier.NRmsmNEmsR3OldID},
      supplier.NRmsmEmployeeOldID,
      supplier.NRmsmOcdOldID};
}

int32_t IdOfKind(int32_t kind, const ProductClassKeys& productClasses, const RelatedKeys& related,
                 const ado::Recordset& condition) {
  switch (kind) {
    case 31:
    case 32:
    case 33:
      return related[kind - 31];
    case 34:
    case 35:
    case 36:
      // Kind 35, for example, reads word 35 - 34 + 6 = 7, the second class of the billing partner.
      return related[kind - 34 + 6];
    case 41:
    case 42:
    case 43:
      return productClasses[kind - 41];
    case 51:
      return related[3];
    case 52:
      return related[9];
    case 60:
      return nuvtools::LongValue(ConditionValue(condition, "NMontTanOldID"));
    case 71:
      return related[4];
    case 72:
      return related[10];
    case 80:
      return nuvtools::LongValue(ConditionValue(condition, "NMontBmnOldID"));
    // Kind 0 has no case of its own and gets its id here. A kind added to a list without a case
    // would silently be written under id 0 as well.
    default:
      return 0;
  }
}

// All five amounts have the same type, so arguments passed in the wrong order still compile and
// land in the wrong columns.
void SetAmounts(ado::Recordset& record, Currency quantity, Currency amount, Currency grossProfit,
                Currency netAmount, Currency innerTax) {
  record.SetValue("NMonXuris", Variant(quantity));
  record.SetValue("NMonXurig", Variant(amount));
  record.SetValue("NMonXuria", Variant(grossProfit));
  record.SetValue("NMonXurij", Variant(netAmount));
  record.SetValue("NMonXuriz", Variant(innerTax));
}

}  // namespace

// The spans point at constants with static storage, so callers may keep them. An unknown type
// gives an empty span, for which WriteRelatedTotals writes nothing.
std::span<const int32_t> DerivedKinds(int32_t expandType) {
  switch (expandType) {
    case nuvnmon::KEY_TYPE_EXPAND_SHOHIN:
      return kShohinKinds;
    case nuvnmon::KEY_TYPE_EXPAND_TOKUI_ALL:
      return kTokuiAllKinds;
    case nuvnmon::KEY_TYPE_EXPAND_TOKUI_NOINPUT:
      return kTokuiNoInputKinds;
    default:
      return {};
  }
}

std::vector<DerivedKey> DerivedKeys(std::span<const int32_t> kinds,
                                    const ProductClassKeys& productClasses,
                                    const RelatedKeys& related, const ado::Recordset& condition) {
  std::vector<DerivedKey> keys;
  for (const int32_t kind : kinds) {
    // Employee and department stand or fall together. With related[3] = 12 and related[4] = 0
    // neither 51 nor 71 is listed, while 52 and 72 depend on words 9 and 10 alone.
    if ((kind == 51 || kind == 71) && (related[3] == 0 || related[4] == 0))
      continue;
    if ((kind == 52 || kind == 72) && (related[9] == 0 || related[10] == 0))
      continue;
    keys.push_back({kind, IdOfKind(kind, productClasses, related, condition)});
  }
  return keys;
}

void CheckCondition(const ado::Recordset* condition, int32_t expandType) {
  if (expandType == nuvnmon::KEY_TYPE_EXPAND_NONE)
    return;
  // The pointer is tested first because HasNoRows needs a recordset to look at.
  if (condition == nullptr || HasNoRows(*condition))
    throw com::ComError(com::E_INVALIDARG, "The condition of an expansion has no row");
  if (expandType != nuvnmon::KEY_TYPE_EXPAND_TOKUI_ALL)
    return;
  // Only the TOKUI_ALL list holds kinds 60 and 80, whose ids IdOfKind takes from these columns, so
  // the other expansions do without them.
  for (const char* column : {"NMontBmnOldID", "NMontTanOldID"}) {
    if (IsMissing(ConditionValue(*condition, column)))
      throw com::ComError(com::E_INVALIDARG, std::string("The condition lacks ") + column);
  }
}

ProductClassKeys ReadProductClassKeys(const std::string& userContext, int32_t productId,
                                      ado::Recordset& condition) {
  ProductClassKeys keys{};
  auto row = FirstRowOf<components::IProductReader>(
      components::kClsidProductMasterComponent, &components::IProductReader::ReadProducts,
      userContext, productId, ReferencePeriod(condition));
  // Zero keys still lead to rows: DerivedKeys leaves out only employee and department kinds, so
  // 41, 42 and 43 are then written under id 0.
  if (!row)
    return keys;
  nuvschema::ProductRecord product;
  nuvschema::FillProductRecord(product, *row);
  return {product.NSmsmNEmsS1OldID, product.NSmsmNEmsS2OldID, product.NSmsmNEmsS3OldID};
}

RelatedKeys ReadRelatedKeys(const std::string& userContext, int32_t accountKind, int32_t partnerId,
                            ado::Recordset& condition) {
  RelatedKeys keys{};
  // One period serves both the partner and its billing partner, so their classes and employees are
  // read for the same dates.
  const Period period = ReferencePeriod(condition);
  const auto partner = ReadPartnerWords(userContext, accountKind, partnerId, period);
  if (!partner)
    return keys;
  std::copy(partner->classes.begin(), partner->classes.end(), keys.begin());
  keys[3] = partner->employee;
  keys[4] = GetEmployeeDepartment(userContext, keys[3], period.to);
  keys[5] = partner->billingId;
  // A partner that is its own billing partner needs no second read of the masters: words 0 to 4
  // are copied to 6 to 10. The end position is exclusive, which keeps word 5, the billing id, out
  // of the copy.
  if (keys[5] == partnerId) {
    std::copy(keys.begin(), keys.begin() + 5, keys.begin() + 6);
    return keys;
  }
  // If this finds no row, words 6 to 10 stay 0: kinds 34 to 36 are then written under id 0, and 52
  // and 72 are left out.
  const auto billing = ReadPartnerWords(userContext, accountKind, keys[5], period);
  if (!billing)
    return keys;
  std::copy(billing->classes.begin(), billing->classes.end(), keys.begin() + 6);
  keys[9] = billing->employee;
  keys[10] = GetEmployeeDepartment(userContext, keys[9], period.to);
  return keys;
}

// Starts from the component's own query for the date, narrows it to one employee, and opens it
// through a second interface of the same component.
int32_t GetEmployeeDepartment(const std::string& userContext, int32_t employee, int32_t date) {
  if (employee == 0)
    return 0;  // no employee has no department; the master would return no row either
  auto employees =
      CreateComponent<components::IEmployeeQuery>(components::kClsidEmployeeQueryComponent);
  components::QueryConditionsPtr query;
  CheckComResult(employees->GetQuery(kEmployeeKind, date, query));
  // A call can succeed and still leave the pointer empty; that becomes an error here because the
  // query is dereferenced next.
  if (!query)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  CheckComResult(query->Equal("EmployeeOldID", Variant(employee)));
  auto master = employees.As<components::IMasterQuery>();
  if (!master)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
  ado::RecordsetPtr rows;
  CheckComResult(master->Open(query.get(), userContext, 3, 0, 1, rows));
  // The 0 returned here makes DerivedKeys drop the employee's row along with the department's.
  if (!rows || HasNoRows(*rows))
    return 0;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, "EmployeeSoshikiOldID");
}

namespace {

// A derived row added to by the database (INMonSlipTotals::AddToNMonRow), never read and written
// back: the given amounts are added to the stored row, whose billing partner stays; a new row
// takes the given amounts, the quantity only for a product class (41 to 43), billing partner 0.
void AddToDerived(components::ITableQueryFactory& tables, const std::string& userContext,
                  const GivenRow& given, int32_t kind, int32_t id) {
  // The addition uses another interface of the table factory. Whether the pointer was filled
  // decides if it is supported.
  com::ComPtr<components::INMonSlipTotals> totals;
  tables.QueryInterface(components::INMonSlipTotals::kIid, totals.put_void());
  if (!totals)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
  const bool productClass = kind >= 41 && kind <= 43;
  // Builds a complete one-row recordset; the two calls below differ in the quantity alone.
  auto row = [&](Currency quantity) {
    ado::RecordsetPtr record = EmptyNMon();
    record->AddNew();
    record->SetValue("NMonKkbn", Variant(given.accountKind));
    record->SetValue("NMonDkbn", Variant(static_cast<int16_t>(kind)));
    record->SetValue("NMonOldID", Variant(id));
    record->SetValue("NMonOldID2", Variant(int32_t{0}));
    record->SetValue("NMonYm", Variant(given.yearMonth));
    SetAmounts(*record, quantity, given.amount, given.grossProfit, given.netAmount, given.innerTax);
    record->Update();
    return record;
  };
  // With a given quantity of 5, kind 31 sends 5 to add to a stored row but 0 for a new one, while
  // kind 42 sends 5 in both.
  const ado::RecordsetPtr added = row(given.quantity);
  const ado::RecordsetPtr fresh = row(productClass ? given.quantity : Currency());
  CheckComResult(totals->AddToNMonRow(
      userContext, added.get(), fresh.get(),
      components::INMonSlipTotals::kAddProfit | components::INMonSlipTotals::kKeepBilling));
}

}  // namespace

void WriteRelatedTotals(components::ITableQueryFactory& tables, components::IRecordWriter& writer,
                        const std::string& userContext, int32_t updateType, const GivenRow& given,
                        ado::Recordset& condition, const ProductClassKeys& productClasses,
                        const RelatedKeys& related, bool clearInnerTax,
                        com::Currency clearedInnerTax, std::span<const int32_t> kinds) {
  // AddToDerived puts the given inner tax in both of its rows. An addition with cleared inner tax
  // needs clearedInnerTax for a stored row and zero for a new one, so it takes the read and write
  // path below.
  const bool adds = updateType == nuvnmon::KEY_TYPE_UPDATE_ADDITION && !clearInnerTax;
  for (const auto& [kind, id] : DerivedKeys(kinds, productClasses, related, condition)) {
    if (adds) {
      AddToDerived(tables, userContext, given, kind, id);
      continue;
    }
    components::QueryConditionsPtr query;
    CheckComResult(tables.CreateQuery(database::kTableNMon, query));
    if (!query)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    BuildNMonQuery(*query, kByOldId, given.accountKind, kind, id, given.yearMonth, 0);
    ado::RecordsetPtr stored;
    CheckComResult(tables.Open(query.get(), userContext, 3, 3, 3, stored));
    if (!stored)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);

    // Both branches below fill this detached row, which already carries the kind; the stored
    // recordset is left alone until SetFieldsByTable gets both.
    ado::RecordsetPtr record = EmptyNMon();
    record->AddNew();
    record->SetValue("NMonDkbn", Variant(static_cast<int16_t>(kind)));
    if (HasNoRows(*stored)) {
      const bool productClass = kind >= 41 && kind <= 43;
      record->SetValue("NMonKkbn", Variant(given.accountKind));
      record->SetValue("NMonOldID", Variant(id));
      record->SetValue("NMonOldID2", Variant(int32_t{0}));
      record->SetValue("NMonYm", Variant(given.yearMonth));
      SetAmounts(*record, productClass ? given.quantity : Currency(), given.amount,
                 given.grossProfit, given.netAmount, clearInnerTax ? Currency() : given.innerTax);
      record->Update();
      // With no stored row to change, the writer is given an empty recordset as its target.
      ado::RecordsetPtr target = EmptyNMon();
      framework::CBOHanCommon::WriteRecordsByTable(
          userContext, database::kTableNMon, GetNMonFieldTable, &writer, target.get(), record.get(),
          framework::CBOHanCommon::kWriteNoIds, nullptr);
      continue;
    }
    stored->MoveFirst();
    // The record starts out empty, so the columns to be preserved are carried over from the stored
    // row before the amounts are set.
    for (const std::string_view column : nuvschema::columns::kNMonRelatedKept)
      record->SetValue(column, stored->GetValue(column));
    // Additions that get this far have clearInnerTax set, as the others went to AddToDerived. A
    // stored amount of 1000 and a given 250 make 1250; a stored inner tax of 80 with
    // clearedInnerTax of -80 makes 0.
    if (updateType == nuvnmon::KEY_TYPE_UPDATE_ADDITION) {
      auto sum = [&](const char* column, Currency value) {
        return nuvtools::AmountValue(*stored, column) + value;
      };
      SetAmounts(*record, sum("NMonXuris", given.quantity), sum("NMonXurig", given.amount),
                 sum("NMonXuria", given.grossProfit), sum("NMonXurij", given.netAmount),
                 sum("NMonXuriz", clearInnerTax ? clearedInnerTax : given.innerTax));
    } else {
      // Replaces all five stored amounts. The quantity is set for partner-side kinds too, where a
      // new row would start with none.
      SetAmounts(*record, given.quantity, given.amount, given.grossProfit, given.netAmount,
                 given.innerTax);
    }
    record->Update();
    framework::CBOHanCommon::SetFieldsByTable(userContext, database::kTableNMon, GetNMonFieldTable,
                                              &writer, stored.get(), record.get());
  }
}

}  // namespace nmon
