/*
 * Finds the account item that an entry setting names and answers with one row holding its
 * attribute and tax code. A request first looks up the setting for a kind and pattern, then reads
 * the named item from the master at the same reference date. Both entry points share one helper
 * object, which creates the components and the result row up front, and they differ only in which
 * settings they ask for.
 */
#include "server/sales/read/NDfReadEntryAccounts.h"

#include <optional>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"

namespace nuvndfregist {
namespace {

using com::Variant;

// The general setting of a kind and pattern.
constexpr int32_t kGeneralTarget = -1;
constexpr int32_t kGeneralTargetId = 0;

// Serves a single request: the constructor opens the one result row and Answer completes it, so
// Answer is called once per object. Members are initialized in declaration order, so a component
// that cannot be created fails before the layout is made.
class EntryAccounts {
 public:
  explicit EntryAccounts(ReadCall& call)
      : call_(call),
        entries_(CreateComponent<components::IAccountEntryReader>(
            components::kClsidAccountEntryComponent, call.errorText)),
        accounts_(CreateComponent<components::IMasterQuery>(
            components::kClsidTaxCodeMasterComponent, call.errorText)),
        result_(EmptyLayout(call, "HKKEKmkKAttribID")) {
    result_->AddNew();
  }

  // The account item history id of the setting, as the setting row holds it; none without one.
  std::optional<Variant> Setting(int32_t target, int32_t targetId, int32_t kind, int32_t pattern,
                                 int32_t date) {
    ado::RecordsetPtr rows;
    framework::CheckComResult(
        entries_->ReadEntries(0, target, "", targetId, kind, pattern, -1, date, rows));
    // A null recordset is treated as a failure, whereas an empty one just means that no setting
    // exists.
    if (!rows)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    if (rows->IsEOF())
      return std::nullopt;
    rows->MoveFirst();
    return rows->GetValue("HKKmkEntryKmkOldID");
  }

  // Writes the account item's attribute and tax code, or 0 and "" without one.
  ado::RecordsetPtr Answer(const std::optional<Variant>& account, int32_t date) {
    // Stays null without an account, so the master is not queried and the defaults below are
    // written.
    ado::RecordsetPtr item;
    if (account) {
      item = framework::ComponentQuery::Master(*accounts_, components::kQueryAccountItems)
                 .Equal("KmkOldID", *account)
                 .ReferenceDate(date)
                 .Open(call_.userContext, 3, 3, 1);
    }
    // Covers both a missing setting and an item that the master does not hold at the date.
    if (item && !item->IsEOF()) {
      item->MoveFirst();
      result_->SetValue("HKKEKmkKAttribID", item->GetValue("KmkKAttribID"));
      result_->SetValue("HKKEKmkTaxCode", item->GetValue("KmkDrTaxCode"));
    } else {
      result_->SetValue("HKKEKmkKAttribID", Variant(int32_t{0}));
      result_->SetValue("HKKEKmkTaxCode", Variant(""));
    }
    // The row has been pending since the constructor's AddNew. It is committed before the cursor
    // is set on it for the caller.
    result_->Update();
    result_->MoveFirst();
    return result_;
  }

 private:
  ReadCall& call_;
  com::ComPtr<components::IAccountEntryReader> entries_;
  com::ComPtr<components::IMasterQuery> accounts_;
  ado::RecordsetPtr result_;
};

}  // namespace

ado::RecordsetPtr ReadEntryAccount(ReadCall& call, int32_t kind, int32_t pattern, int32_t date) {
  EntryAccounts accounts(call);
  return accounts.Answer(accounts.Setting(kGeneralTarget, kGeneralTargetId, kind, pattern, date),
                         date);
}

ado::RecordsetPtr ReadEntryAccountFor(ReadCall& call, const ado::RecordsetPtr& argument,
                                      int32_t date) {
  // The condition is read before the helper is built, so a missing one fails without creating
  // components.
  const ado::Recordset& condition = Required(argument);
  const int32_t target = LongValue(condition, "HKKmkEntryTarget");
  const int32_t targetId = LongValue(condition, "HKKmkEntryTargetID");
  const int32_t kind = LongValue(condition, "HKKmkEntryKind");
  const int32_t pattern = LongValue(condition, "HKKmkEntryPattern");

  EntryAccounts accounts(call);
  // The general setting is read even when the target has its own, so a failure in either read ends
  // the call. If the general setting names item 500 and the target's names 620, the answer is for
  // 620; without the target's it is for 500, and with neither the row gets the defaults.
  std::optional<Variant> account =
      accounts.Setting(kGeneralTarget, kGeneralTargetId, kind, pattern, date);
  // The target's own setting wins over the general one.
  if (auto own = accounts.Setting(target, targetId, kind, pattern, date))
    account = Variant(own->ToI4());
  else if (account)
    account = Variant(account->ToI4());
  return accounts.Answer(account, date);
}

}  // namespace nuvndfregist
