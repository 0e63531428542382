// The body rows made of statement lines: item lines by kind (signs, unit prices, due dates, cut
// texts, the repeat rule of the output settings), slip lines with the rate table heading, and the
// closing row of a statement, each as a table of cases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StatementFixture.h"
#include "server/statement/print/BodyLines.h"
#include "server/statement/print/PageLayouts.h"
#include "server/statement/print/PrintState.h"

namespace statement_test {
namespace {

using Fields = std::vector<std::pair<std::string, Variant>>;
using BodyLinesExpected = std::vector<std::pair<const char*, const char*>>;

// Both the input text and the expected PrNTekmei in the rate table test come from this one
// constant, so the spacing inside it must stay exactly as it is.
constexpr const char* kHeading = "税率       課税対象額         消費税";

// Gives NULL its own text, so that a field never written can be told apart from an empty text or a
// written "0" in the expected tables.
std::string BodyLinesShown(const Variant& v) {
  return v.IsNull() ? "<null>" : v.ToText();
}

// A print state with its conditions, output settings, an empty body record and a statement.
struct BodyLinesPrint {
  // Fills the parts of the state that the row builders read. The condition record is put on its
  // first row, and `detail` starts without lines, so a test has to call AddLine before it builds
  // an item row.
  explicit BodyLinesPrint(Fields conditions, int32_t output = 0) {
    Condition c;
    c.extra = std::move(conditions);
    state.condition = c.Record();
    state.condition.first();
    state.condition5 = ado::MakeRecordset(
        {database::SchemaCatalogue::Field("s_output", database::ColumnType::Int())});
    // A value can only be set on a current row, so the single row is opened first and stored by
    // update() once s_output is in it.
    state.condition5.addnew();
    state.condition5.set_value("s_output", Variant(output));
    state.condition5.update();
    state.body = nsst::MakePageLayout(nsst::PageLayout::Body);
    state.detail = database::SchemaCatalogue::Instance().EmptyRecordset("NSstEda");
  }

  // A line without text or amounts of the slip (0, 0, 0) of party 101 unless `values` say
  // otherwise.
  void AddLine(const Fields& values) {
    // The new line becomes the current row of `detail` and stays current after update(), which is
    // why a test with a single line can build its body row without moving the cursor.
    state.detail.addnew();
    for (const char* field : {"NSstSeibi", "NSstNDfhID", "NSstDenno"})
      state.detail.set_value(field, Variant(int32_t{0}));
    state.detail.set_value("NSstNMstOldID", Variant(int32_t{101}));
    state.detail.set_value("NSstMei", Variant(""));
    for (const char* field : {"NSstKingaku1", "NSstKingaku2", "NSstKingaku3"})
      state.detail.set_value(field, Variant(Cy("0")));
    // Applied after the defaults so that a case's value wins: the heading case's NSstMei replaces
    // the empty text set above.
    for (const auto& [field, value] : values)
      state.detail.set_value(field, value);
    state.detail.update();
  }

  // The last body row's fields.
  std::string Body(const char* field) {
    // Leaves the body cursor on the last row. Read earlier rows from `state.body` directly, since
    // another call here jumps back to the end.
    state.body->MoveLast();
    return BodyLinesShown(state.body.get_value(field));
  }

