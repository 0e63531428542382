// The harness of the query class tests: one-row condition recordsets built with the field types
// the report programs use, and a fixture that registers the built NuvQGenHan module in a fresh
// NUVO_HOME and creates one query class by its ProgID.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "support/SiteFixture.h"
#include "support/TempHome.h"

namespace qgen_test {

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

// A fresh NUVO_HOME with the module registered and one object of the query class whose interface
// is I, created by ProgID. Text() reads the stored text back through GetQueryString.
template <class I>
class QueryClassTest : public nuvo_test::SiteFixture {
 protected:
  // The query classes read no tables: the home needs no schema.
  explicit QueryClassTest(const char* progId)
      : SiteFixture(nuvo_test::Site{.schema = false, .modules = {kModulePath}}), progId_(progId) {}

  void SetUp() override {
    SiteFixture::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_EQ(com::CreateInstance(progId_, object_), com::S_OK);
  }

  I* query() { return object_.get(); }

  std::string Text() {
    std::string text = "<not read>";
    EXPECT_EQ(object_->GetQueryString(&text), com::S_OK);
    return text;
  }

  const char* progId_;
  com::ComPtr<I> object_;
};

}  // namespace qgen_test
