#include <gtest/gtest.h>

#include "platform/schema/RecordRows.h"

namespace {

using com::Currency;
using com::Variant;

// A reader made once for a layout of its own order, lacking columns and with one the record
// does not have, reads and appends every row as the one-row functions do.
TEST(NMonRows, ReadAndAppendAsTheOneRowFunctionsOnEveryRow) {
  const std::vector<ado::FieldInfo> fields = {{"Unrelated", ado::adVarWChar, 10},
                                              {"NMonXurig", ado::adCurrency, 8},
                                              {"NMonOldID", ado::adInteger, 4},
                                              {"NMonDkbn", ado::adSmallInt, 2}};
  ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  for (int32_t i = 0; i < 3; ++i) {
    rows->AddNew();
    rows->SetValue("Unrelated", Variant("x"));
    rows->SetValue("NMonXurig", Variant(Currency::Int(10 * i - 5)));
    rows->SetValue("NMonOldID", Variant(int32_t{100 + i}));
    if (i != 1)
      rows->SetValue("NMonDkbn", Variant(int16_t{20}));  // row 1 NULL
    rows->Update();
  }
  const nuvschema::NMonRows reader(*rows);
  ado::RecordsetPtr byReader = ado::MakeRecordset(fields);
  ado::RecordsetPtr byFunction = ado::MakeRecordset(fields);
  const nuvschema::NMonRows writer(*byReader);
  int32_t i = 0;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext(), ++i) {
    SCOPED_TRACE(i);
    nuvschema::NMonRecord read;
    read.NMonKkbn = 9;  // not in the layout: zeroed
    reader.Read(read, *rows);
    nuvschema::NMonRecord expected;
    nuvschema::ReadNMonRecord(expected, *rows);
    EXPECT_EQ(read.NMonKkbn, 0);
    EXPECT_EQ(read.NMonOldID, expected.NMonOldID);
    EXPECT_EQ(read.NMonDkbn, expected.NMonDkbn);
    EXPECT_EQ(read.NMonXurig, expected.NMonXurig);
    EXPECT_EQ(read.NMonOldID, 100 + i);

    writer.Append(*byReader, read);
    nuvschema::AppendNMonRecord(*byFunction, read);
    for (int32_t f = 0; f < byReader->FieldCount(); ++f)
      EXPECT_EQ(byReader->GetValue(f), byFunction->GetValue(f)) << byReader->Field(f).name;
  }
  EXPECT_EQ(byReader->RecordCount(), 3);
  EXPECT_TRUE(byReader->GetValue("Unrelated").IsNull());
}

}  // namespace
