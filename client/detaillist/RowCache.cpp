/*
 * Stores fetched batches as one growing recordset that is read by row number. Append fixes the
 * field layout on its first call and checks later batches against it; Move selects a row and
 * GetValue reads from it. The current_ flag ties these together: it is true only after a
 * successful Move, and Append of rows or Clear resets it.
 */
#include "client/detaillist/RowCache.h"

#include <vector>

#include "platform/com/HResult.h"

namespace j6390 {

void CCashRs::Append(ado::Recordset& rows) {
  const int32_t fields = rows.FieldCount();
  if (!rows_) {
    std::vector<ado::FieldInfo> info;
    for (int32_t f = 0; f < fields; ++f)
      info.push_back(rows.Field(f));
    rows_ = ado::MakeRecordset(info);
  } else if (rows_->FieldCount() != fields) {
    throw com::ComError(com::ADO_E_INVALIDARGUMENT, "The batch's fields are not the cache's");
  }
  for (int32_t f = 0; f < fields; ++f) {
    if (rows.Field(f).name != rows_->Field(f).name)
      throw com::ComError(com::ADO_E_INVALIDARGUMENT, "The batch's fields are not the cache's");
  }
  // An empty first batch still fixes the cache's fields.
  if (rows.IsBOF() && rows.IsEOF())
    return;
  // The whole batch is read before anything is appended, so a failure while reading adds no rows.
  std::vector<std::vector<com::Variant>> copies;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    std::vector<com::Variant> values;
    values.reserve(fields);
    for (int32_t f = 0; f < fields; ++f)
      values.push_back(rows.GetValue(f));
    copies.push_back(std::move(values));
  }
  for (std::vector<com::Variant>& values : copies)
    rows_->AppendRow(values);
  current_ = false;
}

int32_t CCashRs::Count() const {
  return rows_ ? rows_->RecordCount() : 0;
}

bool CCashRs::Move(int32_t n) {
  current_ = false;
  if (!rows_ || n < 0 || n >= rows_->RecordCount())
    return false;
  // Recordset positions count from 1: row 0 is position 1.
  rows_->SetAbsolutePosition(n + 1);
  current_ = true;
  return true;
}

com::Variant CCashRs::GetValue(std::string_view column) const {
  if (!current_ || rows_->FieldIndex(column) < 0)
    return {};
  return rows_->GetValue(column);
}

void CCashRs::Clear() {
  rows_ = nullptr;
  current_ = false;
}

}  // namespace j6390
