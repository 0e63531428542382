// The field-table update of many rows of one table written together: each stored row takes the
// columns its field table copies (kCopy) from its changed row where they differ, as
// CBOHanCommon::SetFieldsByTable takes them one row at a time, and every row that took any is
// written by the table component's IRecordsUpdate in one call: its key and every column any of
// the rows took (a column a row kept is written as it is stored), one statement or a few. A road
// that rewrites a slip's lines pays one write for them, not one per line.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/Variant.h"
#include "server/framework/FieldTableEntry.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

class RowsTogether {
 public:
  // Rows of table `tableNumber` (the layout of `fields`) written through component `component`,
  // keyed by the column `key`. The references must outlive the object.
  RowsTogether(const ShipmentCall& call, int32_t tableNumber, framework::FieldTable fields,
               const com::CLSID& component, const char* key);

  // The current row of `stored` takes what differs of the current row of `changed` (both of the
  // table's columns, each layout the same for every call); remembered for Write when it took
  // anything, by its place in `stored`, which is held until Write. `changed` is in a typed layout
  // (text, short, long, currency and date fields): a date field of it gives only a date, as a
  // copy of it in its layout would hold it (CNuvBase::CopyRecord), so it need not be copied first.
  void Copy(ado::Recordset& stored, const ado::Recordset& changed);
  // The same for a row changed in place: the current row of `rows` is written with the columns
  // Copy would take into the row as stored (`was`, its values in the rows' layout) from it, and
  // every other difference is put back as `was` holds it, so that `rows` then holds what is
  // stored.
  void Take(ado::Recordset& rows, std::span<const com::Variant> was);
  // Writes what Copy remembered (nothing when no row took anything) and forgets it, each row as
  // it stands in its recordset then. REQUIRES: no row of those recordsets was deleted or moved
  // in between. The component's failure is raised as its COM error.
  void Write();

 private:
  void FindColumns(ado::Recordset& stored, const ado::Recordset& changed);

  const ShipmentCall& call_;
  int32_t tableNumber_;
  framework::FieldTable fields_;
  const com::CLSID& component_;
  const char* key_;
  // Found at the first Copy or Take, once per pair of layouts (ado::FieldsKeyed): the copied
  // columns' places in the changed and the stored rows (those both rows hold), and the stored
  // layout's fields.
  struct Copied {
    int32_t from;
    int32_t to;
    bool date;  // the changed row's field is a date field
  };
  struct Columns {
    std::vector<Copied> copied;
    std::vector<ado::FieldInfo> layout;
    int32_t key = -1;               // the key's place in the stored layout
    std::vector<uint8_t> copiedAt;  // Take's: per field, 1 when copied (kCopy)
  };
  static Columns MakeColumns(framework::FieldTable fields, const char* key,
                             const ado::Recordset& stored, const ado::Recordset& changed);
  std::shared_ptr<const Columns> columns_;
  std::vector<bool> written_;                           // per stored field: taken by a row
  std::vector<std::pair<int32_t, int32_t>> differing_;  // Copy's, kept between rows
  std::vector<int32_t> putBack_;                        // Take's, kept between rows
  void Remember(ado::Recordset& rows);
  // Each remembered row: its recordset and place there (its values are read when written, so a
  // row is not copied whole for the few columns written). The recordsets are held in `held_`,
  // each once for a run of rows of it, not once a row.
  std::vector<std::pair<ado::Recordset*, int32_t>> rows_;
  std::vector<ado::RecordsetPtr> held_;
};

}  // namespace nuvnsykregist::regist
