// A field table says, per column of a table's layout, how the field-table writers of CBOHanCommon
// fill a row: on insert (WriteRecordsByTable) and on update (SetFieldsByTable) a column is copied
// from the client's row, left for the table component to set (the new id, the update stamp), or
// set to a fixed value. The tables are constant data, reached through a getter.
//
//   field        meaning
//   column       the recordset field the entry stands for
//   insertKind   kCopy, kLeave or kFixed for WriteRecordsByTable
//   updateKind   the same for SetFieldsByTable
//   columnClass  kProgramClassColumn, kVendorTypeColumn or kOtherColumn; neither writer reads it
//   fixedValue   the value kFixed writes, as a 32-bit integer
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace framework {

enum FieldKind : int32_t {
  kCopy = 0,   // copied from the client row
  kLeave = 1,  // left alone: the table component sets it
  kFixed = 2,  // set to fixedValue
};

enum ColumnClass : int32_t {
  kProgramClassColumn = 4,
  kVendorTypeColumn = 5,
  kOtherColumn = 7,
};

struct FieldTableEntry {
  std::string_view column;
  FieldKind insertKind;
  FieldKind updateKind;
  ColumnClass columnClass;
  int32_t fixedValue;
};

using FieldTable = std::span<const FieldTableEntry>;
using FieldTableGetter = FieldTable (*)();

}  // namespace framework
