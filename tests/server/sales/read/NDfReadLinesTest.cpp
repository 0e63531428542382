// The lines GetNDenpyo answers: stored columns as stored, and the product, warehouse, account,
// tax code kind, link party and project columns as the masters held them on the slip date.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "NDfReadFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using SlipLines = NDfReadTest;

// The lines of a slip of `kind` on `date`, read back.
class LineSlip {
 public:
  // Starts with no lines and stores nothing; the slip is written only when Read is called.
  LineSlip(int16_t kind, int32_t date, int32_t partner)
      : kind_(kind), date_(date), partner_(partner), lines_(NDfReadTest::NewLines()) {}

  // Lines are stored in the order of the calls. Returns the slip itself so that calls can be
  // chained; each line takes the slip's own kind.
  LineSlip& Add(int32_t product, Values values = {}) {
    NDfReadTest::AddLine(*lines_, kind_, product, values);
    return *this;
  }

  // Reads the slip back; the lines on their first row.
  ado::RecordsetPtr Read() {
    // Each call writes a new slip from the lines gathered so far and reads that one back by the ID
    // the write returned.
    auto header = NDfReadTest::NewHeader(kind_, date_, partner_);
    const int32_t id = NDfReadTest::WriteSlip(*header, *lines_);
    back_ = NDfReadTest::ReadByOldId(id, kind_);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failed read the result may be null, so callers test the pointer
    // before using it.
    EXPECT_EQ(back_.hr, com::S_OK) << (back_.error ? back_.error->description : "");
    ado::RecordsetPtr lines = back_.Lines();
    EXPECT_TRUE(lines);
    if (lines)
      lines->MoveFirst();
    return lines;
  }

 private:
  int16_t kind_;
  int32_t date_;
  int32_t partner_;
  ado::RecordsetPtr lines_;
  ReadBack back_;
};

// Seven lines between them naming every master the reader looks up, a fallback warehouse, a tax
// line, texts too long to be kept inside a value, and projects known and unknown.
void AddPatternLine(ado::Recordset& lines, int pattern) {
  // Ten characters, but 30 bytes in UTF-8, so this text is longer in storage than it looks.
  const std::string longNote = "付箋の長い文字列です";
  const std::string longText(200, 'x');
  switch (pattern) {
    case 0:
      NDfReadTest::AddLine(lines, 50, sample::kProductJuice,
                           {{"NDfAccountOldID", L(3)},
                            {"NDfPj1ID", L(sample::kProjectNewShop)},
                            {"NDfPj2ID", L(sample::kProjectInternal)}});
      return;
    case 1:
      NDfReadTest::AddLine(lines, 50, sample::kProductTea,
                           {{"NDfNEmsSoOldID", L(sample::kWarehouseOsaka)},
                            {"NDfTaxCode", T("08")},
                            {"NDfFusenString", T(longNote)}});
      return;
    case 2:
      // Warehouse 555, account 77 and project 99 are in no master, so one line takes the fallback
      // warehouse and the blank account and project together.
      NDfReadTest::AddLine(lines, 50, sample::kProductDetergent,
                           {{"NDfNEmsSoOldID", L(555)},
                            {"NDfAccountOldID", L(77)},
                            {"NDfTaxCode", T("00")},
                            {"NDfPj3ID", L(99)}});
      return;
    case 3:
      // An unknown product on a line that is no goods line: the product lookup misses and the
      // warehouse gets no fallback.
      NDfReadTest::AddLine(lines, 50, 9999, {{"NDfMkbn", S(1)}});
      return;
    case 4:
      // The tax line: its product is still named, but its tax class reads 0.
      NDfReadTest::AddLine(lines, 50, sample::kProductJuice,
                           {{"NDfMkbn", S(7)}, {"NDfAccountOldID", L(3)}, {"NDfTaxCode", T("18")}});
      return;
    case 5:
      NDfReadTest::AddLine(lines, 50, sample::kProductPen,
                           {{"NDfNEmsSoOldID", L(sample::kWarehouseOsaka)},
                            {"NDfChar3", T(longText)},
                            {"NDfBiko", T("備考")}});
      return;
    // Pattern 6, the last one the caller passes. It repeats the unknown warehouse 555 with another
    // product, so the fallback is needed more than once in a slip.
    default:
      NDfReadTest::AddLine(lines, 50, sample::kProductNotebook,
                           {{"NDfNEmsSoOldID", L(555)}, {"NDfPj1ID", L(sample::kProjectFair)}});
      return;
  }
}

