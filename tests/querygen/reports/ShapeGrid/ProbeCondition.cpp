/*
 * Answers reads by field name from a map fixed at construction and notes each name asked for,
 * whether or not a value was set for it. The caller fills the values, passes the object to a query
 * method as its recordset, then takes the noted names from Read() to choose what to vary next.
 * Operations that would move off the row, write to it or address fields by position end in one
 * throwing helper, so a method that needs more than a read by name fails visibly instead of
 * working on made-up data.
 */
#include "tests/querygen/reports/ShapeGrid/ProbeCondition.h"

#include "platform/ado/ValueOrder.h"
#include "platform/com/HResult.h"

namespace qgen_grid {
namespace {

// Must stay noreturn: the overrides below that return a value or a reference have no return
// statement of their own. NotHere("clone") reports "the grid's condition row has no clone".
[[noreturn]] void NotHere(const char* what) {
  throw com::ComError(com::E_NOTIMPL, std::string("the grid's condition row has no ") + what);
}

}  // namespace

// Two names are the same key when neither sorts before the other, so "Kind" and "KIND" share one
// entry in both the value map and the set of names read.
bool NoCaseLess::operator()(std::string_view a, std::string_view b) const {
  return ado::CompareTextIgnoringCase(a, b) < 0;
}

com::Variant ProbeCondition::GetValue(std::string_view name) const {
  // Noted before the lookup, so a field that is still unset and answers NULL is discovered too.
  // The set keeps its existing entry on a repeated read, and is mutable because reading is const.
  read_.emplace(name);
  const auto found = values_.find(name);
  return found == values_.end() ? com::Variant::Null() : found->second;
}

void ProbeCondition::AppendField(const ado::FieldInfo&) {
  NotHere("field to append");
}
void ProbeCondition::Open() {
  NotHere("second opening");
}
void ProbeCondition::Close() {
  NotHere("closing");
}
int32_t ProbeCondition::FieldCount() const {
  NotHere("field count");
}
const ado::FieldInfo& ProbeCondition::Field(int32_t) const {
  NotHere("field by index");
}
int32_t ProbeCondition::FieldIndex(std::string_view) const {
  NotHere("field index");
}
void ProbeCondition::MoveNext() {
  NotHere("second row");
}
void ProbeCondition::MovePrevious() {
  NotHere("row before");
}
void ProbeCondition::SetAbsolutePosition(int32_t) {
  NotHere("other row");
}
// Positions have no meaning here: the row has no field list, and a read by number would leave no
// name to note.
com::Variant ProbeCondition::GetValue(int32_t) const {
  NotHere("field by index");
}
const com::Variant& ProbeCondition::ValueRef(int32_t) const {
  NotHere("field by index");
}
std::span<const com::Variant> ProbeCondition::RowValues() const {
  NotHere("row copy");
}
void ProbeCondition::SetValue(std::string_view, const com::Variant&) {
  NotHere("writing");
}
void ProbeCondition::SetValue(int32_t, const com::Variant&) {
  NotHere("writing");
}
void ProbeCondition::AddNew() {
  NotHere("new row");
}
void ProbeCondition::AppendRow(std::vector<com::Variant>&) {
  NotHere("new row");
}
void ProbeCondition::Delete() {
  NotHere("deleting");
}
ado::RecordsetPtr ProbeCondition::Clone(ado::LockType) {
  NotHere("clone");
}
void ProbeCondition::Find(std::string_view, int32_t, ado::SearchDirection, ado::Bookmark) {
  NotHere("search");
}
void ProbeCondition::Sort(std::string_view) {
  NotHere("sort");
}
std::string ProbeCondition::Dump() const {
  return "grid condition row";
}

}  // namespace qgen_grid
