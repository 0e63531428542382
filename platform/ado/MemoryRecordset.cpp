#include "platform/ado/MemoryRecordset.h"

#include <algorithm>
#include <cstring>

#include "platform/ado/Criteria.h"
#include "platform/ado/FieldLayout.h"
#include "platform/ado/RowStore.h"
#include "platform/ado/ValueOrder.h"
#include "platform/com/Text.h"

namespace ado {
namespace {

[[noreturn]] void CannotHold(const FieldInfo& field, const com::Variant& value,
                             std::string_view why) {
  throw com::ComError(com::ADO_E_DATACONVERSION,
                      "Field \"" + field.name + "\" (" + std::string(DataTypeName(field.type)) +
                          ") cannot hold " + value.Describe() + std::string(why));
}

// RowValues of a row with a pending change: the stored values with the new ones over them, in
// `merged`. Out of line: the read of a row with nothing pending saves no registers for it.
template <class Changes>
[[gnu::noinline]] std::span<const com::Variant> Merged(std::vector<com::Variant>& merged,
                                                       const std::vector<com::Variant>& values,
                                                       const Changes& changes) {
  merged = values;
  for (const auto& change : changes)
    merged[static_cast<size_t>(change.field)] = change.value;
  return merged;
}

}  // namespace

// The cursor's own steps, defined first and inline: they are the moves and reads of every row
// (a function of an exported class is otherwise called out of line, even from its own file).
inline int32_t MemoryRecordset::CurrentRow() const {
  if (at_ != At::Row)
    throw com::ComError(com::ADO_E_NOCURRENTRECORD);
  const int32_t row = RowAt(pos_);
  if (store_->rows()[row].deleted)
    throw com::ComError(com::ADO_E_NOCURRENTRECORD);
  return row;
}

inline int32_t MemoryRecordset::ViewSize() const {
  return static_cast<int32_t>(sorted_.size() + store_->rows().size()) - sortedUpTo_;
}

inline bool MemoryRecordset::IsLive(int32_t pos) const {
  return !store_->rows()[RowAt(pos)].deleted;
}

inline int32_t MemoryRecordset::NextLive(int32_t pos) const {
  const int32_t size = ViewSize();
  while (pos < size && !IsLive(pos))
    ++pos;
  return std::min(pos, size);
}

inline void MemoryRecordset::GoTo(int32_t pos) {
  if (pos < 0) {
    at_ = At::Bof;
    pos_ = 0;
  } else if (pos >= ViewSize()) {
    at_ = At::Eof;
    pos_ = 0;
  } else {
    at_ = At::Row;
    pos_ = pos;
  }
}

inline void MemoryRecordset::GoToFirst() {
  GoTo(NextLive(0));
}

inline void MemoryRecordset::CommitPending() {
  if (edit_ != Edit::None)
    Update();
}

inline void MemoryRecordset::DropPending() {
  edit_ = Edit::None;
  buffer_.clear();
  for (const Change& change : changes_)
    changedAt_[static_cast<size_t>(change.field)] = -1;
  changes_.clear();
}

MemoryRecordset::MemoryRecordset() : layout_(std::make_shared<FieldLayout>()) {}

// The layout is only ever read through a shared pointer held by more than one owner: AppendField
// copies it before changing it whenever use_count() > 1, which holds while the giver keeps it.
MemoryRecordset::MemoryRecordset(SharedFields fields)
    : layout_(std::const_pointer_cast<FieldLayout>(std::move(fields))) {}

void MemoryRecordset::AppendField(const FieldInfo& field) {
  if (IsOpen()) {
    throw com::ComError(com::ADO_E_OBJECTOPEN, "Fields cannot be appended to an open recordset");
  }
  if (layout_.use_count() > 1) {
    // A clone made while open still shares the layout: give this recordset its own.
    auto copy = std::make_shared<FieldLayout>(*layout_);
    copy->Append(field);
    layout_ = std::move(copy);
  } else {
    layout_->Append(field);
  }
}

void MemoryRecordset::Open() {
  if (IsOpen())
    throw com::ComError(com::ADO_E_OBJECTOPEN, "The recordset is already open");
  store_ = std::make_shared<RowStore>();
  at_ = At::Eof;
  pos_ = 0;
}

std::shared_ptr<const std::vector<Row>> MemoryRecordset::ShareRows() const {
  if (store_ == nullptr || edit_ != Edit::None ||
      store_->live != static_cast<int32_t>(store_->rows().size()))
    return nullptr;
  return store_->Share();
}

void MemoryRecordset::OpenOn(std::shared_ptr<const std::vector<Row>> rows) {
  if (IsOpen())
    throw com::ComError(com::ADO_E_OBJECTOPEN, "The recordset is already open");
  store_ = std::make_shared<RowStore>(std::move(rows));
  GoToFirst();
}

void MemoryRecordset::Close() {
  RequireOpen();
  DropPending();
  store_.reset();
  sorted_.clear();
  sortedUpTo_ = 0;
  sortOrder_.clear();
  at_ = At::Eof;
  pos_ = 0;
}

int32_t MemoryRecordset::FieldCount() const {
  return layout_->size();
}

const FieldInfo& MemoryRecordset::Field(int32_t index) const {
  RequireFieldIndex(index);
  return layout_->at(index);
}

int32_t MemoryRecordset::FieldIndex(std::string_view name) const {
  return layout_->Find(name);
}

bool MemoryRecordset::IsBOF() const {
  RequireOpen();
  if (edit_ == Edit::Adding)
    return false;
  return at_ == At::Bof || (at_ == At::Eof && store_->live == 0);
}

bool MemoryRecordset::IsEOF() const {
  RequireOpen();
  if (edit_ == Edit::Adding)
    return false;
  return at_ == At::Eof || (at_ == At::Bof && store_->live == 0);
}

int32_t MemoryRecordset::RecordCount() const {
  RequireOpen();
  return store_->live + (edit_ == Edit::Adding ? 1 : 0);
}

void MemoryRecordset::MoveFirst() {
  RequireOpen();
  CommitPending();
  GoToFirst();
}

void MemoryRecordset::MoveLast() {
  RequireOpen();
  CommitPending();
  GoTo(PreviousLive(ViewSize() - 1));
}

void MemoryRecordset::MoveNext() {
  // On a row with nothing pending and no row deleted, the next row is the next place in the
  // view: the step of every walk over a recordset, taken without the general checks.
  if (at_ == At::Row && edit_ == Edit::None && store_ != nullptr &&
      store_->live == static_cast<int32_t>(store_->rows().size())) {
    if (++pos_ >= ViewSize()) {
      at_ = At::Eof;
      pos_ = 0;
    }
    return;
  }
  if (IsEOF())
    throw com::ComError(com::ADO_E_NOCURRENTRECORD, "MoveNext at EOF");
  CommitPending();
  GoTo(NextLive(at_ == At::Bof ? 0 : pos_ + 1));
}

void MemoryRecordset::MovePrevious() {
  if (IsBOF())
    throw com::ComError(com::ADO_E_NOCURRENTRECORD, "MovePrevious at BOF");
  CommitPending();
  GoTo(PreviousLive(at_ == At::Eof ? ViewSize() - 1 : pos_ - 1));
}

int32_t MemoryRecordset::AbsolutePosition() const {
  RequireOpen();
  if (edit_ == Edit::Adding)
    return store_->live + 1;
  if (at_ == At::Bof)
    return adPosBOF;
  if (at_ == At::Eof)
    return adPosEOF;
  if (!IsLive(pos_))
    return adPosUnknown;
  // With no row deleted anywhere the view holds every row once, in place.
  if (store_->live == static_cast<int32_t>(store_->rows().size()))
    return pos_ + 1;
  int32_t position = 1;
  for (int32_t p = 0; p < pos_; ++p)
    position += IsLive(p) ? 1 : 0;
  return position;
}

void MemoryRecordset::SetAbsolutePosition(int32_t position) {
  // RecordCount, without the call through the interface: a road goes to its lines by place.
  RequireOpen();
  if (position < 1 || position > store_->live + (edit_ == Edit::Adding ? 1 : 0)) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                        "Absolute position " + std::to_string(position) + " out of range");
  }
  CommitPending();
  if (store_->live == static_cast<int32_t>(store_->rows().size())) {
    GoTo(position - 1);
    return;
  }
  int32_t pos = NextLive(0);
  for (int32_t left = position - 1; left > 0; --left)
    pos = NextLive(pos + 1);
  GoTo(pos);
}

