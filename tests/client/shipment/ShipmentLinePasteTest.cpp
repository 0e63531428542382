// A copied shipment line pasted into another slip: what it keeps, what it leaves of its source,
// and hostile clipboard texts that leave no partly filled line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/shipment/LinePaste.h"
#include "client/shipment/LineText.h"
#include "platform/com/Text.h"

namespace {

using com::Currency;
using j9460::LinePaste;
using j9460::LineProductValues;
using j9460::LineText;
using j9460::PasteContext;
using j9460::ShipmentSlipLine;

// A filled line is written as clipboard text by LineText::BuildCopyText and read back into an
// empty slot by LinePaste::PasteLine. CopiedLine supplies the source, Context the dates and
// lookups that stand in for the masters, and EmptySlot the target. The first test makes the full
// round trip; the second spoils one field of a good text at a time and expects a refusal that
// leaves the slot as it was. Values are chosen to differ between source, context and slot, so an
// expectation shows where a result came from.
ShipmentSlipLine CopiedLine() {
  ShipmentSlipLine l;
  l.NSykdID = 71;
  l.NSykdDkbn = 25;
  l.NSykdNHedID = 12;
  l.NSykdNSmsmOldID = 3006;
  l.NSykdNSmsmScd.AssignUtf8("P006");
  l.NSykdTax = 1;
  l.NSykdTaxCode.AssignUtf8("14");
  l.NSykdTaxRate = Currency::Text("0.1");
  l.NSykdSketa = 1;
  l.NSykdMei.AssignUtf8("ノート");
  l.NSykdNEmsSoOldID = 101;
  l.NSykdSuryo = Currency::Text("2.5");
  l.NSykdRuikei = Currency::Text("1");
  l.NSykdSumiFlg = 1;
  l.NSykdEndUriDate = 20240401;
  l.NSykdTanka = Currency::Text("150");
  l.NSykdGentan = Currency::Text("90");
  l.NSykdKingaku = Currency::Text("375");
  l.NSykdNJucdID = 44;
  l.NSykdFusenString.AssignUtf8("至急");
  l.NSykdInputDate = 20240401;
  l.NSykdConditionClass = 1;
  l.NSykdUpdateTime = 45432.5;
  return l;
}

// The cost lookup knows only P006 and answers 95, where the copied line says 90, so the result
// shows which of the two was taken. The date 20240520 likewise replaces the source's 20240401 in
// NSykdEndUriDate. The last lookup turns tax code 14 into 2.
PasteContext Context(bool costRight) {
  return {costRight, 20261228, 20240520,
          [](std::u16string_view code) -> std::optional<Currency> {
            if (code == u"P006")
              return Currency::Text("95");
            return std::nullopt;
          },
          [](std::u16string_view code) -> int16_t { return code == u"14" ? 2 : 0; }};
}

// The refusal test builds the same three values again by hand for its comparison, so a value
// changed here has to be changed there too.
ShipmentSlipLine EmptySlot() {
  ShipmentSlipLine slot;
  slot.NSykdDkbn = 25;
  slot.NSykdInputDate = 20261228;
  slot.NSykdProgramClass.AssignUtf8("J9460");
  return slot;
}

TEST(ShipmentLinePaste, APastedLineKeepsItsValuesAndNothingOfItsSource) {
  for (const bool costRight : {true, false}) {
    SCOPED_TRACE(costRight);
    std::u16string text;
    // The four extra values are not members of the line; they travel in the text and come back
    // through product, as the checks at the end of the loop show.
    LineText::BuildCopyText(text, CopiedLine(), {1, 2, 1, 0}, costRight);
    ShipmentSlipLine slot = EmptySlot();
    LineProductValues product;
    ASSERT_TRUE(LinePaste::PasteLine(text, 0, Context(costRight), slot, product));
    EXPECT_EQ(slot.NSykdID, 0);
    EXPECT_EQ(slot.NSykdNHedID, 0);
    EXPECT_EQ(slot.NSykdNJucdID, 0);
    EXPECT_EQ(slot.NSykdRuikei, Currency());
    EXPECT_EQ(slot.NSykdSumiFlg, 0);
    // Taken from the context; the source's own date is dropped together with its running total and
    // its done mark.
    EXPECT_EQ(slot.NSykdEndUriDate, 20240520);
    EXPECT_EQ(slot.NSykdInputDate, 20261228);
    EXPECT_EQ(slot.NSykdConditionClass, 0);
    EXPECT_EQ(slot.NSykdUpdateTime, 0.0);
    EXPECT_EQ(slot.NSykdNSmsmOldID, 3006);
    EXPECT_EQ(slot.NSykdNSmsmScd.Utf8(), "P006");
    EXPECT_EQ(slot.NSykdMei.Utf8(), "ノート");
    EXPECT_EQ(slot.NSykdSuryo, Currency::Text("2.5"));
    EXPECT_EQ(slot.NSykdTanka, Currency::Text("150"));
    EXPECT_EQ(slot.NSykdKingaku, Currency::Text("375"));
    // CopiedLine never sets this member: the 2 is the context's answer for tax code 14.
    EXPECT_EQ(slot.NSykdTaxCodeKbn, 2);
    // The source sets only the note's text, not the flag, yet the pasted line must have the flag
    // on.
    EXPECT_EQ(slot.NSykdFusenFlag, 1);
    EXPECT_EQ(slot.NSykdProgramClass.Utf8(), "J9460");
    // Without the right the cost is the master's, never the copied one.
    EXPECT_EQ(slot.NSykdGentan, costRight ? Currency::Text("90") : Currency::Text("95"));
    EXPECT_EQ(product.komi2, 2);
    EXPECT_EQ(product.reducedTaxHan, 1);
    EXPECT_EQ(product.taxKind, 1);
  }
}

TEST(ShipmentLinePaste, HostileClipboardTextsLeaveNoPartlyFilledLine) {
  std::u16string good;
  LineText::BuildCopyText(good, CopiedLine(), {0, 0, 0, 0}, true);
  // Returns the good text with one field replaced, counting from 0: 1 is the slip kind, 4 the
  // product code, 12 the quantity's decimals, 21 the quantity. The index must be below the number
  // of fields.
  const auto field = [&](size_t index, std::u16string_view value) {
    std::vector<std::u16string> fields;
    std::u16string current;
    for (const char16_t c : good) {
      // A field is kept only when its tab is met, so the line end behind the last tab stays in
      // current and is dropped; the return adds it again.
      if (c == u'\t') {
        fields.push_back(current);
        current.clear();
      } else {
        current += c;
      }
    }
    fields[index] = value;
    std::u16string text;
    for (const auto& f : fields)
      text += f + u"\t";
    return text + u"\r\n";
  };
  const struct {
    const char* name;
    std::u16string text;
  } cases[] = {
      {"empty", u""},
      {"no tabs", u"hello world"},
      {"another slip kind", field(1, u"80")},
      {"line kind 5", field(5, u"5")},
      {"product code too wide", field(4, u"P0123456789012345")},
      {"product code too long for its field", field(4, u"P0123456789012")},
      {"tax code of three", field(8, u"140")},
      {"a name too wide", field(13, std::u16string(41, u'あ'))},
      {"a huge field", field(32, std::u16string(100000, u'x'))},
      {"decimals of 4", field(12, u"4")},
      {"mark 2", field(35, u"2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShipmentSlipLine slot = EmptySlot();
    // The sevens are marks no good text here would give, so a product value written before the
    // refusal would show.
    LineProductValues product{7, 7, 7, 7};
    EXPECT_FALSE(LinePaste::PasteLine(c.text, 0, Context(true), slot, product));
    ShipmentSlipLine empty;
    empty.NSykdDkbn = 25;
    empty.NSykdInputDate = 20261228;
    empty.NSykdProgramClass.AssignUtf8("J9460");
    // Compared as a whole line, so a field filled before the bad one was reached is noticed
    // without naming it.
    EXPECT_TRUE(slot == empty);
    EXPECT_EQ(product.komi2, 7);
  }
  // Numbers in another locale's form read as no number, never as a different one.
  ShipmentSlipLine slot = EmptySlot();
  LineProductValues product;
  EXPECT_TRUE(LinePaste::PasteLine(field(21, u"2,5"), 0, Context(true), slot, product));
  // The comma is neither skipped nor taken as the end of the number: "2,5" gives zero, not 25 or
  // 2, while the rest of the line is still pasted.
  EXPECT_EQ(slot.NSykdSuryo, Currency());
}

}  // namespace
