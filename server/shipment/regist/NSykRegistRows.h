// Small helpers the registering steps share over recordsets: whether a recordset holds rows, the
// empty layouts of the schema library (NSYKREG_E_CREATE_SCHEMA when one cannot be made), the
// values of a row as the steps read them and a one-row copy.
//
// Values: numbers read NULL and EMPTY as 0 (nuvtools::ShortValue, LongValue, AmountValue); texts
// read NULL as "" and, trimmed as the recordset wrapper trims them, lose their trailing blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/framework/EmptyLayout.h"
#include "server/framework/RecordsetRows.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// A maker of the schema library (nuvschema::MakeNSykhRecordset ...).
using LayoutMaker = com::HRESULT (*)(ado::RecordsetPtr&);

// Neither BOF and EOF at once nor a record count below 1.
using framework::HasRows;
// NSYKREG_E_RSCOUNT "レコードセットにレコードがありません。" unless HasRows.
void RequireRows(const ShipmentCall& call, const ado::Recordset& rows);
// An empty recordset of the maker's layout; NSYKREG_E_CREATE_SCHEMA
// "空スキーマの作成に失敗しました。" when it cannot be made.
using framework::EmptyLayout;
// A fresh one-row recordset of the maker's layout holding the current row of `source` (same
// column order), on its row.
ado::RecordsetPtr RowCopy(const ShipmentCall& call, LayoutMaker make, const ado::Recordset& source);
// Appends to `target` a row holding the values of the current row of `source` in the fields of
// the same names (a field `source` lacks is left empty), every value read before the row is
// added; the cursor ends on it. Rows of one table's layout find each field at its own place.
void AppendCopy(ado::Recordset& target, const ado::Recordset& source);

int16_t Short(const ado::Recordset& row, std::string_view column);
int32_t Long(const ado::Recordset& row, std::string_view column);
com::Currency Money(const ado::Recordset& row, std::string_view column);
// The text of the column without trailing blanks (U+0020); NULL and EMPTY give "".
std::string Trimmed(const ado::Recordset& row, std::string_view column);
// Sets `column` of the target's current row to the source's value, or, when that is NULL or
// EMPTY, to the zero of the target field's type (0, currency 0 or ""): a row the servers write
// holds no NULL the client left.
void CopyColumn(ado::Recordset& target, const ado::Recordset& source, std::string_view column);
// Sets field `at` (the recordset's FieldIndex of `column`) of the current row to `value`: a walk
// over many rows finds the field once. With `at` -1 it sets `column` by name, which fails naming
// the column.
void SetAt(ado::Recordset& rows, int32_t at, std::string_view column, const com::Variant& value);
// The zero of the field's type (VT_EMPTY for a type without one).
com::Variant ZeroOf(const ado::Recordset& rows, std::string_view column);

// A shipment line's quantity neither sold nor cancelled: NSykdSuryo − NSykdRuikei − NSykdRuikei2.
com::Currency UnsoldQuantity(const ado::Recordset& line);

// |value| as the OLE currency absolute value gives it.
com::Currency Abs(com::Currency value);

}  // namespace nuvnsykregist::regist
