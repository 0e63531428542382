// Slip numbers over the framework's numbering series (framework/NumberSeries.h: why a number
// cannot repeat, and why a series only moves forward); the sales slip server adds its series
// kinds and the search for a number no stored slip uses.
#include "server/sales/regist/NDfRegistNumbering.h"

#include <optional>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/Session.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NumberSeries.h"
#include "server/framework/RegistrationKeys.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist {

int16_t GetNumberingKind(int16_t slipKind, int16_t slipClass) {
  if (slipKind == kPurchaseSlip && slipClass == 6)
    return 16;
  if (slipKind == kSalesSlip && slipClass == 5)
    return 56;
  if (slipKind == kSalesSlip && slipClass == 6)
    return 55;
  return slipKind;
}

namespace regist {
namespace {

constexpr int16_t kReflected = 1;

// Only the classes numbered by a series of their own keep their keys unique.
bool NeedsKeyCheck(int16_t slipKind, int16_t slipClass) {
  return (slipKind == kPurchaseSlip || slipKind == kSalesSlip) &&
         GetNumberingKind(slipKind, slipClass) != slipKind;
}

// The kinds whose numbers a caller may type (an import file among them); a tax adjustment
// (class 7) carries the number of the slip it adjusts.
bool TakesTypedNumbers(int16_t slipKind, int16_t slipClass) {
  return (slipKind == kPurchaseSlip || slipKind == kPaymentSlip || slipKind == kGoodsIssueSlip ||
          slipKind == kSalesSlip || slipKind == kDepositSlip) &&
         slipClass != 7;
}

framework::NumberSeriesCall SeriesCall(const RegistCall& call) {
  return {call.userContext, call.errorText, NDFREG_E_CREATE_IF, NDFREG_E_CREATE_SCHEMA,
          NDFREG_E_GET_DENNO};
}

}  // namespace

void RefuseStoredRegistKey(const RegistCall& call) {
  framework::RefuseStoredRegistrationKey(SeriesCall(call), NDFREG_E_REPETITION_KEY);
}

void StoreRegistKey(const RegistCall& call, std::string_view programClass, int32_t slipId) {
  framework::StoreRegistrationKey(SeriesCall(call), programClass, slipId);
}

int32_t GetNewDenno(const RegistCall& call, int16_t slipKind, int16_t slipClass, int16_t store) {
  return framework::NextSeriesNumber(SeriesCall(call), GetNumberingKind(slipKind, slipClass),
                                     store != 0);
}

std::optional<int32_t> NumberSlipHeader(const RegistCall& call, int16_t slipKind, int16_t slipClass,
                                        int32_t slipId) {
  // A class numbered by a series of its own checks its key with the number before it is written.
  if (NeedsKeyCheck(slipKind, slipClass))
    return std::nullopt;
  return framework::TakeSeriesNumberForSlip(SeriesCall(call), GetNumberingKind(slipKind, slipClass),
                                            slipKind, slipId);
}

std::optional<int32_t> NumberBeforeHeaderWrite(const RegistCall& call, int16_t slipKind,
                                               int16_t slipClass) {
  // Holding the series from here to the end of the call locks nothing more where the first write
  // locks the whole database.
  const std::shared_ptr<database::Session> session = complus::CallScope::CurrentSession();
  if (NeedsKeyCheck(slipKind, slipClass) || !session || session->LocksReadRows())
    return std::nullopt;
  return GetNewDenno(call, slipKind, slipClass, 1);
}

bool NumberSlipHeaderAtCommit(const RegistCall& call, int16_t slipKind, int16_t slipClass,
                              int32_t slipId, std::function<void(int32_t)> numbered) {
  if (NeedsKeyCheck(slipKind, slipClass))
    return false;
  return framework::TakeSeriesNumberForSlipAtCommit(SeriesCall(call),
                                                    GetNumberingKind(slipKind, slipClass), slipKind,
                                                    slipId, std::move(numbered));
}

void SaveNDenNumber(const RegistCall& call, int16_t slipKind, int16_t slipClass, int32_t number) {
  // A series kind given as the slip kind maps to itself.
  framework::RaiseSeriesTo(SeriesCall(call), GetNumberingKind(slipKind, slipClass), number, 1,
                           kNumberFromOneMessage);
}

int32_t AssignDenno(const RegistCall& call, int32_t start, int16_t slipKind, int16_t slipClass,
                    int16_t store) {
  const auto search = CreateComponent<components::ISlipNumberSearch>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  struct Found {
    int32_t number;
    int16_t kind;
    int16_t slipClass;
  };
  const auto find = [&](int32_t from) -> std::optional<Found> {
    ado::RecordsetPtr rows;
    framework::CheckComResult(
        search->FindUnusedNumber(call.userContext, from, slipKind, slipClass, 3, 0, 1, rows));
    if (!rows)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    if (rows->IsEOF())
      return std::nullopt;
    return Found{LongValue(*rows, "NDfhDenno"), ShortValue(*rows, "NDfhDkbn"),
                 ShortValue(*rows, "NDfhDenku")};
  };

  std::optional<Found> found = find(start);
  if (!found)
    return 0;
  if (found->number > kMaxDenno) {
    // Past the last number the search starts once more from 1. Finding nothing there either is
    // refused like a full series: a number above the range is never handed out.
    found = find(1);
    if (!found || found->number > kMaxDenno)
      RaiseStep(call.errorText, NDFREG_E_GET_DENNO, kNumberingMessage);
  }
  if (store != 0 && found->number > 0)
    SaveNDenNumber(call, found->kind, found->slipClass, found->number);
  return found->number;
}

bool SlipKeyExists(const RegistCall& call, int16_t slipKind, int16_t slipClass, int32_t number) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const ado::RecordsetPtr rows = framework::ComponentQuery::Rows(*slips, database::kTableNDfh)
                                     .Equal("NDfhDkbn", com::Variant(slipKind))
                                     .Equal("NDfhDenku", com::Variant(slipClass))
                                     .Equal("NDfhDenno", com::Variant(number))
                                     .Equal("NDfhConditionClass", com::Variant(kReflected))
                                     .Open(call.userContext, 3, 3, 1);
  return !rows->IsEOF();
}

