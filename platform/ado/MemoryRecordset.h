// The in-memory, disconnected recordset behind ado::Recordset.
//
// The fields (FieldLayout) and the rows (RowStore) are shared with clones through shared_ptr;
// each recordset owns its cursor, its sort view and its pending change.
//
// The cursor walks a view of row indexes: first the rows sorted by the last Sort (`sorted_`,
// the rows that existed then), then every row added since (indexes `sortedUpTo_` onwards) in the
// order they were added. Unsorted, the view is simply every row. Deleted rows stay in the view
// and are stepped over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"

namespace ado {

class FieldLayout;
class RowStore;
struct Row;

class MemoryRecordset : public com::Object<MemoryRecordset, Recordset> {
 public:
  MemoryRecordset();
  // Closed, with shared fields (see MakeRecordset).
  explicit MemoryRecordset(SharedFields fields);

  void AppendField(const FieldInfo& field) override;
  void Open() override;
  void Close() override;
  bool IsOpen() const override { return store_ != nullptr; }
  // The layout: it is never changed while open (AppendField refuses an open recordset, and gives a
  // shared layout a copy of its own).
  std::shared_ptr<const void> FieldsKey() const override {
    return store_ != nullptr ? std::shared_ptr<const void>(layout_) : nullptr;
  }

  int32_t FieldCount() const override;
  const FieldInfo& Field(int32_t index) const override;
  int32_t FieldIndex(std::string_view name) const override;

  bool IsBOF() const override;
  bool IsEOF() const override;
  int32_t RecordCount() const override;
  void MoveFirst() override;
  void MoveLast() override;
  void MoveNext() override;
  void MovePrevious() override;
  int32_t AbsolutePosition() const override;
  void SetAbsolutePosition(int32_t position) override;

  com::Variant GetValue(std::string_view name) const override;
  com::Variant GetValue(int32_t index) const override;
  const com::Variant& ValueRef(int32_t index) const override;
  std::span<const com::Variant> RowValues() const override;
  void SetValue(std::string_view name, const com::Variant& value) override;
  void SetValue(int32_t index, const com::Variant& value) override;

  void AddNew() override;
  void Update() override;
  void AppendRow(std::vector<com::Variant>& values) override;
  void AppendRowMadeAs(std::vector<com::Variant>& values,
                       std::span<const com::VarType> madeAs) override;
  void CancelUpdate() override;
  void Delete() override;
  void TakeRow(std::vector<com::Variant>& values) override;

  RecordsetPtr Clone(LockType lockType) override;

  void Find(std::string_view criterion, int32_t skip, SearchDirection direction,
            Bookmark start) override;
  void Sort(std::string_view order) override;
  std::string SortOrder() const override { return sortOrder_; }

  std::string Dump() const override;

  SharedFields Fields() const { return layout_; }
  // The rows as they stand, to share with other recordsets (ShareRows in Recordset.h); null
  // while closed, while a change is pending or when a row is deleted.
  std::shared_ptr<const std::vector<Row>> ShareRows() const;
  // Opens the recordset holding `rows`, shared with others, on its first row. REQUIRES: closed,
  // and `rows` of this recordset's fields, none deleted.
  void OpenOn(std::shared_ptr<const std::vector<Row>> rows);

 private:
  // Where the cursor is. On a row, `pos_` is its place in the view. While a new row is being
  // added the cursor is on it, and `at_`/`pos_` keep where AddNew left from, for CancelUpdate.
  enum class At { Bof, Row, Eof };
  enum class Edit { None, Changing, Adding };

  // The checks every access makes, inline: the failures they throw are out of line.
  void RequireOpen() const {
    if (store_ == nullptr)
      ThrowClosed();
  }
  void RequireWritable() const {
    if (readOnly_)
      ThrowReadOnly();
  }
  int32_t RequireField(std::string_view name) const {
    const int32_t index = layout_->Find(name);
    if (index < 0)
      ThrowNoField(name);
    return index;
  }
  void RequireFieldIndex(int32_t index) const {
    if (index < 0 || index >= layout_->size())
      ThrowNoFieldNumber(index);
  }
  [[noreturn]] static void ThrowClosed();
  [[noreturn]] static void ThrowReadOnly();
  [[noreturn]] static void ThrowNoField(std::string_view name);
  [[noreturn]] static void ThrowNoFieldNumber(int32_t index);
  // The current stored row's index in the store; ADO_E_NOCURRENTRECORD at BOF/EOF or on a
  // deleted row. REQUIRES: edit_ != Edit::Adding.
  int32_t CurrentRow() const;

  int32_t ViewSize() const;
  // The stored row at a place of the view. Inline: every read of a value of a row asks it (a
  // call into the library from itself is not inlined there otherwise).
  int32_t RowAt(int32_t pos) const {
    const auto sortedSize = static_cast<int32_t>(sorted_.size());
    return pos < sortedSize ? sorted_[static_cast<size_t>(pos)] : sortedUpTo_ + (pos - sortedSize);
  }
  bool IsLive(int32_t pos) const;
  // The first live place at or after `pos`, ViewSize() when there is none; the last at or
  // before it, -1 when there is none.
  int32_t NextLive(int32_t pos) const;
  int32_t PreviousLive(int32_t pos) const;
  void GoTo(int32_t pos);  // to the place, or EOF when it is past the end, BOF before it
  void GoToFirst();

  // The value converted for storing in field `index`; throws ADO_E_DATACONVERSION.
  com::Variant Converted(int32_t index, const com::Variant& value) const;
  // Throws ADO_E_DATACONVERSION (naming `given`) when `text`, a VT_BSTR, is longer than the
  // defined size of text field `index` or is not valid UTF-8.
  void CheckLength(int32_t index, const com::Variant& text, const com::Variant& given) const;
  // AppendRow; with `typed` every value is known to be NULL or of its field's type.
  void Append(std::vector<com::Variant>& values, bool typed);
  // Update before a move, as ADO does.
  void CommitPending();
  void DropPending();

  // Constant while open; replaced, never changed, while shared (AppendField copies it when
  // another recordset or the catalogue holds it too).
  std::shared_ptr<FieldLayout> layout_;
  // Null while closed.
  std::shared_ptr<RowStore> store_;
  bool readOnly_ = false;

  At at_ = At::Eof;
  int32_t pos_ = 0;

  std::vector<int32_t> sorted_;
  int32_t sortedUpTo_ = 0;
  std::string sortOrder_;

  Edit edit_ = Edit::None;
  // Adding: every value of the new row.
  std::vector<com::Variant> buffer_;
  // Changing: the new values of the fields changed, so that Update writes only them and keeps
  // what a clone changed in the other fields. A row is mostly changed in a field or two: the
  // change holds those alone, and `changedAt_` (one entry per field, -1 where unchanged, kept
  // from row to row) finds a field's among them.
  struct Change {
    int32_t field;
    com::Variant value;
  };
  std::vector<Change> changes_;
  std::vector<int32_t> changedAt_;
  // RowValues of a row with a pending change: its stored values with the new ones over them.
  mutable std::vector<com::Variant> merged_;
};

}  // namespace ado
