/*
 * Builds small recordsets, fills plain record structs from their rows and writes such records
 * back, checking that values, NULLs, column lists and errors come through as expected. The usual
 * path is to make a layout, add a row, set its columns and call Update, then fill a record from
 * the row the cursor is on. The round-trip test goes on to append that record to an empty
 * recordset of the same layout and compares the two rows column by column. The helpers at the top
 * make the recordsets and turn a thrown ComError into its code; each test builds its own rows, so
 * no data passes between tests.
 */
#include "platform/schema/RecordRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/com/HResult.h"
#include "platform/com/Text.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/TaxCodes.h"
#include "tests/platform/schema/DistinctValues.h"

namespace {

using com::Currency;
using com::Variant;

// Runs the call and gives the HRESULT of the ComError it throws, or S_OK when it returns normally,
// so that an error code can be compared in one EXPECT. An exception of another type is not caught
// and fails the test.
com::HRESULT ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const com::ComError& e) {
    return e.hr();
  }
  return com::S_OK;
}

// A layout name that cannot be made is reported with the name in the message. EXPECT is used
// because ASSERT needs a function returning void, and this one returns the recordset.
ado::RecordsetPtr Empty(std::string_view layout) {
  ado::RecordsetPtr rs;
  EXPECT_EQ(nuvschema::MakeEmptyRecordset(layout, rs), com::S_OK) << layout;
  return rs;
}

// One row of the layout with a distinct value in every column.
ado::RecordsetPtr RowWithEveryColumnSet(std::string_view layout) {
  ado::RecordsetPtr rs = Empty(layout);
  rs->AddNew();
  // The index goes into the value as well as the field, so that columns of the same type differ.
  // With equal values, a record that swapped two of them would still seem to round-trip.
  for (int32_t i = 0; i < rs->FieldCount(); ++i)
    rs->SetValue(i, schema_test::DistinctValue(rs->Field(i), i));
  // The added row stays current after Update, so callers read it without moving the cursor first.
  rs->Update();
  return rs;
}

// Compares the current rows of the two recordsets by position. The field counts are asserted
// first, because the loop runs over the expected row's indexes and uses them on the actual row
// too.
void ExpectSameRow(ado::Recordset& expected, ado::Recordset& actual) {
  ASSERT_EQ(expected.FieldCount(), actual.FieldCount());
  for (int32_t i = 0; i < expected.FieldCount(); ++i) {
    SCOPED_TRACE(expected.Field(i).name);
    EXPECT_EQ(actual.GetValue(i), expected.GetValue(i));
  }
}

