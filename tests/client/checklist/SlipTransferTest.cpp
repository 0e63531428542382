// The shown slip back into the header and line recordsets of the credit-limit check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/checklist/SlipTransfer.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

// A slip built in memory is written into empty recordsets, and the rows are read back. Layout()
// makes a recordset with the named columns and no rows, so the rows counted afterwards were added
// by the function under test. The header test separates values that are replaced by fixed ones
// from values that are carried across. The line test checks which lines give a row, and what the
// call changes in the slip itself.
ado::RecordsetPtr Layout(const char* name) {
  ado::RecordsetPtr rows;
  EXPECT_EQ(nuvschema::MakeEmptyRecordset(name, rows), com::S_OK);
  return rows;
}

com::Currency Cy(const char* text) {
  com::Currency value;
  EXPECT_EQ(com::Currency::FromText(text, value), com::S_OK);
  return value;
}

TEST(SlipTransferTest, TheHeaderRowCarriesTheFixedValues) {
  auto slip = std::make_unique<j6361::ChecklistSlip>();
  // NDfhPast, NDfhVendorType and NDfhProgramClass start with values other than the expected ones,
  // so a plain copy would be noticed.
  slip->header.NDfhPast = 1;
  slip->header.NDfhVendorType = 5;
  slip->header.NDfhID = 42;
  slip->header.NDfhProgramClass = u"JX500";
  slip->header.NDfhTekmei = u"摘要 'a'";
  ado::RecordsetPtr rows = Layout("NDfhResult");
  // The check inside Layout() isn't fatal, so a null pointer has to stop the test here before it
  // is dereferenced.
  ASSERT_NE(rows, nullptr);
  j6361::WriteHeaderRs(*rows, *slip, u"J6361");
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("NDfhPast").ToI4(), 0);
  EXPECT_EQ(rows->GetValue("NDfhVendorType").ToI4(), 999);
  EXPECT_EQ(rows->GetValue("NDfhProgramClass").ToText(), "J6361");
  EXPECT_EQ(rows->GetValue("NDfhID").ToI4(), 42);
  EXPECT_EQ(rows->GetValue("NDfhTekmei").ToText(), "摘要 'a'");
  EXPECT_EQ(rows->GetValue("NDfhBunrui").vt(), com::VT_BSTR) << "an empty text is no NULL";
}

TEST(SlipTransferTest, LinesWithGoodsGiveRowsAndADirectedLineIsCleared) {
  auto slip = std::make_unique<j6361::ChecklistSlip>();
  const struct {
    int32_t product;
    int16_t kind;
    const char* quantity;
    int16_t directed;
    bool row;
  } lines[] = {
      {0, 2, "5", 0, false},      // no product
      {7, 0, "0", 0, false},      // no kind and no quantity
      {7, 0, "0.0001", 0, true},  // the smallest quantity
      {7, 2, "0", 0, true},       // a kind without quantity
      {7, 0, "3", 9, true},       // directed: written as 0
  };
  for (size_t i = 0; i < std::size(lines); ++i) {
    j6361::ChecklistSlipLine& line = slip->lines[i];
    line.NDfEda = static_cast<int16_t>(i);
    line.NDfNSmsmOldID = lines[i].product;
    line.NDfMkbn = lines[i].kind;
    line.NDfSuryo = Cy(lines[i].quantity);
    line.NDfSiji = lines[i].directed;
    line.NDfVendorType = 3;
    line.NDfLink1OldID = 8;
  }
  slip->lines[5].NDfSiji = 9;  // no product: still cleared
  ado::RecordsetPtr rows = Layout("NDfID");
  ASSERT_NE(rows, nullptr);
  j6361::WriteDetailRs(*rows, *slip, 0, 200);
  ASSERT_EQ(rows->RecordCount(), 3);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("NDfEda").ToI4(), 2);
  EXPECT_EQ(rows->GetValue("NDfVendorType").ToI4(), 999);
  EXPECT_EQ(rows->GetValue("NDfLink1OldID").ToI4(), 0);
  EXPECT_EQ(rows->GetValue("NDfLink1Code").ToText(), "");
  rows->MoveLast();
  EXPECT_EQ(rows->GetValue("NDfSiji").ToI4(), 0);
  // The call clears the field in the slip passed in as well as in the row, so a caller's slip is
  // different afterwards.
  EXPECT_EQ(slip->lines[4].NDfSiji, 0);
  EXPECT_EQ(slip->lines[5].NDfSiji, 0);
  // An empty range, or one outside the record, gives nothing.
  ado::RecordsetPtr none = Layout("NDfID");
  j6361::WriteDetailRs(*none, *slip, 3, 3);
  j6361::WriteDetailRs(*none, *slip, 250, 300);
  j6361::WriteDetailRs(*none, *slip, -5, 0);
  EXPECT_EQ(none->RecordCount(), 0);
}

}  // namespace
