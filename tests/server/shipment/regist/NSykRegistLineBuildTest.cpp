// The lines a shipment slip is written with: which of the client's lines are written and how
// they are numbered and stamped, the done flags and in-transit amounts of each, texts cut at their
// widths, and what the build writes into the header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistFixture.h"
#include "server/shipment/regist/NSykRegistLineBuild.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace {

using com::HRESULT;
using nsyk_test::Column;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

// Fixture for the line build, which has two results: the recordset of lines it returns and the
// fields it changes in the header passed to it. Tests therefore keep the header and read it again
// after Build.
class ShipmentLineBuild : public nsyk_test::RegistTest {
 protected:
  // The built header of a new slip (NSykhID 0) or of stored slip 40, as the header build leaves
  // it for the line build.
  static ado::RecordsetPtr BuiltHeader(int32_t id = 0, std::vector<Column> more = {}) {
    // Both totals and the sticky-note flag start at 0, so a nonzero value found after the build
    // was put there by the build.
    std::vector<Column> columns = {{"NSykhID", I4(id)},
                                   {"NSykhKingaku3", Cy("0")},
                                   {"NSykhKingaku4", Cy("0")},
                                   {"NSykhFusenFlag", I2(0)},
                                   {"NSykhProgramClass", Text("J9460")}};
    // Merged rather than appended because a test may pass a column already listed here, as the
    // sticky-note test does with NSykhFusenFlag.
    Merge(columns, std::move(more));
    return ClientHeader(columns);
  }

  // The lines built from `lines` under `header`: the NSykd recordset to write.
  ado::RecordsetPtr Build(ado::Recordset& header, ado::Recordset& lines,
                          std::string_view programClass = "J9460") {
    // The header goes in by reference and is changed in place. A failed build is reported with the
    // last error's text and yields a null pointer.
    ado::RecordsetPtr built;
    const HRESULT hr = Run([&](const ShipmentCall& call) {
      built = regist::BuildDetailRecordset(call, taxRates_, {25, programClass, 3}, header, lines);
    });
    EXPECT_EQ(hr, com::S_OK) << LastError();
    return built;
  }

  // "<Eda>:<kind>" of every built line, in order.
  static std::string Numbers(ado::Recordset& built) {
    std::string text;
    // Leaves the cursor at the end. MoveFirst at the start lets the same recordset be read again
    // by another helper or for another column.
    for (built.MoveFirst(); !built.IsEOF(); built.MoveNext()) {
      text += (text.empty() ? "" : " ") + Shown(built.GetValue("NSykdEda")) + ":" +
              Shown(built.GetValue("NSykdMkbn"));
    }
    return text;
  }
  // The column of every built line, joined by "|".
  static std::string Values(ado::Recordset& built, std::string_view column) {
    std::string text;
    for (built.MoveFirst(); !built.IsEOF(); built.MoveNext())
      text += (text.empty() ? "" : "|") + Shown(built.GetValue(column));
    return text;
  }

  // Kept for the whole test, so repeated builds in a table loop share one rate table.
  regist::TaxRateTable taxRates_;
};

TEST_F(ShipmentLineBuild, OrdinaryLinesAreNumberedByPlaceTaxLinesFrom10001) {
  const ado::RecordsetPtr header = BuiltHeader();
  const ado::RecordsetPtr lines = ClientLines();
  AddLine(*lines, {{"NSykdSotozei", Cy("100")}, {"NSykdKingaku", Cy("1000")}});
  AddTaxLine(*lines, "0.1", "14", "100");
  AddLine(*lines, {{"NSykdMkbn", I2(1)}, {"NSykdPj1ID", I4(8)}});
  // The 8 % tax line has no 8 % goods line beside it, yet it is written because its tax is not 0.
  // Its project 8 must come out as 0, while the ordinary line above keeps its own.
  AddTaxLine(*lines, "0.08", "15", "8", {{"NSykdPj1ID", I4(8)}});
  const ado::RecordsetPtr built = Build(*header, *lines);
  // The kind 1 line gets 2, not 1: the tax line before it takes up place 1 even though its own
  // number comes from the separate series starting at 10001.
  EXPECT_EQ(Numbers(*built), "0:0 10001:7 2:1 10002:7");
  // Every line stamped by the call; tax lines carry no project.
  const std::pair<const char*, const char*> stamps[] = {
      {"NSykdID", "0|0|0|0"},
      {"NSykdNHedID", "0|0|0|0"},
      {"NsykdDkbn", "25|25|25|25"},
      {"NSykdInputDate", "20240601|20240601|20240601|20240601"},
      {"NSykdConditionClass", "1|1|1|1"},
      {"NSykdProgramClass", "J9460|J9460|J9460|J9460"},
      {"NSykdVendorType", "3|3|3|3"},
      {"NSykdPj1ID", "0|0|8|0"},
  };
  for (const auto& [column, values] : stamps) {
    SCOPED_TRACE(column);
    EXPECT_EQ(Values(*built, column), values);
  }
}

