#include "server/framework/BOHanCommon.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/ado/DataType.h"
#include "platform/ado/FieldsKeyed.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/ComFailure.h"

namespace framework {
namespace {

void RequireAll(const components::IRecordWriter* writer, const ado::Recordset* target,
                const ado::Recordset* source) {
  if (writer == nullptr || target == nullptr || source == nullptr)
    throw com::ComError(com::E_POINTER);
}

bool IsEmpty(const ado::Recordset& recordset) {
  return recordset.IsBOF() && recordset.IsEOF();
}

// An amount or quantity is stored as 0, never NULL: every reader counts NULL as 0
// (platform/tools/NumericValues.h), and a stored 0 keeps the database's own sums and comparisons
// in step with them.
void ZeroMissingAmounts(ado::Recordset& row) {
  for (int32_t i = 0; i < row.FieldCount(); ++i) {
    if (row.Field(i).type != ado::adCurrency)
      continue;
    const com::Variant value = row.GetValue(i);
    if (value.IsNull() || value.IsEmpty())
      row.SetValue(i, com::Variant(com::Currency()));
  }
}

// The fields of `layout` that hold amounts, for zeroing many rows.
std::vector<size_t> AmountFields(const ado::Recordset& layout) {
  std::vector<size_t> amounts;
  for (int32_t i = 0; i < layout.FieldCount(); ++i) {
    if (layout.Field(i).type == ado::adCurrency)
      amounts.push_back(static_cast<size_t>(i));
  }
  return amounts;
}

// ZeroMissingAmounts on a row about to be appended, its amount fields given.
void ZeroMissingAmounts(std::span<const size_t> amounts, std::vector<com::Variant>& values) {
  for (const size_t i : amounts) {
    if (values[i].IsNull() || values[i].IsEmpty())
      values[i] = com::Variant(com::Currency());
  }
}

// Where each entry's column is in the target and in the source, found once for all rows (a field
// table lists its table's columns in order, as the layouts do); -1 where a side lacks it.
std::vector<std::pair<int32_t, int32_t>> EntryPositions(FieldTable fields,
                                                        const ado::Recordset& target,
                                                        const ado::Recordset& source) {
  std::vector<std::pair<int32_t, int32_t>> positions;
  positions.reserve(fields.size());
  for (size_t f = 0; f < fields.size(); ++f) {
    const auto likely = static_cast<int32_t>(f);
    positions.emplace_back(ado::FieldIndexNear(target, fields[f].column, likely),
                           ado::FieldIndexNear(source, fields[f].column, likely));
  }
  return positions;
}

// Whether every entry that writes has its column on the sides it uses.
bool AllPlaced(FieldTable fields, std::span<const std::pair<int32_t, int32_t>> positions) {
  for (size_t f = 0; f < fields.size(); ++f) {
    const auto [targetField, sourceField] = positions[f];
    if ((fields[f].insertKind == kFixed && targetField < 0) ||
        (fields[f].insertKind == kCopy && (targetField < 0 || sourceField < 0)))
      return false;
  }
  return true;
}

// How an entry fills its cell of a new row, decided once per call: a copy into an empty cell
// writes a text, a short, a long, an amount or a date (CNuvBase::CopyValue) and leaves every other
// value out, and a source field holds values of its own type (or NULL) only.
enum class CellFill { kNull, kFixed, kCopy, kCopyDate, kCopyEach };

CellFill FillOf(const FieldTableEntry& entry, const ado::Recordset& source, int32_t sourceField) {
  if (entry.insertKind == kFixed)
    return CellFill::kFixed;
  if (entry.insertKind != kCopy)
    return CellFill::kNull;
  switch (ado::VarTypeOf(source.Field(sourceField).type)) {
    case com::VT_BSTR:
    case com::VT_I2:
    case com::VT_I4:
    case com::VT_CY:
      return CellFill::kCopy;
    case com::VT_DATE:
      return CellFill::kCopyDate;  // copied as a double, which the target's field converts
    case com::VT_VARIANT:
      return CellFill::kCopyEach;
    default:
      return CellFill::kNull;
  }
}

std::vector<CellFill> CellFills(FieldTable fields, const ado::Recordset& source,
                                std::span<const std::pair<int32_t, int32_t>> positions) {
  std::vector<CellFill> fills;
  fills.reserve(fields.size());
  for (size_t f = 0; f < fields.size(); ++f)
    fills.push_back(FillOf(fields[f], source, positions[f].second));
  return fills;
}

// The value an entry's cell of a new row takes (kNull: none, the cell stays NULL).
com::Variant CellValue(CellFill fill, const FieldTableEntry& entry,
                       std::span<const com::Variant> row, int32_t sourceField) {
  switch (fill) {
    case CellFill::kFixed:
      return com::Variant(entry.fixedValue);
    case CellFill::kCopy:
      return row[static_cast<size_t>(sourceField)];
    case CellFill::kCopyDate: {
      const com::Variant& date = row[static_cast<size_t>(sourceField)];
      return date.vt() == com::VT_DATE ? com::Variant(date.date()) : com::Variant::Null();
    }
    case CellFill::kCopyEach: {
      com::Variant cell = com::Variant::Null();
      CNuvBase::CopyValue(cell, row[static_cast<size_t>(sourceField)], nullptr);
      return cell;
    }
    case CellFill::kNull:
      break;
  }
  return com::Variant::Null();
}

// Whether the entries are the target's fields in order, one each: the row is then made in field
// order, each value in its place.
bool TargetInOrder(const ado::Recordset& target,
                   std::span<const std::pair<int32_t, int32_t>> positions) {
  if (positions.size() != static_cast<size_t>(target.FieldCount()))
    return false;
  for (size_t f = 0; f < positions.size(); ++f) {
    if (positions[f].first != static_cast<int32_t>(f))
      return false;
  }
  return true;
}

// Appends the source's current row to `target` as a new row: each entry's value placed by
// position as AddNew and a SetValue per entry would place it, the whole row appended at once.
void AppendByPosition(ado::Recordset& target, const ado::Recordset& source, FieldTable fields,
                      std::span<const std::pair<int32_t, int32_t>> positions,
                      std::span<const CellFill> fills, bool inOrder,
                      std::span<const size_t> amounts, std::vector<com::Variant>& values) {
  const std::span<const com::Variant> row = source.RowValues();
  if (inOrder) {
    values.clear();
    values.reserve(fields.size());
    for (size_t f = 0; f < fields.size(); ++f) {
      // Most cells are copies: made in place from the source's value.
      if (fills[f] == CellFill::kCopy)
        values.push_back(row[static_cast<size_t>(positions[f].second)]);
      else
        values.push_back(CellValue(fills[f], fields[f], row, positions[f].second));
    }
  } else {
    values.assign(static_cast<size_t>(target.FieldCount()), com::Variant::Null());
    for (size_t f = 0; f < fields.size(); ++f) {
      if (fills[f] == CellFill::kNull)
        continue;  // a left entry's column may be missing from the target
      values[static_cast<size_t>(positions[f].first)] =
          CellValue(fills[f], fields[f], row, positions[f].second);
    }
  }
  ZeroMissingAmounts(amounts, values);
  target.AppendRow(values);
}

// The same cell by cell, naming a column either side lacks (which refuses it).
void AddByEntries(ado::Recordset& target, const ado::Recordset& source, FieldTable fields,
                  std::span<const std::pair<int32_t, int32_t>> positions) {
  target.AddNew();
  for (size_t f = 0; f < fields.size(); ++f) {
    const FieldTableEntry& entry = fields[f];
    const auto [targetField, sourceField] = positions[f];
    if (entry.insertKind == kFixed) {
      if (targetField >= 0) {
        target.SetValue(targetField, com::Variant(entry.fixedValue));
      } else {
        target.SetValue(entry.column, com::Variant(entry.fixedValue));
      }
    } else if (entry.insertKind == kCopy) {
      if (targetField >= 0 && sourceField >= 0) {
        CNuvBase::CopyFieldAt(target, targetField, source, sourceField);
      } else {
        CNuvBase::CopyField(target, source, entry.column);
      }
    }
  }
  ZeroMissingAmounts(target);
  target.Update();
}

void CheckWriteArguments(const components::IRecordWriter* writer, const ado::Recordset* target,
                         const ado::Recordset* source, int32_t options) {
  RequireAll(writer, target, source);
  if (!IsEmpty(*target))
    throw com::ComError(com::E_FAIL);
  if ((options & CBOHanCommon::kWriteNoIds) != 0 && (options & CBOHanCommon::kWriteReturnIds) != 0)
    throw com::ComError(com::E_INVALIDARG);
  if ((options & CBOHanCommon::kWriteWhenTableUsed) != 0 &&
      (options & CBOHanCommon::kWriteKeepStamp) != 0)
    throw com::ComError(com::E_INVALIDARG);
}

// The writer mode the option bits ask for.
int32_t WriterMode(int32_t options) {
  if ((options & CBOHanCommon::kWriteWhenTableUsed) != 0)
    return components::kInsertWhenTableUsed;
  return (options & CBOHanCommon::kWriteKeepStamp) != 0 ? 1 : 0;
}

// Whether `rows` has the fields of `layout`, in its order.
bool SameFields(const ado::Recordset& layout, const ado::Recordset& rows) {
  if (layout.FieldCount() != rows.FieldCount())
    return false;
  for (int32_t i = 0; i < layout.FieldCount(); ++i) {
    const ado::FieldInfo& a = layout.Field(i);
    const ado::FieldInfo& b = rows.Field(i);
    if (a.name != b.name || a.type != b.type || a.definedSize != b.definedSize)
      return false;
  }
  return true;
}

// A cell of a row handed to the writer in place and the value it takes (what a copy would hold,
// or its own given back).
struct CellChange {
  int32_t row;
  int32_t field;
  com::Variant value;
};

// The value a copy would give cell `field` of `row`, as its field holds it (`fill` is neither
// kCopy nor kCopyDate: those cells a copy takes as they are).
com::Variant CopiedCell(const ado::Recordset& rows, CellFill fill, const FieldTableEntry& entry,
                        std::span<const com::Variant> row, int32_t field) {
  com::Variant value = CellValue(fill, entry, row, field);
  const com::VarType type = ado::VarTypeOf(rows.Field(field).type);
  if (value.IsNull() || value.vt() == type || type == com::VT_VARIANT)
    return value;
  com::Variant converted;
  if (com::FAILED(value.ChangeType(type, converted)))
    return value;  // the recordset refuses it as the copy's row would
  return converted;
}

// Sets every cell to its value (cells in row order) and answers the values they held.
std::vector<CellChange> SetCells(ado::Recordset& rows, std::vector<CellChange> changes) {
  if (changes.empty())
    return changes;
  int32_t at = 0;
  rows.MoveFirst();
  for (size_t k = 0; k < changes.size();) {
    while (at < changes[k].row) {
      rows.MoveNext();
      ++at;
    }
    for (; k < changes.size() && changes[k].row == at; ++k) {
      com::Variant own = rows.ValueRef(changes[k].field);
      rows.SetValue(changes[k].field, changes[k].value);
      changes[k].value = std::move(own);
    }
    rows.Update();
  }
  return changes;
}

// Whether rows of one layout are written as they stand into a table of another (the same
// fields, every writing entry placed, in order), and what a copy would change in them.
struct OwnPlan {
  // A cell a copy does not take as it is: a fixed or left cell's copy is the same on every row
  // (made once, here); one of kCopyEach is made row by row.
  struct Made {
    int32_t field;
    std::optional<com::Variant> everyRow;  // nullopt: kCopyEach
    bool amount;                           // still NULL after the copy, it is written as 0
  };
  bool inPlace = false;
  std::vector<Made> made;
  std::vector<CellFill> fills;
  std::vector<size_t> amounts;  // those not made
};

com::Variant ZeroIfMissing(com::Variant value, bool amount) {
  if (amount && (value.IsNull() || value.IsEmpty()))
    return com::Variant(com::Currency());
  return value;
}

OwnPlan MakeOwnPlan(FieldTable fields, const ado::Recordset& layout, const ado::Recordset& rows) {
  OwnPlan plan;
  const auto positions = EntryPositions(fields, layout, rows);
  plan.inPlace =
      SameFields(layout, rows) && AllPlaced(fields, positions) && TargetInOrder(layout, positions);
  if (!plan.inPlace)
    return plan;
  plan.fills = CellFills(fields, rows, positions);
  const std::vector<size_t> amounts = AmountFields(layout);
  std::vector<bool> isAmount(fields.size(), false);
  for (const size_t i : amounts)
    isAmount[i] = true;
  const std::vector<com::Variant> none(fields.size(), com::Variant::Null());
  std::vector<bool> made(fields.size(), false);
  for (size_t f = 0; f < fields.size(); ++f) {
    const CellFill fill = plan.fills[f];
    if (fill == CellFill::kCopy || fill == CellFill::kCopyDate)
      continue;
    const auto field = static_cast<int32_t>(f);
    made[f] = true;
    // A fixed or left cell's copy never looks at the row.
    plan.made.push_back({field,
                         fill == CellFill::kCopyEach
                             ? std::nullopt
                             : std::optional(ZeroIfMissing(
                                   CopiedCell(rows, fill, fields[f], none, field), isAmount[f])),
                         isAmount[f]});
  }
  for (const size_t i : amounts) {
    if (!made[i])
      plan.amounts.push_back(i);
  }
  return plan;
}

// The cells of the rows that a copy by the field table would not take as they are (the fixed
// and left entries, the amounts still NULL), with the copy's values, in row order.
std::vector<CellChange> CopiedCellChanges(ado::Recordset& rows, FieldTable fields,
                                          const OwnPlan& plan) {
  std::vector<CellChange> changes;
  int32_t r = 0;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext(), ++r) {
    const std::span<const com::Variant> row = rows.RowValues();
    for (const OwnPlan::Made& cell : plan.made) {
      const auto f = static_cast<size_t>(cell.field);
      const com::Variant& own = row[f];
      com::Variant wanted =
          cell.everyRow ? *cell.everyRow
                        : ZeroIfMissing(CopiedCell(rows, plan.fills[f], fields[f], row, cell.field),
                                        cell.amount);
      if (wanted.vt() != own.vt() || !(wanted == own))
        changes.push_back({r, cell.field, std::move(wanted)});
    }
    for (const size_t i : plan.amounts) {
      if (row[i].IsNull() || row[i].IsEmpty())
        changes.push_back({r, static_cast<int32_t>(i), com::Variant(com::Currency())});
    }
  }
  return changes;
}

// How a field table's entries fill rows of one target layout from rows of one source layout.
struct CopyPlan {
  std::vector<std::pair<int32_t, int32_t>> positions;
  bool placed = false;
  std::vector<size_t> amounts;
  std::vector<CellFill> fills;
  bool inOrder = false;
};

}  // namespace

