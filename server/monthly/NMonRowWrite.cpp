/*
 * Writes one monthly total row and then the rows derived from it. WriteNMonRow works on a copy of
 * the caller's row and takes one of two ways: a plain addition is left to the database, while a
 * replacement, or an addition that clears the inner tax, reads the stored row, merges it into the
 * copy and writes the result. Both ways run the same checks before anything is written. The
 * derived rows come last and start from the caller's untouched values.
 */
#include "server/monthly/NMonRowWrite.h"

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepMessages.h"
#include "server/monthly/NMonQuery.h"
#include "server/monthly/NMonSupport.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/monthly/RelatedTotals.h"

namespace nmon {
namespace {

using com::Currency;
using com::Variant;
using framework::CheckComResult;

constexpr int32_t kFirstYearMonth = 198904;
constexpr int32_t kLastYearMonth = 400012;
constexpr int32_t kByOldId = 2;

bool IsShort(const Variant& v) {
  return v.vt() == com::VT_I2;
}
bool IsLong(const Variant& v) {
  return v.vt() == com::VT_I4;
}

// Each value's type is tested before its number is read, and the later checks build on the earlier
// ones: the rule for NMonOldID2 reads the data kind as a short, so a refusal must not return here.
void CheckRow(const ado::Recordset& row, framework::ErrorText& errorText) {
  auto refuse = [&](std::string_view message) {
    Refuse(errorText, nuvnmon::NMON_E_INVALID_ROW, message);
  };
  const Variant kkbn = row.GetValue("NMonKkbn");
  if (!IsShort(kkbn) || kkbn.i2() < 0 || kkbn.i2() > 2)
    refuse(framework::kAccountKindMessage);
  const Variant dkbn = row.GetValue("NMonDkbn");
  if (!IsShort(dkbn) || !IsDataKind(dkbn.i2()))
    refuse(framework::kDataKindMessage);
  const Variant oldId = row.GetValue("NMonOldID");
  if (!IsLong(oldId) || oldId.i4() < 0)
    refuse("各マスター元IDが不正です。");
  const Variant oldId2 = row.GetValue("NMonOldID2");
  const bool billingOk =
      dkbn.i2() == 10 ? !(IsLong(oldId2) && oldId2.i4() < 0) : IsLong(oldId2) && oldId2.i4() == 0;
  if (!billingOk)
    refuse("請求書元IDが不正です。");
  // A month outside 1 to 12 would file a total where no month's reader ever looks.
  const Variant ym = row.GetValue("NMonYm");
  // The bounds alone are not enough: 202413 and 202400 both lie between them and are refused by
  // the month test.
  if (!IsLong(ym) || ym.i4() < kFirstYearMonth || ym.i4() > kLastYearMonth || ym.i4() % 100 < 1 ||
      ym.i4() % 100 > 12) {
    refuse("年月が不正です。");
  }
}

void CheckExpansion(int16_t dataKind, int32_t updateType, int32_t expandType,
                    framework::ErrorText& errorText) {
  const bool partner = expandType == nuvnmon::KEY_TYPE_EXPAND_TOKUI_ALL ||
                       expandType == nuvnmon::KEY_TYPE_EXPAND_TOKUI_NOINPUT;
  const bool product = expandType == nuvnmon::KEY_TYPE_EXPAND_SHOHIN;
  // Other expand types, KEY_TYPE_EXPAND_NONE among them, pass with whatever data kind and update
  // type they come with.
  if (!partner && !product)
    return;
  // The data kind is tested first, so a row wrong in both respects is refused for its expansion
  // flag.
  if ((partner && dataKind != 10) || (product && dataKind != 20))
    Refuse(errorText, nuvnmon::NMON_E_INVALID_ROW, "展開フラグが不正です。");
  if (updateType != nuvnmon::KEY_TYPE_UPDATE_ADDITION)
    Refuse(errorText, nuvnmon::NMON_E_INVALID_ROW, "更新フラグが不正です。");
}

// The one row of `copy` as WriteNMonData may take it (NMonRowWrite.h), the cursor on it.
void CheckGiven(ado::Recordset& copy, int32_t updateType, int32_t expandType,
                framework::ErrorText& errorText) {
  if (HasNoRows(copy) || copy.RecordCount() != 1)
    throw com::ComError(com::E_INVALIDARG, "The monthly total is not one row");
  copy.MoveFirst();
  CheckRow(copy, errorText);
  // CheckRow has to come first: it makes sure that NMonDkbn is a short before i2() reads it here.
  CheckExpansion(copy.GetValue("NMonDkbn").i2(), updateType, expandType, errorText);
}

// An addition made by the database on the stored row (INMonSlipTotals::AddToNMonRow), never read
// and written back: calls adding to the same totals side by side lose nothing. Gross profit and
// net amount add up for account kind 2 only; for purchases they are replaced, as MergeWithExisting
// does.
void AddToStored(const com::ComPtr<components::ITableQueryFactory>& tables,
                 const std::string& userContext, ado::Recordset& copy, int32_t expandType,
                 framework::ErrorText& errorText) {
  // This way does not pass through MergeWithExisting, so the row is checked here, before the
  // database is asked to add it.
  CheckGiven(copy, nuvnmon::KEY_TYPE_UPDATE_ADDITION, expandType, errorText);
  auto totals = tables.As<components::INMonSlipTotals>();
  if (!totals)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
  // Account kinds 0 and 1 go without kAddProfit.
  const bool sales = copy.GetValue("NMonKkbn").i2() == 2;
  CheckComResult(totals->AddToNMonRow(userContext, &copy, nullptr,
                                      sales ? components::INMonSlipTotals::kAddProfit : 0));
}

// The merged row written: a new one inserted, a stored one rewritten.
void WriteMerged(const std::string& userContext, components::IRecordWriter& writer,
                 const MergeOutcome& merged, ado::Recordset& copy) {
  // merged.stored is null for a new row, so the insert needs an empty recordset of its own as
  // target; otherwise the recordset read by the merge is the one rewritten.
  if (merged.isNew) {
    ado::RecordsetPtr target = EmptyNMon();
    framework::CBOHanCommon::WriteRecordsByTable(userContext, database::kTableNMon,
                                                 GetNMonFieldTable, &writer, target.get(), &copy,
                                                 framework::CBOHanCommon::kWriteNoIds, nullptr);
  } else {
    framework::CBOHanCommon::SetFieldsByTable(userContext, database::kTableNMon, GetNMonFieldTable,
                                              &writer, merged.stored.get(), &copy);
  }
}

// Reads the key columns without testing their types, so it may run only on a row that CheckRow has
// passed.
GivenRow GivenOf(const ado::Recordset& row) {
  GivenRow given;
  given.accountKind = row.GetValue("NMonKkbn").i2();
  given.yearMonth = row.GetValue("NMonYm").i4();
  given.quantity = nuvtools::AmountValue(row, "NMonXuris");
  given.amount = nuvtools::AmountValue(row, "NMonXurig");
  given.grossProfit = nuvtools::AmountValue(row, "NMonXuria");
  given.netAmount = nuvtools::AmountValue(row, "NMonXurij");
  given.innerTax = nuvtools::AmountValue(row, "NMonXuriz");
  return given;
}

}  // namespace

MergeOutcome MergeWithExisting(components::ITableQueryFactory& tables,
                               const std::string& userContext, ado::Recordset& copy,
                               int32_t updateType, int32_t expandType, bool clearInnerTax,
                               framework::ErrorText& errorText) {
  MergeOutcome outcome;
  CheckGiven(copy, updateType, expandType, errorText);
  const int16_t dataKind = copy.GetValue("NMonDkbn").i2();

  components::QueryConditionsPtr query;
  CheckComResult(tables.CreateQuery(database::kTableNMon, query));
  if (!query)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  const int16_t accountKind = copy.GetValue("NMonKkbn").i2();
  // With 0 as the second month the query asks for the row's own month only. For data kind 0 it
  // sets no id condition, so the row is found by account kind, data kind and month.
  BuildNMonQuery(*query, kByOldId, accountKind, dataKind, copy.GetValue("NMonOldID").i4(),
                 copy.GetValue("NMonYm").i4(), 0);
  ado::RecordsetPtr stored;
  CheckComResult(tables.Open(query.get(), userContext, 3, 3, 3, stored));
  if (!stored)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // Nothing to merge: the copy is inserted with the amounts given, its inner tax included even
  // when clearInnerTax is set.
  if (HasNoRows(*stored))
    return outcome;

  outcome.isNew = false;
  stored->MoveFirst();
  if (updateType == nuvnmon::KEY_TYPE_UPDATE_ADDITION) {
    // Puts stored plus given into the copy and returns the sum: 1000 stored and 200 given make
    // 1200. The stored row is only read here; WriteMerged changes it later.
    auto add = [&](const char* column) {
      const Currency sum =
          nuvtools::AmountValue(*stored, column) + nuvtools::AmountValue(copy, column);
      copy.SetValue(column, Variant(sum));
      return sum;
    };
    add("NMonXuris");
    add("NMonXurig");
    // The sum is kept because the column may be set to 0 next: 80 stored and 20 given make 100,
    // which leaves 0 in the copy and -100 in clearedInnerTax.
    const Currency innerTax = add("NMonXuriz");
    if (clearInnerTax) {
      outcome.clearedInnerTax = -innerTax;
      copy.SetValue("NMonXuriz", Variant(Currency()));
    }
    if (accountKind == 2) {
      add("NMonXuria");
      add("NMonXurij");
    }
    copy.Update();
  }
  // Handed over last, because the additions above still read from it.
  outcome.stored = std::move(stored);
  return outcome;
}

void WriteNMonRow(const std::string& userContext, ado::Recordset* given, int32_t updateType,
                  int32_t expandType, ado::Recordset* siji, bool clearInnerTax,
                  framework::ErrorText& errorText) {
  auto tables =
      CreateComponent<components::ITableQueryFactory>(components::kClsidNMonTableComponent);
  // Queries and writes go through the same table component, asked here for its writing interface.
  auto writer = tables.As<components::IRecordWriter>();
  if (!writer)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);