TEST_F(ShipmentLineBuild, OldAdjustmentEmptyTaxLinesOfNoGroupAndUntakenOrderLinesAreLeftOut) {
  struct Row {
    const char* name;
    int32_t headerId;
    const char* written;  // "<Eda>:<kind>"
  };
  // Places are counted among the lines that are written. On an update the order line comes fifth
  // from the client but is numbered 2, because only the goods line and the 10 % tax line are
  // written before it. The empty 8 % line and the old adjustment line use up no number in either
  // series.
  const Row rows[] = {
      // goods, empty 10 % tax line (its group has goods), empty 8 % one (no group), an old
      // adjustment line, an order line without instruction
      {"a new slip", 0, "0:0 10001:7"},
      {"an update keeps the order line", 40, "0:0 10001:7 2:0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr header = BuiltHeader(row.headerId);
    const ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines);
    AddTaxLine(*lines, "0.1", "14", "0");
    AddTaxLine(*lines, "0.08", "15", "0");
    // NSykdKomi 1 on a kind 7 line marks an old adjustment line. It is left out although it
    // carries a tax of 9 and its 10 % group has goods.
    AddTaxLine(*lines, "0.1", "14", "0", {{"NSykdKomi", I2(1)}, {"NSykdUchizei", Cy("9")}});
    AddLine(*lines, {{"NSykdNJucdID", I4(77)}, {"NsykdSiji", I2(0)}});
    EXPECT_EQ(Numbers(*Build(*header, *lines)), row.written);
  }
}

TEST_F(ShipmentLineBuild, AdjustmentLinesFollowTheLastTaxLineAndStayOutOfTheInTransitTotal) {
  // The customer's tax method 1 under the company's rule 0: the lines' own included tax settles.
  Execute("UPDATE NTmsm SET NTmsmTax = 1");
  const ado::RecordsetPtr header = BuiltHeader();
  const ado::RecordsetPtr lines = ClientLines();
  AddLine(*lines,
          {{"NSykdKomi", I2(1)}, {"NSykdKingaku", Cy("1100")}, {"NSykdUchizei", Cy("100")}});
  AddTaxLine(*lines, "0.1", "14", "5");
  AddLine(*lines, {{"NSykdKingaku", Cy("200")}, {"NSykdSotozei", Cy("20")}});
  const ado::RecordsetPtr built = Build(*header, *lines);
  // The adjustment line is made by the build, not sent by the client. It is placed last and
  // continues the tax lines' series, 10002 after 10001.
  EXPECT_EQ(Numbers(*built), "0:0 10001:7 2:0 10002:7");
  EXPECT_EQ(Values(*built, "NSykdUchizei"), "100|0|0|100");
  // The tax-included line counts with its amount alone, as its tax of 100 is already inside the
  // 1100. The other goods line adds its outside tax, 200 + 20 = 220. Tax and adjustment lines have
  // 0, which makes the header's total 1100 + 220 = 1320.
  EXPECT_EQ(Values(*built, "NSykdSekisouGaku"), "1100|0|220|0");
  EXPECT_EQ(Shown(header->GetValue("NSykhKingaku4")), "1320");
  // The settled included tax, which the adjustment step stores in the header during the same
  // build.
  EXPECT_EQ(Shown(header->GetValue("NSykhKingaku3")), "100");
}

TEST_F(ShipmentLineBuild, DoneFlagsOfGoodsLinesCompareQuantitiesBySize) {
  struct Row {
    int16_t kind;
    const char* quantity;
    const char* sold;
    const char* cancelled;
    const char* flags;  // NSykdSumiFlg|NSykdOtiFlg
  };
  // NSykdSumiFlg is set once sold and cancelled together reach the quantity, 4 + 6 = 10;
  // NSykdOtiFlg once the cancelled quantity reaches it alone. Returns need the comparison by size:
  // with signs, -4 would already count as past -10, yet 4 of 10 is still open. The last row would
  // set both flags on a goods line.
  const Row rows[] = {
      {0, "10", "4", "6", "1|0"},   {0, "10", "4", "10", "1|1"},   {0, "10", "4", "0", "0|0"},
      {0, "-10", "-4", "0", "0|0"}, {0, "-10", "-4", "-6", "1|0"}, {0, "10", "0", "0", "0|0"},
      {1, "10", "10", "10", "0|0"},  // another kind keeps what it has
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + " " + row.quantity + " " + row.sold + " " +
                 row.cancelled);
    const ado::RecordsetPtr header = BuiltHeader();
    const ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines, {{"NSykdMkbn", I2(row.kind)},
                     {"NSykdSuryo", Cy(row.quantity)},
                     {"NSykdRuikei", Cy(row.sold)},
                     {"NSykdRuikei2", Cy(row.cancelled)},
                     {"NSykdSumiFlg", I2(0)},
                     {"NSykdOtiFlg", I2(0)}});
    const ado::RecordsetPtr built = Build(*header, *lines);
    EXPECT_EQ(Values(*built, "NSykdSumiFlg") + "|" + Values(*built, "NSykdOtiFlg"), row.flags);
  }
}

