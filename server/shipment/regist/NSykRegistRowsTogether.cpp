#include "server/shipment/regist/NSykRegistRowsTogether.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/ado/DataType.h"
#include "platform/ado/FieldsKeyed.h"
#include "platform/ado/RowStore.h"
#include "platform/com/SameValue.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/framework/NuvBase.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {
namespace {

bool SameField(const ado::FieldInfo& a, const ado::FieldInfo& b) {
  return a.name == b.name && a.type == b.type && a.definedSize == b.definedSize &&
         a.attributes == b.attributes;
}

// The layout of the written columns: the same few are written call after call, and one layout
// made for them lets what the writer finds of it be kept with it (ado::FieldsKeyed).
ado::SharedFields WrittenLayout(const std::vector<ado::FieldInfo>& columns) {
  constexpr size_t kKept = 8;
  thread_local std::vector<std::pair<std::vector<ado::FieldInfo>, ado::SharedFields>> kept;
  for (const auto& [fields, layout] : kept) {
    if (std::equal(columns.begin(), columns.end(), fields.begin(), fields.end(), SameField))
      return layout;
  }
  ado::SharedFields layout = ado::MakeFields(columns);
  if (kept.size() >= kKept)
    kept.erase(kept.begin());
  kept.emplace_back(columns, layout);
  return layout;
}

// Whether CNuvBase::CopyField writes `value` over a different `held` as it is: a value of the
// same type that it compares as it is (a text, short, long or amount).
bool TakenAsItIs(const com::Variant& value, const com::Variant& held) {
  const com::VarType vt = value.vt();
  return vt == held.vt() &&
         (vt == com::VT_BSTR || vt == com::VT_I4 || vt == com::VT_I2 || vt == com::VT_CY);
}

// Whether `rows` has the fields `fields`, in their order.
bool SameFields(const ado::Recordset& rows, const std::vector<ado::FieldInfo>& fields) {
  if (static_cast<size_t>(rows.FieldCount()) != fields.size())
    return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!SameField(rows.Field(static_cast<int32_t>(i)), fields[i]))
      return false;
  }
  return true;
}

using Remembered = std::vector<std::pair<ado::Recordset*, int32_t>>;

// Whether the rows remembered are all of one shared layout, that of `fields`: their values then
// are held as those fields hold them (each checked as its recordset took it), and go in as they
// are.
bool OneLayout(const Remembered& remembered, const std::vector<ado::FieldInfo>& fields) {
  const ado::Recordset* last = remembered.front().first;
  const ado::SharedFields first = ado::FieldsOf(*last);
  if (!first || !SameFields(*last, fields))
    return false;
  // The rows mostly come from one recordset: only a row of another than the row before is
  // looked at.
  for (const auto& [rows, position] : remembered) {
    if (rows != last && ado::FieldsOf(*(last = rows)) != first)
      return false;
  }
  return true;
}

// The rows a write hands over, the values at `at` of each remembered row as it stands. They are
// kept on the thread for the next write, each row's buffer reused: a write of a slip's lines
// makes no row of its own. Rows still held elsewhere (the writer kept the recordset) are left to
// their holder, and new ones made.
ado::SharedRows WrittenRows(const Remembered& remembered, const std::vector<size_t>& at) {
  thread_local std::shared_ptr<std::vector<ado::Row>> kept;
  if (!kept || kept.use_count() > 1)
    kept = std::make_shared<std::vector<ado::Row>>();
  std::vector<ado::Row>& rows = *kept;
  rows.resize(remembered.size());
  auto row = rows.begin();
  for (const auto& [stored, position] : remembered) {
    stored->SetAbsolutePosition(position);
    const std::span<const com::Variant> values = stored->RowValues();
    row->values.resize(at.size());
    for (size_t k = 0; k < at.size(); ++k)
      row->values[k] = values[at[k]];
    row->deleted = false;
    ++row;
  }
  return kept;
}