com::Variant MemoryRecordset::GetValue(std::string_view name) const {
  RequireOpen();
  return GetValue(RequireField(name));
}

com::Variant MemoryRecordset::GetValue(int32_t index) const {
  return ValueRef(index);
}

const com::Variant& MemoryRecordset::ValueRef(int32_t index) const {
  // The checks of RequireOpen, RequireFieldIndex and CurrentRow, written out: this is the read
  // of every value of every row.
  if (store_ == nullptr)
    RequireOpen();
  if (index < 0 || index >= layout_->size())
    RequireFieldIndex(index);
  if (edit_ == Edit::Adding)
    return buffer_[static_cast<size_t>(index)];
  if (at_ != At::Row)
    throw com::ComError(com::ADO_E_NOCURRENTRECORD);
  const Row& row = store_->rows()[static_cast<size_t>(RowAt(pos_))];
  if (row.deleted)
    throw com::ComError(com::ADO_E_NOCURRENTRECORD);
  if (edit_ == Edit::Changing) {
    if (const int32_t change = changedAt_[static_cast<size_t>(index)]; change >= 0)
      return changes_[static_cast<size_t>(change)].value;
  }
  return row.values[static_cast<size_t>(index)];
}

std::span<const com::Variant> MemoryRecordset::RowValues() const {
  RequireOpen();
  if (edit_ == Edit::Adding)
    return buffer_;
  if (at_ != At::Row)
    throw com::ComError(com::ADO_E_NOCURRENTRECORD);
  const Row& row = store_->rows()[static_cast<size_t>(RowAt(pos_))];
  if (row.deleted)
    throw com::ComError(com::ADO_E_NOCURRENTRECORD);
  if (edit_ != Edit::Changing)
    return row.values;
  return Merged(merged_, row.values, changes_);
}

