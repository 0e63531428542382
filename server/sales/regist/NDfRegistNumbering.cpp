// Slip numbers. A numbering series (table 2003, NDen) holds the last number handed out for a
// series kind:
//
//   column          type    meaning
//   NDenDkbn        short   series kind (GetNumberingKind)
//   NDenYearMonth   long    always 0
//   NDenNumber      long    the last number handed out
//   NDenReserve     long    always 0
//
// A series is read and written inside the calling method's business call. The database begins
// every call with its write lock (platform/database), so a call that reads a series and stores
// the next number runs whole before any other call reads that series, in this process or another:
// no two advancing calls get the same number. A series without its row starts at 0; storing a
// number into it creates the row.
//
// A series only moves forward, except where it wraps from kMaxDenno to 1 as it hands out the
// next number. A number set by hand (UpdateNDenno) or found free (GetNextUnusedDenno) moves it
// up and never back: every number up to the stored one may be out on a slip not saved yet, and
// setting the series back would hand those out a second time.
#include "server/sales/regist/NDfRegistNumbering.h"

#include <optional>

#include "platform/ado/AppendRow.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesQuery.h"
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

// Reads the series row of a series kind: its number, or nullopt when it has no row.
std::optional<int32_t> ReadSeriesNumber(const RegistCall& call, int16_t seriesKind) {
  const auto series = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSlipNumberTableComponent, call.errorText);
  const ado::RecordsetPtr rows = SalesQuery::Rows(*series, database::kTableNDen)
                                     .Equal("NDenDkbn", com::Variant(seriesKind))
                                     .Open(call.userContext, 3, 3, 3);
  if (rows->IsEOF())
    return std::nullopt;
  return LongValue(*rows, "NDenNumber");
}

// Writes the series row, inserting it when `exists` is false.
void WriteSeriesRow(const RegistCall& call, int16_t seriesKind, int32_t number, bool exists) {
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSlipNumberTableComponent, call.errorText);
  ado::RecordsetPtr row;
  if (com::FAILED(nuvschema::MakeNDenRecordset(row)) || !row)
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  ado::AppendRow(*row, {{"NDenDkbn", com::Variant(seriesKind)},
                        {"NDenYearMonth", com::Variant(int32_t{0})},
                        {"NDenNumber", com::Variant(number)},
                        {"NDenReserve", com::Variant(int32_t{0})}});
  if (exists) {
    framework::CheckComResult(
        writer->UpdateRecords(call.userContext, database::kTableNDen, row.get()));
  } else {
    framework::CheckComResult(
        writer->InsertRecords(call.userContext, database::kTableNDen, row.get(), 0, 1, nullptr));
  }
}

}  // namespace

int32_t GetNewDenno(const RegistCall& call, int16_t slipKind, int16_t slipClass, int16_t store) {
  const int16_t seriesKind = GetNumberingKind(slipKind, slipClass);
  const std::optional<int32_t> last = ReadSeriesNumber(call, seriesKind);
  const int32_t current = last.value_or(0);
  // A stored number outside the range (from an older build) starts the series afresh at 1.
  const int32_t next = current < 0 || current >= kMaxDenno ? 1 : current + 1;
  if (store != 0)
    WriteSeriesRow(call, seriesKind, next, last.has_value());
  return next;
}

void SaveNDenNumber(const RegistCall& call, int16_t slipKind, int16_t slipClass, int32_t number) {
  if (number < 1 || number > kMaxDenno) {
    RaiseStep(call.errorText, NDFREG_E_GET_DENNO,
              "伝票番号は1から99999999までの範囲で指定してください。");
  }
  // A series kind given as the slip kind maps to itself.
  const int16_t seriesKind = GetNumberingKind(slipKind, slipClass);
  const std::optional<int32_t> stored = ReadSeriesNumber(call, seriesKind);
  if (stored && *stored >= number)
    return;
  WriteSeriesRow(call, seriesKind, number, stored.has_value());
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
      RaiseStep(call.errorText, NDFREG_E_GET_DENNO, "伝票番号自動付番に失敗しました。");
  }
  if (store != 0 && found->number > 0)
    SaveNDenNumber(call, found->kind, found->slipClass, found->number);
  return found->number;
}

bool SlipKeyExists(const RegistCall& call, int16_t slipKind, int16_t slipClass, int32_t number) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const ado::RecordsetPtr rows = SalesQuery::Rows(*slips, database::kTableNDfh)
                                     .Equal("NDfhDkbn", com::Variant(slipKind))
                                     .Equal("NDfhDenku", com::Variant(slipClass))
                                     .Equal("NDfhDenno", com::Variant(number))
                                     .Equal("NDfhConditionClass", com::Variant(kReflected))
                                     .Open(call.userContext, 3, 3, 1);
  return !rows->IsEOF();
}

void CheckDuplicateKey(const RegistCall& call, ado::Recordset& header) {
  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  if (slipKind != kPurchaseSlip && slipKind != kSalesSlip)
    return;
  // Only the classes numbered by a series of their own keep their keys unique.
  const int16_t slipClass = ShortValue(header, "NDfhDenku");
  if (GetNumberingKind(slipKind, slipClass) == slipKind)
    return;
  if (SlipKeyExists(call, slipKind, slipClass, LongValue(header, "NDfhDenno")))
    RaiseStep(call.errorText, NDFREG_E_REPETITION_KEY, "このキーを持つ伝票は登録済です。");
}

}  // namespace regist
}  // namespace nuvndfregist
