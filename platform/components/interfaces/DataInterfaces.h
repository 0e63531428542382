// Interfaces of the outside data components: the table and master queries, their condition
// objects and the record writer. Components are created by CLSID (ComponentIds.h) and report
// every failure by HRESULT with error information; they never throw across the interface.
//
// Every data call takes the caller's user-context string first. Values are VARIANTs of the width
// the caller states (VT_I2 for kinds and classes, VT_I4 for ids and dates, VT_BSTR for codes).
// Text values are always bound as parameters: nothing a caller passes becomes SQL text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;

// The conditions of one query. Conditions on different columns must all hold; values added with
// AddOrValue for one column are the list of values that column may take. Flags of bounds and
// ranges: any value but 0 (callers pass -1 or 3) makes the bound inclusive, 0 exclusive.
//
// Column names are checked against the query's table when they are added: an unknown name
// answers E_INVALIDARG with error information and never reaches SQL. A value that does not
// convert to the column's type answers DISP_E_TYPEMISMATCH. A query object belongs to the
// component that made it; opening it through another answers E_INVALIDARG.
class IQueryConditions : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{459510D2-E19B-473C-A61D-82D4D0149AB3}");

  virtual HRESULT Equal(const std::string& column, const com::Variant& value) = 0;
  virtual HRESULT LowerBound(const std::string& column, const com::Variant& value,
                             int32_t flag) = 0;
  virtual HRESULT UpperBound(const std::string& column, const com::Variant& value,
                             int32_t flag) = 0;
  virtual HRESULT NotEqual(const std::string& column, const com::Variant& value) = 0;
  virtual HRESULT Between(const std::string& column, const com::Variant& low,
                          const com::Variant& high, int32_t flag) = 0;
  virtual HRESULT AddOrValue(const std::string& column, const com::Variant& value,
                             int32_t flag) = 0;
  // Column compared with column, by code: 0 equal, 1 not equal, 2 first <= second,
  // 3 first >= second, 4 first > second, 5 first < second (a period whose start lies before
  // its end). Other codes answer E_INVALIDARG.
  virtual HRESULT AddColumnPair(const std::string& column, const std::string& otherColumn,
                                int32_t code) = 0;
  // History masters answer the row valid at this date (from <= date < to, on the table's
  // …RealStartDate/…RealEndDate pair, else its …StartDate/…EndDate pair). E_INVALIDARG for a
  // table without a validity period.
  virtual HRESULT SetReferenceDate(int32_t yyyymmdd) = 0;
  // Rows come back in ascending order of the columns, in the order added. `column` may also be
  // a sort text of several columns, "NMonKkbn, NMonYm, NMonOldID", each optionally followed by
  // ASC or DESC. Without a sort the rows come in the order of the table's key.
  virtual HRESULT SortBy(const std::string& column) = 0;
  // The rows answer `column` of the table, with any other selected, and no other column; a
  // query given none answers every column. E_INVALIDARG for a column not the table's.
  virtual HRESULT SelectColumn(const std::string& column) = 0;

  // The same operations under the names some callers know them by.
  HRESULT AddKey(const std::string& c, const com::Variant& v) { return Equal(c, v); }
  HRESULT AddLowerBound(const std::string& c, const com::Variant& v, int32_t f) {
    return LowerBound(c, v, f);
  }
  HRESULT AddUpperBound(const std::string& c, const com::Variant& v, int32_t f) {
    return UpperBound(c, v, f);
  }
  HRESULT AddNotEqual(const std::string& c, const com::Variant& v) { return NotEqual(c, v); }
  HRESULT AddRange(const std::string& c, const com::Variant& lo, const com::Variant& hi,
                   int32_t f) {
    return Between(c, lo, hi, f);
  }
  HRESULT AddAlternative(const std::string& c, const com::Variant& v, int32_t f) {
    return AddOrValue(c, v, f);
  }
  HRESULT AddOrderBy(const std::string& c) { return SortBy(c); }
};
using QueryConditionsPtr = com::ComPtr<IQueryConditions>;

// Row and count queries of numbered tables (2003 NDen, 2004 NDf, 2005 NDfh ...).
class ITableQueryFactory : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{29A4F358-A02A-4DDA-AE02-CFF65753394E}");

  // E_INVALIDARG for a table number this component does not serve.
  virtual HRESULT GetRowQuery(int32_t tableNumber, QueryConditionsPtr& query) = 0;
  // Its Open answers one row with the int column "RecordCount".
  virtual HRESULT GetCountQuery(int32_t tableNumber, QueryConditionsPtr& query) = 0;
  // The rows that meet the query's conditions, disconnected; the caller owns the recordset.
  // The three numbers are passed as the callers give them (3, 3, 3 for rows read to be
  // rewritten; 3, 3, 1 or 3, 0, 1 for plain reads) and do not change what is answered; rows read
  // to be rewritten (the last number other than 1) stay locked against other writers until the
  // caller's call ends, where writers run side by side.
  virtual HRESULT Open(IQueryConditions* query, const std::string& userContext, int32_t cursor,
                       int32_t lock, int32_t options, ado::RecordsetPtr& rows) = 0;

  HRESULT CreateQuery(int32_t n, QueryConditionsPtr& q) { return GetRowQuery(n, q); }
  HRESULT CreateCountQuery(int32_t n, QueryConditionsPtr& q) { return GetCountQuery(n, q); }
  HRESULT OpenRecordset(IQueryConditions* q, const std::string& ctx, int32_t a, int32_t b,
                        int32_t c, ado::RecordsetPtr& rows) {
    return Open(q, ctx, a, b, c, rows);
  }
};