void CBOHanCommon::WriteRecordsByTable(const std::string& userContext, int32_t tableNumber,
                                       FieldTableGetter getFieldTable,
                                       components::IRecordWriter* writer, ado::Recordset* target,
                                       ado::Recordset* source, int32_t options, com::Variant* ids) {
  CheckWriteArguments(writer, target, source, options);

  const FieldTable fields = getFieldTable();
  const int32_t count = source->RecordCount();
  std::vector<int32_t> newIds(static_cast<size_t>(count));

  // A field table is a constant of the module, and the two layouts come call after call: how
  // the one fills the other is found once and kept by them.
  const std::shared_ptr<const CopyPlan> plan =
      ado::FieldsKeyed<CopyPlan>::Get({target, source}, fields.data(), "", [&] {
        CopyPlan made;
        made.positions = EntryPositions(fields, *target, *source);
        made.placed = AllPlaced(fields, made.positions);
        made.amounts = AmountFields(*target);
        if (made.placed)
          made.fills = CellFills(fields, *source, made.positions);
        made.inOrder = made.placed && TargetInOrder(*target, made.positions);
        return made;
      });
  const auto& positions = plan->positions;
  const bool placed = plan->placed;
  const std::vector<size_t>& amounts = plan->amounts;
  const std::vector<CellFill>& fills = plan->fills;
  const bool inOrder = plan->inOrder;
  std::vector<com::Variant> values;
  for (source->MoveFirst(); !source->IsEOF(); source->MoveNext()) {
    if (placed)
      AppendByPosition(*target, *source, fields, positions, fills, inOrder, amounts, values);
    else
      AddByEntries(*target, *source, fields, positions);
  }
  source->MoveFirst();

  const int32_t mode = WriterMode(options);
  // Rows kept for later are answered their ids only when asked: they may not be known yet.
  const bool answer = mode != components::kInsertWhenTableUsed ||
                      ((options & kWriteReturnIds) != 0 && ids != nullptr);
  CheckComResult(writer->InsertRecords(userContext, tableNumber, target, mode, count,
                                       newIds.empty() || !answer ? nullptr : newIds.data()));
  if ((options & kWriteReturnIds) != 0 && ids != nullptr)
    *ids = PackLongArray(newIds);

  target->MoveFirst();
  target->MoveLast();
}

