#include <gtest/gtest.h>

#include <string>

#include "platform/database/SchemaCatalogue.h"
#include "server/framework/FieldTables.h"

namespace {

using namespace framework;

// Every field table lists its table's columns in the catalogue's order, with the kinds the
// writers rely on: the id column numbered by the component, the update stamp left to it.
TEST(FieldTables, MatchTheirTablesColumnByColumn) {
  struct Row {
    int32_t tableNumber;
    FieldTableGetter getter;
    size_t columns;
    std::string leftAlone;  // a further column both writers leave to the component
  };
  const Row rows[] = {
      {2005, GetNDfhFieldTable, 60, "NDfhOldID"}, {2004, GetNDfFieldTable, 79, ""},
      {2010, GetNJuchFieldTable, 46, ""},         {2009, GetNJucdFieldTable, 74, ""},
      {2043, GetNSykhFieldTable, 46, ""},
  };
  const auto& catalogue = database::SchemaCatalogue::Instance();
  for (const Row& row : rows) {
    const database::TableDefinition& table = catalogue.Table(row.tableNumber);
    SCOPED_TRACE(table.name);
    const FieldTable fields = row.getter();
    ASSERT_EQ(fields.size(), row.columns);
    ASSERT_EQ(table.columns.size(), row.columns);
    for (size_t i = 0; i < fields.size(); ++i) {
      const FieldTableEntry& entry = fields[i];
      SCOPED_TRACE(std::string(entry.column));
      EXPECT_EQ(entry.column, table.columns[i].name);
      const bool isId = i == 0;
      const bool isStamp = entry.column.ends_with("UpdateTime") || entry.column == row.leftAlone;
      EXPECT_EQ(entry.insertKind, isId ? kFixed : isStamp ? kLeave : kCopy);
      EXPECT_EQ(entry.updateKind, isId || isStamp ? kLeave : kCopy);
      EXPECT_EQ(entry.fixedValue, 0);
      const ColumnClass expected = entry.column.ends_with("ProgramClass") ? kProgramClassColumn
                                   : entry.column.ends_with("VendorType") ? kVendorTypeColumn
                                                                          : kOtherColumn;
      EXPECT_EQ(entry.columnClass, expected);
    }
  }
}

}  // namespace