// The two methods of a numbered query interface (the master queries here, the order table's line
// query), said once: a plain base with no IID, never handed out by itself. GetQuery makes the
// query of a number; Open answers the rows that meet its conditions, disconnected.
class NumberedQueryCalls {
 public:
  virtual HRESULT GetQuery(int32_t queryNumber, QueryConditionsPtr& query) = 0;
  virtual HRESULT Open(IQueryConditions* query, const std::string& userContext, int32_t cursor,
                       int32_t lock, int32_t options, ado::RecordsetPtr& rows) = 0;

 protected:
  ~NumberedQueryCalls() = default;
};

// Numbered master queries (19 company settings, 21 tax codes, 37 entry employees, 45 accounts,
// 61 customers, 62 suppliers, 63 products, 86 projects ...).
class IMasterQuery : public com::IDispatch, public NumberedQueryCalls {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{8AE4B4B2-8C86-4ED3-BC4C-F472D491B788}");

  HRESULT CreateQuery(int32_t n, QueryConditionsPtr& q) { return GetQuery(n, q); }
  HRESULT OpenRecordset(IQueryConditions* q, const std::string& ctx, int32_t a, int32_t b,
                        int32_t c, ado::RecordsetPtr& rows) {
    return Open(q, ctx, a, b, c, rows);
  }
};

// The InsertRecords mode that keeps the rows' own ids.
inline constexpr int32_t kInsertKeepingIds = 2;
// The InsertRecords mode that keeps the rows, inside a transaction, until the table is next
// read or written or the transaction commits (database::Session::InsertLater): the rows of many
// calls of one layout then go in one write. The writer takes `rows` as they are (the caller
// changes them no more). With `newIds` the rows are kept only where their ids can be handed out
// before they are written (Session::ReserveId), else written at once; either way `newIds`
// receives them. Outside a transaction the rows are written at once.
inline constexpr int32_t kInsertWhenTableUsed = 3;

// Writes rows of one numbered table, inside the caller's transaction: a failing write leaves
// what the call wrote before to the call's vote.
class IRecordWriter : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{7A0E8EC6-E320-4376-B6CC-1903F5B5C47C}");

  // Inserts every row of `rows` (from its first row; the cursor is left on the first row). The
  // id column of each row is ignored and a new id is given; `newIds` (when not null) receives
  // `count` ids in row order (0 for a table without an id column). `count` must be the number
  // of rows (E_INVALIDARG otherwise). The update-time column is stamped with the current time.
  // A slip header whose history id (NDfhOldID) is 0 or NULL starts a new history: it takes
  // its own new id; a given history id is kept (a new version of a stored slip). `mode`
  // kInsertKeepingIds stores the rows under the ids they carry (a row put back under the id it
  // had, which must be free); any other mode (1 when the caller asks for the ids) changes
  // nothing: the ids are written whenever `newIds` is given. All rows or none are written.
  virtual HRESULT InsertRecords(const std::string& userContext, int32_t tableNumber,
                                ado::Recordset* rows, int32_t mode, int32_t count,
                                int32_t* newIds) = 0;
  // Rewrites the stored row named by the row's key column(s) with every other column the row
  // has (columns the table lacks are ignored); stamps the update time. The recordset must hold
  // exactly one row (E_INVALIDARG). E_FAIL (with error information) when no stored row has that
  // key.
  virtual HRESULT UpdateRecords(const std::string& userContext, int32_t tableNumber,
                                ado::Recordset* row) = 0;
  // Deletes the stored row named by the row's key columns (NDfhID, NJucdID ...; for NMon the
  // account kind, data kind, id and year-month; for NDen the kind and year-month). The
  // recordset must hold exactly one row with every key column set (E_INVALIDARG). Deleting a
  // key that has no row succeeds: the row is gone either way.
  virtual HRESULT DeleteRecords(const std::string& userContext, int32_t tableNumber,
                                ado::Recordset* row) = 0;
};
using RecordWriterPtr = com::ComPtr<IRecordWriter>;

// Rewrites many stored rows of one numbered table together, inside the caller's transaction: a
// road that changes a slip's lines writes them in a statement or a few, not one by one.
class IRecordsUpdate : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{1E20C896-8C0C-4B8A-A125-43CFDCC91D7B}");

  // IRecordWriter::UpdateRecords for every row of `rows` (all with the same fields, from its
  // first row; the cursor is left on the first row): each stored row its key columns name takes
  // the row's other columns, and its update time is stamped. E_INVALIDARG for a row without its
  // key; E_FAIL (with error information) when a row's key names no stored row. All rows or none
  // are written.
  virtual HRESULT UpdateEachRecord(const std::string& userContext, int32_t tableNumber,
                                   ado::Recordset* rows) = 0;
  // Deletes every stored row whose column `column` holds `value` (a slip's lines by their
  // header's id) in one statement; no such row is no failure. E_INVALIDARG for a column the table
  // lacks.
  virtual HRESULT DeleteRecordsWhere(const std::string& userContext, int32_t tableNumber,
                                     const std::string& column, const com::Variant& value) = 0;
};

}  // namespace components
