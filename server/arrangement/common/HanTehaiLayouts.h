// The recordset layouts the arrangement slip server hands out and builds, as definition tables
// of its own given to the schema library (nuvschema::MakeRecordsetFromDefinition): every field
// updatable and nullable (attributes 36), texts sized in characters. A text copied from a master
// or a stored order line is sized as the stored column (warehouse codes 5, product sizes 7, tax
// codes 4), so no stored value fails to fit.
//
//   layout            first field         what it carries
//   header            HanTehaiResult      the stored HanTehai columns and the codes and names of
//                                         the masters they name (derived), ids in the order
//                                         ID, Code, Name per project classification
//   detail            HanTehaidNJuchID    one material line: its purchase order's header and
//                                         line columns, the product, warehouse and supplier codes
//   order header      NJuchResult         one purchase order's header for the order slip server
//   order line        NJucdID             its one line
//   business result   HResult             HResult (long), Message (text 1024)
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

// Each an empty recordset of its layout; HANTEHAI_E_CREATE_SCHEMA
// "空スキーマの作成に失敗しました。" when it cannot be made.
ado::RecordsetPtr MakeHeaderRecordset(const ArrangementCall& call);
ado::RecordsetPtr MakeDetailRecordset(const ArrangementCall& call);
ado::RecordsetPtr MakeOrderHeaderRecordset(const ArrangementCall& call);
ado::RecordsetPtr MakeOrderLineRecordset(const ArrangementCall& call);
ado::RecordsetPtr MakeBusinessResultRecordset(const ArrangementCall& call);
// The stored header's columns (the HanTehai table's layout).
ado::RecordsetPtr MakeStoredHeaderRecordset(const ArrangementCall& call);

}  // namespace nuvhantehai