TEST_F(ShipmentLineBuild, InTransitAmountsAndTheirTotal) {
  struct Row {
    const char* name;
    int16_t kind;
    const char* quantity;
    const char* unitPrice;
    const char* amount;
    const char* tax;
    const char* sold;
    int16_t done;         // the client's NSykdSumiFlg (recomputed on goods lines)
    int16_t companySide;  // CompLastHasuuWayHanbai as stored: 0 rounds up, 1 down
    const char* inTransit;
  };
  // With a unit price the open quantity is priced and the tax prorated: 6 x 100 + 100 x 6 / 10 =
  // 660. Without one, amount and tax are prorated together: 1100 x 2 / 3 = 733.33, giving 734 or
  // 733. Rounding each part down first would give 666 + 66 = 732. At quantity 0 the tax cannot be
  // prorated and stays whole: (0 - 2) x 100 + 100 = -100.
  const Row rows[] = {
      {"nothing sold", 0, "10", "100", "1000", "100", "0", 0, 0, "1100"},
      {"4 of 10 sold", 0, "10", "100", "1000", "100", "4", 0, 0, "660"},
      {"no unit price, rounded up after the sum", 0, "3", "0", "1000", "100", "1", 0, 0, "734"},
      {"no unit price, rounded down after the sum", 0, "3", "0", "1000", "100", "1", 0, 1, "733"},
      {"quantity 0: nothing to prorate by", 0, "0", "0", "1000", "100", "2", 0, 0, "1100"},
      {"quantity 0 at a unit price", 0, "0", "100", "1000", "100", "2", 0, 0, "-100"},
      {"another kind, open and nothing sold", 1, "10", "100", "1000", "100", "0", 0, 0, "1100"},
      {"another kind, done and nothing sold", 1, "10", "100", "1000", "100", "0", 1, 0, "0"},
      {"another kind, open, partly sold", 1, "10", "100", "1000", "100", "4", 0, 0, "1000"},
      {"another kind, done, partly sold", 1, "10", "100", "1000", "100", "4", 1, 0, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Stored before each build, since the rounding side is not an argument of the build but comes
    // from the company's row.
    Execute("UPDATE CompLast SET CompLastHasuuWayHanbai = " + std::to_string(row.companySide));
    const ado::RecordsetPtr header = BuiltHeader();
    const ado::RecordsetPtr lines = ClientLines();
    // Rows of kind 1 follow the done flag as the client sent it: a done line has 0, an open one
    // its amount, with the tax added only while nothing is sold, so 1100 before the first sale and
    // 1000 after it.
    AddLine(*lines, {{"NSykdMkbn", I2(row.kind)},
                     {"NSykdSuryo", Cy(row.quantity)},
                     {"NSykdTanka", Cy(row.unitPrice)},
                     {"NSykdKingaku", Cy(row.amount)},
                     {"NSykdSotozei", Cy(row.tax)},
                     {"NSykdRuikei", Cy(row.sold)},
                     {"NSykdSumiFlg", I2(row.done)}});
    AddTaxLine(*lines, "0.1", "14", "100");  // a tax line has no in-transit amount
    const ado::RecordsetPtr built = Build(*header, *lines);
    EXPECT_EQ(Values(*built, "NSykdSekisouGaku"), std::string(row.inTransit) + "|0");
    // The slip has one line with an in-transit amount, so the header's total must equal it. The
    // tax line's 100 would show up here if it were counted.
    EXPECT_EQ(Shown(header->GetValue("NSykhKingaku4")), row.inTransit);
  }
}

TEST_F(ShipmentLineBuild, TextsAreTrimmedAndCutAtTheirWidths) {
  const ado::RecordsetPtr header = BuiltHeader();
  const ado::RecordsetPtr lines = ClientLines();
  // Each text tries one case: trailing blanks, five of seven letters kept, four of six full-width
  // characters, twenty of twenty-three digits, and a note short enough to stay whole.
  AddLine(*lines, {{"NSykdMei", Text("ねじ  ")},
                   {"NSykdSize", Text("ABCDEFG")},
                   {"NSykdTani", Text("個個個個個個")},
                   {"NSykdBiko", Text("12345678901234567890123")},
                   {"NSykdFusenString", Text("付箋")}});
  const ado::RecordsetPtr built = Build(*header, *lines, "J9460EXTRA");
  const std::pair<const char*, const char*> rows[] = {
      {"NSykdMei", "ねじ"},         {"NSykdSize", "ABCDE"},
      {"NSykdTani", "個個個個"},    {"NSykdBiko", "12345678901234567890"},
      {"NSykdFusenString", "付箋"}, {"NSykdProgramClass", "J9460"},
  };
  for (const auto& [column, value] : rows) {
    SCOPED_TRACE(column);
    EXPECT_EQ(Values(*built, column), value);
  }
}

// A line row without one of the line's columns is refused as the recordset refuses the unknown
// column, never read as 0 or "" into the written line.
TEST_F(ShipmentLineBuild, LinesLackingALineColumnAreRefused) {
  // Three columns stand for the many a line has; the build is repeated with a recordset that lacks
  // just one of them.
  for (const char* lacking : {"NSykdChar3", "NSykdUItem3", "NSykdHanExphID"}) {
    SCOPED_TRACE(lacking);
    const ado::RecordsetPtr full = ClientLines();
    // Copies the field list of a full line recordset without the one column, so that column is the
    // only possible cause of the refusal.
    std::vector<ado::FieldInfo> fields;
    for (int32_t f = 0; f < full->FieldCount(); ++f) {
      if (full->Field(f).name != lacking)
        fields.push_back(full->Field(f));
    }
    const ado::RecordsetPtr lines = ado::MakeRecordset(fields);
    AddLine(*lines, {{"NSykdSotozei", Cy("100")}, {"NSykdKingaku", Cy("1000")}});
    AddTaxLine(*lines, "0.1", "14", "100");
    // The expected code is obtained by asking the same recordset for the absent column, not
    // written down here, so the test follows whatever error the recordset raises.
    HRESULT expected = com::S_OK;
    try {
      static_cast<void>(lines->GetValue(lacking));
    } catch (const com::ComError& e) {
      expected = e.hr();
    }
    // If the column were present after all, no error would be thrown and the expected code would
    // remain S_OK; a successful build would then pass the comparison below.
    ASSERT_NE(expected, com::S_OK);
    const ado::RecordsetPtr header = BuiltHeader();
    // The recordset's error has to leave the build unchanged for Run to return the same code; a
    // build that caught it or replaced it with a default value would fail here.
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                regist::BuildDetailRecordset(call, taxRates_, {25, "J9460", 0}, *header, *lines);
              }),
              expected);
  }
}