void CBOHanCommon::WriteOwnRecordsByTable(const std::string& userContext, int32_t tableNumber,
                                          FieldTableGetter getFieldTable,
                                          components::IRecordWriter* writer, ado::Recordset* layout,
                                          ado::Recordset* rows, int32_t options,
                                          com::Variant* ids) {
  CheckWriteArguments(writer, layout, rows, options);
  const FieldTable fields = getFieldTable();
  // The same two layouts come write after write: whether the rows can be written as they stand,
  // and how, is found once and kept by them.
  const std::shared_ptr<const OwnPlan> plan = ado::FieldsKeyed<OwnPlan>::Get(
      {layout, rows}, fields.data(), "", [&] { return MakeOwnPlan(fields, *layout, *rows); });
  const bool kept = (options & kWriteWhenTableUsed) != 0;
  // Kept rows are written later from rows of their own, shared with these until either side
  // changes them (ado::ShareRows): rows that cannot be shared are copied.
  const ado::SharedFields sharedFields = kept ? ado::FieldsOf(*rows) : nullptr;
  const ado::SharedRows sharedRows = kept ? ado::ShareRows(*rows) : nullptr;
  if (IsEmpty(*rows) || !plan->inPlace || (kept && (!sharedFields || !sharedRows))) {
    WriteRecordsByTable(userContext, tableNumber, getFieldTable, writer, layout, rows, options,
                        ids);
    return;
  }
  const int32_t count = rows->RecordCount();
  std::vector<int32_t> newIds(static_cast<size_t>(count));
  if (kept) {
    // The writer's rows take what a copy would hold; the caller's keep their own values.
    const ado::RecordsetPtr written = ado::MakeRecordset(sharedFields, sharedRows);
    SetCells(*written, CopiedCellChanges(*rows, fields, *plan));
    written->MoveFirst();
    const bool answer = (options & kWriteReturnIds) != 0 && ids != nullptr;
    CheckComResult(writer->InsertRecords(userContext, tableNumber, written.get(),
                                         components::kInsertWhenTableUsed, count,
                                         answer ? newIds.data() : nullptr));
    rows->MoveFirst();
    if (answer)
      *ids = PackLongArray(newIds);
    return;
  }
  // The rows are copied into the layout by no one: they are written as they stand, the cells a
  // copy would change changed for the write alone.
  const std::vector<CellChange> held = SetCells(*rows, CopiedCellChanges(*rows, fields, *plan));
  const int32_t mode = (options & kWriteKeepStamp) != 0 ? 1 : 0;
  rows->MoveFirst();
  try {
    CheckComResult(writer->InsertRecords(userContext, tableNumber, rows, mode, count,
                                         newIds.empty() ? nullptr : newIds.data()));
  } catch (...) {
    SetCells(*rows, held);
    rows->MoveFirst();
    throw;
  }
  SetCells(*rows, held);
  rows->MoveFirst();
  if ((options & kWriteReturnIds) != 0 && ids != nullptr)
    *ids = PackLongArray(newIds);
}