// The stored lines of a slip as the slip table component reads them, in line order.
ado::RecordsetPtr StoredLines(int32_t headerId) {
  // Goes to the table component directly, not through the reader under test, so the comparison
  // does not rest on the reader's own answer.
  com::ComPtr<components::ITableQueryFactory> slips;
  EXPECT_EQ(com::CreateInstance(components::kClsidSalesSlipTableComponent, slips), com::S_OK);
  components::QueryConditionsPtr query;
  EXPECT_EQ(slips->GetRowQuery(2004, query), com::S_OK);
  query->Equal("NDfNHedID", L(headerId));
  // Line order is what lets the caller pair the n-th stored row with the n-th line read.
  query->SortBy("NDfEda");
  ado::RecordsetPtr rows;
  EXPECT_EQ(slips->Open(query.get(), "", 3, 3, 1, rows), com::S_OK);
  return rows;
}

// The seven-line slip serves as the reference for the long one, so the test holds no expected
// values of its own. It catches lookups that go wrong only after many lines, such as a result
// carried over to the wrong line.
TEST_F(SlipLines, ALongSlipReadsEveryLineAsTheShortSlipOfTheSameLinesDoes) {
  constexpr int kPatterns = 7;
  // 3001 is 428 rounds of seven plus five lines, so the last line, index 3000, has pattern 4.
  constexpr int kLong = 3001;  // not a whole number of patterns
  // Both slips get the same date, kind and partner; otherwise columns taken from the masters could
  // differ for reasons other than length.
  const auto store = [](int count) {
    ado::RecordsetPtr lines = NewLines();
    for (int i = 0; i < count; ++i)
      AddPatternLine(*lines, i % kPatterns);
    auto header = NewHeader(50, 20240415, sample::kCustomerOsaka);
    return WriteSlip(*header, *lines);
  };
  const int32_t shortId = store(kPatterns);
  const int32_t longId = store(kLong);
  ReadBack shortRead = ReadByOldId(shortId, 50);
  ReadBack longRead = ReadByOldId(longId, 50);
  ASSERT_EQ(shortRead.hr, com::S_OK);
  ASSERT_EQ(longRead.hr, com::S_OK);
  ado::RecordsetPtr reference = shortRead.Lines();
  ado::RecordsetPtr lines = longRead.Lines();
  ASSERT_EQ(reference->RecordCount(), kPatterns);
  ASSERT_EQ(lines->RecordCount(), kLong);

  // The values are copied out because the recordset shows one row at a time, while the loop below
  // needs all seven again and again.
  std::vector<std::vector<Variant>> expected;
  for (reference->MoveFirst(); !reference->IsEOF(); reference->MoveNext()) {
    const auto values = reference->RowValues();
    expected.emplace_back(values.begin(), values.end());
  }
  // The columns each slip has of its own come back as its stored lines hold them.
  const std::set<std::string> own = {"NDfID", "NDfNHedID", "NDfEda", "NDfUpdateTime"};
  ado::RecordsetPtr stored = StoredLines(longId);
  ASSERT_EQ(stored->RecordCount(), kLong);  // the read left the stored lines as they were
  stored->MoveFirst();
  lines->MoveFirst();
  // Both cursors move in step with i. The counts asserted above keep them from running past the
  // end, so no end test is needed here.
  for (int i = 0; i < kLong; ++i, lines->MoveNext(), stored->MoveNext()) {
    // Columns are matched by position between the two answers, which therefore must have the same
    // column order. The stored rows are matched by name, since the table may order its columns
    // differently. ASSERT stops at the first difference instead of reporting it for thousands of
    // lines.
    for (int32_t f = 0; f < lines->FieldCount(); ++f) {
      const std::string& name = lines->Field(f).name;
      SCOPED_TRACE("line " + std::to_string(i + 1) + " " + name);
      if (own.contains(name))
        ASSERT_EQ(lines->GetValue(f), stored->GetValue(name));
      else
        ASSERT_EQ(lines->GetValue(f),
                  expected[static_cast<size_t>(i % kPatterns)][static_cast<size_t>(f)]);
    }
  }
}