bool LiveNumberTaken(const RegistCall& call, ado::Recordset& header) {
  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  const int16_t slipClass = ShortValue(header, "NDfhDenku");
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  framework::ComponentQuery query = framework::ComponentQuery::Rows(*slips, database::kTableNDfh);
  query.Equal("NDfhDkbn", com::Variant(slipKind))
      .Equal("NDfhDenno", com::Variant(LongValue(header, "NDfhDenno")))
      .OneOf("NDfhConditionClass", com::Variant(int16_t{0}))
      .OneOf("NDfhConditionClass", com::Variant(kReflected));
  const auto partyAndDate = [&] {
    query.Equal("NDfhLink1OldID", com::Variant(LongValue(header, "NDfhLink1OldID")))
        .Equal("NDfhYmd1", com::Variant(LongValue(header, "NDfhYmd1")));
  };
  const auto account = [&] {
    query.Equal("NDfhKamoku", com::Variant(ShortValue(header, "NDfhKamoku")));
  };
  const auto numberClass = [&] { query.Equal("NDfhDenku", com::Variant(slipClass)); };
  if (NeedsKeyCheck(slipKind, slipClass)) {
    numberClass();
  } else if (slipKind == kPurchaseSlip || slipKind == kPaymentSlip) {
    partyAndDate();
    account();
    if (slipKind == kPurchaseSlip)
      numberClass();
  } else if (slipKind == kSalesSlip) {
    partyAndDate();
    numberClass();
  } else {
    partyAndDate();
  }
  return !query.Open(call.userContext, 3, 3, 1)->IsEOF();
}

void CheckDuplicateKey(const RegistCall& call, ado::Recordset& header) {
  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  const int16_t slipClass = ShortValue(header, "NDfhDenku");
  if (LongValue(header, "NDfhDenno") <= 0 || !TakesTypedNumbers(slipKind, slipClass))
    return;
  if (LiveNumberTaken(call, header))
    RaiseStep(call.errorText, NDFREG_E_REPETITION_KEY, framework::kKeyTakenMessage);
}

}  // namespace regist
}  // namespace nuvndfregist