void MemoryRecordset::SetValue(std::string_view name, const com::Variant& value) {
  RequireOpen();
  SetValue(RequireField(name), value);
}

void MemoryRecordset::SetValue(int32_t index, const com::Variant& value) {
  RequireOpen();
  RequireWritable();
  RequireFieldIndex(index);
  if (edit_ == Edit::Adding) {
    // A builder sets a new row's cells one by one, mostly with values of their fields' types:
    // those are copied in place, as Converted would copy them.
    if (value.vt() == layout_->varType(index)) {
      if (value.vt() == com::VT_BSTR)
        CheckLength(index, value, value);
      buffer_[index] = value;
      return;
    }
    buffer_[index] = Converted(index, value);
    return;
  }
  CurrentRow();  // throws without a current row
  // A stored row is mostly changed with values of its fields' types too: those are taken as
  // they are, as Converted would copy them (a text still measured).
  const com::VarType vt = value.vt();
  const bool asIs = vt == layout_->varType(index) && vt != com::VT_EMPTY && vt != com::VT_NULL;
  if (asIs && vt == com::VT_BSTR)
    CheckLength(index, value, value);
  com::Variant converted = asIs ? value : Converted(index, value);
  if (edit_ == Edit::None) {
    // Every entry is -1 again once a change is over: only a new layout sets them all.
    if (changedAt_.size() != static_cast<size_t>(layout_->size()))
      changedAt_.assign(static_cast<size_t>(layout_->size()), -1);
    edit_ = Edit::Changing;
  }
  int32_t& change = changedAt_[static_cast<size_t>(index)];
  if (change >= 0) {
    changes_[static_cast<size_t>(change)].value = std::move(converted);
    return;
  }
  changes_.push_back({index, std::move(converted)});
  change = static_cast<int32_t>(changes_.size()) - 1;
}

void MemoryRecordset::AddNew() {
  RequireOpen();
  RequireWritable();
  std::vector<com::Variant> buffer(layout_->size(), com::Variant::Null());
  CommitPending();
  buffer_.swap(buffer);
  edit_ = Edit::Adding;
}