// The update names the row by NSmsmID, which belongs to one version, not by NSmsmOldID, which the
// versions share. Only the later version changes, so the slip date alone decides between P003 and
// P003N for the same product number.
TEST_F(SlipLines, ProductColumnsAreThoseValidOnTheSlipDate) {
  // The detergent's version from 2024-04-01 gets a new code and a tax-included price.
  Execute("UPDATE NSmsm SET NSmsmScd = 'P003N', NSmsmKomi = 1 WHERE NSmsmID = 4");
  struct Row {
    const char* name;
    int32_t date;
    int32_t product;
    int16_t lineKind;
    const char* code;
    int16_t taxClass, included, reduced;
  };
  // On a tax line the product is still shown, but its tax class reads 0 while the reduced-rate
  // flag stays 1. An unknown product gives a blank code and zeros.
  const Row rows[] = {
      {"detergent before the change", 20240315, sample::kProductDetergent, 0, "P003", 1, 0, 0},
      {"detergent after the change", 20240415, sample::kProductDetergent, 0, "P003N", 1, 1, 0},
      {"reduced-rate juice", 20240415, sample::kProductJuice, 0, "P001", 1, 0, 1},
      {"juice on a tax line", 20240415, sample::kProductJuice, 7, "P001", 0, 0, 1},
      {"no such product", 20240415, 9999, 0, "", 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LineSlip slip(50, row.date, sample::kCustomerOsaka);
    slip.Add(row.product, {{"NDfMkbn", S(row.lineKind)}});
    ado::RecordsetPtr line = slip.Read();
    ASSERT_TRUE(line);
    // The product number comes back as stored even when no master row matches, as with 9999.
    EXPECT_EQ(line->GetValue("NDfNSmsmOldID"), L(row.product));
    EXPECT_EQ(line->GetValue("NDfNSmsmScd"), T(row.code));
    EXPECT_EQ(line->GetValue("NDfNSmsmZkbn"), S(row.taxClass));
    EXPECT_EQ(line->GetValue("NDfNSmsmKomi"), S(row.included));
    EXPECT_EQ(line->GetValue("NDfNSmsmReducedTaxHan"), S(row.reduced));
    EXPECT_EQ(line->GetValue("NDfNSmsmReducedTaxShi"), S(row.reduced));
  }
}

// The fallback needs both a slip kind that looks up warehouses and a goods line. Where either is
// lacking, the stored number stays and the code is blank, even for Osaka, which is a valid
// warehouse.
TEST_F(SlipLines, WarehouseOfGoodsLinesFallsBackToTheDefault) {
  struct Row {
    const char* name;
    int16_t kind;
    int16_t lineKind;
    int32_t warehouse;
    // Differs from the stored number in one row only: 555 on a goods line reads as the main
    // warehouse.
    int32_t readWarehouse;
    const char* code;
  };
  const Row rows[] = {
      {"goods line in Osaka", 50, 0, sample::kWarehouseOsaka, sample::kWarehouseOsaka, "0001"},
      {"goods line in no valid warehouse", 50, 0, 555, sample::kWarehouseMain, "0000"},
      {"purchase in the main warehouse", 10, 0, sample::kWarehouseMain, sample::kWarehouseMain,
       "0000"},
      {"a line that is no goods line", 50, 1, 555, 555, ""},
      {"transfer", 70, 0, sample::kWarehouseOsaka, sample::kWarehouseOsaka, ""},
      {"deposit", 60, 0, sample::kWarehouseOsaka, sample::kWarehouseOsaka, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A purchase needs a supplier and a transfer has no partner; the other kinds in the table take
    // a customer.
    const int32_t partner = row.kind == 10   ? sample::kSupplierHokkaido
                            : row.kind == 70 ? 0
                                             : sample::kCustomerOsaka;
    LineSlip slip(row.kind, 20240215, partner);
    slip.Add(sample::kProductPen,
             {{"NDfMkbn", S(row.lineKind)}, {"NDfNEmsSoOldID", L(row.warehouse)}});
    ado::RecordsetPtr line = slip.Read();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetValue("NDfNEmsSoOldID"), L(row.readWarehouse));
    EXPECT_EQ(line->GetValue("NDfNEmsCode"), T(row.code));
  }
}

TEST_F(SlipLines, MoneySlipsShowPartiesAndNoProducts) {
  struct Row {
    const char* name;
    int16_t kind;
    int32_t date;
    int32_t party;
    const char* code;
    const char* shortName;
    const char* longName;
  };
  // Fukuoka exists but is not valid on the date, and reads just like no party at all: code and
  // names blank.
  const Row rows[] = {
      {"payment to a customer", 20, 20240315, sample::kCustomerOsaka, "C002", "大阪物産",
       "大阪物産株式会社"},
      {"receipt from a supplier", 60, 20240315, sample::kSupplierHokkaido, "S001", "北海道食品",
       "北海道食品株式会社"},
      {"payment to a customer not valid on the date", 20, 20240315, sample::kCustomerFukuoka, "",
       "", ""},
      {"no party", 60, 20240315, 0, "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The header's partner is of the opposite sort to the line's party, so a party column filled
    // from the header would show up as a wrong code.
    const int32_t partner = row.kind == 20 ? sample::kSupplierHokkaido : sample::kCustomerOsaka;
    LineSlip slip(row.kind, row.date, partner);
    // The juice and tax code 10 are both known to the masters and give P001 and kind 2 on a sales
    // slip. Their blanks below thus show that money slips skip these lookups, not that the lookups
    // failed.
    slip.Add(sample::kProductJuice, {{"NDfLink1OldID", L(row.party)}, {"NDfTaxCode", T("10")}});
    ado::RecordsetPtr line = slip.Read();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetValue("NDfNSmsmScd"), T(""));
    EXPECT_EQ(line->GetValue("NDfNSmsmZkbn"), S(0));
    EXPECT_TRUE(line->GetValue("NDfNSmsmKomi").IsNull());  // not written
    EXPECT_EQ(line->GetValue("NDfNEmsCode"), T(""));
    EXPECT_EQ(line->GetValue("NDfTaxCodeKbn"), S(0));
    // The stored party number stays even where its code and names are blank.
    EXPECT_EQ(line->GetValue("NDfLink1OldID"), L(row.party));
    EXPECT_EQ(line->GetValue("NDfLink1Code"), T(row.code));
    EXPECT_EQ(line->GetValue("NDfLink1ShortName"), T(row.shortName));
    EXPECT_EQ(line->GetValue("NDfLink1LongName1"), T(row.longName));
    EXPECT_EQ(line->GetValue("NDfLink1LongName2"), T(""));
  }

  // On a sales slip the line's party columns stay unwritten.
  LineSlip sales(50, 20240315, sample::kCustomerOsaka);
  // Osaka is valid on this date and gives C002 on a payment, so the null below comes from the
  // slip's kind. A lookup that failed would leave an empty text instead.
  sales.Add(sample::kProductJuice, {{"NDfLink1OldID", L(sample::kCustomerOsaka)}});
  ado::RecordsetPtr line = sales.Read();
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->GetValue("NDfLink1Code").IsNull());
}

