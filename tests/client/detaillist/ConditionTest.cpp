// The report conditions of the detail lists over the real condition store in a fresh home: the
// flag words of the display items, the record read from the main conditions (texts cut at their
// fields), the period written back, and the value and message helpers they read through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/NuvoHSijiIo.h"
#include "client/detaillist/ConditionJ6390.h"
#include "client/detaillist/ConditionP6390.h"
#include "client/detaillist/ConditionP9470.h"
#include "client/detaillist/DetailValues.h"
#include "client/detaillist/RowCache.h"
#include "platform/com/Text.h"
#include "tests/client/detaillist/ConditionRows.h"
#include "tests/support/SiteFixture.h"

namespace {

using com::Variant;

using detaillist_test::OneRow;

class ConditionTest : public nuvo_test::SiteFixture {
 protected:
  ConditionTest() : SiteFixture(nuvo_test::Site{}) {}
};

// Init succeeds although nothing is stored for the program id. The first flag word then holds its
// own unread value, which keeps "never stored" apart from "all items off", while the second word
// is plain zero.
TEST_F(ConditionTest, AStoreWithoutDisplayItemsLeavesTheFlagWordsUnread) {
  j6390::CConditionJ6390 condition;
  ASSERT_TRUE(condition.Init("J6390"));
  EXPECT_EQ(condition.displayFlags(), j6390::CCondition::kUnreadFlags);
  EXPECT_EQ(condition.secondFlags(), 0u);
  ado::RecordsetPtr out;
  // An answer of 0 goes with a recordset pointer left empty, so a caller has to look at the result
  // before using it. The output part is there even in a new store.
  EXPECT_EQ(condition.GetRecordset(out, 3), 0);
  EXPECT_FALSE(out);
  EXPECT_EQ(condition.GetRecordset(out, j6390::CCondition::kOutput), 1);
  EXPECT_EQ(condition.GetOutputKind(), 0) << "a new site lists on the screen";
}

TEST_F(ConditionTest, OnlyADisplayItemOfOneSetsItsBit) {
  {
    // The block ends the life of this store object before the condition opens the same program id,
    // so what the condition sees has come through the stored data.
    nuvclient::CNuvoHSijiIo store("J6390");
    ASSERT_EQ(store.LoadSijiData(), 0);
    // Five items hold 1 and the others hold 2, -1 and 0. A test for "not zero" would also set bits
    // for the 2 and the -1, and the exact comparisons below would fail.
    ado::RecordsetPtr items = OneRow({{"sh_item_denp", Variant(int16_t{1})},
                                      {"sh_item_request", Variant(int16_t{2})},
                                      {"sh_item_orderno", Variant(int16_t{-1})},
                                      {"sh_item_shohin", Variant(int16_t{1})},
                                      {"sh_item_tyakunibi", Variant(int16_t{1})},
                                      {"sh_item_tax", Variant(int16_t{1})},
                                      {"sh_item_costrate_auto", Variant(int16_t{1})},
                                      {"sh_show_every_tax", Variant(int16_t{0})}});
    ASSERT_EQ(store.PutHSijiData(items.get(), nuvclient::CNuvoHSijiIo::kDisplay), 0);
  }
  j6390::CConditionJ6390 sales;
  ASSERT_TRUE(sales.Init("J6390"));
  // The five items of one show up as three bits here and two in the second word. Comparing whole
  // words also proves that no further bit is set.
  EXPECT_EQ(sales.displayFlags(), 0x1u | 0x20u | 0x10000000u);
  EXPECT_EQ(sales.secondFlags(), 0x2u | 0x10u);
  // The same items on the purchase list's bits, had they been stored for it.
  j6390::CConditionP6390 purchase;
  ASSERT_TRUE(purchase.Init("P6390"));
  // Display items are kept by program id, so those stored for J6390 do not reach P6390, which
  // still reports the unread value.
  EXPECT_EQ(purchase.displayFlags(), j6390::CCondition::kUnreadFlags) << "another program id";
}

TEST_F(ConditionTest, TheRecordIsReadWithItsTextsCutAtTheirFields) {
  // 30 characters where the title's field holds 26.
  std::string longTitle;
  // The last four characters differ from the first 26, so a cut at the wrong place shows in the
  // text. Each character takes three bytes in UTF-8, so a cut counted in bytes would end far too
  // early.
  for (int k = 0; k < 30; ++k)
    longTitle += k < 26 ? "明" : "細";
  {
    nuvclient::CNuvoHSijiIo store("P9470");
    ASSERT_EQ(store.LoadSijiData(), 0);
    // The range texts test two things: the first has blanks on both sides, the second has 26
    // letters for a field of 20 and so must end at T.
    ado::RecordsetPtr main = OneRow({{"sh_startdate", Variant(20240401)},
                                     {"sh_enddate", Variant(20240430)},
                                     {"sh_denpstart", Variant(10)},
                                     {"sh_denpend", Variant(99)},
                                     {"sh_goto_type", Variant(int16_t{21})},
                                     {"sh_betumeisai_type", Variant(int16_t{20})},
                                     {"sh_hani1from_type", Variant("  C001  ")},
                                     {"sh_hani1to_type", Variant("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
                                     {"s_title", Variant(longTitle)}});
    ASSERT_EQ(store.PutHSijiData(main.get(), nuvclient::CNuvoHSijiIo::kSearch), 0);
  }
  j6390::CConditionP9470 condition;
  ASSERT_TRUE(condition.Init("P9470"));
  const j6390::ShipmentConditionRecord& r = condition.shipmentRecord();
  EXPECT_EQ(r.startDate, 20240401);
  EXPECT_EQ(r.slipTo, 99);
  EXPECT_EQ(condition.GetGotoType(), 21);
  EXPECT_EQ(condition.GetBetumeisaiType(), 20);
  EXPECT_EQ(r.ranges[0].Utf8(), "C001") << "normalised";
  EXPECT_EQ(r.ranges[1].Utf8(), "ABCDEFGHIJKLMNOPQRST") << "cut at its 20 characters";
  std::string expected;
  for (int k = 0; k < 26; ++k)
    expected += "明";
  EXPECT_EQ(condition.GetTitle(), expected);

  // The copy is a snapshot of the record as loaded. It stays as it was while the condition
  // changes, which is what lets IsChanged turn from false to true below.
  const std::unique_ptr<j6390::ConditionRecord> copy = condition.CopyRecord();
  EXPECT_FALSE(condition.IsChanged(*copy));
  j6390::PeriodRecord period;
  // GetPeriod fills the whole record from the condition, so the two fields changed next go back
  // together with the untouched start values.
  condition.GetPeriod(period);
  EXPECT_EQ(period.numberFrom, 10);
  period.dateTo = 20240531;
  period.numberTo = 120;
  // One call changes the record in memory and the stored condition. The checks up to the slip
  // number cover the first, the second condition object the second.
  EXPECT_EQ(condition.PutPeriod(period, 1), 0);
  EXPECT_TRUE(condition.IsChanged(*copy));
  EXPECT_EQ(condition.GetEndDate(), 20240531);
  EXPECT_EQ(condition.shipmentRecord().slipTo, 120);
  // Stored for the next time the screen opens.
  j6390::CConditionP9470 again;
  ASSERT_TRUE(again.Init("P9470"));
  EXPECT_EQ(again.GetEndDate(), 20240531);
  // The newly loaded record is compared with the one that was changed in memory, so a field lost
  // on the way to the store and back would show as a change.
  EXPECT_FALSE(again.IsChanged(*condition.CopyRecord()));
}

// CachedValue is strict about the type asked for and gives that type's default on a mismatch,
// while FieldValue hands on what the recordset holds.
TEST(DetailValues, TypedReadsTakeTheirDefaults) {
  j6390::CCashRs cache("J6390");
  ado::RecordsetPtr rows = OneRow({{"Long", Variant(int32_t{70000})},
                                   {"Number", Variant(int32_t{12})},
                                   {"Text", Variant("  名前  ")}});
  // The second row has a null Long and leaves the other columns unset; it serves the null read
  // further down.
  rows->AddNew();
  rows->SetValue("Long", Variant::Null());
  rows->Update();
  rows->MoveFirst();
  cache.Append(*rows);
  ASSERT_EQ(cache.Count(), 2);
  ASSERT_TRUE(cache.Move(0));
  // 70000 is beyond the 32767 of a short. The result is the default 0, not the 4464 that dropping
  // the upper bits would leave.
  EXPECT_EQ(j6390::CachedValue(cache, com::VT_I2, "Long").ToI2(), 0) << "a long read as a short";
  EXPECT_EQ(j6390::CachedValue(cache, com::VT_I4, "Long").ToI4(), 70000);
  EXPECT_EQ(j6390::CachedValue(cache, com::VT_BSTR, "Number").ToText(), "");
  EXPECT_EQ(j6390::CachedValue(cache, com::VT_BSTR, "Text").ToText(), "名前");
  // FieldValue reads the recordset's current row, so the cursor goes back to the first one after
  // the append.
  rows->MoveFirst();
  EXPECT_EQ(j6390::FieldValue(*rows, com::VT_I2, "Long").ToI4(), 70000) << "taken as it is";
  EXPECT_EQ(j6390::FieldValue(*rows, com::VT_BSTR, "Number").ToText(), "12");
  ASSERT_TRUE(cache.Move(1));
  // A null long asked for as currency gives zero, the same default as a mismatched type.
  EXPECT_EQ(j6390::CachedValue(cache, com::VT_CY, "Long").ToCy(), com::Currency());
  // Positions start at 0, so with two rows 2 is the first one past the end.
  EXPECT_FALSE(cache.Move(2));
  EXPECT_EQ(j6390::TrimmedText(Variant("abc   ")), "abc");
  EXPECT_EQ(j6390::TrimmedText(Variant("abc　")), "abc　") << "the ideographic space stays";
  EXPECT_EQ(j6390::TrimmedText(Variant(int32_t{5})), "");
}

TEST(DetailValues, TheComErrorBoxSaysWhatTheCodeIs) {
  // The code is printed as a signed decimal and as hexadecimal: 0x80004005 less 2^32 is
  // -2147467259.
  EXPECT_EQ(j6390::ComErrorText(com::E_FAIL, "失敗"),
            "エラーコード\t: -2147467259(0x80004005)\nエラー情報\t: " +
                com::ComError::DescribeHResult(com::E_FAIL) + "\nエラー詳細\t: 失敗");
  // This code lies in the range COM leaves to interfaces for their own errors. Such an error shows
  // its description alone; without one the text counts from 0x80040200, so 0x80040201 gives #1.
  const auto own = static_cast<com::HRESULT>(0x80040201);
  EXPECT_EQ(j6390::ComErrorText(own, "伝票がありません。"), "伝票がありません。");
  EXPECT_EQ(j6390::ComErrorText(own, ""), "IDispatch error #1");
}

}  // namespace
