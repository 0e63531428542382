/*
 * Decides whether an account code or an account-item entry may be used on a receipt or payment
 * slip, and answers with a check code. CheckAccount wraps DecideAccount, which uses the partner
 * ids already in the lookup results and stores the account's old id there. CheckEntry reads the
 * same partner ids, so the partner has to be looked up before either check. It sends a one-row
 * condition to the sales slip front and judges the attribute that comes back.
 */
#include "client/transfer/AccountChecks.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "platform/vexlink/Vexlink.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace transfer {

namespace {

constexpr int32_t kNoGroup = 0;

// The sub-account group of the slip kind (2, 8, 9) for the partner's side, 0 for other kinds.
int32_t GroupKind(const AccountCheck& check) {
  // The last digit repeats the slip kind and the first tells the side: kind 8 gives 68 for a
  // customer and 78 for a supplier.
  switch (check.slipKind) {
    case 2:
      return check.partnerIsCustomer ? 62 : 72;
    case 8:
      return check.partnerIsCustomer ? 68 : 78;
    case 9:
      return check.partnerIsCustomer ? 69 : 79;
    default:
      return 0;
  }
}

int32_t Decided(bool accepted, int32_t refusal) {
  return accepted ? kLookupFound : refusal;
}

// Empty codes that the link can judge are settled first, with account id 0. An empty code for a
// customer under rule 0 goes on to the master like a filled one.
int32_t DecideAccount(MasterLookup& masters, std::string_view code, int32_t date,
                      const AccountCheck& check) {
  LookupResults& found = masters.results();
  const int32_t partner = check.partnerIsCustomer ? found.customerOldId : found.supplierOldId;
  vexlink::CVexlink link;
  const bool supplierRule0 = !check.partnerIsCustomer && check.subAccountRule == 0;
  if (code.empty() && supplierRule0)
    return Decided(link.CheckHojoAccountH1Group(kNoGroup, found.supplierOldId, date, 0),
                   kCheckAccountRule);
  if (code.empty() && check.subAccountRule == 1)
    return Decided(link.CheckHojoAccountH1Group(GroupKind(check), partner, date, 0),
                   kCheckAccountRule);
  const auto row = masters.AccountRecord(code, date);
  // The id is stored before the decision, so a code the master does not know leaves 0 there and
  // not the id of an earlier account.
  found.accountOldId = row ? nuvtools::LongValue(*row, "AccountOldID") : 0;
  if (found.accountOldId == 0)
    return kLookupNotFound;
  if (check.subAccountRule == 1)
    return Decided(
        link.CheckHojoAccountH1Group(GroupKind(check), partner, date, found.accountOldId),
        kCheckEntryMissing);
  if (supplierRule0)
    return Decided(
        link.CheckHojoAccountH1Group(kNoGroup, found.supplierOldId, date, found.accountOldId),
        kCheckEntryMissing);
  // A customer under rule 0 needs no more than an account that exists.
  return kLookupFound;
}

// The condition values of one program; patterns runs parallel to kKinds in CheckEntry, so the two
// lists must keep the same order.
struct EntryTarget {
  int16_t target;
  int16_t kind;
  int32_t id;
  std::array<int16_t, 5> patterns;
};

}  // namespace

int32_t CheckAccount(MasterLookup& masters, std::string_view code, int32_t date,
                     const AccountCheck& check) {
  try {
    return DecideAccount(masters, code, date, check);
  } catch (const std::exception&) {
    // A failed read of the master or of the link is the line's "F".
    return kLookupFailed;
  }
}

int32_t CheckEntry(const LookupResults& found, std::string_view programId, std::string_view taxCode,
                   int32_t date, int32_t entryKind) {
  constexpr std::array<int32_t, 5> kKinds = {5, 6, 7, 10, 11};
  const auto at = std::find(kKinds.begin(), kKinds.end(), entryKind);
  // Other kinds pass before the front is created, so they cost no call.
  if (at == kKinds.end())
    return kLookupFound;
  // Kind 10 is at index 3, which picks pattern 600 for J8440 and 700 for P8440.
  const size_t index = static_cast<size_t>(at - kKinds.begin());
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  // This stands outside the try block, so the ComError reaches the caller, while one raised
  // further down becomes kLookupFailed.
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL, "The sales slip front cannot be created");
  try {
    static constexpr nuvschema::FieldDefinition kFields[] = {{"HKKmkEntryTarget", 2},
                                                             {"HKKmkEntryKind", 2},
                                                             {"HKKmkEntryTargetID", 4},
                                                             {"HKKmkEntryPattern", 2}};
    ado::RecordsetPtr condition;
    if (com::FAILED(nuvschema::MakeRecordsetFromDefinition(kFields, condition)) || !condition)
      return kLookupFailed;
    condition->AddNew();
    std::optional<EntryTarget> target;
    if (programId == "J8440")
      target = EntryTarget{1, 6, found.customerOldId, {65, 66, 67, 600, 601}};
    else if (programId == "P8440")
      target = EntryTarget{2, 7, found.supplierOldId, {75, 76, 77, 700, 701}};
    // For another program id the added row keeps its four fields unset, and the front is still
    // asked.
    if (target) {
      condition->SetValue("HKKmkEntryTarget", com::Variant(target->target));
      condition->SetValue("HKKmkEntryKind", com::Variant(target->kind));
      condition->SetValue("HKKmkEntryTargetID", com::Variant(target->id));
      condition->SetValue("HKKmkEntryPattern", com::Variant(target->patterns[index]));
    }
    condition->Update();
    condition->MoveFirst();
    com::IDispatch* out = nullptr;
    if (com::FAILED(front->GetNDfHKKEKmkEx(condition.get(), date, &out)))
      return kLookupFailed;
    const auto answer = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
    if (!answer || answer->RecordCount() == 0)
      return kCheckEntryMissing;
    answer->MoveFirst();
    // The front answers attribute 0 when no entry is set up at the date.
    const int32_t attribute = nuvtools::LongValue(*answer, "HKKEKmkKAttribID");
    if (attribute == 0)
      return kCheckEntryMissing;
    // Both ends belong to the range: 11112999 is tax-free and 11113000 is not. A tax-free account
    // passes when the tax code is "00".
    const bool taxFree = attribute >= 11110000 && attribute <= 11112999;
    return taxFree && taxCode != "00" ? kCheckAccountRule : kLookupFound;
  } catch (const com::ComError&) {
    return kLookupFailed;
  }
}

}  // namespace transfer