TEST_F(SlipLines, AccountsTaxCodeKindsAndProjects) {
  LineSlip slip(50, 20240415, sample::kCustomerOsaka);
  // The four lines pair accounts with tax codes: 3 with 10, 0 with 08, 77 with 00, and 3 with 18.
  // No account and an unknown account must both read as blank, and the repeated 3 must be found
  // again after those two misses.
  slip.Add(sample::kProductJuice, {{"NDfAccountOldID", L(3)},
                                   {"NDfTaxCode", T("10")},
                                   {"NDfPj1ID", L(sample::kProjectNewShop)},
                                   {"NDfPj2ID", L(sample::kProjectInternal)},
                                   {"NDfPj3ID", L(99)}})
      .Add(sample::kProductTea, {{"NDfAccountOldID", L(0)}, {"NDfTaxCode", T("08")}})
      .Add(sample::kProductTea, {{"NDfAccountOldID", L(77)}, {"NDfTaxCode", T("00")}})
      .Add(sample::kProductTea, {{"NDfAccountOldID", L(3)}, {"NDfTaxCode", T("18")}});
  ado::RecordsetPtr lines = slip.Read();
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->RecordCount(), 4);

  struct Row {
    const char* code;
    const char* name;
    int16_t taxKind;
  };
  // In line order, since the loop moves the recordset one line per row; a line added above needs
  // its row here at the same place.
  const Row rows[] = {{"1150", "売掛金", 2}, {"", "", 1}, {"", "", 0}, {"1150", "売掛金", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(lines->GetValue("NDfEda").Describe());
    EXPECT_EQ(lines->GetValue("NDfAccCode"), T(row.code));
    EXPECT_EQ(lines->GetValue("NDfAccName"), T(row.name));
    EXPECT_EQ(lines->GetValue("NDfAccLongName"), T(row.name));
    EXPECT_EQ(lines->GetValue("NDfTaxCodeKbn"), S(row.taxKind));
    EXPECT_EQ(lines->GetValue("NDfTankaFlag"), S(0));
    lines->MoveNext();
  }

  // The loop left the recordset past its last line, so it must go back before the first line's
  // projects can be read.
  lines->MoveFirst();
  EXPECT_EQ(lines->GetValue("NDfPj1ID"), L(sample::kProjectNewShop));
  EXPECT_EQ(lines->GetValue("NDfPj1Code"), T("PJ-001"));
  EXPECT_EQ(lines->GetValue("NDfPj1Name"), T("新店舗開設"));
  EXPECT_EQ(lines->GetValue("NDfPj2Code"), T("PJ-003"));
  // An unknown project loses its number, 99 reading as 0, whereas an unknown product or party
  // keeps the stored one.
  EXPECT_EQ(lines->GetValue("NDfPj3ID"), L(0));
  EXPECT_EQ(lines->GetValue("NDfPJ3Name"), T(""));
  // The stored amounts and texts come back exactly.
  EXPECT_EQ(lines->GetValue("NDfSuryo"), M("1"));
  // The amounts and the item text are not set in this test; they are what AddLine fills in, so a
  // change of its defaults must be followed here.
  EXPECT_EQ(lines->GetValue("NDfKingaku"), M("100"));
  EXPECT_EQ(lines->GetValue("NDfTaxRate"), M("0.1"));
  EXPECT_EQ(lines->GetValue("NDfMei"), T("品名"));
  EXPECT_EQ(lines->GetValue("NDfTaxCode"), T("10"));
}

TEST_F(SlipLines, KindsWithoutTaxCodesOrProjectsShowNone) {
  struct Row {
    int16_t kind;
    int32_t partner;
    int32_t project;
  };
  // Kind 30 shows its project but no tax code kind; kind 70 shows neither, its stored project
  // reading as 0.
  const Row rows[] = {{30, sample::kCustomerOsaka, sample::kProjectNewShop}, {70, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    LineSlip slip(row.kind, 20240415, row.partner);
    slip.Add(sample::kProductJuice,
             {{"NDfTaxCode", T("10")}, {"NDfPj1ID", L(sample::kProjectNewShop)}});
    ado::RecordsetPtr line = slip.Read();
    ASSERT_TRUE(line);
    // The same code 10 reads as kind 2 on a sales slip, so the 0 comes from the slip's kind.
    EXPECT_EQ(line->GetValue("NDfTaxCodeKbn"), S(0));
    EXPECT_EQ(line->GetValue("NDfPj1ID"), L(row.project));
    EXPECT_EQ(line->GetValue("NDfNSmsmScd"), T("P001"));  // products are still shown
  }
}

}  // namespace
