// CBOHanCommon: the business-object base of the slip servers, with the field-table writers that
// put client rows into the database through a table component's record writer. The servers
// never write a client's recordset: they fill a fresh recordset of the table's layout column by
// column as the field table says (FieldTableEntry.h) and hand that to the writer.
#pragma once

#include <cstdint>
#include <string>

#include "server/framework/BOCommon.h"
#include "server/framework/FieldTableEntry.h"

namespace ado {
class Recordset;
}
namespace com {
class Variant;
}
namespace components {
class IRecordWriter;
}

namespace framework {

class CBOHanCommon : public CBOCommon {
 public:
  // Option bits of WriteRecordsByTable.
  static constexpr int32_t kWriteReturnIds = 1;  // hand the new ids back
  static constexpr int32_t kWriteNoIds = 4;      // no effect, but refused together with 1
  static constexpr int32_t kWriteKeepStamp = 8;  // writer mode 1 instead of 0
  // The writer may keep the rows for the table's next use or the commit
  // (components::kInsertWhenTableUsed); refused together with 8.
  static constexpr int32_t kWriteWhenTableUsed = 16;

  ~CBOHanCommon() override = default;

  // Inserts every row of `source` into table `tableNumber` through `writer`, in one writer call.
  // `target` is an empty recordset of the table's layout; each source row becomes a target row
  // filled by the insert kinds of the field table (kCopy by CNuvBase::CopyField); a currency
  // column (an amount or quantity) still NULL then is written as 0. With
  // kWriteReturnIds and `ids` not null, *ids receives the new ids as CNuvBase::PackLongArray
  // makes them, in row order. Afterwards the source is on its first row and the target on its
  // last.
  // Throws ComError: E_POINTER for a null writer or recordset, E_FAIL when `target` holds rows,
  // E_INVALIDARG for options 4 and 1 together, the recordsets' errors, and the writer's failure
  // as ComFailure with its error information. Nothing is written before the writer call; a
  // failure leaves the target rows added so far in the target.
  static void WriteRecordsByTable(const std::string& userContext, int32_t tableNumber,
                                  FieldTableGetter getFieldTable, components::IRecordWriter* writer,
                                  ado::Recordset* target, ado::Recordset* source, int32_t options,
                                  com::Variant* ids);

  // WriteRecordsByTable for rows the server made itself in the table's layout: `layout` is an
  // empty recordset of that layout, and when `rows` has the same fields the rows are handed to
  // the writer as they are, not copied. For the writer call each cell the field table fixes or
  // leaves to the table component, and each amount still NULL, holds what the copy would hold;
  // the rows get their own values back afterwards, also on a failure. Rows of any other layout
  // are copied into `layout` by WriteRecordsByTable. With kWriteWhenTableUsed the writer keeps
  // rows of its own, shared with `rows` until either side changes them (the cells a copy would
  // hold are changed in the writer's alone), so a change the caller makes afterwards is not
  // written. Throws as WriteRecordsByTable does.
  static void WriteOwnRecordsByTable(const std::string& userContext, int32_t tableNumber,
                                     FieldTableGetter getFieldTable,
                                     components::IRecordWriter* writer, ado::Recordset* layout,
                                     ado::Recordset* rows, int32_t options, com::Variant* ids);

  // Updates the one stored row in `target` (as read) from the current row of `source` by the
  // update kinds of the field table (kCopy by CNuvBase::CopyField with change tracking; kFixed is
  // no change), and hands it to the writer only when a copy changed something.
  // Throws ComError: E_POINTER for a null writer or recordset, E_FAIL (before any column is
  // touched) unless `target` holds exactly one row, the recordsets' errors, and the writer's
  // failure as ComFailure with its error information.
  static void SetFieldsByTable(const std::string& userContext, int32_t tableNumber,
                               FieldTableGetter getFieldTable, components::IRecordWriter* writer,
                               ado::Recordset* target, ado::Recordset* source);

 protected:
  CBOHanCommon() = default;
};

}  // namespace framework
