// An ADO recordset, disconnected and in memory: a list of fields (name, type, defined size,
// attributes) and rows of values, with a cursor. It is a COM object (it travels in VT_DISPATCH
// variants between screens and servers) and is held in com::ComPtr<ado::Recordset>.
//
// Errors are thrown as com::ComError with ADO's codes (com/HResult.h):
//   ADO_E_ITEMNOTFOUND      no field of that name or index
//   ADO_E_NOCURRENTRECORD   at BOF or EOF, or the current row was deleted
//   ADO_E_OBJECTCLOSED      the recordset is not open
//   ADO_E_OBJECTOPEN        fields appended after Open, Open when open
//   ADO_E_DATACONVERSION    a value that cannot be stored as the field's type (text in an
//                           adInteger field, 40000 in an adSmallInt field, a text longer than
//                           the defined size of a text field whose defined size is not 0 ...)
//   ADO_E_INVALIDARGUMENT   a malformed Find or Sort criterion, a bad field definition, an
//                           absolute position or lock type out of range
//   ADO_E_FEATURENOTAVAILABLE  a change through a read-only clone
// An operation that throws leaves the recordset as it was.
//
// A recordset and its clones belong to one thread at a time (as an apartment-threaded ADO
// recordset does); nothing here locks.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/DataType.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace ado {

struct FieldInfo {
  std::string name;
  DataType type = adEmpty;
  int32_t definedSize = 0;  // characters for text fields, bytes otherwise
  int32_t attributes = adFldUpdatable | adFldIsNullable | adFldMayBeNull;
};

enum SearchDirection : int32_t { adSearchForward = 1, adSearchBackward = -1 };
enum class Bookmark : int32_t { Current = 0, First = 1, Last = 2 };
enum LockType : int32_t {
  adLockUnspecified = -1,
  adLockReadOnly = 1,
  adLockPessimistic = 2,
  adLockOptimistic = 3,
  adLockBatchOptimistic = 4,
};
// AbsolutePosition when there is no current row.
enum PositionEnum : int32_t { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };

class Recordset;
using RecordsetPtr = com::ComPtr<Recordset>;

class Recordset : public com::IDispatch {
 public:
  // ADO's _Recordset interface, which callers ask a VT_DISPATCH argument for. The recordset
  // class's own id, {00000535-0000-0010-8000-00AA006D2EA4}, names the class to create and is no
  // interface: a query for it is refused like any other unknown id.
  static constexpr com::IID kIid = com::MakeGuid("{00000556-0000-0010-8000-00AA006D2EA4}");

  // A new, closed recordset with no fields.
  static RecordsetPtr Create();
  // The recordset inside a VT_DISPATCH / VT_UNKNOWN variant, or null.
  static RecordsetPtr FromVariant(const com::Variant& v);
  com::Variant ToVariant();  // VT_DISPATCH

  // Fields.Append before Open; ADO_E_OBJECTOPEN once open.
  virtual void AppendField(const FieldInfo& field) = 0;
  void AppendField(std::string name, DataType type, int32_t definedSize = 0,
                   int32_t attributes = adFldUpdatable | adFldIsNullable | adFldMayBeNull) {
    AppendField(FieldInfo{std::move(name), type, definedSize, attributes});
  }
  // Opens with the appended fields and no rows (cursor at EOF and BOF).
  virtual void Open() = 0;
  // Releases the rows (of this recordset: clones keep theirs) and drops a pending change and the
  // sort; fields stay, so it can be opened again. ADO_E_OBJECTCLOSED when already closed.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  virtual int32_t FieldCount() const = 0;
  // ADO_E_ITEMNOTFOUND out of range. The reference stays valid until the next AppendField.
  virtual const FieldInfo& Field(int32_t index) const = 0;
  // Case-insensitive lookup; -1 when there is no such field.
  virtual int32_t FieldIndex(std::string_view name) const = 0;
  // The recordset's fields as one object that does not change while the recordset is open (its
  // clones, and every recordset made from one layout of the catalogue or the schema library, give
  // the same one): what a caller found of the fields by name may be kept by it, held so that it
  // is never another layout's (FieldsKeyed.h). Null when closed, or where a recordset keeps its
  // fields otherwise.
  virtual std::shared_ptr<const void> FieldsKey() const { return nullptr; }

