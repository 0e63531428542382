// CWrapRs: the recordset library's wrapper over one ADO recordset for the length of a step. It
// holds one reference to the recordset (released when the wrapper is destroyed, re-initialised
// or assigned another one) and offers the cursor, read and edit operations the servers use.
//
// Errors: every failure is a com::ComError. The recordset's own errors pass through with ADO's
// codes (platform/ado/Recordset.h: ADO_E_NOCURRENTRECORD at EOF, ADO_E_ITEMNOTFOUND for an
// unknown column, ADO_E_DATACONVERSION for a value that does not fit ...). An operation that needs
// a recordset throws E_POINTER when the wrapper holds none; the questions `is_eof`,
// `is_record_exist` and `cnt` answer as for an empty recordset instead.
//
// Copying a wrapper shares the recordset (one more reference), as copying the smart pointer
// would. A wrapper belongs to one thread at a time, as its recordset does.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace nuvrs {

class CWrapRs {
 public:
  CWrapRs() = default;
  explicit CWrapRs(ado::RecordsetPtr recordset);
  // From a VT_DISPATCH (or VT_UNKNOWN) variant holding a recordset; VT_EMPTY and VT_NULL give an
  // empty wrapper. E_NOINTERFACE for an object that is no recordset, DISP_E_TYPEMISMATCH for any
  // other value.
  explicit CWrapRs(const com::Variant& recordset);

  CWrapRs& operator=(ado::RecordsetPtr recordset);
  CWrapRs& operator=(const com::Variant& recordset);

  // Releases the recordset held; the wrapper is empty afterwards.
  void init();

  // The wrapped recordset (null when empty); the caller may keep the reference.
  const ado::RecordsetPtr& recordset() const { return recordset_; }
  ado::Recordset* get() const { return recordset_.get(); }
  ado::Recordset* operator->() const;
  explicit operator bool() const { return static_cast<bool>(recordset_); }
  // The recordset as a VT_DISPATCH variant, for handing it on; VT_EMPTY when empty.
  com::Variant ToVariant() const;

  // Cursor. `first` on a recordset without rows leaves it at BOF and EOF without error; `next`
  // at EOF throws ADO_E_NOCURRENTRECORD. The postfix increment is `next`.
  void first();
  void next();
  void operator++(int) { next(); }
  bool is_eof() const;
  // At least one row.
  bool is_record_exist() const;
  // Row count (rows not deleted).
  int32_t cnt() const;

  // The current row's value; ADO_E_NOCURRENTRECORD without a current row.
  com::Variant get_value(std::string_view column) const;
  // The current row's value as text without trailing blanks (U+0020): NULL and EMPTY give "",
  // numbers their text form ("12", "0.5").
  std::string get_trimmedstr(std::string_view column) const;

  // Changes the current row (kept until `update` or the next move), adds a row and makes it
  // current, commits the current row's changes.
  void set_value(std::string_view column, const com::Variant& value);
  void addnew();
  void update();

  // Whether the recordset has a field of that name (ignoring case); false without a recordset.
  bool is_field_exist(std::string_view column) const;
  // Orders the rows by a sort text ("PjClassCode ASC", grammar of ado::Recordset::Sort) and
  // moves to the first of them.
  void sort(std::string_view order);

  // Moves to the first row, in the recordset's order, that meets the criterion ("NDfID=12";
  // grammar in platform/ado/Criteria.h) and answers true. The search always starts from the
  // first row, so where the cursor stood does not matter. No such row: false, with the cursor at
  // EOF (reading a value then fails loudly rather than giving another row's value). A malformed
  // criterion or an unknown column throws, the cursor unmoved.
  bool find(std::string_view criterion);

  // Appends a row holding the current row of `other`: every column of this recordset that
  // `other` also has (by name, ignoring case) takes that value converted to this column's type;
  // the other columns stay NULL. The new row is committed and current. Nothing is added when a
  // value cannot be read or stored (the error is thrown); `other` is not moved.
  void add_1record(const CWrapRs& other);
  void add_1record(ado::Recordset& other);

  // A diagnostic dump of the fields and rows. `dump()` writes it to standard error only when the
  // environment variable NUVO_TRACE is set to something other than "" or "0"; `dump(out)` always
  // writes it to `out`. Neither moves the cursor or changes anything.
  void dump() const;
  void dump(std::ostream& out) const;

 private:
  ado::Recordset& Require() const;

  ado::RecordsetPtr recordset_;
};

// The criterion "%s%s%d" the servers find rows by: the key column, "=" and the id
// (KeyCriterion("NSykdID", 123) is "NSykdID=123").
std::string KeyCriterion(std::string_view column, int32_t id);

}  // namespace nuvrs