void MemoryRecordset::Update() {
  RequireOpen();
  if (edit_ == Edit::None)
    return;
  std::vector<Row>& rows = store_->MutableRows();
  switch (edit_) {
    case Edit::None:
      return;
    case Edit::Adding: {
      // Reserve first: the move into the store must not fail half-way and lose the row.
      if (rows.size() == rows.capacity())
        rows.reserve(rows.size() * 2 + 16);
      rows.push_back(Row{std::move(buffer_), false});
      ++store_->live;
      DropPending();
      const auto id = static_cast<int32_t>(rows.size()) - 1;
      GoTo(static_cast<int32_t>(sorted_.size()) + (id - sortedUpTo_));
      return;
    }
    case Edit::Changing: {
      // The change is let go of as it is stored: each field's entry is -1 again at once.
      Row& row = rows[CurrentRow()];
      for (Change& change : changes_) {
        row.values[static_cast<size_t>(change.field)] = std::move(change.value);
        changedAt_[static_cast<size_t>(change.field)] = -1;
      }
      changes_.clear();
      edit_ = Edit::None;
      return;
    }
  }
}

void MemoryRecordset::AppendRow(std::vector<com::Variant>& values) {
  Append(values, false);
}

void MemoryRecordset::AppendRowMadeAs(std::vector<com::Variant>& values,
                                      std::span<const com::VarType> madeAs) {
  RequireOpen();
  // The types are two bytes each: the row's are compared at once, not one by one.
  const std::span<const com::VarType> types = layout_->varTypes();
  Append(values, types.size() == madeAs.size() &&
                     std::memcmp(types.data(), madeAs.data(), types.size_bytes()) == 0);
}

void MemoryRecordset::Append(std::vector<com::Variant>& values, bool typed) {
  RequireOpen();
  RequireWritable();
  if (static_cast<int32_t>(values.size()) != layout_->size()) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                        "A row of " + std::to_string(values.size()) + " values for " +
                            std::to_string(layout_->size()) + " fields");
  }
  CommitPending();
  // Every value is checked before any is changed, so a failure leaves `values` as given. A value
  // already of its field's type is stored as it is (a text with a defined size is still
  // measured).
  // The check of every value of every row a query answers: the types are walked in step with
  // the values. Nearly every value is NULL or already of its field's type, which one pass without
  // a branch per value tells (NULLs and values come mixed: a branch for each is often guessed
  // wrong); only a row that holds another value is walked again to pick those out.
  const std::span<const com::VarType> types = layout_->varTypes();
  const com::Variant* value = values.data();
  bool fit = true;
  for (size_t i = 0; !typed && i < types.size(); ++i) {
    const com::VarType vt = value[i].vt();
    fit &= (vt == types[i]) | (vt == com::VT_NULL);
  }
  std::vector<int32_t> converting;
  for (int32_t i = 0; !fit && i < static_cast<int32_t>(types.size()); ++i) {
    const com::VarType vt = value[i].vt();
    const com::VarType type = types[static_cast<size_t>(i)];
    if (vt == type || vt == com::VT_NULL || (type == com::VT_VARIANT && vt != com::VT_EMPTY))
      continue;
    converting.push_back(i);
  }
  // No more bytes than the defined size always fits (CheckLength): a text is measured only past
  // it; one to convert is measured once converted.
  for (const FieldLayout::BoundedText& bounded : layout_->boundedTexts()) {
    const com::Variant& text = value[bounded.field];
    if (text.vt() == com::VT_BSTR && text.bstr().size() > static_cast<size_t>(bounded.size))
      CheckLength(bounded.field, text, text);
  }
  std::vector<com::Variant> converted;
  converted.reserve(converting.size());
  for (const int32_t i : converting)
    converted.push_back(Converted(i, values[static_cast<size_t>(i)]));
  for (size_t k = 0; k < converting.size(); ++k)
    values[static_cast<size_t>(converting[k])] = std::move(converted[k]);

  std::vector<Row>& rows = store_->MutableRows();
  if (rows.size() == rows.capacity())
    rows.reserve(rows.size() * 2 + 16);
  rows.push_back(Row{std::move(values), false});
  values.clear();
  ++store_->live;
  const auto id = static_cast<int32_t>(rows.size()) - 1;
  GoTo(static_cast<int32_t>(sorted_.size()) + (id - sortedUpTo_));
}

