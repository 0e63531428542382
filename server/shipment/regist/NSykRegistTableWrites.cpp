#include "server/shipment/regist/NSykRegistTableWrites.h"

#include <map>
#include <set>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/FieldTables.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistRowsTogether.h"

namespace nuvnsykregist::regist {
namespace {

using framework::CBOHanCommon;

constexpr int32_t kHeaderWriteOptions = 9;  // hand the new id back, writer mode 1
constexpr int32_t kLineWriteOptions = 1;

components::RecordWriterPtr Writer(const ShipmentCall& call) {
  return call.Create<components::IRecordWriter>(components::kClsidShipmentSlipTableComponent);
}

void InsertLine(const ShipmentCall& call, components::IRecordWriter& writer,
                const ado::Recordset& line) {
  const ado::RecordsetPtr copy = RowCopy(call, nuvschema::MakeNSykdRecordset, line);
  const ado::RecordsetPtr target = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  CBOHanCommon::WriteRecordsByTable(call.userContext, database::kTableNSykd,
                                    &framework::GetNSykdFieldTable, &writer, target.get(),
                                    copy.get(), kLineWriteOptions, nullptr);
}

void DeleteLine(const ShipmentCall& call, components::IRecordWriter& writer, int32_t id) {
  const ado::RecordsetPtr key = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  key->AddNew();
  key->SetValue("NSykdID", com::Variant(id));
  key->Update();
  framework::CheckComResult(
      writer.DeleteRecords(call.userContext, database::kTableNSykd, key.get()));
}

}  // namespace

void InsertHeaderRecord(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines) {
  RequireRows(call, header);
  const auto writer = Writer(call);
  const ado::RecordsetPtr layout = EmptyLayout(call, nuvschema::MakeNSykhRecordset);
  header.MoveFirst();
  com::Variant ids;
  CBOHanCommon::WriteRecordsByTable(call.userContext, database::kTableNSykh,
                                    &framework::GetNSykhFieldTable, writer.get(), layout.get(),
                                    &header, kHeaderWriteOptions, &ids);
  const std::vector<int32_t> newIds = CBOHanCommon::UnpackLongArray(ids, true);
  if (newIds.empty())
    throw com::ComError(com::E_FAIL, "The shipment slip table gave no id for the new header.");
  const com::Variant id(newIds.front());
  header.MoveFirst();
  header.SetValue("NSykhID", id);
  header.Update();
  if (!HasRows(lines))
    return;
  const int32_t headerAt = lines.FieldIndex("NSykdNHedID");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (headerAt >= 0)
      lines.SetValue(headerAt, id);
    else
      lines.SetValue("NSykdNHedID", id);  // fails, naming the column
    lines.Update();
  }
  lines.MoveFirst();
}

void InsertDetailRecords(const ShipmentCall& call, ado::Recordset& lines) {
  RequireRows(call, lines);
  const auto writer = Writer(call);
  const ado::RecordsetPtr layout = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  lines.MoveFirst();
  // The lines are the server's own, built in the table's layout: written as they stand rather
  // than copied row by row into a second recordset first.
  CBOHanCommon::WriteOwnRecordsByTable(call.userContext, database::kTableNSykd,
                                       &framework::GetNSykdFieldTable, writer.get(), layout.get(),
                                       &lines, kLineWriteOptions, nullptr);
}

void UpdateDetailRecords(const ShipmentCall& call, ado::Recordset& lines, ado::Recordset& stored) {
  RequireRows(call, lines);
  const auto writer = Writer(call);

  // The stored lines by id, each a copy on its own cursor.
  std::map<int32_t, ado::RecordsetPtr> storedLines;
  if (HasRows(stored)) {
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext())
      storedLines.emplace(Long(stored, "NSykdID"), nullptr);
  }
  std::set<int32_t> kept;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = Long(lines, "NSykdID");
    if (id == 0)
      continue;
    if (!storedLines.contains(id))
      call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
    kept.insert(id);
  }

  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (Long(lines, "NSykdID") == 0)
      InsertLine(call, *writer, lines);
  }
  // The rows the kept lines are rewritten from: one recordset over the stored rows, shared, which
  // copies them once at the first change, where a copy per line cost a layout and two copies
  // each. A line naming a row another line names too gets a copy of the row as stored instead.
  const ado::SharedFields fields = ado::FieldsOf(stored);
  ado::SharedRows rows =
      fields && HasRows(stored) && stored.SortOrder().empty() ? ado::ShareRows(stored) : nullptr;
  const ado::RecordsetPtr working = rows ? ado::MakeRecordset(fields, std::move(rows)) : nullptr;
  std::map<int32_t, int32_t> places;  // stored line id -> its place in `working`
  if (HasRows(stored)) {
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
      const int32_t id = Long(stored, "NSykdID");
      if (!kept.contains(id))
        continue;
      if (working)
        places[id] = stored.AbsolutePosition();
      else
        storedLines[id] = RowCopy(call, nuvschema::MakeNSykdRecordset, stored);
    }
  }
  RowsTogether together(call, database::kTableNSykd, framework::GetNSykdFieldTable(),
                        components::kClsidShipmentSlipTableComponent, "NSykdID");
  std::set<int32_t> taken;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = Long(lines, "NSykdID");
    if (id == 0)
      continue;
    // The new lines are built in the table's layout: each is compared where it stands.
    if (working && taken.insert(id).second) {
      working->SetAbsolutePosition(places.at(id));
      together.Copy(*working, lines);
      continue;
    }
    // A fresh copy of the stored row for each new line that names it.
    if (working) {
      working->SetAbsolutePosition(places.at(id));
      stored.SetAbsolutePosition(places.at(id));
    }
    const ado::RecordsetPtr target =
        RowCopy(call, nuvschema::MakeNSykdRecordset, working ? stored : *storedLines[id]);
    together.Copy(*target, lines);
  }
  together.Write();
  for (const auto& [id, row] : storedLines) {
    if (!kept.contains(id))
      DeleteLine(call, *writer, id);
  }
}

}  // namespace nuvnsykregist::regist
