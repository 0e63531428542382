// A detail line as text: its copy in each mode against golden text (65 or 55 tab-terminated
// columns, CR LF), the paste that restores it, and clipboard texts a clerk could paste by mistake
// or an outside program could leave there, none of which leaves a line partly filled.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "client/order/J5240Doc.h"
#include "client/order/OrderSlipText.h"
#include "platform/com/Text.h"
#include "platform/tools/Dates.h"
#include "tests/client/order/OrderFormFixture.h"

namespace {

using com::Currency;
using j5240::OrderSlipLine;
using j5240::OrderSlipText;

// A line with every field the text carries set to a value of its own.
OrderSlipLine FullLine(int16_t kind) {
  // Fields not assigned below keep their defaults. The kind is 80 for the order text and 85 for
  // the purchase-order text in the tests with fixed kinds.
  OrderSlipLine l;
  l.NJucdDkbn = kind;
  l.NJucdNHedID = 41;
  l.NJucdNSmsmOldID = 3006;
  l.NJucdNSmsmScd.AssignUtf8("P006");
  l.NJucdMkbn = 3;
  l.NJucdNSmsmZkbn = 1;
  l.NJucdTax = 2;
  l.NJucdTaxCode.AssignUtf8("18");
  l.NJucdTaxRate = Currency::Text("0.08");
  l.NJucdKomi = 1;
  l.NJucdTketa = 2;
  l.NJucdSketa = 3;
  // The tab is deliberate: tabs end the columns, so one left in the name would shift every column
  // after it.
  l.NJucdMei.AssignUtf8("ノート\tＡ４");
  l.NJucdKikaku.AssignUtf8("規格");
  l.NJucdColor.AssignUtf8("青");
  l.NJucdSize.AssignUtf8("L");
  l.NJucdNEmsSoOldID = 101;
  l.NJucdNEmsCode.AssignUtf8("0000");
  l.NJucdIri = 12;
  l.NJucdHako = -2;
  l.NJucdSuryo = Currency::Text("-24.125");
  l.NJucdTani.AssignUtf8("冊");
  l.NJucdTanka = Currency::Text("150.5");
  l.NJucdGentan = Currency::Text("99.25");
  // The figures agree with each other: -24.125 times 150.5 is -3630.8125, rounded to -3631. The
  // cost is -24.125 times 99.25, which is -2394.40625 and rounds to -2394.
  l.NJucdKingaku = Currency::Int(-3631);
  l.NJucdGenka = Currency::Int(-2394);
  l.NJucdBiko.AssignUtf8("備考");
  l.NJucdBaitan = Currency::Int(160);
  l.NJucdBaika = Currency::Int(3860);
  l.NJucdMark = 1;
  l.NJucdHyo = Currency::Int(200);
  l.NJucdHyo2 = Currency::Int(210);
  // The amount less the cost: -3631 minus -2394 gives -1237.
  l.NJucdArari = Currency::Int(-1237);
  l.NJucdSotozei = Currency::Int(-290);
  l.NJucdUchizei = Currency::Int(5);
  // Tax at 0.08 on 3631 is 290.48; the 290 stands in the tax field above with its sign, and this
  // is the fraction left over.
  l.NJucdHasu = Currency::Text("0.48");
  l.NJucdLinkID = 77;
  l.NJucdSumiFlg = 1;
  l.NJucdFusenFlag = 1;
  l.NJucdFusenString.AssignUtf8("付箋");
  l.NJucdInputDate = 20240515;
  l.NJucdUpdateTime = 45427.375;
  l.NJucdProgramClass.AssignUtf8("J5240");
  // Three different values, so that a swap between these neighbouring columns would show.
  l.NJucdZan = Currency::Int(4);
  l.NJucdRuikei = Currency::Int(3);
  l.NJucdHaraiRuikei = Currency::Int(2);
  l.NJucdSItem1 = Currency::Text("1.5");
  l.NJucdUItem3 = Currency::Int(-6);
  l.NJucdPj1ID = 1;
  l.NJucdPj1Code.AssignUtf8("PJ1");
  l.NJucdPj3ID = 3;
  l.NJucdPj3Code.AssignUtf8("PJ3");
  l.NJucdJHZan = Currency::Int(1);
  l.NJucdTaxRateShi = Currency::Text("0.1");
  l.NJucdNSmsmReducedTaxHan = 1;
  l.NJucdNSmsmReducedTaxShi = 0;
  return l;
}

// What the document remembers of a line beside the line record itself. It is handed to the copy,
// and the paste is checked against it.
const j5240::LineMemo kMemo{2, 1, 1, 0};

// Opened in binary so that CR LF is not translated. A file that cannot be opened gives an empty
// string, which then fails the comparison.
std::string Golden(const char* name) {
  std::ifstream in(std::string(NUVO_ORDER_GOLDEN_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SlipTextTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    // The documents are opened only when the base fixture is ready; order_ and purchase_ are used
    // by the tests without a null check.
    if (!HasFatalFailure())
      OpenBoth();
  }
};

TEST_F(SlipTextTest, ALinesCopyMatchesItsGoldenTextAndPastesBack) {
  for (j5240::CJ5240Doc* doc : {order_, purchase_}) {
    const bool order = doc == order_;
    SCOPED_TRACE(order ? "J5240" : "P5240");
    // The first flag chooses the order or the purchase-order columns, the second is the right to
    // see costs, granted here.
    const j5240::TextMode mode{order, true};
    const OrderSlipLine line = FullLine(doc->slipKind());
    std::u16string text;
    OrderSlipText::AppendLineText(text, line, kMemo, mode);
    const std::string golden = Golden(order ? "line-J5240.txt" : "line-P5240.txt");
    // With this variable set, the golden file is rewritten from the present output. The old
    // content was read before, so this run still compares against it, and a change passes only on
    // the next run.
    if (std::getenv("NUVO_WRITE_GOLDEN") != nullptr)
      std::ofstream(
          std::string(NUVO_ORDER_GOLDEN_DIR) + (order ? "/line-J5240.txt" : "/line-P5240.txt"),
          std::ios::binary)
          << com::text::FromUtf16(text);
    EXPECT_EQ(com::text::FromUtf16(text), golden);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 3), u"\t\r\n");
    // Every column ends with a tab, the last one included, so the number of tabs is the number of
    // columns. A tab kept from the name would make it one too many.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), u'\t')),
              OrderSlipText::Columns(order));