// Every column of each slip table has its field in the record: a row read into a record and
// written back out comes back whole. A column added to a table without its record field fails
// here.
TEST(RecordRows, EveryColumnOfTheSlipTablesRoundTripsThroughItsRecord) {
  // Each table has its own record type and its own pair of fill and append functions. Wrapping the
  // pair in one function signature lets a single loop check all the tables.
  struct Row {
    const char* table;
    std::function<void(ado::Recordset& from, ado::Recordset& to)> roundTrip;
  };
  const Row rows[] = {
      {"NDf",
       [](ado::Recordset& from, ado::Recordset& to) {
         nuvschema::NDfLineRecord record;
         nuvschema::FillNDfLineRecord(record, from);
         // This function appends a range of records, so the single record is passed as a span of
         // length 1. The header and order line functions below take the record itself.
         nuvschema::AppendNDfRows(to, std::span(&record, 1));
       }},
      {"NDfh",
       [](ado::Recordset& from, ado::Recordset& to) {
         nuvschema::NDfhHeaderRecord record;
         nuvschema::FillNDfhHeaderRecord(record, from);
         nuvschema::AppendNDfhRow(to, record);
       }},
      {"NJucd",
       [](ado::Recordset& from, ado::Recordset& to) {
         nuvschema::OrderLineRecord record;
         nuvschema::FillOrderLineRecord(record, from);
         nuvschema::AppendOrderLineRow(to, record);
       }},
      {"NSykd",
       [](ado::Recordset& from, ado::Recordset& to) {
         nuvschema::ShipmentLineRecord record;
         nuvschema::FillShipmentLineRecord(record, from);
         nuvschema::AppendShipmentLineRows(to, std::span(&record, 1));
       }},
      {"NMon",
       [](ado::Recordset& from, ado::Recordset& to) {
         nuvschema::NMonRecord record;
         nuvschema::ReadNMonRecord(record, from);
         nuvschema::AppendNMonRecord(to, record);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.table);
    // No source column is left NULL: a NULL is read as 0 or an empty text and would be written
    // back as that value, so the comparison would fail for a reason other than a forgotten field.
    ado::RecordsetPtr source = RowWithEveryColumnSet(row.table);
    ado::RecordsetPtr target = Empty(row.table);
    row.roundTrip(*source, *target);
    // Stops here unless exactly one row was written, since the comparison below reads the target's
    // current row.
    ASSERT_EQ(target->RecordCount(), 1);
    ExpectSameRow(*source, *target);
  }
}

// Only five columns are set and the others stay NULL, so one row shows both the values carried
// over by name and what NULL turns into for a currency, a text and a date field.
TEST(RecordRows, LineRecordHoldsTheRowsValuesByName) {
  ado::RecordsetPtr lines = Empty("NDfID");  // the screens' layout, with more columns
  lines->AddNew();
  lines->SetValue("NDfNSmsmOldID", Variant(int32_t{501}));
  lines->SetValue("NDfMkbn", Variant(int16_t{7}));
  lines->SetValue("NDfKingaku", Variant(Currency::Text("1100")));
  lines->SetValue("NDfMei", Variant("りんご  "));
  lines->SetValue("NDfNSmsmScd", Variant("A-1"));
  lines->Update();

  nuvschema::NDfLineRecord record;
  // Without this value the later check for 0 could pass merely because a new record starts at
  // zero. With 9 in place it passes only if the fill overwrites the field for a NULL column.
  record.NDfSuryo = Currency::Int(9);  // stale content is cleared
  nuvschema::FillNDfLineRecord(record, *lines);
  EXPECT_EQ(record.NDfNSmsmOldID, 501);
  EXPECT_EQ(record.NDfMkbn, 7);
  EXPECT_EQ(record.NDfKingaku, Currency::Int(1100));
  EXPECT_EQ(record.NDfMei, "りんご  ") << "texts are held as stored";
  EXPECT_EQ(record.NDfSuryo, Currency()) << "NULL gives 0";
  EXPECT_EQ(record.NDfChar1, "") << "NULL gives the empty text";
  EXPECT_EQ(record.NDfTankaDT, 0.0);
}

// A reader given a few columns fills just those, on every row, and leaves the rest zero even
// when the row holds them; without the list it fills every column the row has.
TEST(RecordRows, LineRowsGivenColumnsReadOnlyThoseOnEveryRow) {
  ado::RecordsetPtr lines = Empty("NDf");
  for (int32_t i = 0; i < 3; ++i) {
    lines->AddNew();
    lines->SetValue("NDfNSmsmOldID", Variant(int32_t{500 + i}));
    lines->SetValue("NDfKingaku", Variant(Currency::Int(100 * (i + 1))));
    lines->SetValue("NDfMei", Variant("りんご"));
    lines->SetValue("NDfSuryo", Variant(Currency::Int(4)));
    lines->Update();
  }
  // The last name is no column of the layout. The reader must pass over it without an error and
  // still fill the two real ones.
  static constexpr std::string_view kOnly[] = {"NDfNSmsmOldID", "NDfKingaku", "NoSuchColumn"};
  // Both readers are made once, before the loop, and then used on all three rows. They must
  // therefore take the values from the row that is current at each Fill, not from the row current
  // when they were made.
  const nuvschema::NDfLineRows some(*lines, kOnly);
  const nuvschema::NDfLineRows every(*lines);
  int32_t i = 0;
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext(), ++i) {
    SCOPED_TRACE(i);
    nuvschema::NDfLineRecord record;
    some.Fill(record, *lines);
    EXPECT_EQ(record.NDfNSmsmOldID, 500 + i);
    EXPECT_EQ(record.NDfKingaku, Currency::Int(100 * (i + 1)));
    // The row does hold a name and a quantity of 4, so the empty text and the 0 here come from the
    // column list and not from NULLs.
    EXPECT_EQ(record.NDfMei, "");
    EXPECT_EQ(record.NDfSuryo, Currency());
    // Refills the same record, so the fields the first reader left at zero must now take the row's
    // values.
    every.Fill(record, *lines);
    EXPECT_EQ(record.NDfMei, "りんご");
    EXPECT_EQ(record.NDfSuryo, Currency::Int(4));
  }
  // Shows that the loop body ran for all three rows; with no rows the checks inside it would pass
  // unseen.
  EXPECT_EQ(i, 3);
}
TEST(RecordRows, ColumnsTheRowLacksStayZero) {
  // The layout has two of the record's columns and one that the record does not know. The known
  // ones must be found by name, and the extra one must do no harm.
  ado::RecordsetPtr partial = ado::MakeRecordset({{"NMonOldID", ado::adInteger, 4},
                                                  {"NMonXurig", ado::adCurrency, 8},
                                                  {"Unrelated", ado::adVarWChar, 10}});
  partial->AddNew();
  partial->SetValue("NMonOldID", Variant(int32_t{12}));
  partial->SetValue("NMonXurig", Variant(Currency::Text("-3.5")));
  partial->Update();
  nuvschema::NMonRecord record;
  // Set beforehand to show that a field without a column is reset to 0 and does not keep what the
  // record held before.
  record.NMonKkbn = 9;
  nuvschema::ReadNMonRecord(record, *partial);
  EXPECT_EQ(record.NMonOldID, 12);
  EXPECT_EQ(record.NMonXurig, Currency::Text("-3.5"));
  EXPECT_EQ(record.NMonKkbn, 0);
  EXPECT_EQ(record.NMonYm, 0);
}

