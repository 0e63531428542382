/*
 * Reads product rows through ReadProductMasterRow from in-memory recordsets whose fields differ in
 * order and number. ProductRow gives each column a number tied to its place in kColumns, and
 * ExpectRow checks every member against that number, so a value read from the wrong field shows
 * up. One test changes the layout between reads, and the other takes a column away after a
 * complete row has been read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/framework/MasterRows.h"

namespace {

using com::Variant;

// The order of the list below is part of the test: ExpectRow repeats its indexes as offsets, so
// inserting or moving a column means changing both.
struct ProductColumn {
  const char* name;
  ado::DataType type;
};

// The product master's columns a product row is read from.
const std::vector<ProductColumn> kColumns = {{"NSmsmOldID", ado::adInteger},
                                             {"NSmsmScd", ado::adVarWChar},
                                             {"NSmsmKbnRealStartDate1", ado::adInteger},
                                             {"NSmsmKbnRealStartDate2", ado::adInteger},
                                             {"NSmsmKbnRealStartDate3", ado::adInteger},
                                             {"NSmsmKbnRealEndDate1", ado::adInteger},
                                             {"NSmsmKbnRealEndDate2", ado::adInteger},
                                             {"NSmsmKbnRealEndDate3", ado::adInteger},
                                             {"NSmsmNEmsSoOldID", ado::adInteger},
                                             {"NSmsmSoukoCode", ado::adVarWChar},
                                             {"NSmsmSyskbn", ado::adSmallInt},
                                             {"NSmsmMkbn", ado::adSmallInt},
                                             {"NSmsmZkbn", ado::adSmallInt},
                                             {"NSmsmKo", ado::adSmallInt},
                                             {"NSmsmRealStartDate", ado::adInteger},
                                             {"NSmsmRealEndDate", ado::adInteger},
                                             {"NSmsmKomi", ado::adSmallInt},
                                             {"NSmsmTax", ado::adSmallInt},
                                             {"NSmsmReducedTaxHan", ado::adSmallInt},
                                             {"NSmsmReducedTaxShi", ado::adSmallInt}};

// One product row of `columns` (each with a field of its own before it when `padded`), column k
// holding `base` + k (a text column its digits).
ado::RecordsetPtr ProductRow(const std::vector<ProductColumn>& columns, bool padded, int base) {
  std::vector<ado::FieldInfo> fields;
  for (const ProductColumn& column : columns) {
    // With padding, column k sits at field 2k + 1 instead of k. The pad fields get no value, so a
    // read at an unpadded place cannot give the expected row.
    if (padded)
      fields.push_back({std::string("Pad") + column.name, ado::adInteger});
    fields.push_back({column.name, column.type, column.type == ado::adVarWChar ? 20 : 0});
  }
  ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  rows->AddNew();
  for (const ProductColumn& column : columns) {
    // The number comes from the column's place in kColumns, not in `columns`. In the reversed
    // layout NSmsmReducedTaxShi is the first field, yet it still holds base + 19.
    const auto k = static_cast<int>(
        std::find_if(kColumns.begin(), kColumns.end(),
                     [&](const ProductColumn& c) { return std::string(c.name) == column.name; }) -
        kColumns.begin());
    const int value = base + k;
    // The variant is given the type its field declares: text for a code column, 16 bits for a
    // small integer, 32 bits for the rest.
    if (column.type == ado::adVarWChar)
      rows->SetValue(column.name, Variant(std::to_string(value)));
    else if (column.type == ado::adSmallInt)
      rows->SetValue(column.name, Variant(static_cast<int16_t>(value)));
    else
      rows->SetValue(column.name, Variant(int32_t{value}));
  }
  rows->Update();
  rows->MoveFirst();
  return rows;
}

// With base 100, classStart is 102 to 104 and classEnd is 105 to 107, while the code is the text
// "101".
void ExpectRow(const framework::ProductMasterRow& row, int base) {
  EXPECT_EQ(row.oldId, base + 0);
  EXPECT_EQ(row.code, std::to_string(base + 1));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row.classStart[i], base + 2 + i);
    EXPECT_EQ(row.classEnd[i], base + 5 + i);
  }
  EXPECT_EQ(row.warehouseOldId, base + 8);
  EXPECT_EQ(row.warehouseCode, std::to_string(base + 9));
  EXPECT_EQ(row.systemKind, base + 10);
  EXPECT_EQ(row.productKind, base + 11);
  EXPECT_EQ(row.stockKind, base + 12);
  EXPECT_EQ(row.accountKind, base + 13);
  EXPECT_EQ(row.realStart, base + 14);
  EXPECT_EQ(row.realEnd, base + 15);
  EXPECT_EQ(row.taxIncluded, base + 16);
  EXPECT_EQ(row.taxCode, base + 17);
  EXPECT_EQ(row.reducedSales, base + 18);
  EXPECT_EQ(row.reducedPurchase, base + 19);
}

// The places of the columns are found once for a recordset's fields and kept for the next rows of
// those fields: rows of other fields, read in turn on one thread, are each read by their own.
TEST(ProductMasterRowTest, RowsOfDifferentFieldsReadInTurnEachGiveTheirOwnValues) {
  std::vector<ProductColumn> reversed(kColumns.rbegin(), kColumns.rend());
  struct Case {
    const char* name;
    std::vector<ProductColumn> columns;
    bool padded;
  };
  // The two layouts that come again do so after others have been read, so places kept from the row
  // before would be wrong for them.
  const Case cases[] = {{"in order", kColumns, false},
                        {"reversed", reversed, false},
                        {"in order, a field before each", kColumns, true},
                        {"in order again", kColumns, false},
                        {"reversed again", reversed, false}};
  // Each case moves the base by 100, more than the twenty columns span: the first holds 100 to 119
  // and the second 200 to 219. A value left from an earlier case can therefore never match.
  int base = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr rows = ProductRow(c.columns, c.padded, base);
    // Twice from the same recordset: the second read finds the places kept by the first.
    ExpectRow(framework::ReadProductMasterRow(*rows), base);
    ExpectRow(framework::ReadProductMasterRow(*rows), base);
    base += 100;
  }
}

TEST(ProductMasterRowTest, ARowLackingAColumnFailsAsItsReadByNameFails) {
  // A complete row is read first on the same thread, so the failure below must also hold once
  // places for a full set of fields have been found.
  ExpectRow(framework::ReadProductMasterRow(*ProductRow(kColumns, false, 0)), 0);
  std::vector<ProductColumn> lacking = kColumns;
  // Index 13 counts from zero in kColumns. The remaining columns keep their numbers, since
  // ProductRow looks those up in the full list.
  lacking.erase(lacking.begin() + 13);  // NSmsmKo
  const ado::RecordsetPtr rows = ProductRow(lacking, false, 0);
  try {
    framework::ReadProductMasterRow(*rows);
    FAIL() << "a row without NSmsmKo was read";
  } catch (const com::ComError& error) {
    // The missing column must raise the recordset's own item-not-found code, not give a default
    // value.
    EXPECT_EQ(error.hr(), com::ADO_E_ITEMNOTFOUND);
  }
}

}  // namespace
