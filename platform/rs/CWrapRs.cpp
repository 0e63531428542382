/*
 * Forwards cursor, read and edit calls to one shared ADO recordset and settles what happens when
 * there is none. Operations that need it go through Require, which throws, while the questions and
 * ToVariant answer for an empty wrapper. Edits act on the current row, so set_value relies on an
 * earlier move or addnew, and update commits it.
 */
#include "platform/rs/CWrapRs.h"

#include <cstdlib>
#include <iostream>
#include <ostream>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/com/HResult.h"
#include "platform/com/Text.h"

namespace nuvrs {
namespace {

// The kind of value is tested before the conversion, so a plain value and an object of the wrong
// class fail with different codes.
ado::RecordsetPtr RecordsetOf(const com::Variant& value) {
  if (value.IsEmpty() || value.IsNull())
    return nullptr;
  if (!value.IsObject())
    throw com::ComError(com::DISP_E_TYPEMISMATCH,
                        "CWrapRs: a recordset was expected, not " + value.Describe());
  ado::RecordsetPtr recordset = ado::Recordset::FromVariant(value);
  if (!recordset)
    throw com::ComError(com::E_NOINTERFACE, "CWrapRs: the object is not a recordset");
  return recordset;
}

// The environment is read at each call, and only the exact text "0" counts as off besides unset or
// empty; "00" switches tracing on.
bool TraceSwitchedOn() {
  const char* flag = std::getenv("NUVO_TRACE");
  return flag != nullptr && *flag != '\0' && std::string_view(flag) != "0";
}

}  // namespace

CWrapRs::CWrapRs(ado::RecordsetPtr recordset) : recordset_(std::move(recordset)) {}

CWrapRs::CWrapRs(const com::Variant& recordset) : recordset_(RecordsetOf(recordset)) {}

CWrapRs& CWrapRs::operator=(ado::RecordsetPtr recordset) {
  recordset_ = std::move(recordset);
  return *this;
}

CWrapRs& CWrapRs::operator=(const com::Variant& recordset) {
  // RecordsetOf throws before the assignment happens, so a refused value leaves the wrapper with
  // the recordset it had.
  recordset_ = RecordsetOf(recordset);
  return *this;
}

void CWrapRs::init() {
  recordset_.reset();
}

ado::Recordset* CWrapRs::operator->() const {
  return &Require();
}

com::Variant CWrapRs::ToVariant() const {
  return recordset_ ? recordset_->ToVariant() : com::Variant();
}

ado::Recordset& CWrapRs::Require() const {
  if (!recordset_)
    throw com::ComError(com::E_POINTER, "CWrapRs holds no recordset");
  return *recordset_;
}

void CWrapRs::first() {
  Require().MoveFirst();
}

void CWrapRs::next() {
  Require().MoveNext();
}

bool CWrapRs::is_eof() const {
  // Holding nothing counts as being at the end, so a loop that runs until is_eof does no pass
  // instead of throwing.
  return !recordset_ || recordset_->IsEOF();
}

bool CWrapRs::is_record_exist() const {
  return cnt() > 0;
}

int32_t CWrapRs::cnt() const {
  return recordset_ ? recordset_->RecordCount() : 0;
}

bool CWrapRs::is_field_exist(std::string_view column) const {
  return recordset_ && recordset_->FieldIndex(column) >= 0;
}

void CWrapRs::sort(std::string_view order) {
  Require().Sort(order);
}

com::Variant CWrapRs::get_value(std::string_view column) const {
  return Require().GetValue(column);
}

std::string CWrapRs::get_trimmedstr(std::string_view column) const {
  const com::Variant value = get_value(column);
  if (value.IsEmpty() || value.IsNull())
    return {};
  return com::text::TrimRightBlanks(value.ToText());
}

void CWrapRs::set_value(std::string_view column, const com::Variant& value) {
  Require().SetValue(column, value);
}

void CWrapRs::addnew() {
  Require().AddNew();
}

void CWrapRs::update() {
  Require().Update();
}

bool CWrapRs::find(std::string_view criterion) {
  ado::Recordset& rs = Require();
  rs.Find(criterion, 0, ado::adSearchForward, ado::Bookmark::First);
  // A miss shows only in the cursor standing at EOF, so the answer is read from there.
  return !rs.IsEOF();
}

void CWrapRs::add_1record(const CWrapRs& other) {
  // An empty source throws here, before this wrapper's own recordset is touched.
  add_1record(other.Require());
}

void CWrapRs::add_1record(ado::Recordset& other) {
  ado::Recordset& target = Require();
  // Every value is read before the row is added, so a source without a current row adds nothing.
  std::vector<std::pair<int32_t, com::Variant>> values;
  // Walks the target's fields and stores the target's positions, so the write below needs no
  // second lookup by name. With target columns A, B, C and source columns C, A, the pairs are 0
  // with A's value and 2 with C's; B gets no entry and is not set.
  for (int32_t i = 0; i < target.FieldCount(); ++i) {
    const int32_t source = other.FieldIndex(target.Field(i).name);
    if (source >= 0)
      values.emplace_back(i, other.GetValue(source));
  }
  ado::AppendRow(target, [&](ado::Recordset& row) {
    for (const auto& [index, value] : values)
      row.SetValue(index, value);
  });
}

void CWrapRs::dump() const {
  if (TraceSwitchedOn())
    dump(std::cerr);
}

void CWrapRs::dump(std::ostream& out) const {
  if (!recordset_) {
    out << "CWrapRs: no recordset\n";
    return;
  }
  out << recordset_->Dump();
}

std::string KeyCriterion(std::string_view column, int32_t id) {
  // The id is written as a bare decimal without quotes, and the column name goes in unchanged,
  // ready for find.
  return std::string(column) + "=" + std::to_string(id);
}

}  // namespace nuvrs
