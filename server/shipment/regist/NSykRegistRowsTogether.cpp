#include "server/shipment/regist/NSykRegistRowsTogether.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/ado/DataType.h"
#include "platform/ado/FieldsKeyed.h"
#include "platform/com/SameValue.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/framework/NuvBase.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {
namespace {

// The layout of the written columns: the same few are written call after call, and one layout
// made for them lets what the writer finds of it be kept with it (ado::FieldsKeyed).
ado::SharedFields WrittenLayout(const std::vector<ado::FieldInfo>& columns) {
  constexpr size_t kKept = 8;
  thread_local std::vector<std::pair<std::vector<ado::FieldInfo>, ado::SharedFields>> kept;
  const auto same = [](const ado::FieldInfo& a, const ado::FieldInfo& b) {
    return a.name == b.name && a.type == b.type && a.definedSize == b.definedSize &&
           a.attributes == b.attributes;
  };
  for (const auto& [fields, layout] : kept) {
    if (std::equal(columns.begin(), columns.end(), fields.begin(), fields.end(), same))
      return layout;
  }
  ado::SharedFields layout = ado::MakeFields(columns);
  if (kept.size() >= kKept)
    kept.erase(kept.begin());
  kept.emplace_back(columns, layout);
  return layout;
}

}  // namespace

RowsTogether::RowsTogether(const ShipmentCall& call, int32_t tableNumber,
                           framework::FieldTable fields, const com::CLSID& component,
                           const char* key)
    : call_(call), tableNumber_(tableNumber), fields_(fields), component_(component), key_(key) {}

RowsTogether::Columns RowsTogether::MakeColumns(framework::FieldTable fields, const char* key,
                                                const ado::Recordset& stored,
                                                const ado::Recordset& changed) {
  Columns columns;
  for (const framework::FieldTableEntry& entry : fields) {
    if (entry.updateKind != framework::kCopy)
      continue;
    const int32_t from = changed.FieldIndex(entry.column);
    const int32_t to = stored.FieldIndex(entry.column);
    // A column either row lacks is never copied: only the others are walked.
    if (from >= 0 && to >= 0)
      columns.copied.push_back(
          {from, to, ado::VarTypeOf(changed.Field(from).type) == com::VT_DATE});
  }
  for (int32_t i = 0; i < stored.FieldCount(); ++i)
    columns.layout.push_back(stored.Field(i));
  columns.key = stored.FieldIndex(key);
  columns.copiedAt.assign(columns.layout.size(), 0);
  for (const Copied& column : columns.copied)
    columns.copiedAt[static_cast<size_t>(column.to)] = 1;
  return columns;
}

void RowsTogether::FindColumns(ado::Recordset& stored, const ado::Recordset& changed) {
  if (columns_)
    return;
  // The same layouts come call after call: their columns are found once.
  columns_ = ado::FieldsKeyed<Columns>::Get({&stored, &changed}, fields_.data(), key_, [&] {
    return MakeColumns(fields_, key_, stored, changed);
  });
  written_.assign(columns_->layout.size(), false);
  written_[static_cast<size_t>(columns_->key)] = true;
}

void RowsTogether::Copy(ado::Recordset& stored, const ado::Recordset& changed) {
  FindColumns(stored, changed);
  // The values are compared in place, each row's fetched once; the columns that differ are
  // copied after. The stored row's values stay where they are until its Update (a change is
  // held apart till then, each column changed once here), so they are read from where they
  // were fetched.
  std::vector<std::pair<int32_t, int32_t>>& differing = differing_;
  differing.clear();
  const std::span<const com::Variant> changedRow = changed.RowValues();
  const std::span<const com::Variant> storedRow = stored.RowValues();
  for (const auto [from, to, date] : columns_->copied) {
    const com::Variant& value = changedRow[static_cast<size_t>(from)];
    if (date && value.vt() != com::VT_DATE)
      continue;  // what a copy in the layout holds as NULL, which copies nothing
    // An equal value is no change, but a date always is one (CNuvBase::CopyField).
    if (value.vt() != com::VT_DATE && com::SameValue(value, storedRow[static_cast<size_t>(to)]))
      continue;
    differing.emplace_back(from, to);
  }
  bool any = false;
  for (const auto& [from, to] : differing) {
    bool differs = false;
    framework::CNuvBase::CopyValueAt(stored, to, storedRow[static_cast<size_t>(to)],
                                     changedRow[static_cast<size_t>(from)], &differs);
    if (differs)
      written_[static_cast<size_t>(to)] = true;
    any = any || differs;
  }
  if (!any)
    return;
  stored.Update();
  rows_.emplace_back(ado::RecordsetPtr(&stored), stored.AbsolutePosition());
}

void RowsTogether::Take(ado::Recordset& rows, const ado::Recordset& before) {
  FindColumns(rows, before);
  bool any = false;
  putBack_.clear();
  {
    const std::span<const com::Variant> now = rows.RowValues();
    const std::span<const com::Variant> was = before.RowValues();
    const std::vector<uint8_t>& copiedAt = columns_->copiedAt;
    // Most columns of a row taken hold what they held: those are passed by first.
    const size_t count = copiedAt.size();
    const com::Variant* const nowAt = now.data();
    const com::Variant* const wasAt = was.data();
    for (size_t i = 0; i < count; ++i) {
      const com::Variant& value = nowAt[i];
      const bool same = com::SameValue(value, wasAt[i]);
      if (same && value.vt() != com::VT_DATE)
        continue;
      // An equal value is no change, but a date always is one (CNuvBase::CopyField).
      if (copiedAt[i] != 0 && (!same || value.vt() == com::VT_DATE)) {
        com::Variant target = was[i];
        bool differs = false;
        const bool copied = framework::CNuvBase::CopyValue(target, value, &differs);
        if (differs) {
          written_[i] = true;
          any = true;
        }
        if (copied)
          continue;
      }
      // What Copy would not take (a NULL, a column not copied) stays as stored.
      if (!same)
        putBack_.push_back(static_cast<int32_t>(i));
    }
  }
  for (const int32_t field : putBack_)
    rows.SetValue(field, before.ValueRef(field));
  if (!putBack_.empty())
    rows.Update();
  if (any)
    rows_.emplace_back(ado::RecordsetPtr(&rows), rows.AbsolutePosition());
}

void RowsTogether::Write() {
  if (rows_.empty())
    return;
  std::vector<ado::FieldInfo> columns;
  std::vector<size_t> at;
  const std::vector<ado::FieldInfo>& layout = columns_->layout;
  for (size_t i = 0; i < layout.size(); ++i) {
    if (written_[i]) {
      columns.push_back(layout[i]);
      at.push_back(i);
    }
  }
  const ado::RecordsetPtr rows = ado::MakeRecordset(WrittenLayout(columns));
  std::vector<com::Variant> values;
  for (const auto& [stored, position] : std::exchange(rows_, {})) {
    stored->SetAbsolutePosition(position);
    const std::span<const com::Variant> row = stored->RowValues();
    values.clear();
    values.reserve(at.size());  // AppendRow takes the buffer
    for (const size_t field : at)
      values.push_back(row[field]);
    rows->AppendRow(values);
  }
  rows->MoveFirst();
  const auto update = call_.Create<components::IRecordsUpdate>(component_);
  framework::CheckComResult(update->UpdateEachRecord(call_.userContext, tableNumber_, rows.get()));
}

}  // namespace nuvnsykregist::regist
