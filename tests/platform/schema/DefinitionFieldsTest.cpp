#include <gtest/gtest.h>

#include <array>

#include "platform/schema/EmptyLayouts.h"

namespace {

using nuvschema::FieldDefinition;

// A definition table changed in place, after a recordset was made from it, gives the fields of
// what it holds now, and its faults are still refused.
TEST(DefinitionFields, ATableChangedInPlaceGivesItsNewFields) {
  std::array<FieldDefinition, 2> table = {{{"sh_kind", 2}, {"sh_id", 4}}};
  struct Case {
    FieldDefinition second;
    com::HRESULT hr;
    ado::DataType type;  // of the second field, when made
  };
  const Case cases[] = {
      {{"sh_id", 4}, com::S_OK, ado::adInteger},
      {{"sh_id", 4}, com::S_OK, ado::adInteger},  // made again, the same
      {{"sh_amount", 8}, com::S_OK, ado::adCurrency},
      {{"SH_KIND", 4}, com::E_INVALIDARG, ado::adEmpty},  // the first field's name again
      {{"sh_id", 3}, com::E_INVALIDARG, ado::adEmpty},    // no type of that width
      {{"sh_id", 2}, com::S_OK, ado::adSmallInt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.second.name) + " " + std::to_string(c.second.byteWidth));
    table[1] = c.second;
    ado::RecordsetPtr rows;
    ASSERT_EQ(nuvschema::MakeRecordsetFromDefinition(table, rows), c.hr);
    if (c.hr != com::S_OK) {
      EXPECT_EQ(rows, nullptr);
      continue;
    }
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->FieldCount(), 2);
    EXPECT_EQ(rows->Field(0).name, "sh_kind");
    EXPECT_EQ(rows->Field(1).name, c.second.name);
    EXPECT_EQ(rows->Field(1).type, c.type);
  }
}

}  // namespace