  // Cursor. RecordCount counts the rows not deleted (and a row added but not yet updated).
  // BOF and EOF are both true when there is no row at all.
  // Every move first commits a pending change (Update), as ADO does.
  virtual bool IsBOF() const = 0;
  virtual bool IsEOF() const = 0;
  virtual int32_t RecordCount() const = 0;
  // With no rows these leave the cursor at BOF and EOF without error.
  virtual void MoveFirst() = 0;
  virtual void MoveLast() = 0;
  virtual void MoveNext() = 0;      // ADO_E_NOCURRENTRECORD when already at EOF
  virtual void MovePrevious() = 0;  // ADO_E_NOCURRENTRECORD when already at BOF
  // 1-based position of the current row among the rows not deleted, in the sort order;
  // adPosBOF / adPosEOF at BOF / EOF, adPosUnknown on a deleted current row.
  virtual int32_t AbsolutePosition() const = 0;
  // ADO_E_INVALIDARGUMENT unless 1 <= position <= RecordCount.
  virtual void SetAbsolutePosition(int32_t position) = 0;

  // Values of the current row. Reading a field never stored gives VT_NULL for a new row.
  virtual com::Variant GetValue(std::string_view name) const = 0;
  virtual com::Variant GetValue(int32_t index) const = 0;
  // GetValue without the copy, for reading many values: the reference holds until the
  // recordset is next changed, moved or closed (by it or a clone). Throws as GetValue does.
  virtual const com::Variant& ValueRef(int32_t index) const = 0;
  // Every value of the current row in field order, as ValueRef gives each (a pending change
  // included), for copying whole rows: held as ValueRef's reference is. Throws as GetValue does.
  virtual std::span<const com::Variant> RowValues() const = 0;
  // Stores the value converted to the field's type (EMPTY and NULL store NULL; an adVariant field
  // stores the value as given); ADO_E_DATACONVERSION when it does not convert or fit, the row
  // unchanged. Text lengths count UTF-16 units. Outside AddNew the change is kept until Update
  // and seen only by this recordset; ADO_E_NOCURRENTRECORD without a current row.
  virtual void SetValue(std::string_view name, const com::Variant& value) = 0;
  virtual void SetValue(int32_t index, const com::Variant& value) = 0;

  // AddNew appends a row and makes it current; Update commits pending changes of the current row
  // (AddNew+Update is one new row, placed after the other rows); CancelUpdate drops them (and an
  // added row, going back to the row current before AddNew). Update and CancelUpdate with
  // nothing pending do nothing. Update fails with ADO_E_NOCURRENTRECORD, the change kept, when
  // another clone deleted the row meanwhile.
  virtual void AddNew() = 0;
  virtual void Update() = 0;
  // Appends a whole new row, as AddNew, a SetValue of every field and Update would, without
  // copying the values again: `values` holds one value per field, in field order, and is moved
  // from (left empty). Each value is converted and checked as SetValue does; a value that does
  // not convert or fit throws ADO_E_DATACONVERSION and nothing is appended (`values` then keeps
  // what it held). A pending change is committed first; the cursor ends on the new row.
  // ADO_E_INVALIDARGUMENT when the count of values is not the count of fields.
  virtual void AppendRow(std::vector<com::Variant>& values) = 0;
  // AppendRow for a maker of rows that knows each value's type: `values[i]` is NULL or of type
  // `madeAs[i]` (as a reader makes every value of a typed column). Where those are the fields'
  // own types the values are not looked at again but for the length of texts; otherwise it is
  // AppendRow. REQUIRES: the values are so made, one type per value.
  virtual void AppendRowMadeAs(std::vector<com::Variant>& values,
                               std::span<const com::VarType> madeAs);
  virtual void CancelUpdate() = 0;
  // Marks the current row deleted, dropping its pending change and letting go of its values at
  // once (for every clone); it stays current (reads fail) until the cursor moves. On a row added
  // but not updated it is CancelUpdate.
  virtual void Delete() = 0;
  // Delete that first hands the current row's values, as RowValues gives them, to `values`
  // (replacing what it held) rather than letting go of them: for a caller that consumes the rows
  // one by one into another recordset. Throws as RowValues and Delete do, the recordset then
  // unchanged.
  virtual void TakeRow(std::vector<com::Variant>& values);

