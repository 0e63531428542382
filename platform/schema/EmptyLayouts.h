// The schema library's empty recordsets: open, without rows, with the fields of a table or of a
// named layout of the schema catalogue (platform/database/schema/layouts.schema), or of a
// definition table the caller gives. The caller owns the recordset it gets.
//
// Every maker answers S_OK with the recordset in `out`, or a negative code with `out` null when
// the layout cannot be made; the callers raise their own refusal then ("空スキーマの作成に
// 失敗しました。" in the sales slip server).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"

namespace nuvschema {

// A table or named layout of the catalogue by its name ("HResult", "NDfhResult", "NDfID",
// "sh_kkbn", "NMontBmnOldID", "NZmsNSmsmOldID", "NDf" ...; any letter case). E_INVALIDARG for a
// name the catalogue does not know.
com::HRESULT MakeEmptyRecordset(std::string_view layoutName, ado::RecordsetPtr& out);

// One entry of a definition table: a field name, its width in bytes and its ADO attributes. The
// width gives the type (2 adSmallInt, 4 adInteger, 8 adCurrency) unless `type` names one, in
// which case `byteWidth` is the ADO defined size (characters for a text type).
struct FieldDefinition {
  std::string_view name;
  int32_t byteWidth = 0;
  int32_t attributes = ado::adFldUpdatable | ado::adFldIsNullable;  // 36
  ado::DataType type = ado::adEmpty;
};

// A recordset with the fields of a definition table, in its order. E_INVALIDARG for an empty
// table, an empty or repeated name, or a width that names no type.
com::HRESULT MakeRecordsetFromDefinition(std::span<const FieldDefinition> fields,
                                         ado::RecordsetPtr& out);

// The parameter row of the monthly totals' stored-row read by slip kinds: sh_kkbn (2 bytes), then
// sh_ym and the thirteen master ids sh_oldid_tms ... sh_oldid_bmn (4 bytes each), attribute 36.
std::span<const FieldDefinition> NMonKeyParameterDefinition();

// The table layouts by their numbered makers.
com::HRESULT MakeNDenRecordset(ado::RecordsetPtr& out);   // numbering series NDen
com::HRESULT MakeNDfRecordset(ado::RecordsetPtr& out);    // sales slip lines NDf
com::HRESULT MakeNDfhRecordset(ado::RecordsetPtr& out);   // sales slip headers NDfh
com::HRESULT MakeNJucdRecordset(ado::RecordsetPtr& out);  // order-received lines NJucd
com::HRESULT MakeNJuchRecordset(ado::RecordsetPtr& out);  // order-received headers NJuch
com::HRESULT MakeNSykdRecordset(ado::RecordsetPtr& out);  // shipment lines NSykd
com::HRESULT MakeNSykhRecordset(ado::RecordsetPtr& out);  // shipment headers NSykh
com::HRESULT MakeNMonRecordset(ado::RecordsetPtr& out);   // monthly totals NMon

}  // namespace nuvschema
