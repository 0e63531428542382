// Text values of rows as the servers read them: TextValue reads NULL and EMPTY as "" and converts
// the rest; StringValue takes only a string.
#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextValues.h"

namespace {

using com::Variant;

// The long and the amount tell the two readers apart: one formats them, the other gives "". The
// blanks around A1 show that neither reader trims.
TEST(TextValues, TextConvertsStringOnlyTakesStrings) {
  struct Row {
    const char* name;
    Variant value;
    std::string text;
    std::string string;
  };
  const Row rows[] = {
      {"NULL", Variant::Null(), "", ""},
      {"EMPTY", Variant(), "", ""},
      {"a string", Variant(" A1 "), " A1 ", " A1 "},
      {"a long", Variant(int32_t{42}), "42", ""},
      {"an amount", Variant(com::Currency::Text("1.5")), "1.5", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(nuvtools::TextValue(row.value), row.text);
    EXPECT_EQ(nuvtools::StringValue(row.value), row.string);
  }
}

// Code is left unset and must read as "", while Id holds a number that only TextValue turns into
// text.
TEST(TextValues, ColumnsOfARowFollowTheSameRule) {
  ado::RecordsetPtr row = ado::MakeRecordset({{"Code", ado::adVarWChar}, {"Id", ado::adInteger}});
  row->AddNew();
  row->SetValue("Id", Variant(int32_t{7}));
  row->Update();
  // The readers take their values from the current row, so the cursor is put on the stored one
  // first.
  row->MoveFirst();
  EXPECT_EQ(nuvtools::TextValue(*row, "Code"), "");
  EXPECT_EQ(nuvtools::TextValue(*row, "Id"), "7");
  EXPECT_EQ(nuvtools::StringValue(*row, "Id"), "");
  // An unknown column throws, so a misspelt name cannot pass for a NULL value.
  EXPECT_THROW(nuvtools::TextValue(*row, "Missing"), com::ComError);
}

}  // namespace
