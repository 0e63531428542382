/*
 * Writes the header and lines of order slips through the order slip table component and deletes an
 * order's stored line images. For a new slip InsertHeaderRecord has to run first, because it puts
 * the id from the table into the lines that InsertDetailRecords then writes. UpdateDetailRecords
 * compares the new lines of a stored slip with the stored ones and inserts, changes and deletes in
 * that order. Failures leave as exceptions, and nothing here takes back the writes made before
 * one.
 */
#include "server/order/regist/NJucRegistRowWrites.h"

#include <set>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/FieldTables.h"
#include "server/framework/RecordsetRows.h"
#include "server/framework/StepMessages.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

using framework::CBOHanCommon;

constexpr int32_t kHeaderWriteOptions = 9;  // hand the new id back, writer mode 1
constexpr int32_t kLineWriteOptions = 1;

using framework::HasRows;

// Raises NJUCREG_E_RSCOUNT for an empty recordset, so the callers' MoveFirst has a row to land on.
// It also means UpdateDetailRecords cannot be used to remove all lines of a slip.
void RequireRows(const OrderCall& call, const ado::Recordset& rows) {
  if (!HasRows(rows))
    framework::RaiseStep(call.errorText, NJUCREG_E_RSCOUNT, framework::kNoRecordsMessage);
}

components::RecordWriterPtr Writer(const OrderCall& call) {
  return call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent);
}

// A one-row copy of `source`'s current row in a fresh NJucd layout.
ado::RecordsetPtr LineCopy(const OrderCall& call, const ado::Recordset& source) {
  ado::RecordsetPtr copy = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  framework::CNuvBase::CopyRecord(*copy, source, true);
  copy->MoveFirst();
  return copy;
}

}  // namespace

void InsertHeaderRecord(const OrderCall& call, ado::Recordset& header, ado::Recordset& lines,
                        bool together) {
  RequireRows(call, header);
  const auto writer = Writer(call);
  const ado::RecordsetPtr layout = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  header.MoveFirst();
  // Both option sets below ask for the new ids, which come back in this variant.
  com::Variant ids;
  // The header is the server's own, built in the table's layout: written as it stands.
  CBOHanCommon::WriteOwnRecordsByTable(
      call.userContext, database::kTableNJuch, &framework::GetNJuchFieldTable, writer.get(),
      layout.get(), &header,
      together ? CBOHanCommon::kWriteReturnIds | CBOHanCommon::kWriteWhenTableUsed
               : kHeaderWriteOptions,
      &ids);
  const std::vector<int32_t> newIds = CBOHanCommon::UnpackLongArray(ids, true);
  // Without an id the lines could not be tied to their header, so an empty answer counts as a
  // failure.
  if (newIds.empty())
    throw com::ComError(com::E_FAIL, "The order slip table gave no id for the new header.");
  header.MoveFirst();
  // Only the first id is used, for the header and all `lines`, so `header` is expected to hold a
  // single slip.
  header.SetValue("NJuchID", com::Variant(newIds.front()));
  header.Update();
  // A slip without lines is done here, and MoveFirst is kept off an empty recordset.
  if (lines.RecordCount() < 1)
    return;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    lines.SetValue("NJucdNHedID", com::Variant(newIds.front()));
    lines.Update();
  }
  lines.MoveFirst();
}

void InsertDetailRecords(const OrderCall& call, ado::Recordset& lines, bool together) {
  RequireRows(call, lines);
  const auto writer = Writer(call);
  const ado::RecordsetPtr layout = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  lines.MoveFirst();
  // Nobody asks for the lines' ids: one write of all the orders' lines does for many. The lines
  // are the server's own, built in the table's layout: written as they stand.
  CBOHanCommon::WriteOwnRecordsByTable(
      call.userContext, database::kTableNJucd, &framework::GetNJucdFieldTable, writer.get(),
      layout.get(), &lines, together ? CBOHanCommon::kWriteWhenTableUsed : kLineWriteOptions,
      nullptr);
}

