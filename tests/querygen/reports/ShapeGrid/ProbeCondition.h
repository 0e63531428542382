// A condition recordset for the shape grid: one row that answers every field name, with the value
// the grid set for it or NULL, and that remembers the names a query method read. The grid learns
// from it which condition fields a method looks at, so it varies only those.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace qgen_grid {

// Field names compare without case, as the recordset's own lookup does.
struct NoCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

using FieldValues = std::map<std::string, com::Variant, NoCaseLess>;
using FieldNames = std::set<std::string, NoCaseLess>;

class ProbeCondition : public com::Object<ProbeCondition, ado::Recordset> {
 public:
  explicit ProbeCondition(FieldValues values) : values_(std::move(values)) {}

  // The names read since construction, in the spelling of their first read.
  const FieldNames& Read() const { return read_; }

  com::Variant GetValue(std::string_view name) const override;

  // The row is always there and never moves; everything that would change or reshape the
  // recordset throws E_NOTIMPL (no query method does it).
  void AppendField(const ado::FieldInfo& field) override;
  void Open() override;
  void Close() override;
  bool IsOpen() const override { return true; }
  int32_t FieldCount() const override;
  const ado::FieldInfo& Field(int32_t index) const override;
  int32_t FieldIndex(std::string_view name) const override;
  bool IsBOF() const override { return false; }
  bool IsEOF() const override { return false; }
  int32_t RecordCount() const override { return 1; }
  void MoveFirst() override {}
  void MoveLast() override {}
  void MoveNext() override;
  void MovePrevious() override;
  int32_t AbsolutePosition() const override { return 1; }
  void SetAbsolutePosition(int32_t position) override;
  com::Variant GetValue(int32_t index) const override;
  const com::Variant& ValueRef(int32_t index) const override;
  std::span<const com::Variant> RowValues() const override;
  void SetValue(std::string_view name, const com::Variant& value) override;
  void SetValue(int32_t index, const com::Variant& value) override;
  void AddNew() override;
  void Update() override {}
  void AppendRow(std::vector<com::Variant>& values) override;
  void CancelUpdate() override {}
  void Delete() override;
  ado::RecordsetPtr Clone(ado::LockType lockType) override;
  void Find(std::string_view criterion, int32_t skip, ado::SearchDirection direction,
            ado::Bookmark start) override;
  void Sort(std::string_view order) override;
  std::string SortOrder() const override { return {}; }
  std::string Dump() const override;

 private:
  const FieldValues values_;
  mutable FieldNames read_;
};

}  // namespace qgen_grid