// Each case makes a recordset of a single column whose type differs from the record's field, so
// the fill has to convert the value or refuse it.
TEST(RecordRows, ValuesThatDoNotFitTheirFieldAreRefusedNamingTheColumn) {
  struct Row {
    const char* name;
    ado::FieldInfo field;
    Variant value;
    com::HRESULT expected;
  };
  // A short ends at 32767, so 40000 from a long column overflows and must not wrap to a negative
  // number. For text in a number field the content decides: "77" converts, while "abc" is a type
  // mismatch.
  const Row rows[] = {
      {"long too large for a short",
       {"NDfIri", ado::adInteger, 4},
       Variant(int32_t{40000}),
       com::DISP_E_OVERFLOW},
      {"text in a number",
       {"NDfNSmsmOldID", ado::adVarWChar, 10},
       Variant("abc"),
       com::DISP_E_TYPEMISMATCH},
      {"number text in a number converts",
       {"NDfNSmsmOldID", ado::adVarWChar, 10},
       Variant("77"),
       com::S_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ado::RecordsetPtr rs = ado::MakeRecordset({row.field});
    rs->AddNew();
    rs->SetValue(0, row.value);
    rs->Update();
    nuvschema::NDfLineRecord record;
    try {
      nuvschema::FillNDfLineRecord(record, *rs);
      // Reached only when the fill did not throw, so a case that expects an error fails here. The
      // handler below covers the reverse, since a thrown error never equals S_OK.
      EXPECT_EQ(row.expected, com::S_OK);
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), row.expected);
      // The message must contain the column's name, because the code alone does not tell which of
      // the many columns held the bad value.
      EXPECT_NE(std::string(e.what()).find(row.field.name), std::string::npos) << e.what();
    }
  }
  // Without a current row nothing is read.
  ado::RecordsetPtr none = Empty("NDf");
  nuvschema::NDfLineRecord record;
  // A recordset with no rows has no current row. The fill must report that and not return a zeroed
  // record that looks like a real row.
  EXPECT_EQ(ErrorOf([&] { nuvschema::FillNDfLineRecord(record, *none); }),
            com::ADO_E_NOCURRENTRECORD);
}

