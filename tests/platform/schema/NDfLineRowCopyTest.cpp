#include "platform/schema/LineRowCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/HResult.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"
#include "tests/platform/schema/DistinctValues.h"

namespace {

using com::Variant;

ado::RecordsetPtr NDfLayout() {
  ado::RecordsetPtr lines;
  EXPECT_EQ(nuvschema::MakeNDfRecordset(lines), com::S_OK);
  return lines;
}

// The row the record road makes of the source's current row: a record filled, then appended.
ado::RecordsetPtr ByRecord(const ado::Recordset& source) {
  nuvschema::NDfLineRecord record;
  nuvschema::FillNDfLineRecord(record, source);
  ado::RecordsetPtr lines = NDfLayout();
  nuvschema::AppendNDfRows(*lines, std::span(&record, 1));
  lines->MoveFirst();
  return lines;
}

ado::RecordsetPtr ByCopy(const ado::Recordset& source) {
  ado::RecordsetPtr lines = NDfLayout();
  const nuvschema::NDfLineRowCopy copy(source, *lines);
  std::vector<Variant> values = copy.Values(source);
  copy.Append(*lines, values);
  lines->MoveFirst();
  return lines;
}

// Whatever the source holds, the copy's row is the record road's, value and type.
TEST(NDfLineRowCopy, GivesTheRowARecordFilledAndWrittenWouldGive) {
  ado::RecordsetPtr full = NDfLayout();
  full->AddNew();
  for (int32_t i = 0; i < full->FieldCount(); ++i)
    full->SetValue(i, schema_test::DistinctValue(full->Field(i), i));
  full->Update();
  ado::RecordsetPtr empty = NDfLayout();  // every value NULL
  empty->AddNew();
  empty->Update();
  // Another layout: columns missing, others of other types (converted as the member takes them).
  ado::RecordsetPtr other = ado::MakeRecordset({{"NDfEda", ado::adInteger, 4},
                                                {"NDfMei", ado::adVarWChar, 40},
                                                {"NDfTankaDT", ado::adDouble, 8},
                                                {"NDfSuryo", ado::adDouble, 8},
                                                {"NDfNSmsmOldID", ado::adVarWChar, 10},
                                                {"NDfTax", ado::adVariant, 0},
                                                {"Unrelated", ado::adInteger, 4}});
  other->AddNew();
  other->SetValue("NDfEda", Variant(int32_t{7}));
  other->SetValue("NDfMei", Variant("品名"));
  other->SetValue("NDfTankaDT", Variant(45000.5));
  other->SetValue("NDfSuryo", Variant(2.5));
  other->SetValue("NDfNSmsmOldID", Variant("77"));
  other->SetValue("NDfTax", Variant(int32_t{1}));
  other->SetValue("Unrelated", Variant(int32_t{9}));
  other->Update();
  const std::pair<const char*, ado::Recordset*> sources[] = {{"every column set", full.get()},
                                                             {"every value NULL", empty.get()},
                                                             {"another layout", other.get()}};
  for (const auto& [name, source] : sources) {
    SCOPED_TRACE(name);
    source->MoveFirst();
    const ado::RecordsetPtr expected = ByRecord(*source);
    const ado::RecordsetPtr actual = ByCopy(*source);
    ASSERT_EQ(actual->RecordCount(), 1);
    for (int32_t i = 0; i < expected->FieldCount(); ++i) {
      SCOPED_TRACE(expected->Field(i).name);
      EXPECT_EQ(actual->GetValue(i).vt(), expected->GetValue(i).vt());
      EXPECT_EQ(actual->GetValue(i), expected->GetValue(i));
    }
  }
}

TEST(NDfLineRowCopy, AValueThatDoesNotConvertOrFitIsRefusedNamingTheColumn) {
  ado::RecordsetPtr source = ado::MakeRecordset(
      {{"NDfNSmsmOldID", ado::adVarWChar, 10}, {"NDfMei", ado::adVarWChar, 100}});
  source->AddNew();
  source->SetValue("NDfNSmsmOldID", Variant("abc"));
  source->Update();
  ado::RecordsetPtr lines = NDfLayout();
  const nuvschema::NDfLineRowCopy copy(*source, *lines);
  try {
    static_cast<void>(copy.Values(*source));
    ADD_FAILURE() << "no exception";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::DISP_E_TYPEMISMATCH);
    EXPECT_NE(std::string(e.what()).find("NDfNSmsmOldID"), std::string::npos) << e.what();
  }

  // NDfMei holds 40 UTF-16 units: 41 are refused, not cut, and add no row.
  source->SetValue("NDfNSmsmOldID", Variant("77"));
  source->SetValue("NDfMei", Variant(std::string(41, 'x')));
  source->Update();
  std::vector<Variant> values = copy.Values(*source);
  try {
    copy.Append(*lines, values);
    ADD_FAILURE() << "no exception";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::ADO_E_DATACONVERSION);
    EXPECT_NE(std::string(e.what()).find("NDfMei"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(lines->IsBOF() && lines->IsEOF());
  EXPECT_EQ(lines->RecordCount(), 0);
}

ado::RecordsetPtr ShipmentLayout() {
  ado::RecordsetPtr lines;
  EXPECT_EQ(nuvschema::MakeNSykdRecordset(lines), com::S_OK);
  return lines;
}

// The same for a shipment line, from a client's row whose columns hold any value (each column of
// its own kind, none, or a long, a real or a text where another kind is kept), in the client's
// own order and without one column.
TEST(ShipmentLineRowCopy, GivesTheRowARecordFilledAndWrittenWouldGive) {
  const ado::RecordsetPtr layout = ShipmentLayout();
  std::vector<ado::FieldInfo> fields;
  for (int32_t i = 0; i < layout->FieldCount(); ++i) {
    if (layout->Field(i).name != "NSykdBiko")
      fields.push_back({layout->Field(i).name, ado::adVariant});
  }
  std::reverse(fields.begin(), fields.end());
  const ado::RecordsetPtr client = ado::MakeRecordset(fields);
  const std::pair<const char*, std::function<Variant(int32_t)>> cases[] = {
      {"each of its column's kind",
       [&](int32_t i) {
         const int32_t at = layout->FieldIndex(client->Field(i).name);
         return schema_test::DistinctValue(layout->Field(at), at);
       }},
      {"NULL", [](int32_t) { return Variant::Null(); }},
      {"a long", [](int32_t i) { return Variant(int32_t{i + 1}); }},
      {"a number as text", [](int32_t i) { return Variant(std::to_string(i)); }},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    client->AddNew();
    for (int32_t i = 0; i < client->FieldCount(); ++i)
      client->SetValue(i, value(i));
    client->Update();
    nuvschema::ShipmentLineRecord record;
    nuvschema::FillShipmentLineRecord(record, *client);
    const ado::RecordsetPtr expected = ShipmentLayout();
    nuvschema::AppendShipmentLineRows(*expected, std::span(&record, 1));
    const ado::RecordsetPtr actual = ShipmentLayout();
    const nuvschema::ShipmentLineRowCopy copy(*client, *actual);
    std::vector<Variant> values = copy.Values(*client);
    copy.Append(*actual, values);
    ASSERT_EQ(actual->RecordCount(), 1);
    for (int32_t i = 0; i < expected->FieldCount(); ++i) {
      SCOPED_TRACE(expected->Field(i).name);
      EXPECT_EQ(actual->GetValue(i).vt(), expected->GetValue(i).vt());
      EXPECT_EQ(actual->GetValue(i), expected->GetValue(i));
    }
  }
}

}  // namespace
