// The recordset layouts the arrangement slip server hands out and builds. Each is a layout of
// the schema catalogue (platform/database/schema/layouts.schema), which gives its fields, their
// order and sizes; the server hands its texts out as fixed wide texts (adWChar) and its update
// stamps as adDBTimeStamp, every field updatable and nullable (attributes 36).
//
//   maker                  layout            what it carries
//   header                 HanTehaiResult    the stored HanTehai columns and the codes and names
//                                            of the masters they name (derived), ids in the
//                                            order ID, Code, Name per project classification
//   detail                 HanTehaidNJuchID  one material line: its purchase order's header and
//                                            line columns, the product, warehouse and supplier
//                                            codes
//   order header, line     NJuchResult,      one purchase order for the order slip server, in
//                          NJucdID           its own layouts: a text copied from a stored order
//                                            has its stored column's width
//   business result        HResult           HResult (long), Message (text 1024)
//   stored header          HanTehai          the table's own columns and types, for the writer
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
ado::RecordsetPtr MakeStoredHeaderRecordset(const ArrangementCall& call);

}  // namespace nuvhantehai
