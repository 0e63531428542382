#include <gtest/gtest.h>

#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "server/framework/NuvBase.h"

namespace {

using com::Currency;
using com::Variant;
using framework::CNuvBase;

// One row of one field that holds any value as given.
ado::RecordsetPtr OneValue(const Variant& value) {
  ado::RecordsetPtr rs = ado::MakeRecordset({{"Value", ado::adVariant}});
  rs->AddNew();
  rs->SetValue("Value", value);
  rs->Update();
  return rs;
}

TEST(CopyValue, ChangeRules) {
  const double kDate = 45383.0;  // 2024/04/01
  struct Row {
    const char* name;
    Variant source;
    Variant target;
    bool changed;
    Variant after;  // the target afterwards, type and value
  };
  const Row rows[] = {
      {"text onto the same text", "ABC", "ABC", false, "ABC"},
      {"text onto other case", "ABC", "abc", true, "ABC"},
      {"empty text onto EMPTY", "", Variant(), false, Variant()},
      {"empty text onto NULL", "", Variant::Null(), true, ""},
      {"text onto a number of that text", "12", Variant(int32_t{12}), false, Variant(int32_t{12})},
      {"I4 0 onto EMPTY", Variant(int32_t{0}), Variant(), true, Variant(int32_t{0})},
      {"I4 0 onto I2 0", Variant(int32_t{0}), Variant(int16_t{0}), false, Variant(int16_t{0})},
      {"I4 onto NULL", Variant(int32_t{5}), Variant::Null(), true, Variant(int32_t{5})},
      {"I4 onto another I4", Variant(int32_t{5}), Variant(int32_t{6}), true, Variant(int32_t{5})},
      {"I2 onto an equal I4", Variant(int16_t{3}), Variant(int32_t{3}), false, Variant(int32_t{3})},
      {"I2 onto EMPTY", Variant(int16_t{3}), Variant(), true, Variant(int16_t{3})},
      {"I2 onto another I2", Variant(int16_t{3}), Variant(int16_t{4}), true, Variant(int16_t{3})},
      {"CY onto the same CY", Currency::Text("1.5"), Currency::Text("1.5"), false,
       Currency::Text("1.5")},
      {"CY onto an equal R8", Currency::Text("1.5"), Variant(1.5), false, Variant(1.5)},
      {"CY onto another CY", Currency::Text("1.5"), Currency::Text("1.4"), true,
       Currency::Text("1.5")},
      {"CY onto NULL", Currency::Text("1.5"), Variant::Null(), true, Currency::Text("1.5")},
      {"DATE onto the same DATE", Variant::Date(kDate), Variant::Date(kDate), true,
       Variant::Date(kDate)},
      {"DATE onto EMPTY", Variant::Date(kDate), Variant(), true, Variant(kDate)},
      {"DATE onto another DATE", Variant::Date(kDate), Variant::Date(kDate + 1), true,
       Variant(kDate)},
      {"NULL onto text", Variant::Null(), "x", false, "x"},
      {"EMPTY onto text", Variant(), "x", false, "x"},
      {"R8 never copied", Variant(1.5), Variant(int32_t{1}), false, Variant(int32_t{1})},
      {"BOOL never copied", Variant::Bool(true), Variant(int32_t{0}), false, Variant(int32_t{0})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Variant target = row.target;
    bool changed = false;
    EXPECT_EQ(CNuvBase::CopyValue(target, row.source, &changed), row.after != row.target);
    EXPECT_EQ(changed, row.changed);
    EXPECT_EQ(target, row.after);

    // An unchanged value leaves a set flag set; no flag is fine too.
    Variant again = row.target;
    bool alreadySet = true;
    CNuvBase::CopyValue(again, row.source, &alreadySet);
    EXPECT_TRUE(alreadySet);
    again = row.target;
    CNuvBase::CopyValue(again, row.source, nullptr);
    EXPECT_EQ(again, row.after);
  }
}

TEST(CopyField, TargetThatDoesNotConvertRaises) {
  ado::RecordsetPtr source = OneValue(Variant(int32_t{5}));
  ado::RecordsetPtr target = OneValue("abc");
  bool changed = false;
  try {
    CNuvBase::CopyField(*target, *source, "Value", &changed);
    FAIL() << "text compared as a number";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.hr(), com::DISP_E_TYPEMISMATCH);
  }
  EXPECT_FALSE(changed);
  EXPECT_EQ(target->GetValue("Value"), Variant("abc"));
}

TEST(CopyField, WritesThroughTheRecordsetsCurrentRows) {
  ado::RecordsetPtr source = ado::MakeRecordset(
      {{"Name", ado::adVarWChar, 10}, {"Qty", ado::adInteger}, {"Memo", ado::adVarWChar, 10}});
  source->AddNew();
  source->SetValue("Name", "ABC");
  source->SetValue("Qty", Variant(int32_t{3}));
  source->Update();
  ado::RecordsetPtr target = ado::MakeRecordset(
      {{"Name", ado::adVarWChar, 10}, {"Qty", ado::adSmallInt}, {"Memo", ado::adVarWChar, 10}});
  target->AddNew();
  target->SetValue("Name", "ABC");
  target->SetValue("Memo", "kept");
  target->Update();

  bool changed = false;
  CNuvBase::CopyField(*target, *source, "Name", &changed);
  EXPECT_FALSE(changed);
  CNuvBase::CopyField(*target, *source, "Memo", &changed);  // NULL source: kept
  EXPECT_FALSE(changed);
  EXPECT_EQ(target->GetValue("Memo"), Variant("kept"));
  CNuvBase::CopyFieldByOrdinal(*target, *source, 1, &changed);  // NULL target: written
  EXPECT_TRUE(changed);
  EXPECT_EQ(target->GetValue("Qty"), Variant(int16_t{3}));  // stored as the field's type
}

TEST(CopyField, ValueTheTargetFieldRefusesIsNoChange) {
  ado::RecordsetPtr source = OneValue("much too long for the field");
  ado::RecordsetPtr target = ado::MakeRecordset({{"Value", ado::adVarWChar, 4}});
  target->AddNew();
  bool changed = false;
  EXPECT_THROW(CNuvBase::CopyField(*target, *source, "Value", &changed), com::ComError);
  EXPECT_FALSE(changed);
}

TEST(CopyField, DateIsStoredInADateColumnByValue) {
  ado::RecordsetPtr source = OneValue(Variant::Date(45383.5));
  ado::RecordsetPtr target = ado::MakeRecordset({{"Value", ado::adDate}});
  target->AddNew();
  CNuvBase::CopyField(*target, *source, "Value");
  EXPECT_EQ(target->GetValue("Value"), Variant::Date(45383.5));
}

TEST(CopyRecord, AddsAOneRowCopyByPosition) {
  ado::RecordsetPtr source = ado::MakeRecordset(
      {{"A", ado::adInteger}, {"B", ado::adVarWChar, 10}, {"C", ado::adCurrency}});
  source->AddNew();
  source->SetValue("A", Variant(int32_t{7}));
  source->SetValue("B", "名前");
  source->Update();
  // Other names, same order: columns are copied by position.
  ado::RecordsetPtr target = ado::MakeRecordset(
      {{"X", ado::adInteger}, {"Y", ado::adVarWChar, 10}, {"Z", ado::adCurrency}});
  CNuvBase::CopyRecord(*target, *source, true);
  EXPECT_EQ(target->RecordCount(), 1);
  EXPECT_EQ(target->GetValue("X"), Variant(int32_t{7}));
  EXPECT_EQ(target->GetValue("Y"), Variant("名前"));
  EXPECT_TRUE(target->GetValue("Z").IsNull());  // a NULL source value is not copied

  source->SetValue("A", Variant(int32_t{8}));
  CNuvBase::CopyRecord(*target, *source, false);  // into the current row, no new row
  EXPECT_EQ(target->RecordCount(), 1);
  EXPECT_EQ(target->GetValue("X"), Variant(int32_t{8}));
}

TEST(LongArray, PacksAndUnpacksInOrder) {
  const std::vector<int32_t> ids = {12, -3, 2147483647};
  Variant packed = CNuvBase::PackLongArray(ids);
  EXPECT_EQ(packed.vt(), com::VT_ARRAY | com::VT_VARIANT);
  ASSERT_EQ(packed.array().size(), 3u);
  EXPECT_EQ(packed.array().lowerBound(), 0);
  EXPECT_EQ(packed.array().at(1), Variant(int32_t{-3}));
  EXPECT_EQ(CNuvBase::UnpackLongArray(packed, false), ids);
  EXPECT_TRUE(packed.IsArray());
  EXPECT_EQ(CNuvBase::UnpackLongArray(packed, true), ids);
  EXPECT_TRUE(packed.IsEmpty());  // cleared on request
}

TEST(LongArray, EmptyArrayHasLowerBoundZeroAndNoElements) {
  Variant packed = CNuvBase::PackLongArray({});
  EXPECT_EQ(packed.array().size(), 0u);
  EXPECT_EQ(packed.array().lowerBound(), 0);
  EXPECT_TRUE(CNuvBase::UnpackLongArray(packed, true).empty());
}

TEST(LongArray, ElementsAreConvertedAndBadInputIsLeftAlone) {
  com::SafeArray mixed(com::VT_VARIANT, 3);
  mixed.set(0, Variant(int16_t{4}));
  mixed.set(1, "17");
  mixed.set(2, Variant(2.5));  // rounds half to even
  Variant array{mixed};
  EXPECT_EQ(CNuvBase::UnpackLongArray(array, false), (std::vector<int32_t>{4, 17, 2}));

  com::SafeArray bad(com::VT_VARIANT, 2);
  bad.set(0, Variant(int32_t{1}));
  bad.set(1, "x");
  Variant badArray{bad};
  EXPECT_THROW(CNuvBase::UnpackLongArray(badArray, true), com::ComError);
  EXPECT_TRUE(badArray.IsArray());  // not cleared on failure

  Variant notAnArray(int32_t{1});
  EXPECT_THROW(CNuvBase::UnpackLongArray(notAnArray, true), com::ComError);
  EXPECT_EQ(notAnArray, Variant(int32_t{1}));
}

TEST(HasRecordsetField, MatchesTheExactName) {
  ado::RecordsetPtr rs = ado::MakeRecordset({{"NDfhID", ado::adInteger}});
  EXPECT_TRUE(framework::HasRecordsetField(*rs, "NDfhID"));
  EXPECT_FALSE(framework::HasRecordsetField(*rs, "ndfhid"));
  EXPECT_FALSE(framework::HasRecordsetField(*rs, "NDfh"));
}

}  // namespace
