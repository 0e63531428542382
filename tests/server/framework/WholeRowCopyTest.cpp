// Rows copied whole into a new row: the field-table writer's rows keep the copy rules cell by
// cell, and a row that does not fit adds nothing.
#include <gtest/gtest.h>

#include "CountingWriter.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/FieldTables.h"
#include "server/framework/NuvBase.h"

namespace {

using com::Currency;
using com::Variant;
using framework::CBOHanCommon;
using framework::CNuvBase;

TEST(WholeRowCopy, FieldTableRowsKeepTheCopyRules) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr source = catalogue.EmptyRecordset("NDf");
  for (int i = 0; i < 2; ++i) {
    source->AddNew();
    source->SetValue("NDfID", Variant(int32_t{55 + i}));
    source->SetValue("NDfEda", Variant(static_cast<int16_t>(i + 1)));
    source->SetValue("NDfMei", Variant("品名"));
    source->SetValue("NDfSuryo", Variant(Currency::Int(2)));
    source->SetValue("NDfTankaDT", Variant::Date(45383.5));
    source->SetValue("NDfUpdateTime", Variant::Date(45000.0));
    source->Update();
  }
  ado::RecordsetPtr target = catalogue.EmptyRecordset("NDf");
  auto writer = com::MakeObject<framework_test::CountingWriter>();  // refuses: rows stay to read
  com::Variant ids;
  EXPECT_THROW(
      CBOHanCommon::WriteRecordsByTable("ctx", database::kTableNDf, framework::GetNDfFieldTable,
                                        writer.get(), target.get(), source.get(), 1, &ids),
      com::ComError);
  ASSERT_EQ(target->RecordCount(), 2);

  struct Cell {
    const char* column;
    Variant expected;
  };
  const Cell cells[] = {
      {"NDfID", Variant(int32_t{0})},           // fixed on insert
      {"NDfEda", Variant(int16_t{2})},          // copied
      {"NDfMei", Variant("品名")},              // copied
      {"NDfSuryo", Variant(Currency::Int(2))},  // copied
      {"NDfKingaku", Variant(Currency())},      // an amount left NULL is stored as 0
      {"NDfTankaDT", Variant::Date(45383.5)},   // a date copied as its value
      {"NDfUpdateTime", Variant::Null()},       // left for the table component
      {"NDfBiko", Variant::Null()},             // a text never set stays NULL
  };
  target->MoveLast();
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.column);
    EXPECT_EQ(target->GetValue(cell.column), cell.expected);
  }
}

TEST(WholeRowCopy, ACopyIntoANewRowOfAnotherLayoutKeepsTheRulesOfEachSourceField) {
  // By position, into fields of other types: the target converts what the rules hand it.
  ado::RecordsetPtr source = ado::MakeRecordset({{"D", ado::adDate},
                                                 {"R", ado::adDouble},
                                                 {"T", ado::adVarWChar, 10},
                                                 {"S", ado::adSmallInt},
                                                 {"C", ado::adCurrency}});
  source->AddNew();
  source->SetValue("D", Variant::Date(45383.5));
  source->SetValue("R", Variant(1.25));
  source->SetValue("T", Variant("品名"));
  source->SetValue("C", Variant(Currency::Int(3)));
  source->Update();
  ado::RecordsetPtr target = ado::MakeRecordset({{"D", ado::adVarWChar, 20},
                                                 {"R", ado::adDouble},
                                                 {"T", ado::adVarWChar, 10},
                                                 {"S", ado::adSmallInt},
                                                 {"C", ado::adInteger},
                                                 {"Extra", ado::adInteger}});
  CNuvBase::CopyRecord(*target, *source, true);

  struct Cell {
    const char* field;
    Variant expected;
  };
  const Cell cells[] = {
      {"D", Variant(45383.5).ChangedTo(com::VT_BSTR)},  // a date goes as its double
      {"R", Variant::Null()},                           // a double is not copied
      {"T", Variant("品名")},
      {"S", Variant::Null()},  // NULL stays NULL
      {"C", Variant(int32_t{3})},
      {"Extra", Variant::Null()},  // beyond the source's fields
  };
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.field);
    EXPECT_EQ(target->GetValue(cell.field), cell.expected);
  }
}

TEST(WholeRowCopy, ARecordThatDoesNotFitAddsNoRow) {
  ado::RecordsetPtr source =
      ado::MakeRecordset({{"A", ado::adInteger}, {"B", ado::adVarWChar, 10}});
  source->AddNew();
  source->SetValue("A", Variant(int32_t{7}));
  source->SetValue("B", Variant("0123456789"));
  source->Update();
  ado::RecordsetPtr target = ado::MakeRecordset({{"X", ado::adInteger}, {"Y", ado::adVarWChar, 4}});
  target->AddNew();
  target->SetValue("X", Variant(int32_t{1}));
  target->Update();

  EXPECT_THROW(CNuvBase::CopyRecord(*target, *source, true), com::ComError);
  target->Update();  // nothing is pending either
  EXPECT_EQ(target->RecordCount(), 1);
  target->MoveFirst();
  EXPECT_EQ(target->GetValue("X"), Variant(int32_t{1}));

  source->SetValue("B", Variant("ok"));
  source->Update();
  CNuvBase::CopyRecord(*target, *source, true);
  EXPECT_EQ(target->RecordCount(), 2);
  EXPECT_EQ(target->GetValue("Y"), Variant("ok"));  // the cursor is on the new row
}

}  // namespace