TEST_F(ShipmentLineBuild, ALinesStickyNoteMarksTheHeaderAndTheBuildNeverClearsIt) {
  struct Row {
    const char* name;
    int16_t headerFlag;
    int16_t lineFlag;
    const char* after;
  };
  // The flag is only ever raised: a noted line turns 0 into 1, and a line without a note leaves
  // the header's 1 as it is instead of copying its own 0 over it.
  const Row rows[] = {{"a noted line", 0, 1, "1"},
                      {"no note", 0, 0, "0"},
                      {"the header's own flag stays", 1, 0, "1"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr header = BuiltHeader(0, {{"NSykhFusenFlag", I2(row.headerFlag)}});
    const ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines, {{"NSykdFusenFlag", I2(row.lineFlag)}});
    // The returned lines are not needed; the build is run for its effect on the header.
    Build(*header, *lines);
    EXPECT_EQ(Shown(header->GetValue("NSykhFusenFlag")), row.after);
  }
}

TEST_F(ShipmentLineBuild, WithoutLinesTheBuildIsRefused) {
  const ado::RecordsetPtr header = BuiltHeader();
  // A line recordset with its columns but no rows. The build must refuse it rather than return an
  // empty set of lines.
  const ado::RecordsetPtr lines = ClientLines();
  EXPECT_EQ(Run([&](const ShipmentCall& call) {
              regist::BuildDetailRecordset(call, taxRates_, {25, "J9460", 0}, *header, *lines);
            }),
            NSYKREG_E_RSCOUNT);
  // The code alone does not carry the text, so the message is read separately once Run has
  // returned.
  EXPECT_EQ(LastError(), "レコードセットにレコードがありません。");
}

}  // namespace