    // Pasted into line 4 of the document: the line and what the document remembers of it.
    doc->working().header.NJuchID = 41;
    // The header id was set to 41 first because the expected line carries that id as its link to
    // the slip.
    ASSERT_EQ(doc->PasteLines(text + text, 4, 1), 1);
    // Starts as the copied line; the changes below are the fields that a round trip through text
    // is expected to alter.
    OrderSlipLine expected = line;
    // The tab inside the name was written as a blank.
    expected.NJucdMei.AssignUtf8("ノート Ａ４");
    if (order) {
      // The issued quantity travels inside the processed one.
      expected.NJucdRuikei = Currency::Int(5);
      // The two quantities 3 and 2 went out as one sum, 5, so the second cannot be told apart
      // again and comes back at its default.
      expected.NJucdHaraiRuikei = {};
      expected.NJucdLinkID = 0;
    } else {
      // A purchase-order line is expected to come back without these figures, so each falls to its
      // default value instead of the one in FullLine.
      for (Currency* figure :
           {&expected.NJucdGentan, &expected.NJucdGenka, &expected.NJucdBaitan,
            &expected.NJucdBaika, &expected.NJucdHyo2, &expected.NJucdArari, &expected.NJucdSotozei,
            &expected.NJucdUchizei, &expected.NJucdHasu, &expected.NJucdHaraiRuikei})
        *figure = {};
      expected.NJucdMark = 0;
      expected.NJucdLinkID = 0;
    }
    // FullLine does not set this field, so the value is taken from the pasted line and the
    // comparison below does not test it.
    expected.NJucdTaxCodeKbn = doc->working().lines[4].NJucdTaxCodeKbn;
    expected.NJucdDkbn = doc->slipKind();
    EXPECT_TRUE(doc->working().lines[4] == expected);
    const j5240::LineMemo pasted = doc->lineMemo(4);
    EXPECT_EQ(pasted.reducedTaxHan, kMemo.reducedTaxHan);
    EXPECT_EQ(pasted.taxKind, kMemo.taxKind);
    // komi2 is compared in the order mode only.
    if (order) {
      EXPECT_EQ(pasted.komi2, kMemo.komi2);
    }
  }
}