void MemoryRecordset::CancelUpdate() {
  RequireOpen();
  DropPending();
}

void MemoryRecordset::Delete() {
  RequireOpen();
  RequireWritable();
  if (edit_ == Edit::Adding) {
    DropPending();
    return;
  }
  const int32_t row = CurrentRow();
  DropPending();
  Row& deleted = store_->MutableRows()[row];
  deleted.deleted = true;
  // Nothing reads a deleted row's values again: freed now, a caller consuming a large
  // recordset row by row holds only the rows it has not reached.
  std::vector<com::Variant>().swap(deleted.values);
  --store_->live;
}

void MemoryRecordset::TakeRow(std::vector<com::Variant>& values) {
  RequireOpen();
  RequireWritable();
  if (edit_ != Edit::None) {
    // The pending change is part of what the row holds now: copied with it.
    Recordset::TakeRow(values);
    return;
  }
  const int32_t row = CurrentRow();
  Row& taken = store_->MutableRows()[row];
  taken.deleted = true;
  values.swap(taken.values);
  std::vector<com::Variant>().swap(taken.values);
  --store_->live;
}

RecordsetPtr MemoryRecordset::Clone(LockType lockType) {
  RequireOpen();
  switch (lockType) {
    case adLockUnspecified:
    case adLockReadOnly:
    case adLockPessimistic:
    case adLockOptimistic:
    case adLockBatchOptimistic:
      break;
    default:
      throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                          "Lock type " + std::to_string(static_cast<int32_t>(lockType)));
  }
  auto clone = com::MakeObject<MemoryRecordset>();
  clone->layout_ = layout_;
  clone->store_ = store_;
  clone->readOnly_ = readOnly_ || lockType == adLockReadOnly;
  clone->GoToFirst();
  return clone;
}

void MemoryRecordset::Find(std::string_view criterion, int32_t skip, SearchDirection direction,
                           Bookmark start) {
  RequireOpen();
  if (skip < 0) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT, "Negative skip " + std::to_string(skip));
  }
  if (direction != adSearchForward && direction != adSearchBackward) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                        "Search direction " + std::to_string(static_cast<int32_t>(direction)));
  }
  if (start != Bookmark::Current && start != Bookmark::First && start != Bookmark::Last) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                        "Start bookmark " + std::to_string(static_cast<int32_t>(start)));
  }
  const FindCriterion match = FindCriterion::Parse(criterion, *layout_);
  CommitPending();

  const bool forward = direction == adSearchForward;
  const int32_t size = ViewSize();
  int32_t pos = 0;
  if (start == Bookmark::First) {
    pos = NextLive(0);
  } else if (start == Bookmark::Last) {
    pos = PreviousLive(size - 1);
  } else if (at_ == At::Row) {
    pos = pos_;
  } else if (at_ == At::Bof) {
    pos = forward ? NextLive(0) : -1;
  } else {
    pos = forward ? size : PreviousLive(size - 1);
  }
  for (int32_t k = 0; k < skip && pos >= 0 && pos < size; ++k) {
    pos = forward ? NextLive(pos + 1) : PreviousLive(pos - 1);
  }

  const auto matches = [&](int32_t p) {
    return match.Matches(store_->rows()[RowAt(p)].values[match.field()]);
  };
  if (forward) {
    for (pos = NextLive(std::max(pos, 0)); pos < size; pos = NextLive(pos + 1)) {
      if (matches(pos))
        return GoTo(pos);
    }
    at_ = At::Eof;
  } else {
    for (pos = PreviousLive(std::min(pos, size - 1)); pos >= 0; pos = PreviousLive(pos - 1)) {
      if (matches(pos))
        return GoTo(pos);
    }
    at_ = At::Bof;
  }
}