// The same rows appended one by one, each value checked as the recordset takes it.
ado::RecordsetPtr AppendedRows(const ado::SharedFields& fields, const Remembered& remembered,
                               const std::vector<size_t>& at) {
  const ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  std::vector<com::Variant> values;
  for (const auto& [stored, position] : remembered) {
    stored->SetAbsolutePosition(position);
    const std::span<const com::Variant> row = stored->RowValues();
    values.clear();
    values.reserve(at.size());  // AppendRow takes the buffer
    for (const size_t field : at)
      values.push_back(row[field]);
    rows->AppendRow(values);
  }
  return rows;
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
  // The same layouts come call after call (a read of some columns shares its layout too): their
  // columns are found once.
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
  // Every copied column of every rewritten line passes here: the walk keeps its values in
  // registers (plain pointers, nothing copied per column), and most values are equal.
  const com::Variant* const changedValues = changedRow.data();
  const com::Variant* const storedValues = storedRow.data();
  const Copied* column = columns_->copied.data();
  const Copied* const end = column + columns_->copied.size();
  for (; column != end; ++column) {
    const com::Variant& value = changedValues[column->from];
    // A date always is a change (CNuvBase::CopyField); a date field's other value is what a copy
    // in the layout holds as NULL, which copies nothing; an equal value is no change.
    if (value.vt() != com::VT_DATE &&
        (column->date || com::SameValue(value, storedValues[column->to])))
      continue;
    differing.emplace_back(column->from, column->to);
  }
  bool any = false;
  for (const auto& [from, to] : differing) {
    const com::Variant& value = changedRow[static_cast<size_t>(from)];
    const com::Variant& held = storedRow[static_cast<size_t>(to)];
    bool differs = false;
    if (TakenAsItIs(value, held)) {
      // A text, short, long or amount that differs from one of its type is what the field copy
      // writes, as it is.
      stored.SetValue(to, value);
      differs = true;
    } else {
      framework::CNuvBase::CopyValueAt(stored, to, held, value, &differs);
    }
    if (differs)
      written_[static_cast<size_t>(to)] = true;
    any = any || differs;
  }
  if (!any)
    return;
  stored.Update();
  Remember(stored);
}

void RowsTogether::Take(ado::Recordset& rows, std::span<const com::Variant> was) {
  FindColumns(rows, rows);  // the row as it was has the rows' layout
  bool any = false;
  putBack_.clear();
  {
    const std::span<const com::Variant> now = rows.RowValues();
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
    rows.SetValue(field, was[static_cast<size_t>(field)]);
  if (!putBack_.empty())
    rows.Update();
  if (any)
    Remember(rows);
}

void RowsTogether::Remember(ado::Recordset& rows) {
  if (held_.empty() || held_.back().get() != &rows)
    held_.emplace_back(&rows);
  rows_.emplace_back(&rows, rows.AbsolutePosition());
}

void RowsTogether::Write() {
  if (rows_.empty())
    return;
  const Remembered remembered = std::exchange(rows_, {});
  const std::vector<ado::RecordsetPtr> held = std::exchange(held_, {});
  std::vector<ado::FieldInfo> columns;
  std::vector<size_t> at;
  const std::vector<ado::FieldInfo>& layout = columns_->layout;
  for (size_t i = 0; i < layout.size(); ++i) {
    if (written_[i]) {
      columns.push_back(layout[i]);
      at.push_back(i);
    }
  }
  const ado::SharedFields fields = WrittenLayout(columns);
  const ado::RecordsetPtr rows = OneLayout(remembered, layout)
                                     ? ado::MakeRecordset(fields, WrittenRows(remembered, at))
                                     : AppendedRows(fields, remembered, at);
  rows->MoveFirst();
  const auto update = call_.Create<components::IRecordsUpdate>(component_);
  framework::CheckComResult(update->UpdateEachRecord(call_.userContext, tableNumber_, rows.get()));
}

}  // namespace nuvnsykregist::regist