  nsst::PrintState state;
};

TEST(PrintBodyLines, ItemLinesByKind) {
  struct Case {
    const char* name;
    Fields conditions;
    int32_t output;
    Fields line;
    BodyLinesExpected expected;
  };
  // Three runs of half-width kana: the expected PrNKu keeps the two full runs of ten characters
  // and loses the last four.
  const std::string longKind = "ﾌﾘｺﾐﾃｽｳﾘｮｳﾌﾘｺﾐﾃｽｳﾘｮｳﾌﾘｺﾐ";  // 25 columns
  // Each case checks just the fields it lists. Trailing blanks go ("8.0%  " becomes "8.0%") while
  // the leading blank of the rate line stays, and a unit price of 0 leaves both PrNTanka and
  // PrTankaKeta NULL instead of showing 0. The output setting is 0 throughout, so no column is
  // repeated.
  const Case cases[] = {
      {"heading",
       {},
       0,
       {{"NSstNo", Short(0)}, {"NSstMei", Variant("東京商店")}},
       {{"PrBodyType", "1"}, {"PrNTmsmName2", "東京商店"}, {"PrNTmsmCode", "<null>"}}},
      {"receipt with a due date and a long kind",
       {},
       0,
       {{"NSstNo", Short(1)},
        {"NSstKingaku3", Variant(Cy("500"))},
        {"NSstTegata", Variant(int32_t{20240531})},
        {"NSstMei", Variant(longKind)},
        {"NSstSeibi", Variant(int32_t{20240410})},
        {"NSstDenno", Variant(int32_t{7})},
        {"NSstNDfhID", Variant(int32_t{3})}},
       {{"PrBodyType", "6"},
        {"PrNKingaku1", "500"},
        {"PrNColTitle1", "期日："},
        {"PrNTegatabi", "20240531"},
        {"PrNKu", "ﾌﾘｺﾐﾃｽｳﾘｮｳﾌﾘｺﾐﾃｽｳﾘｮｳ"},
        {"PrNDate1", "20240410"},
        {"PrNDenno", "7"}}},
      {"receipt without a due date",
       {},
       0,
       {{"NSstNo", Short(1)}},
       {{"PrNColTitle1", "<null>"}, {"PrNTegatabi", "<null>"}}},
      {"reduced-rate product with its sign",
       {{"SH_Inji5", Short(1)}},
       0,
       {{"NSstNo", Short(5)},
        {"NSstTaxRate", Variant("8.0%  ")},
        {"NSstKingaku1", Variant(Cy("2"))},
        {"NSstKingaku2", Variant(Cy("150"))},
        {"NSstKingaku3", Variant(Cy("300"))},
        {"NSstTketa", Short(0)},
        {"NSstSketa", Short(1)}},
       {{"PrBodyType", "2"},
        {"PrNTaxRate", "8.0%"},
        {"PrNSuryo", "2"},
        {"PrNTanka", "150"},
        {"PrTankaKeta", "0"},
        {"PrNKingaku1", "300"},
        {"PrNSign1", "*"}}},
      {"product without a unit price, ten digits",
       {{"SH_Inji10", Short(1)}},
       0,
       {{"NSstNo", Short(4)}, {"NSstKingaku2", Variant(Cy("0"))}},
       {{"PrBodyType", "12"},
        {"PrNTanka", "<null>"},
        {"PrTankaKeta", "<null>"},
        {"PrNSign1", "<null>"}}},
      {"no sign without SH_Inji5", {}, 0, {{"NSstNo", Short(6)}}, {{"PrNSign1", "<null>"}}},
      {"whole-slip line",
       {},
       0,
       {{"NSstNo", Short(3)}, {"NSstMei", Variant("x")}},
       {{"PrBodyType", "<null>"}, {"PrLockFlg", "0"}}},
      {"included-tax total",
       {},
       0,
       {{"NSstNo", Short(17)},
        {"NSstMei", Variant("内消費税")},
        {"NSstKingaku3", Variant(Cy("90"))}},
       {{"PrBodyType", "10"}, {"PrNSign1", "()"}, {"PrNColTitle1", "内消費税"}}},
      {"rate line",
       {},
       0,
       {{"NSstNo", Short(21)}, {"NSstMei", Variant(" 10.0  1,000 100 ")}},
       {{"PrBodyType", "21"}, {"PrNSmsmName", " 10.0  1,000 100"}}},
      {"direct delivery, no repeat",
       {},
       0,
       {{"NSstNo", Short(14)}, {"NSstMei", Variant("大阪倉庫")}},
       {{"PrBodyType", "5"},
        {"PrNChokuName", "大阪倉庫"},
        {"PrNSmsmName", "<null>"},
        {"PrNDate1", "<null>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case, so neither body rows nor a remembered heading can carry over
    // from the case before.
    BodyLinesPrint l(c.conditions, c.output);
    l.AddLine(c.line);
    nsst::BuildBodyRow(l.state);
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(l.Body(field), value) << field;
  }
}

// With s_output 5 rows repeat the last heading's party (SH_Bunrui 0) and the slip's date and
// number; a subtotal repeats the party only; a total nothing.
TEST(PrintBodyLines, RepeatedColumns) {
  for (const int16_t bunrui : {0, 1}) {
    SCOPED_TRACE(bunrui);
    BodyLinesPrint l({{"SH_Bunrui", Short(bunrui)}}, 5);
    // The heading has to come first, because the rows after it take their party code and name from
    // it.
    l.AddLine({{"NSstNo", Short(0)},
               {"NSstMei", Variant("東京商店")},
               {"NSstNMstCode", Variant("C101")},
               {"NSstMei1", Variant("本店")}});
    l.AddLine({{"NSstNo", Short(4)},
               {"NSstSeibi", Variant(int32_t{20240410})},
               {"NSstDenno", Variant(int32_t{7})},
               {"NSstNDfhID", Variant(int32_t{3})},
               {"NSstNMstOldID", Variant(int32_t{101})}});
    // The same slip a second time: its date and number must appear again on this row, not just on
    // the slip's first one.
    l.AddLine({{"NSstNo", Short(4)},
               {"NSstSeibi", Variant(int32_t{20240410})},
               {"NSstDenno", Variant(int32_t{7})},
               {"NSstNDfhID", Variant(int32_t{3})},
               {"NSstNMstOldID", Variant(int32_t{101})}});
    // Carries the zero slip date and number from AddLine, so the subtotal has none of its own to
    // show.
    l.AddLine({{"NSstNo", Short(15)}});
    l.AddLine({{"NSstNo", Short(16)}});
    std::vector<std::string> rows;
    // Builds the rows in line order and reads each one before the next is added, as Body() sees
    // only the last row.
    for (l.state.detail.first(); !l.state.detail.is_eof(); l.state.detail.next()) {
      nsst::BuildBodyRow(l.state);
      rows.push_back(l.Body("PrBodyType") + " " + l.Body("PrNTmsmCode") + " " +
                     l.Body("PrNTmsmName1") + " " + l.Body("PrNDate1") + " " + l.Body("PrNDenno"));
    }
    // Only the slip rows and the subtotal depend on SH_Bunrui. The heading shows its own name, and
    // the total shows no party, under either value.
    const std::string party = bunrui == 0 ? "C101 本店" : "<null> <null>";
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "1 <null> 本店 <null> <null>", "12 " + party + " 20240410 7",
                        "12 " + party + " 20240410 7", "9 " + party + " <null> <null>",
                        "10 <null> <null> <null> <null>"}));
  }
}

TEST(PrintBodyLines, SlipLinesAndTheRateTableHeading) {
  BodyLinesPrint l({});
  l.AddLine({{"NSstNo", Short(3)},
             {"NSstKingaku1", Variant(Cy("1000"))},
             {"NSstKingaku2", Variant(Cy("0"))}});
  // NSstKingaku2 decides the row type of a kind 3 line: 0 gives type 2 without sign or tax, 100
  // gives type 3 with "()" and the tax.
  nsst::WriteDetailBodyRow(l.state);
  EXPECT_EQ(l.Body("PrBodyType") + l.Body("PrNSign1") + l.Body("PrTax0"), "2<null><null>");
  l.state.detail.set_value("NSstKingaku2", Variant(Cy("100")));
  nsst::WriteDetailBodyRow(l.state);
  EXPECT_EQ(l.Body("PrBodyType") + l.Body("PrNSign1") + l.Body("PrTax0"), "3()100");
  // Cleared so that the checks below measure the rate lines alone.
  l.state.bodyCount = 0;
  // One blank more than the heading: an ordinary rate row.
  l.state.detail.set_value("NSstNo", Short(21));
  // The added x makes the text differ from the heading, so the line is written as an ordinary row
  // and the count stays 0.
  l.state.detail.set_value("NSstMei", Variant(std::string(kHeading) + "x"));
  nsst::WriteDetailBodyRow(l.state);
  EXPECT_EQ(l.state.bodyCount, 0);
  // Trailing blanks do not stop the heading from being recognised, and they are gone from the
  // PrNTekmei it writes.
  l.state.detail.set_value("NSstMei", Variant(std::string(kHeading) + "  "));
  nsst::WriteDetailBodyRow(l.state);
  EXPECT_EQ(l.state.bodyCount, 1);
  // The three earlier calls wrote one row each and the heading wrote two: 1 + 1 + 1 + 2 = 5.
  EXPECT_EQ(l.state.body.cnt(), 5);
  EXPECT_EQ(l.Body("PrNTekmei"), kHeading);
  // Body() left the cursor on the last row, so one step back reaches the first row of the
  // heading's pair, which has type 21 and no heading text.
  l.state.body->MovePrevious();
  EXPECT_EQ(BodyLinesShown(l.state.body.get_value("PrBodyType")), "21");
  EXPECT_EQ(BodyLinesShown(l.state.body.get_value("PrNTekmei")), "<null>");
}

TEST(PrintBodyLines, TheClosingRow) {
  struct Case {
    const char* name;
    Fields conditions;
    const char* zei;
    int rateLines;
    BodyLinesExpected expected;
  };
  // With tax, PrNKingaku1 is the amount before it: 11000 - 1000 = 10000. Without tax both amounts
  // stay NULL, although NSstKomi is still 11000. On form 2 the first comment loses its trailing
  // blanks before the second is joined to it, so "a   " and "b" give "ab". Two rate lines fill the
  // two name fields; a third leaves PrBodyType NULL and "rate 2" in place.
  const Case cases[] = {
      {"no tax",
       {},
       "0",
       0,
       {{"PrBodyType", "1"},
        {"PrFixTextFlg", "0"},
        {"PrNKingaku1", "<null>"},
        {"PrTax0", "<null>"}}},
      {"tax",
       {{"SH_Coment_2", Variant("a")}, {"SH_Coment_3", Variant("b")}},
       "1000",
       0,
       {{"PrNKingaku1", "10000"},
        {"PrTax0", "1000"},
        {"PrFixTextFlg", "-1"},
        {"PrNComment1", "a"},
        {"PrNComment2", "b"}}},
      {"comments joined on form 2",
       {{"SH_Yosi", Short(2)}, {"SH_Coment_2", Variant("a   ")}, {"SH_Coment_3", Variant("b")}},
       "0",
       0,
       {{"PrNComment1", "ab"}, {"PrNComment2", "<null>"}}},
      {"two rate lines as names",
       {{"SH_Jyoken3", Short(2)}},
       "0",
       2,
       {{"PrBodyType", "2"}, {"PrNTmsmName1", "rate 1"}, {"PrNTmsmName2", "rate 2"}}},
      {"a third rate line",
       {{"SH_Jyoken3", Short(2)}},
       "0",
       3,
       {{"PrBodyType", "<null>"}, {"PrNTmsmName2", "rate 2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BodyLinesPrint l(c.conditions);
    for (int i = 1; i <= c.rateLines; ++i)
      l.AddLine({{"NSstNo", Short(21)}, {"NSstMei", Variant("rate " + std::to_string(i))}});
    // The statement's totals are the same in every case except for NSstZei, so differences in the
    // amounts come from the tax alone.
    l.state.mirror = database::SchemaCatalogue::Instance().EmptyRecordset("NSstNMstOcdID");
    l.state.mirror.addnew();
    l.state.mirror.set_value("NSstKomi", Variant(Cy("11000")));
    l.state.mirror.set_value("NSstZei", Variant(Cy(c.zei)));
    l.state.mirror.set_value("NSstUchi", Variant(Cy("0")));
    l.state.mirror.update();
    // Called last because it draws on the conditions, the rate lines and the statement row set up
    // above.
    nsst::WriteClosingBodyRow(l.state);
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(l.Body(field), value) << field;
  }
}

}  // namespace
}  // namespace statement_test