  ado::RecordsetPtr copy = CopyRecordset(*given);
  MergeOutcome merged;
  // Clearing the inner tax needs the stored sum in hand, which the database's own addition does
  // not give back, so that case takes the merge even for an addition.
  if (updateType == nuvnmon::KEY_TYPE_UPDATE_ADDITION && !clearInnerTax) {
    AddToStored(tables, userContext, *copy, expandType, errorText);
  } else {
    merged = MergeWithExisting(*tables, userContext, *copy, updateType, expandType, clearInnerTax,
                               errorText);
    WriteMerged(userContext, *writer, merged, *copy);
  }
  // The derived rows take the caller's values, not the sums merged into the stored row.
  const GivenRow givenRow = GivenOf(*given);

  // The row itself is written by now. Without an expansion the caller's condition is not looked at
  // and may be null.
  if (expandType == nuvnmon::KEY_TYPE_EXPAND_NONE)
    return;
  ado::RecordsetPtr condition = siji != nullptr ? CopyRecordset(*siji) : nullptr;
  // Has to come before the condition is dereferenced below. A failure from here on comes after the
  // main row was written, so undoing that row is up to the caller's business call.
  CheckCondition(condition.get(), expandType);
  const std::span<const int32_t> kinds = DerivedKinds(expandType);
  if (kinds.empty())
    return;
  const int32_t id = copy->GetValue("NMonOldID").i4();
  // Only the set that fits the expand type is read; the other stays zeroed, and both are passed
  // on.
  ProductClassKeys productClasses{};
  RelatedKeys related{};
  if (expandType == nuvnmon::KEY_TYPE_EXPAND_SHOHIN) {
    productClasses = ReadProductClassKeys(userContext, id, *condition);
  } else {
    related = ReadRelatedKeys(userContext, copy->GetValue("NMonKkbn").i2(), id, *condition);
  }
  // merged.clearedInnerTax is still 0 when the database made the addition, as merged is then never
  // filled.
  WriteRelatedTotals(*tables, *writer, userContext, updateType, givenRow, *condition,
                     productClasses, related, clearInnerTax, merged.clearedInnerTax, kinds);
}

}  // namespace nmon