TEST(RecordRows, LineRowsAreWrittenInOrderAndATooLongTextAddsNoRow) {
  std::vector<nuvschema::NDfLineRecord> records(3);
  // The line number, the name and the quantity all depend on i, so rows written in another order
  // or written twice would show up.
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].NDfEda = static_cast<int16_t>(i);
    records[i].NDfMei = "品名" + std::to_string(i);
    records[i].NDfSuryo = Currency::Int(static_cast<int64_t>(i) + 1);
  }
  ado::RecordsetPtr lines;
  ASSERT_EQ(nuvschema::MakeNDfRecordset(lines), com::S_OK);
  nuvschema::AppendNDfRows(*lines, records);
  ASSERT_EQ(lines->RecordCount(), 3);
  // The check has to start at the first row, wherever appending left the cursor.
  lines->MoveFirst();
  for (size_t i = 0; i < records.size(); ++i, lines->MoveNext()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines->GetValue("NDfEda"), Variant(static_cast<int16_t>(i)));
    EXPECT_EQ(lines->GetValue("NDfMei").bstr(), records[i].NDfMei);
    // The record's time was never set. It is written as the date value 0.0 and not as NULL, so a
    // reader of the row finds a date there.
    EXPECT_EQ(lines->GetValue("NDfUpdateTime"), Variant::Date(0.0));
  }

  // NDfMei holds 40 UTF-16 units: 41 are refused, not cut.
  nuvschema::NDfLineRecord tooLong;
  // Each x is one UTF-16 unit, so 41 of them are one more than the column takes.
  tooLong.NDfMei = std::string(41, 'x');
  try {
    nuvschema::AppendNDfRows(*lines, std::span(&tooLong, 1));
    ADD_FAILURE() << "no exception";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::ADO_E_DATACONVERSION);
    EXPECT_NE(std::string(e.what()).find("NDfMei"), std::string::npos) << e.what();
  }
  // The refused record must leave no half-filled row behind, so the count is still 3.
  EXPECT_EQ(lines->RecordCount(), 3);
  // The same record with 40 units just fits. This shows the exact limit and that the recordset
  // still takes rows after the refusal.
  tooLong.NDfMei = std::string(40, 'x');
  nuvschema::AppendNDfRows(*lines, std::span(&tooLong, 1));
  EXPECT_EQ(lines->RecordCount(), 4);
}

TEST(RecordRows, MasterRecordsTakeTheIdsTheTotalsFollow) {
  // The layout leaves out NTmsmNEmsT2OldID, so that field must stay 0 while its neighbours T1 and
  // T3 get 31 and 33. All the ids differ, so one read into the wrong field is noticed.
  ado::RecordsetPtr customers = ado::MakeRecordset({
      {"NTmsmOldID", ado::adInteger, 4},
      {"NTmsmTcd", ado::adVarWChar, 13},
      {"NTmsmNEmsT1OldID", ado::adInteger, 4},
      {"NTmsmNEmsT3OldID", ado::adInteger, 4},
      {"NTmsmEmployeeOldID", ado::adInteger, 4},
      {"NTmsmOcdOldID", ado::adInteger, 4},
  });
  customers->AddNew();
  customers->SetValue("NTmsmOldID", Variant(int32_t{10}));
  customers->SetValue("NTmsmTcd", Variant("C10"));
  customers->SetValue("NTmsmNEmsT1OldID", Variant(int32_t{31}));
  customers->SetValue("NTmsmNEmsT3OldID", Variant(int32_t{33}));
  customers->SetValue("NTmsmEmployeeOldID", Variant(int32_t{51}));
  customers->SetValue("NTmsmOcdOldID", Variant(int32_t{11}));
  customers->Update();
  nuvschema::CustomerRecord customer;
  nuvschema::FillCustomerRecord(customer, *customers);
  EXPECT_EQ(customer.NTmsmOldID, 10);
  EXPECT_EQ(customer.NTmsmNEmsT1OldID, 31);
  EXPECT_EQ(customer.NTmsmNEmsT2OldID, 0);
  EXPECT_EQ(customer.NTmsmNEmsT3OldID, 33);
  EXPECT_EQ(customer.NTmsmEmployeeOldID, 51);
  EXPECT_EQ(customer.NTmsmOcdOldID, 11);

  // The supplier, product and entry rows below follow the same pattern: a layout of two columns,
  // two different ids, and a check that each id lands in the field of its own name.
  ado::RecordsetPtr suppliers =
      ado::MakeRecordset({{"NRmsmOldID", ado::adInteger, 4}, {"NRmsmOcdOldID", ado::adInteger, 4}});
  suppliers->AddNew();
  suppliers->SetValue("NRmsmOldID", Variant(int32_t{20}));
  suppliers->SetValue("NRmsmOcdOldID", Variant(int32_t{21}));
  suppliers->Update();
  nuvschema::SupplierRecord supplier;
  nuvschema::FillSupplierRecord(supplier, *suppliers);
  EXPECT_EQ(supplier.NRmsmOldID, 20);
  EXPECT_EQ(supplier.NRmsmOcdOldID, 21);

  ado::RecordsetPtr products = ado::MakeRecordset(
      {{"NSmsmOldID", ado::adInteger, 4}, {"NSmsmNEmsS2OldID", ado::adInteger, 4}});
  products->AddNew();
  products->SetValue("NSmsmOldID", Variant(int32_t{30}));
  products->SetValue("NSmsmNEmsS2OldID", Variant(int32_t{42}));
  products->Update();
  nuvschema::ProductRecord product;
  nuvschema::FillProductRecord(product, *products);
  EXPECT_EQ(product.NSmsmOldID, 30);
  EXPECT_EQ(product.NSmsmNEmsS2OldID, 42);

  ado::RecordsetPtr entries = ado::MakeRecordset(
      {{"SEEntryEmployeeOldID", ado::adInteger, 4}, {"SEEntrySoshikiOldID", ado::adInteger, 4}});
  entries->AddNew();
  entries->SetValue("SEEntryEmployeeOldID", Variant(int32_t{51}));
  entries->SetValue("SEEntrySoshikiOldID", Variant(int32_t{71}));
  entries->Update();
  nuvschema::EntryEmployeeRecord entry;
  nuvschema::FillEntryEmployeeRecord(entry, *entries);
  EXPECT_EQ(entry.SEEntryEmployeeOldID, 51);
  EXPECT_EQ(entry.SEEntrySoshikiOldID, 71);
}