TEST_F(SlipTextTest, HostileClipboardTextsLeaveNoPartlyFilledLine) {
  std::u16string good;
  OrderSlipText::AppendLineText(good, FullLine(80), kMemo, {true, true});
  // The record still ends with the tab of its last column; the cases below rely on that.
  const std::u16string record = good.substr(0, good.size() - 2);  // without CR LF
  // Splits the record at its tabs, replaces column k counted from 0, and puts a tab after each
  // field again. Column 3 is the product code and 64 the last of 65. The field count stays the
  // same, so only the new value can cause the refusal.
  const auto column = [&](size_t k, std::u16string_view value) {
    std::vector<std::u16string> fields;
    size_t start = 0;
    for (size_t tab = record.find(u'\t'); tab != std::u16string::npos;
         start = tab + 1, tab = record.find(u'\t', start))
      fields.emplace_back(record.substr(start, tab - start));
    fields.at(k) = value;
    std::u16string out;
    for (const auto& f : fields)
      out += f + u"\t";
    return out;
  };
  std::u16string purchase;
  OrderSlipText::AppendLineText(purchase, FullLine(85), kMemo, {false, true});
  // Each case spoils one thing in a text that otherwise pastes. For one field too few, the search
  // starts before the final tab and finds the one ahead of it: "a, tab, b, tab" would become "a,
  // tab".
  struct Case {
    const char* name;
    std::u16string text;
  } cases[] = {
      {"one field too many", record + u"9\t"},
      {"one field too few", record.substr(0, record.rfind(u'\t', record.size() - 2) + 1)},
      {"product code of 14", column(3, u"12345678901234")},
      {"product code of 16", column(3, u"1234567890123456")},
      {"product name of 41", column(12, std::u16string(41, u'名'))},
      {"tax code of 3 in the last column", column(64, u"100")},
      {"a word for a quantity", column(20, u"twelve")},
      {"a comma for a decimal point", column(20, u"24,5")},
      {"a full-width number", column(20, u"２４")},
      {"a kind outside its range", column(4, u"5")},
      {"a slip kind of another mode", column(0, u"85")},
      {"a date that is none", column(39, u"2024/13/45")},
      {"10,000 characters", std::u16string(10000, u'x')},
      {"a lone CR", u"\r"},
      {"nothing", u""},
      {"a purchase-order line", purchase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrderSlipLine& target = order_->working().lines[2];
    // Filled again for every case, since the refused paste before it left the line cleared. The
    // other name shows in the failure message if the old content survived.
    target = FullLine(80);
    target.NJucdMei.AssignUtf8("元の行");
    EXPECT_EQ(order_->PasteLines(c.text, 2, 0), 0);
    // The expected state comes from the slip's own ClearLine rather than a plain default line. A
    // refused paste must empty the line completely, not leave it as it was.
    OrderSlipLine cleared;
    order_->slip().ClearLine(cleared);
    EXPECT_TRUE(target == cleared) << target.NJucdMei.Utf8();
  }
  // The same record unchanged is taken.
  EXPECT_EQ(order_->PasteLines(good, 2, 0), 1);
}

TEST_F(SlipTextTest, WithoutTheRightCostsAreNotCopiedAndThePasteTakesTheProductsCost) {
  std::u16string text;
  OrderSlipText::AppendLineText(text, FullLine(80), kMemo, {true, false});
  text.resize(text.size() - 2);  // the record without its line end, as the paste reads it
  // The views point into text, which therefore must not change while they are in use.
  std::vector<std::u16string_view> fields;
  for (size_t start = 0, tab = text.find(u'\t'); tab != std::u16string::npos;
       start = tab + 1, tab = text.find(u'\t', start))
    fields.push_back(std::u16string_view(text).substr(start, tab - start));
  // Hidden costs leave their columns empty but in place, so the positions of all the others hold.
  ASSERT_EQ(fields.size(), 65u);
  EXPECT_TRUE(fields[23].empty());  // the cost unit price
  EXPECT_TRUE(fields[25].empty());  // the cost
  EXPECT_TRUE(fields[32].empty());  // the gross profit
  OrderSlipLine line;
  j5240::LineMemo memo;
  // The target gives the slip kind, the header id, the date and two lookups. The second lookup
  // stands in for the product's cost and checks that it is asked with the code from the text and
  // the right date.
  const j5240::PasteTarget target{80, 41, 20240515, [](std::u16string_view) { return int16_t{2}; },
                                  [](std::u16string_view code, int32_t date) {
                                    EXPECT_EQ(code, u"P006");
                                    EXPECT_EQ(date, 20240515);
                                    return Currency::Int(88);
                                  }};
  ASSERT_TRUE(OrderSlipText::PasteLine(text, line, memo, OrderSlipLine{}, {true, false}, target));
  // The 88 comes from the lookup, not the 99.25 of the copied line. The cost and the gross profit
  // stay at zero; the paste does not work them out from it.
  EXPECT_EQ(line.NJucdGentan, Currency::Int(88));
  EXPECT_EQ(line.NJucdGenka, Currency());
  EXPECT_EQ(line.NJucdArari, Currency());
  // Amounts pasted are whole: halves away from zero.
  std::u16string half = text;
  // The tabs on both sides make the search match a whole column, not digits inside another one.
  const std::u16string amount = u"\t-3631\t";
  half.replace(half.find(amount), amount.size(), u"\t-100.5\t");
  ASSERT_TRUE(OrderSlipText::PasteLine(half, line, memo, OrderSlipLine{}, {true, false}, target));
  // -100.5 becomes -101; rounding towards zero or to the even number would give -100.
  EXPECT_EQ(line.NJucdKingaku, Currency::Int(-101));
}

}  // namespace
