/*
 * Reads, advances and raises the slip number series through the numbering component. The functions
 * that store a number first ask SeriesOf for the component's series interface and leave the whole
 * step to it when it is there. Without it, NextSeriesNumber and RaiseSeriesTo read the row, work
 * out the number and write it back, which holds only while the read's lock lasts to the write in
 * the same transaction; the forms tied to a slip report instead that they did nothing.
 */
#include "server/framework/NumberSeries.h"

#include <utility>

#include "platform/ado/AppendRow.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/StepMessages.h"

namespace framework {
namespace {

// The numbering component's one-statement series, or null when the component offers only its
// table (reading the row and writing it back, inside the call's transaction, then serves).
com::ComPtr<components::ISlipNumberSeries> SeriesOf(const NumberSeriesCall& call) {
  const auto table = CreateComponent<components::IRecordWriter>(
      components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
  return table.As<components::ISlipNumberSeries>();
}

// Writes the series row, inserting it when `exists` is false.
void WriteSeriesRow(const NumberSeriesCall& call, int16_t seriesKind, int32_t number, bool exists) {
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
  ado::RecordsetPtr row;
  // A null row is refused like a failed call, since the append below dereferences it.
  if (com::FAILED(nuvschema::MakeNDenRecordset(row)) || !row)
    RaiseStep(call.errorText, call.schemaRefusal, kCreateSchemaMessage);
  ado::AppendRow(*row, {{"NDenDkbn", com::Variant(seriesKind)},
                        {"NDenYearMonth", com::Variant(int32_t{0})},
                        {"NDenNumber", com::Variant(number)},
                        {"NDenReserve", com::Variant(int32_t{0})}});
  // `exists` has to come from a read of the same kind in the same call: a wrong value would update
  // a row that is not there or insert a second one for the kind.
  if (exists) {
    CheckComResult(writer->UpdateRecords(call.userContext, database::kTableNDen, row.get()));
  } else {
    CheckComResult(
        writer->InsertRecords(call.userContext, database::kTableNDen, row.get(), 0, 1, nullptr));
  }
}

// The number after `current`: 1 after kMaxSlipNumber, or for a number below 0 (from an older
// build).
int32_t After(int32_t current) {
  // The limit is tested before adding, so the result stays within 1 to kMaxSlipNumber: 0 gives 1,
  // 41 gives 42, 99,999,999 gives 1.
  return current < 0 || current >= kMaxSlipNumber ? 1 : current + 1;
}

}  // namespace

std::optional<int32_t> ReadSeriesNumber(const NumberSeriesCall& call, int16_t seriesKind,
                                        bool toRewrite) {
  const auto series = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSlipNumberTableComponent, call.errorText, call.createRefusal);
  const ado::RecordsetPtr rows = ComponentQuery::Rows(*series, database::kTableNDen)
                                     .Equal("NDenDkbn", com::Variant(seriesKind))
                                     .Open(call.userContext, 3, 3, toRewrite ? 3 : 1);
  // A missing row is kept apart from a stored 0, because the writers need to know whether to
  // insert or update.
  if (rows->IsEOF())
    return std::nullopt;
  return nuvtools::LongValue(*rows, "NDenNumber");
}

int32_t NextSeriesNumber(const NumberSeriesCall& call, int16_t seriesKind, bool store) {
  // This only looks ahead: nothing is stored, so a later call can be given the same number. The
  // read uses the default `toRewrite`, so the row is still read as one to be rewritten.
  if (!store)
    return After(ReadSeriesNumber(call, seriesKind).value_or(0));
  if (const auto series = SeriesOf(call)) {
    int32_t number = 0;
    CheckComResult(series->TakeNextNumber(call.userContext, seriesKind, kMaxSlipNumber, number));
    return number;
  }
  // With 41 stored, the row is updated to 42; with no row, value_or(0) leads to 1 and the row is
  // inserted.
  const std::optional<int32_t> last = ReadSeriesNumber(call, seriesKind);
  const int32_t next = After(last.value_or(0));
  WriteSeriesRow(call, seriesKind, next, last.has_value());
  return next;
}

bool NumbersWrittenSlips(const NumberSeriesCall& call) {
  // Creates a component just to see whether it has the interface; no number is taken.
  return static_cast<bool>(SeriesOf(call));
}

std::optional<int32_t> TakeSeriesNumberForSlip(const NumberSeriesCall& call, int16_t seriesKind,
                                               int16_t slipKind, int32_t slipId) {
  const auto series = SeriesOf(call);
  // The slip is still without a number here, and the caller has to get one another way, such as
  // NextSeriesNumber with `store`.
  if (!series)
    return std::nullopt;
  int32_t number = 0;
  CheckComResult(series->TakeNumberForSlip(call.userContext, seriesKind, kMaxSlipNumber, slipKind,
                                           slipId, number));
  return number;
}

bool TakeSeriesNumberForSlipAtCommit(const NumberSeriesCall& call, int16_t seriesKind,
                                     int16_t slipKind, int32_t slipId,
                                     std::function<void(int32_t)> numbered) {
  const auto series = SeriesOf(call);
  if (!series)
    return false;
  const com::HRESULT hr = series->TakeNumberForSlipAtCommit(
      call.userContext, seriesKind, kMaxSlipNumber, slipKind, slipId, std::move(numbered));
  CheckComResult(hr);
  // A success code other than S_OK also answers false, so the caller must not wait for `numbered`
  // then.
  return hr == com::S_OK;
}

bool TakeArrangementNumberAtCommit(const NumberSeriesCall& call, int16_t seriesKind,
                                   std::shared_ptr<const components::ArrangementToNumber> slip,
                                   std::function<void(int32_t)> numbered) {
  // Asked first, so a nested call leaves before any component is created.
  if (!complus::CallScope::InOutermostScope())
    return false;
  const auto series = SeriesOf(call);
  if (!series)
    return false;
  const com::HRESULT hr = series->TakeArrangementNumberAtCommit(
      call.userContext, seriesKind, kMaxSlipNumber, std::move(slip), std::move(numbered));
  CheckComResult(hr);
  return hr == com::S_OK;
}

void RaiseSeriesTo(const NumberSeriesCall& call, int16_t seriesKind, int32_t number, int32_t lowest,
                   std::string_view rangeMessage) {
  // Checked before any component is created, so a refused number touches nothing. With `lowest` 1,
  // 0 and 100,000,000 are refused; 99,999,999 passes, and the next number handed out after it is
  // 1.
  if (number < lowest || number > kMaxSlipNumber)
    RaiseStep(call.errorText, call.rangeRefusal, rangeMessage);
  if (const auto series = SeriesOf(call)) {
    CheckComResult(series->RaiseNumber(call.userContext, seriesKind, number));
    return;
  }
  const std::optional<int32_t> stored = ReadSeriesNumber(call, seriesKind);
  // With 500 stored, 300 and 500 end here and 501 is written; a series without a row goes on to
  // the insert whatever the number.
  if (stored && *stored >= number)
    return;
  WriteSeriesRow(call, seriesKind, number, stored.has_value());
}

}  // namespace framework