void UpdateDetailRecords(const OrderCall& call, ado::Recordset& lines, ado::Recordset& stored) {
  RequireRows(call, lines);
  const auto writer = Writer(call);

  // The ids decide what happens to a line. With 11, 12, 13 stored and 11, 0, 13 given, the 0 is
  // inserted, 11 and 13 are compared, and 12 is deleted.
  std::set<int32_t> storedIds;
  if (stored.RecordCount() > 0) {
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext())
      storedIds.insert(LongValue(stored, "NJucdID"));
  }
  // Filled completely by the first loop, before any deletion: a stored id missing from it is
  // deleted at the end.
  std::set<int32_t> keptIds;
  // New lines, each by a call of its own.
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = LongValue(lines, "NJucdID");
    if (id != 0) {
      keptIds.insert(id);
      continue;
    }
    // A write takes all rows of the recordset it is given, so the single new line goes over as a
    // copy. The loop's position in `lines` stays untouched.
    const ado::RecordsetPtr copy = LineCopy(call, lines);
    const ado::RecordsetPtr target = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
    CBOHanCommon::WriteRecordsByTable(call.userContext, database::kTableNJucd,
                                      &framework::GetNJucdFieldTable, writer.get(), target.get(),
                                      copy.get(), kLineWriteOptions, nullptr);
  }
  // Kept lines: only the columns that differ, and only when one does.
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = LongValue(lines, "NJucdID");
    // A nonzero id that is not among the stored ones is neither inserted nor changed.
    if (id == 0 || !storedIds.contains(id))
      continue;
    // Searched from the top for each kept line, so `stored` ends past its last row, as `lines`
    // does; a caller that reads on must reposition both.
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
      if (LongValue(stored, "NJucdID") != id)
        continue;
      // Both rows are brought into the same NJucd layout for the comparison by column; the stored
      // row goes in first, the new one second.
      const ado::RecordsetPtr storedCopy = LineCopy(call, stored);
      const ado::RecordsetPtr newCopy = LineCopy(call, lines);
      CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJucd,
                                     &framework::GetNJucdFieldTable, writer.get(), storedCopy.get(),
                                     newCopy.get());
    }
  }
  // Removed lines, each by a call of its own.
  for (const int32_t id : storedIds) {
    if (keptIds.contains(id))
      continue;
    // The delete call is told its target by a row that carries just the id.
    const ado::RecordsetPtr key = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
    key->AddNew();
    key->SetValue("NJucdID", com::Variant(id));
    key->Update();
    framework::CheckComResult(
        writer->DeleteRecords(call.userContext, database::kTableNJucd, key.get()));
  }
}

void ForgetOrderImages(const OrderCall& call, int32_t orderId) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const ado::RecordsetPtr images =
      framework::ComponentQuery::Rows(*tables, database::kTableNJucdImage)
          .Equal("NJucdNHedID", com::Variant(orderId))
          .Open(call.userContext, 3, 3, 3);
  // An order without images is no error: it returns before a writer is created.
  if (images->IsBOF() && images->IsEOF())
    return;
  const auto writer = Writer(call);
  for (images->MoveFirst(); !images->IsEOF(); images->MoveNext()) {
    // EmptyLayout calls its function with the output recordset alone, so the lambda adds the
    // layout name.
    const ado::RecordsetPtr key = EmptyLayout(call, [](ado::RecordsetPtr& out) {
      return nuvschema::MakeEmptyRecordset("NJucdImage", out);
    });
    key->AddNew();
    // Each image is deleted by its own id, not by the order's, in a separate key recordset, so
    // `images` is not altered while it is being walked.
    key->SetValue("NJucdImageID", images->GetValue("NJucdImageID"));
    key->Update();
    framework::CheckComResult(
        writer->DeleteRecords(call.userContext, database::kTableNJucdImage, key.get()));
  }
}

}  // namespace nuvnjucregist::regist
