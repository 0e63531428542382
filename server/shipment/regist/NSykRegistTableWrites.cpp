#include "server/shipment/regist/NSykRegistTableWrites.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/RowColumn.h"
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

// A stored line of the slip: its place in `stored`, and how many new lines name it.
struct StoredLine {
  int32_t place = 0;
  int32_t named = 0;
  bool rewritten = false;  // compared where it stands in `stored`
  ado::RecordsetPtr copy;  // the row as stored, for a second line naming it
};
// The stored ids are the table's key, each once: found by binary search, walked in id order.
using StoredLines = std::vector<std::pair<int32_t, StoredLine>>;

StoredLines StoredLinesById(ado::Recordset& stored) {
  StoredLines storedLines;
  const nuvtools::RowColumn storedId(stored, "NSykdID");
  if (HasRows(stored)) {
    storedLines.reserve(static_cast<size_t>(stored.RecordCount()));
    for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext())
      storedLines.push_back({storedId.Long(stored), {stored.AbsolutePosition()}});
  }
  const auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(storedLines.begin(), storedLines.end(), byId))
    std::stable_sort(storedLines.begin(), storedLines.end(), byId);
  return storedLines;
}

// The stored line of `id`, null when there is none. The lines mostly name the stored ones in id
// order: the one after the last found (`next`) is tried first.
StoredLine* FindStored(StoredLines& storedLines, size_t& next, int32_t id) {
  if (next < storedLines.size() && storedLines[next].first == id)
    return &storedLines[next++].second;
  const auto at = std::lower_bound(storedLines.begin(), storedLines.end(), id,
                                   [](const auto& line, int32_t key) { return line.first < key; });
  if (at == storedLines.end() || at->first != id)
    return nullptr;
  next = static_cast<size_t>(at - storedLines.begin()) + 1;
  return &at->second;
}

// Each line's stored line, found once and counted as named, in line order (null: a new line).
// Refused when a line names one the slip does not have.
std::vector<StoredLine*> NamedStoredLines(const ShipmentCall& call, ado::Recordset& lines,
                                          StoredLines& storedLines) {
  const nuvtools::RowColumn lineId(lines, "NSykdID");
  std::vector<StoredLine*> named;
  named.reserve(static_cast<size_t>(lines.RecordCount()));
  size_t next = 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t id = lineId.Long(lines);
    StoredLine* const found = id != 0 ? FindStored(storedLines, next, id) : nullptr;
    if (id != 0 && found == nullptr)
      call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
    named.push_back(found);
    if (found != nullptr)
      ++found->named;
  }
  return named;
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
  StoredLines storedLines = StoredLinesById(stored);
  const std::vector<StoredLine*> named = NamedStoredLines(call, lines, storedLines);

  size_t k = 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (named[k++] == nullptr)
      InsertLine(call, *writer, lines);
  }
  // Each kept line is rewritten from its stored row where it stands in `stored`: no copy of the
  // rows for the few columns that change. A row another line names too is copied as stored
  // first, and each further line naming it is compared with a fresh copy of that.
  const bool inPlace = stored.SortOrder().empty();
  for (auto& [id, line] : storedLines) {
    if (line.named > (inPlace ? 1 : 0)) {
      stored.SetAbsolutePosition(line.place);
      line.copy = RowCopy(call, nuvschema::MakeNSykdRecordset, stored);
    }
  }
  RowsTogether together(call, database::kTableNSykd, framework::GetNSykdFieldTable(),
                        components::kClsidShipmentSlipTableComponent, "NSykdID");
  k = 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    StoredLine* const found = named[k++];
    if (found == nullptr)
      continue;
    StoredLine& line = *found;
    if (inPlace && !std::exchange(line.rewritten, true)) {
      stored.SetAbsolutePosition(line.place);
      together.Copy(stored, lines);
      continue;
    }
    const ado::RecordsetPtr target = RowCopy(call, nuvschema::MakeNSykdRecordset, *line.copy);
    together.Copy(*target, lines);
  }
  together.Write();
  for (const auto& [id, line] : storedLines) {
    if (line.named == 0)
      DeleteLine(call, *writer, id);
  }
}

}  // namespace nuvnsykregist::regist
