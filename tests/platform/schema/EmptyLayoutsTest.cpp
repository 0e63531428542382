#include "platform/schema/EmptyLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/HResult.h"
#include "platform/database/SchemaCatalogue.h"

namespace {

using nuvschema::FieldDefinition;

struct FieldOf {
  std::string name;
  ado::DataType type;
  bool operator==(const FieldOf&) const = default;
};

std::ostream& operator<<(std::ostream& os, const FieldOf& f) {
  return os << f.name << " " << ado::DataTypeName(f.type);
}

std::vector<FieldOf> FieldsOf(ado::Recordset& rs) {
  std::vector<FieldOf> fields;
  for (int32_t i = 0; i < rs.FieldCount(); ++i)
    fields.push_back({rs.Field(i).name, rs.Field(i).type});
  return fields;
}

std::vector<std::string> ColumnsOf(std::string_view table) {
  std::vector<std::string> names;
  for (const auto& c : database::SchemaCatalogue::Instance().Table(table).columns)
    names.push_back(c.name);
  return names;
}

ado::RecordsetPtr Made(std::string_view layout) {
  ado::RecordsetPtr rs;
  EXPECT_EQ(nuvschema::MakeEmptyRecordset(layout, rs), com::S_OK) << layout;
  return rs;
}

TEST(EmptyLayouts, NamedLayoutsHoldTheFieldsTheServersSet) {
  struct Row {
    const char* layout;
    std::vector<FieldOf> fields;
  };
  const Row rows[] = {
      {"HResult", {{"HResult", ado::adInteger}, {"Message", ado::adVarWChar}}},
      {"sh_kkbn",
       {{"sh_kkbn", ado::adSmallInt},
        {"sh_startdate", ado::adInteger},
        {"sh_enddate", ado::adInteger},
        {"sh_oldid", ado::adInteger}}},
      {"NMontBmnOldID",
       {{"NMontBmnOldID", ado::adInteger},
        {"NMontTanOldID", ado::adInteger},
        {"NMontYmd1", ado::adInteger},
        {"NMontYmd2", ado::adInteger},
        {"NMontKkbn", ado::adSmallInt},
        {"NMontDkbn", ado::adSmallInt},
        {"NMontOldID", ado::adInteger},
        {"NMontYm1", ado::adInteger},
        {"NMontYm2", ado::adInteger}}},
      {"NZmsNSmsmOldID",
       {{"NZmsNSmsmOldID", ado::adInteger},
        {"NZmsNEmsSoOldID", ado::adInteger},
        {"NZmsZai2", ado::adCurrency},
        {"NZmsHzan2", ado::adCurrency}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.layout);
    ado::RecordsetPtr rs = Made(row.layout);
    ASSERT_TRUE(rs);
    EXPECT_EQ(FieldsOf(*rs), row.fields);
    EXPECT_TRUE(rs->IsOpen());
    EXPECT_EQ(rs->RecordCount(), 0);
  }
}

TEST(EmptyLayouts, SlipLineLayoutIsTheLineTableAndTheLookedUpColumns) {
  ado::RecordsetPtr rs = Made("ndfid");  // any letter case
  ASSERT_TRUE(rs);
  const std::vector<std::string> stored = ColumnsOf("NDf");
  for (size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(stored[i]);
    EXPECT_EQ(rs->Field(static_cast<int32_t>(i)).name, stored[i]) << "stored columns first";
  }
  struct Extra {
    const char* name;
    ado::DataType type;
    int32_t size;
  };
  const Extra extras[] = {
      {"NDfTaxCodeKbn", ado::adSmallInt, 2},         {"NDfNSmsmScd", ado::adVarWChar, 13},
      {"NDfNSmsmZkbn", ado::adSmallInt, 2},          {"NDfNSmsmKomi", ado::adSmallInt, 2},
      {"NDfNSmsmReducedTaxHan", ado::adSmallInt, 2}, {"NDfNSmsmReducedTaxShi", ado::adSmallInt, 2},
      {"NDfNEmsCode", ado::adVarWChar, 5},           {"NDfAccCode", ado::adVarWChar, 13},
      {"NDfAccName", ado::adVarWChar, 14},           {"NDfAccLongName", ado::adVarWChar, 40},
      {"NDfLink1Code", ado::adVarWChar, 13},         {"NDfLink1ShortName", ado::adVarWChar, 14},
      {"NDfLink1LongName1", ado::adVarWChar, 40},    {"NDfLink1LongName2", ado::adVarWChar, 20},
      {"NDfTankaFlag", ado::adSmallInt, 2},          {"NDfPj1Code", ado::adVarWChar, 16},
      {"NDfPj1Name", ado::adVarWChar, 40},           {"NDfPj2Code", ado::adVarWChar, 16},
      {"NDfPj2Name", ado::adVarWChar, 40},           {"NDfPj3Code", ado::adVarWChar, 16},
      {"NDfPJ3Name", ado::adVarWChar, 40},
  };
  EXPECT_EQ(rs->FieldCount(), static_cast<int32_t>(stored.size() + std::size(extras)));
  for (const Extra& extra : extras) {
    SCOPED_TRACE(extra.name);
    const int32_t index = rs->FieldIndex(extra.name);
    ASSERT_GE(index, static_cast<int32_t>(stored.size()));
    EXPECT_EQ(rs->Field(index).type, extra.type);
    EXPECT_EQ(rs->Field(index).definedSize, extra.size);
  }
  // The stored columns keep the table's types.
  EXPECT_EQ(rs->Field(rs->FieldIndex("NDfSuryo")).type, ado::adCurrency);
  EXPECT_EQ(rs->Field(rs->FieldIndex("NDfTaxCode")).definedSize, 2);
}

TEST(EmptyLayouts, UnknownLayoutIsANegativeAnswerWithNoRecordset) {
  ado::RecordsetPtr rs = ado::Recordset::Create();
  EXPECT_EQ(nuvschema::MakeEmptyRecordset("NoSuchLayout", rs), com::E_INVALIDARG);
  EXPECT_FALSE(rs);
  EXPECT_EQ(nuvschema::MakeEmptyRecordset("", rs), com::E_INVALIDARG);
}

TEST(EmptyLayouts, NumberedMakersGiveTheTableLayouts) {
  struct Row {
    const char* table;
    com::HRESULT (*make)(ado::RecordsetPtr&);
  };
  const Row rows[] = {
      {"NDen", &nuvschema::MakeNDenRecordset},   {"NDf", &nuvschema::MakeNDfRecordset},
      {"NDfh", &nuvschema::MakeNDfhRecordset},   {"NJucd", &nuvschema::MakeNJucdRecordset},
      {"NJuch", &nuvschema::MakeNJuchRecordset}, {"NSykd", &nuvschema::MakeNSykdRecordset},
      {"NSykh", &nuvschema::MakeNSykhRecordset}, {"NMon", &nuvschema::MakeNMonRecordset},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.table);
    ado::RecordsetPtr rs;
    ASSERT_EQ(row.make(rs), com::S_OK);
    std::vector<std::string> names;
    for (const FieldOf& f : FieldsOf(*rs))
      names.push_back(f.name);
    EXPECT_EQ(names, ColumnsOf(row.table));
    EXPECT_EQ(rs->RecordCount(), 0);
  }
}

TEST(EmptyLayouts, DefinitionTableGivesTheMonthlyTotalsParameterRow) {
  ado::RecordsetPtr rs;
  ASSERT_EQ(nuvschema::MakeRecordsetFromDefinition(nuvschema::NMonKeyParameterDefinition(), rs),
            com::S_OK);
  ASSERT_EQ(rs->FieldCount(), 15);
  EXPECT_EQ(rs->Field(0).name, "sh_kkbn");
  EXPECT_EQ(rs->Field(0).type, ado::adSmallInt);
  EXPECT_EQ(rs->Field(1).name, "sh_ym");
  EXPECT_EQ(rs->Field(14).name, "sh_oldid_bmn");
  for (int32_t i = 0; i < rs->FieldCount(); ++i) {
    SCOPED_TRACE(rs->Field(i).name);
    EXPECT_EQ(rs->Field(i).type, i == 0 ? ado::adSmallInt : ado::adInteger);
    EXPECT_EQ(rs->Field(i).attributes, 36);
  }
  // One row as the monthly totals server sets it; unset parameters stay empty.
  rs->AddNew();
  rs->SetValue("sh_kkbn", com::Variant(int16_t{2}));
  rs->SetValue("sh_ym", com::Variant(int32_t{202404}));
  rs->SetValue("sh_oldid_tms", com::Variant(int32_t{17}));
  rs->Update();
  EXPECT_EQ(rs->GetValue("sh_kkbn"), com::Variant(int16_t{2}));
  EXPECT_TRUE(rs->GetValue("sh_oldid_bmn").IsNull());
}

TEST(EmptyLayouts, MalformedDefinitionTablesAreRefused) {
  const FieldDefinition unnamed[] = {{"", 4}};
  const FieldDefinition repeated[] = {{"sh_ym", 4}, {"SH_YM", 2}};
  const FieldDefinition oddWidth[] = {{"sh_ym", 3}};
  const FieldDefinition typed[] = {{"Name", 20, 36, ado::adVarWChar}, {"Amount", 8}};
  struct Row {
    const char* name;
    std::span<const FieldDefinition> fields;
    com::HRESULT expected;
  };
  const Row rows[] = {
      {"empty table", {}, com::E_INVALIDARG},
      {"unnamed field", unnamed, com::E_INVALIDARG},
      {"repeated name", repeated, com::E_INVALIDARG},
      {"width of no type", oddWidth, com::E_INVALIDARG},
      {"explicit text type", typed, com::S_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ado::RecordsetPtr rs;
    EXPECT_EQ(nuvschema::MakeRecordsetFromDefinition(row.fields, rs), row.expected);
    EXPECT_EQ(static_cast<bool>(rs), com::SUCCEEDED(row.expected));
  }
}

}  // namespace
