// The harness of the slip query object tests: the built NuvQGenHan module registered in a fresh
// NUVO_HOME, NUVODA.NUVOSlipRegist.1 created by ProgID, and one-row condition recordsets built
// with the field types the report programs use.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "support/TempHome.h"

namespace qreports_test {

inline constexpr const char* kModulePath = NUVO_QGENHAN_MODULE_PATH;

// One condition row. Numbers go into adSmallInt or adInteger fields, texts into adVarWChar fields;
// Value puts any value into a field of any type (a number held as a double, digits as a text ...);
// Null leaves a field without a value. Setting a field again replaces it; Without removes it.
class ConditionRow {
 public:
  ConditionRow& Short(std::string name, int16_t value) {
    return Value(std::move(name), ado::adSmallInt, com::Variant(value));
  }
  ConditionRow& Long(std::string name, int32_t value) {
    return Value(std::move(name), ado::adInteger, com::Variant(value));
  }
  ConditionRow& Text(std::string name, std::string value) {
    return Value(std::move(name), ado::adVarWChar, com::Variant(std::move(value)));
  }
  ConditionRow& Null(std::string name, ado::DataType type = ado::adSmallInt) {
    return Value(std::move(name), type, com::Variant::Null());
  }
  ConditionRow& Value(std::string name, ado::DataType type, com::Variant value) {
    Without(name);
    fields_.push_back({std::move(name), type, std::move(value)});
    return *this;
  }
  ConditionRow& Without(const std::string& name) {
    std::erase_if(fields_, [&](const Field& f) { return f.name == name; });
    return *this;
  }

  // An open recordset with the fields and the row, positioned on the row.
  ado::RecordsetPtr Build() const {
    std::vector<ado::FieldInfo> layout;
    for (const Field& f : fields_)
      layout.push_back(ado::FieldInfo{f.name, f.type});
    ado::RecordsetPtr rs = ado::MakeRecordset(layout);
    rs->AddNew();
    for (const Field& f : fields_)
      rs->SetValue(f.name, f.value);
    rs->Update();
    rs->MoveFirst();
    return rs;
  }

 private:
  struct Field {
    std::string name;
    ado::DataType type;
    com::Variant value;
  };
  std::vector<Field> fields_;
};

// A fresh NUVO_HOME with the module registered and one slip query object made by ProgID.
class SlipRegistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(com::RegisterModule(kModulePath), com::S_OK);
    ASSERT_EQ(com::CreateInstance(nuvqgenhan::kProgIdNUVOSlipRegist, slip_), com::S_OK);
  }

  nuvqgenhan::INUVOSlipRegist* slip() { return slip_.get(); }

  // The stored text, read through GetQueryString.
  std::string Text() {
    std::string text = "<not read>";
    EXPECT_EQ(slip_->GetQueryString(&text), com::S_OK);
    return text;
  }

  // Stores a known text, so that a failing call can be shown to keep it.
  std::string StoreMarker() {
    EXPECT_EQ(slip_->SetNJucLastSlipCondition(-7), com::S_OK);
    return Text();
  }

  nuvo_test::TempHome home_;
  com::ComPtr<nuvqgenhan::INUVOSlipRegist> slip_;
};

// How often `part` stands in `text`.
inline size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

}  // namespace qreports_test