void MemoryRecordset::Sort(std::string_view order) {
  RequireOpen();
  const std::vector<SortKey> keys = ParseSortOrder(order, *layout_);
  CommitPending();

  const auto& rows = store_->rows();
  std::vector<int32_t> sorted;
  if (!keys.empty()) {
    sorted.reserve(store_->live);
    for (size_t id = 0; id < rows.size(); ++id) {
      if (!rows[id].deleted)
        sorted.push_back(static_cast<int32_t>(id));
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](int32_t a, int32_t b) {
      for (const SortKey& key : keys) {
        int c = CompareValues(rows[a].values[key.field], rows[b].values[key.field]);
        if (c != 0)
          return key.descending ? c > 0 : c < 0;
      }
      return false;
    });
  }
  std::string text = keys.empty() ? std::string() : std::string(order);
  sorted_.swap(sorted);
  sortedUpTo_ = keys.empty() ? 0 : static_cast<int32_t>(rows.size());
  sortOrder_.swap(text);
  GoToFirst();
}

std::string MemoryRecordset::Dump() const {
  std::string out = "Recordset";
  if (!IsOpen()) {
    out += " closed";
  } else {
    out += " " + std::to_string(store_->live) + " records";
    if (!sortOrder_.empty())
      out += " sorted by \"" + sortOrder_ + "\"";
  }
  out += "\n fields:";
  for (int32_t i = 0; i < layout_->size(); ++i) {
    const FieldInfo& field = layout_->at(i);
    out += (i == 0 ? " " : ", ") + field.name + " " + std::string(DataTypeName(field.type)) + "(" +
           std::to_string(field.definedSize) + ")";
  }
  out += "\n";
  if (!IsOpen())
    return out;
  int32_t position = 0;
  for (int32_t pos = NextLive(0); pos < ViewSize(); pos = NextLive(pos + 1)) {
    out += " " + std::to_string(++position) + ":";
    const Row& row = store_->rows()[RowAt(pos)];
    for (size_t i = 0; i < row.values.size(); ++i) {
      out += (i == 0 ? " " : " | ") + row.values[i].Describe();
    }
    out += "\n";
  }
  return out;
}

void MemoryRecordset::ThrowClosed() {
  throw com::ComError(com::ADO_E_OBJECTCLOSED, "The recordset is closed");
}

void MemoryRecordset::ThrowReadOnly() {
  throw com::ComError(com::ADO_E_FEATURENOTAVAILABLE, "The recordset is read-only");
}

void MemoryRecordset::ThrowNoField(std::string_view name) {
  throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field \"" + std::string(name) + "\"");
}

void MemoryRecordset::ThrowNoFieldNumber(int32_t index) {
  throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field number " + std::to_string(index));
}

int32_t MemoryRecordset::PreviousLive(int32_t pos) const {
  while (pos >= 0 && !IsLive(pos))
    --pos;
  return std::max(pos, -1);
}

com::Variant MemoryRecordset::Converted(int32_t index, const com::Variant& value) const {
  if (value.IsEmpty() || value.IsNull())
    return com::Variant::Null();
  const com::VarType type = layout_->varType(index);
  if (type == com::VT_VARIANT)
    return value;
  const FieldInfo& field = layout_->at(index);
  com::Variant out;
  if (value.vt() == type) {
    out = value;
  } else if (com::FAILED(value.ChangeType(type, out))) {
    CannotHold(field, value, "");
  }
  if (type == com::VT_BSTR)
    CheckLength(index, out, value);
  return out;
}

void MemoryRecordset::CheckLength(int32_t index, const com::Variant& text,
                                  const com::Variant& given) const {
  const FieldInfo& field = layout_->at(index);
  if (field.definedSize <= 0)
    return;
  // Never cut a text to fit: a shortened name or code would be stored as if it were whole.
  const std::string& utf8 = text.bstr();
  // A UTF-16 unit takes at least one byte: a text of no more bytes than the size fits.
  if (utf8.size() <= static_cast<size_t>(field.definedSize))
    return;
  size_t units = utf8.size();  // ASCII: a byte is a unit, and always valid
  if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; })) {
    try {
      units = com::text::Utf16Length(utf8);
    } catch (const com::text::TextError&) {
      CannotHold(field, given, " (not valid UTF-8)");
    }
  }
  if (units > static_cast<size_t>(field.definedSize)) {
    CannotHold(field, given, " (longer than " + std::to_string(field.definedSize) + " characters)");
  }
}

}  // namespace ado
