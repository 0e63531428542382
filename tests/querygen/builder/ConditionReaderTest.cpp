#include "querygen/builder/ConditionReader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace {

// A one-row condition recordset whose field "v" holds the value with its own type.
ado::RecordsetPtr OneValue(const com::Variant& value) {
  ado::RecordsetPtr rs = ado::MakeRecordset({{"v", ado::adVariant}, {"sh_other", ado::adInteger}});
  rs->AddNew();
  rs->SetValue("v", value);
  rs->Update();
  rs->MoveFirst();
  return rs;
}

TEST(ConditionReader, NumbersAreOnlyTwoAndFourByteIntegers) {
  struct Row {
    const char* name;
    com::Variant value;
    int32_t number;
    std::string text;
  };
  const Row rows[] = {
      {"VT_I2 -1 widened with its sign", com::Variant(int16_t{-1}), -1, ""},
      {"VT_I4", com::Variant(int32_t{100}), 100, ""},
      {"VT_R8 5.0", com::Variant(5.0), 0, ""},
      {"VT_BSTR of digits", com::Variant("5"), 0, "5"},
      {"VT_NULL", com::Variant::Null(), 0, ""},
      {"VT_EMPTY", com::Variant(), 0, ""},
      {"VT_BOOL", com::Variant::Bool(true), 0, ""},
      {"VT_CY", com::Variant(com::Currency::Int(7)), 0, ""},
      {"VT_DATE", com::Variant::Date(45000.0), 0, ""},
      {"VT_UI1", com::Variant::Byte(9), 0, ""},
      {"VT_I8", com::Variant::Int64(12), 0, ""},
      {"VT_BSTR hostile", com::Variant("' OR 1=1 --"), 0, "' OR 1=1 --"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const qgen::ConditionReader reader(OneValue(row.value));
    EXPECT_EQ(reader.ReadConditionNumber("v"), row.number);
    EXPECT_EQ(reader.ReadConditionText("v"), row.text);
  }
}

TEST(ConditionReader, LowShortKeepsTheLow16BitsOfAFourByteInteger) {
  struct Row {
    const char* name;
    com::Variant value;
    int16_t number;
  };
  const Row rows[] = {
      {"VT_I2 -2", com::Variant(int16_t{-2}), -2},
      {"VT_I4 17", com::Variant(int32_t{17}), 17},
      {"VT_I4 65537 wraps to 1", com::Variant(int32_t{65537}), 1},
      {"VT_I4 40000 wraps to a negative", com::Variant(int32_t{40000}), -25536},
      {"VT_I4 -1", com::Variant(int32_t{-1}), -1},
      {"VT_BSTR of digits", com::Variant("3"), 0},
      {"VT_R8", com::Variant(3.0), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(qgen::ConditionReader(OneValue(row.value)).ReadConditionLowShort("v"), row.number);
  }
}

TEST(ConditionReader, ValueTellsNoValueFromAValueOfAnyType) {
  EXPECT_EQ(qgen::ConditionReader(OneValue(com::Variant::Null())).ReadConditionValue("v").vt(),
            com::VT_NULL);
  EXPECT_EQ(qgen::ConditionReader(OneValue(com::Variant("3"))).ReadConditionValue("v").vt(),
            com::VT_BSTR);
  EXPECT_EQ(qgen::ConditionReader(OneValue(com::Variant(int16_t{0}))).ReadConditionValue("v").i2(),
            0);
  EXPECT_THROW(qgen::ConditionReader(OneValue(com::Variant())).ReadConditionValue("sh_missing"),
               com::ComError);
}

TEST(ConditionReader, RecordsetFailuresPassThrough) {
  const qgen::ConditionReader reader(OneValue(com::Variant(int32_t{1})));
  try {
    reader.ReadConditionNumber("sh_missing");
    ADD_FAILURE() << "missing field read";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::ADO_E_ITEMNOTFOUND);
  }
  EXPECT_THROW(reader.ReadConditionText("sh_missing"), com::ComError);

  ado::RecordsetPtr atEof = OneValue(com::Variant(int32_t{1}));
  atEof->MoveNext();
  const qgen::ConditionReader eof(atEof);
  EXPECT_THROW(eof.ReadConditionNumber("v"), com::ComError);

  try {
    qgen::ConditionReader none(nullptr);
    ADD_FAILURE() << "null recordset accepted";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::E_POINTER);
  }
}

}  // namespace
