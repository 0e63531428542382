#include <gtest/gtest.h>

#include <string_view>

#include "platform/com/HResult.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"

namespace {

using com::Currency;
using com::Variant;

// One record read row after row: each row sets the reader's columns (a NULL one back to zero,
// not left at the row before's value) and nothing else of the record, and what it sets is what
// a full Fill of the row gives.
TEST(RecordRows, FillColumnsSetsJustTheReadersColumnsRowAfterRow) {
  ado::RecordsetPtr lines;
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("NDf", lines), com::S_OK);
  lines->AddNew();
  lines->SetValue("NDfNSmsmOldID", Variant(int32_t{501}));
  lines->SetValue("NDfKingaku", Variant(Currency::Int(1100)));
  lines->SetValue("NDfSuryo", Variant(Currency::Int(4)));
  lines->SetValue("NDfMei", Variant("りんご"));
  lines->Update();
  lines->AddNew();
  lines->SetValue("NDfNSmsmOldID", Variant(int32_t{502}));
  lines->SetValue("NDfSuryo", Variant(Currency::Int(2)));
  lines->Update();

  static constexpr std::string_view kOnly[] = {"NDfNSmsmOldID", "NDfKingaku", "NDfSuryo",
                                               "NoSuchColumn"};
  const nuvschema::NDfLineRows reader(*lines, kOnly);
  nuvschema::NDfLineRecord record{};
  record.NDfMei = "kept";
  record.NDfArari = Currency::Int(7);

  struct Expected {
    int32_t product;
    Currency amount;
    Currency quantity;
  };
  const Expected rows[] = {{501, Currency::Int(1100), Currency::Int(4)},
                           {502, Currency(), Currency::Int(2)}};
  lines->MoveFirst();
  for (const Expected& expected : rows) {
    SCOPED_TRACE(expected.product);
    ASSERT_FALSE(lines->IsEOF());
    reader.FillColumns(record, *lines);
    EXPECT_EQ(record.NDfNSmsmOldID, expected.product);
    EXPECT_EQ(record.NDfKingaku, expected.amount);
    EXPECT_EQ(record.NDfSuryo, expected.quantity);
    EXPECT_EQ(record.NDfMei, "kept");
    EXPECT_EQ(record.NDfArari, Currency::Int(7));

    nuvschema::NDfLineRecord filled;
    filled.NDfMei = "stale";
    reader.Fill(filled, *lines);
    EXPECT_EQ(filled.NDfNSmsmOldID, record.NDfNSmsmOldID);
    EXPECT_EQ(filled.NDfKingaku, record.NDfKingaku);
    EXPECT_EQ(filled.NDfSuryo, record.NDfSuryo);
    EXPECT_EQ(filled.NDfMei, "") << "Fill zeroes what it does not read";
    lines->MoveNext();
  }
}

}  // namespace
