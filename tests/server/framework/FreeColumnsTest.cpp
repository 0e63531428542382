/*
 * Copies the free columns of one in-memory row into another and checks what arrives. A value that
 * was sent stays as it is, while Null and empty both become the zero of the column's group:
 * integer 0, zero currency or empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "server/framework/NullDefaults.h"

namespace {

using com::Variant;

// One row holding the thirteen free columns of `prefix`, each as given (any type).
ado::RecordsetPtr FreeColumnsRow(const std::string& prefix, const std::vector<Variant>& values) {
  // Values are matched by position: indexes 0 to 4 are Int1 to Int5, 5 to 9 are Money1 to Money5,
  // and 10 to 12 are Char1 to Char3.
  std::vector<ado::FieldInfo> fields;
  for (const char* group : {"Int", "Money", "Char"}) {
    const int count = std::string(group) == "Char" ? 3 : 5;
    for (int n = 1; n <= count; ++n)
      fields.push_back({prefix + group + std::to_string(n), ado::adVariant});
  }
  ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  rows->AddNew();
  // The shorter list ends the loop, so an empty `values` still gives a row with its thirteen
  // fields, none of them set here.
  for (size_t i = 0; i < values.size() && i < fields.size(); ++i)
    rows->SetValue(fields[i].name, values[i]);
  return rows;
}

TEST(CopyFreeColumns, EmptyAndNullTakeTheirTypesZeroAndSentValuesStay) {
  // Index 5 holds 1.5 and so lands in Money1; index 10 holds the note for Char1.
  const ado::RecordsetPtr client = FreeColumnsRow(
      "NJucd", {Variant(int32_t{7}), Variant::Null(), Variant(), Variant(int32_t{0}),
                Variant::Null(), Variant(com::Currency::Double(1.5)), Variant::Null(), Variant(),
                Variant::Null(), Variant(), Variant("note"), Variant::Null(), Variant()});
  const ado::RecordsetPtr row = FreeColumnsRow("NJucd", {});
  framework::CopyFreeColumns(*row, *client, "NJucd");

  EXPECT_EQ(row->GetValue("NJucdInt1"), Variant(int32_t{7}));
  EXPECT_EQ(row->GetValue("NJucdInt2"), Variant(int32_t{0}));
  EXPECT_EQ(row->GetValue("NJucdInt3"), Variant(int32_t{0}));
  EXPECT_EQ(row->GetValue("NJucdMoney1"), Variant(com::Currency::Double(1.5)));
  EXPECT_EQ(row->GetValue("NJucdMoney2"), Variant(com::Currency()));
  EXPECT_EQ(row->GetValue("NJucdMoney5"), Variant(com::Currency()));
  EXPECT_EQ(row->GetValue("NJucdChar1"), Variant("note"));
  EXPECT_EQ(row->GetValue("NJucdChar2"), Variant(""));
  EXPECT_EQ(row->GetValue("NJucdChar3"), Variant(""));
}

}  // namespace