// Builds three tax code rows in a fixed order that is not sorted by code, so the tests can tell
// the rows' own order from a sorted one. There is no start date column, and the cursor is left on
// the last row added.
ado::RecordsetPtr TaxCodeRows() {
  ado::RecordsetPtr rows = ado::MakeRecordset({
      {"TaxRateCode", ado::adVarWChar, 2},
      {"TaxRateName", ado::adVarWChar, 20},
      {"TaxRateRate", ado::adCurrency, 8},
      {"TaxRateCodeKbn", ado::adSmallInt, 2},
  });
  const struct {
    const char* code;
    const char* rate;
    int16_t kind;
  } codes[] = {{"14", "0.1", 2}, {"13", "0.08", 1}, {"Z9", "0.1", 2}};
  for (const auto& c : codes) {
    rows->AddNew();
    rows->SetValue("TaxRateCode", Variant(c.code));
    rows->SetValue("TaxRateName", Variant(std::string("税") + c.code));
    rows->SetValue("TaxRateRate", Variant(Currency::Text(c.rate)));
    rows->SetValue("TaxRateCodeKbn", Variant(c.kind));
    rows->Update();
  }
  return rows;
}

TEST(RecordRows, TaxCodeTableIsFilledFromTheMasterRowsAndSearched) {
  ado::RecordsetPtr rows = TaxCodeRows();  // cursor on the last row
  // Reading must begin at the first row although the cursor stands on the last. Otherwise the
  // table would hold only "Z9" and the size check below would fail.
  const std::vector<nuvtools::TaxCodeRecord> table = nuvschema::ReadTaxCodeRecords(*rows);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].TaxRateCode, "14");
  EXPECT_EQ(table[1].TaxRateRate, Currency::Text("0.08"));
  EXPECT_EQ(table[2].TaxRateName, "税Z9");
  EXPECT_EQ(table[2].TaxRateStartDate, 0) << "a column the master lacks stays 0";
  EXPECT_EQ(rows->GetValue("TaxRateCode").bstr(), "14") << "the rows end on their first row";

  // The search goes by the code's text: "Z9", which is no number, is found in the third record and
  // gives its kind 2.
  EXPECT_EQ(nuvtools::TaxCodeKind(table, "Z9"), 2);
  EXPECT_EQ(nuvtools::TaxCodeKind(table, "13"), 1);

  // A table sized smaller than the rows takes the first rows only.
  std::vector<nuvtools::TaxCodeRecord> two(2);
  // The result is the number of records filled. With room for two, the third row is left out
  // without an error and the second record holds "13".
  EXPECT_EQ(nuvschema::FillTaxCodeRecords(two, *rows), 2);
  EXPECT_EQ(two[1].TaxRateCode, "13");

  ado::RecordsetPtr none = ado::MakeRecordset({{"TaxRateCode", ado::adVarWChar, 2}});
  // Having no rows is no error here, unlike filling a single record from a recordset without a
  // current row: the table is simply empty.
  EXPECT_TRUE(nuvschema::ReadTaxCodeRecords(*none).empty());
}

}  // namespace
