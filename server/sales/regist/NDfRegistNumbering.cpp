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
#include <optional>
#include <string>

#include "platform/com/ComPtr.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/DataInterfaces.h"
#include "platform/components/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesQuery.h"
#include "server/sales/regist/NDfRegist.h"

namespace nuvndfregist {
namespace {

constexpr int16_t kReflected = 1;

}  // namespace

int16_t GetNumberingKind(int16_t slipKind, int16_t slipClass) {
  if (slipKind == 10 && slipClass == 6)
    return 16;
  if (slipKind == 50 && slipClass == 5)
    return 56;
  if (slipKind == 50 && slipClass == 6)
    return 55;
  return slipKind;
}

std::optional<int32_t> CNDfRegist::ReadSeriesNumber(int16_t seriesKind) {
  const auto series = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSlipNumberTableComponent, errorText());
  const ado::RecordsetPtr rows = SalesQuery::Rows(*series, database::kTableNDen)
                                     .Equal("NDenDkbn", com::Variant(seriesKind))
                                     .Open(callerContext(), 3, 3, 3);
  if (rows->IsEOF())
    return std::nullopt;
  return nuvtools::LongValue(*rows, "NDenNumber");
}

void CNDfRegist::WriteSeriesRow(int16_t seriesKind, int32_t number, bool exists) {
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSlipNumberTableComponent, errorText());
  ado::RecordsetPtr row;
  if (com::FAILED(nuvschema::MakeNDenRecordset(row)) || !row)
    Fail(NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  row->AddNew();
  row->SetValue("NDenDkbn", com::Variant(seriesKind));
  row->SetValue("NDenYearMonth", com::Variant(int32_t{0}));
  row->SetValue("NDenNumber", com::Variant(number));
  row->SetValue("NDenReserve", com::Variant(int32_t{0}));
  row->Update();
  if (exists) {
    framework::CheckComResult(
        writer->UpdateRecords(callerContext(), database::kTableNDen, row.get()));
  } else {
    framework::CheckComResult(
        writer->InsertRecords(callerContext(), database::kTableNDen, row.get(), 0, 1, nullptr));
  }
}

com::HRESULT CNDfRegist::GetNewDenno(int16_t slipKind, int16_t slipClass, int16_t store,
                                     int32_t& number) {
  const int16_t seriesKind = GetNumberingKind(slipKind, slipClass);
  const std::optional<int32_t> last = ReadSeriesNumber(seriesKind);
  const int32_t current = last.value_or(0);
  // A stored number outside the range (from an older build) starts the series afresh at 1.
  const int32_t next = current < 0 || current >= kMaxDenno ? 1 : current + 1;
  if (store != 0)
    WriteSeriesRow(seriesKind, next, last.has_value());
  number = next;
  return com::S_OK;
}

void CNDfRegist::SaveNDenNumber(int16_t slipKind, int16_t slipClass, int32_t number) {
  if (number < 1 || number > kMaxDenno)
    Fail(NDFREG_E_GET_DENNO, "伝票番号は1から99999999までの範囲で指定してください。");
  // A series kind given as the slip kind maps to itself.
  const int16_t seriesKind = GetNumberingKind(slipKind, slipClass);
  const std::optional<int32_t> stored = ReadSeriesNumber(seriesKind);
  if (stored && *stored >= number)
    return;
  WriteSeriesRow(seriesKind, number, stored.has_value());
}

com::HRESULT CNDfRegist::AssignDenno(int32_t start, int16_t slipKind, int16_t slipClass,
                                     int16_t store, int32_t& number) {
  const auto search = CreateComponent<components::ISlipNumberSearch>(
      components::kClsidSalesSlipTableComponent, errorText());
  struct Found {
    int32_t number;
    int16_t kind;
    int16_t slipClass;
  };
  const auto find = [&](int32_t from) -> std::optional<Found> {
    ado::RecordsetPtr rows;
    framework::CheckComResult(
        search->FindUnusedNumber(callerContext(), from, slipKind, slipClass, 3, 0, 1, rows));
    if (!rows)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    if (rows->IsEOF())
      return std::nullopt;
    return Found{nuvtools::LongValue(*rows, "NDfhDenno"), nuvtools::ShortValue(*rows, "NDfhDkbn"),
                 nuvtools::ShortValue(*rows, "NDfhDenku")};
  };

  std::optional<Found> found = find(start);
  if (!found) {
    number = 0;
    return com::S_OK;
  }
  if (found->number > kMaxDenno) {
    // Past the last number the search starts once more from 1. Finding nothing there either is
    // refused like a full series: a number above the range is never handed out.
    found = find(1);
    if (!found || found->number > kMaxDenno)
      Fail(NDFREG_E_GET_DENNO, "伝票番号自動付番に失敗しました。");
  }
  if (store != 0 && found->number > 0)
    SaveNDenNumber(found->kind, found->slipClass, found->number);
  number = found->number;
  return com::S_OK;
}

com::HRESULT CNDfRegist::SlipKeyExists(int16_t slipKind, int16_t slipClass, int32_t number,
                                       int32_t& found) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, errorText());
  const ado::RecordsetPtr rows = SalesQuery::Rows(*slips, database::kTableNDfh)
                                     .Equal("NDfhDkbn", com::Variant(slipKind))
                                     .Equal("NDfhDenku", com::Variant(slipClass))
                                     .Equal("NDfhDenno", com::Variant(number))
                                     .Equal("NDfhConditionClass", com::Variant(kReflected))
                                     .Open(callerContext(), 3, 3, 1);
  found = rows->IsEOF() ? 0 : 1;
  return com::S_OK;
}

com::HRESULT CNDfRegist::CheckDuplicateKey(ado::Recordset& header) {
  const int16_t slipKind = nuvtools::ShortValue(header, "NDfhDkbn");
  if (slipKind != 10 && slipKind != 50)
    return com::S_OK;
  // Only the classes numbered by a series of their own keep their keys unique.
  const int16_t slipClass = nuvtools::ShortValue(header, "NDfhDenku");
  if (GetNumberingKind(slipKind, slipClass) == slipKind)
    return com::S_OK;
  int32_t found = 0;
  SlipKeyExists(slipKind, slipClass, nuvtools::LongValue(header, "NDfhDenno"), found);
  if (found == 1)
    Fail(NDFREG_E_REPETITION_KEY, "このキーを持つ伝票は登録済です。");
  return com::S_OK;
}

}  // namespace nuvndfregist
