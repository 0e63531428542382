// Slip lines copied from one recordset's rows into the layout of their table in one step: each
// row's values are what a record filled from it and appended (FillNDfLineRecord then
// AppendNDfRows for sales lines, FillShipmentLineRecord then AppendShipmentLineRows for shipment
// lines, RecordRows.h) would make of it, with no record between, for the long slips whose every
// line is copied once on the way to the writer.
//
// A value already of its column's type is taken as it is; any other goes through the record
// member's conversion (NULL and EMPTY give 0 or "", a date as VT_DATE), and a column the source
// lacks takes its member's zero. A value that does not convert throws as the fill would
// (DISP_E_OVERFLOW, DISP_E_TYPEMISMATCH, naming the column).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/schema/SlipRecords.h"

namespace nuvschema {

template <class Record>
class LineRowCopy {
 public:
  // `source` and `lines` (the record's table layout) are the recordsets the copy reads and
  // appends to; their columns are found once here.
  LineRowCopy(const ado::Recordset& source, const ado::Recordset& lines);

  // The values of the source's current row, in the field order of `lines`.
  std::vector<com::Variant> Values(const ado::Recordset& source) const;
  // Where column `column` of `lines` is in the values (-1 when the layout lacks it).
  int32_t Position(std::string_view column) const;
  // The type of every value Values gives, by place in `lines` (VT_NULL where the layout has a
  // column the record lacks): a value Values makes is of its column's type or NULL.
  std::span<const com::VarType> MadeAs() const { return plan_->madeAs; }
  // Appends `values` as one committed row of `lines`. A value the column cannot hold (a text
  // longer than the column) throws ADO_E_DATACONVERSION naming the column, and adds no row.
  // `asMade`: every value is NULL or of its type in MadeAs, so the recordset need not look at
  // each value's type.
  void Append(ado::Recordset& lines, std::vector<com::Variant>& values, bool asMade = false) const;

 private:
  struct FieldAt {
    uint32_t field;        // in the record's field table
    int32_t source;        // in the source's fields, -1 when it lacks the column
    int32_t target;        // in the layout's fields
    com::VarType natural;  // the type the member gives the column
    com::Variant zero;     // what the member's zero gives the column
  };
  // What the copy found of the two layouts, kept by their fields (ado::FieldsKeyed): a slip's
  // lines come in the same layouts call after call.
  struct Plan {
    std::vector<FieldAt> fields;  // the record's fields the layout has, in field order
    bool inOrder = false;         // they are the layout's fields, in its order
    std::vector<com::VarType> madeAs;
  };
  static Plan MakePlan(const ado::Recordset& source, const ado::Recordset& lines);

  std::shared_ptr<const Plan> plan_;
  const ado::Recordset& lines_;
};

using NDfLineRowCopy = LineRowCopy<NDfLineRecord>;
using ShipmentLineRowCopy = LineRowCopy<ShipmentLineRecord>;

}  // namespace nuvschema