  // A second cursor over the same rows: rows added, changed or deleted through either are seen
  // by both (changes once updated). The clone starts at the first row, unsorted; with
  // adLockReadOnly it refuses changes (ADO_E_FEATURENOTAVAILABLE).
  virtual RecordsetPtr Clone(LockType lockType = adLockUnspecified) = 0;

  // Find("Col=123", skip, direction, start): moves to the first row from the start (skipping
  // `skip` rows) that matches; at EOF (forward) or BOF (backward) when none does. Criterion
  // forms: `Col op value` with op one of = <> < > <= >= LIKE; value a number, a quoted text
  // 'o''x' (quotes doubled) or #yyyy/mm/dd#; LIKE takes * or % at the end (or at both ends).
  // Texts compare ignoring the case of ASCII letters; NULL matches nothing (Criteria.h has the
  // grammar). From BOF a forward search starts at the first row, from EOF a backward one at the
  // last. ADO_E_INVALIDARGUMENT for a malformed criterion or a negative skip,
  // ADO_E_ITEMNOTFOUND for an unknown field; the cursor then stays where it was.
  virtual void Find(std::string_view criterion, int32_t skip = 0,
                    SearchDirection direction = adSearchForward,
                    Bookmark start = Bookmark::Current) = 0;
  // Sort = "Col1, Col2 DESC": orders this cursor's view of the rows (stable; NULL first in
  // ascending order; texts ignoring ASCII case); "" restores the order of insertion. Rows added
  // later (here or through a clone) follow the sorted ones. The cursor moves to the first row.
  virtual void Sort(std::string_view order) = 0;
  virtual std::string SortOrder() const = 0;

  // Fixed-format trace of the fields and rows, for dumps and logs.
  virtual std::string Dump() const = 0;
};

// An open recordset with the given fields and no rows.
// The field named `name` (as FieldIndex), looked at first at `likely`: a caller walking a table's
// columns in order over a recordset of that table's layout finds each at once, without a lookup
// by name.
int32_t FieldIndexNear(const Recordset& rows, std::string_view name, int32_t likely);

RecordsetPtr MakeRecordset(const std::vector<FieldInfo>& fields);

// Fields checked and indexed once, for many recordsets of one layout: each recordset opened with
// them shares them (a recordset given more fields later makes its own copy first).
class FieldLayout;
using SharedFields = std::shared_ptr<const FieldLayout>;
// Throws as AppendField does for a bad field.
SharedFields MakeFields(const std::vector<FieldInfo>& fields);
RecordsetPtr MakeRecordset(const SharedFields& fields);

// The fields a recordset MakeRecordset made holds; null for any other.
SharedFields FieldsOf(const Recordset& rows);

// Rows shared between recordsets of one layout without a copy: each recordset copies them before
// it changes them (RowStore.h), so none sees another's changes. A read the session keeps
// answers a later read of the same rows so.
struct Row;
using SharedRows = std::shared_ptr<const std::vector<Row>>;
// The rows `rows` holds now; null when it is not an open recordset MakeRecordset made, or has a
// change pending or a row deleted.
SharedRows ShareRows(const Recordset& rows);
// A new open recordset of `fields` holding `rows`, which a recordset of the same fields shared,
// on its first row.
RecordsetPtr MakeRecordset(const SharedFields& fields, SharedRows rows);

}  // namespace ado