void CBOHanCommon::SetFieldsByTable(const std::string& userContext, int32_t tableNumber,
                                    FieldTableGetter getFieldTable,
                                    components::IRecordWriter* writer, ado::Recordset* target,
                                    ado::Recordset* source) {
  RequireAll(writer, target, source);
  const FieldTable fields = getFieldTable();
  if (IsEmpty(*target) || target->RecordCount() != 1)
    throw com::ComError(com::E_FAIL);

  // The same two layouts come call after call: where each entry's column is, found once.
  const auto positions = ado::FieldsKeyed<std::vector<std::pair<int32_t, int32_t>>>::Get(
      {target, source}, fields.data(), "update",
      [&] { return EntryPositions(fields, *target, *source); });
  bool changed = false;
  for (size_t f = 0; f < fields.size(); ++f) {
    const FieldTableEntry& entry = fields[f];
    const auto [targetField, sourceField] = (*positions)[f];
    if (entry.updateKind == kFixed) {
      if (targetField >= 0) {
        target->SetValue(targetField, com::Variant(entry.fixedValue));
      } else {
        target->SetValue(entry.column, com::Variant(entry.fixedValue));
      }
    } else if (entry.updateKind == kCopy) {
      if (targetField >= 0 && sourceField >= 0) {
        CopyFieldAt(*target, targetField, *source, sourceField, &changed);
      } else {
        CopyField(*target, *source, entry.column, &changed);
      }
    }
  }
  if (changed)
    CheckComResult(writer->UpdateRecords(userContext, tableNumber, target));
}

}  // namespace framework
