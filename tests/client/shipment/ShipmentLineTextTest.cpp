// A shipment line as the copy command and the failure log write it: 69 tab-closed fields in
// their order, the costs only for a clerk with the gross-profit right; the failure log's header
// line.
#include <gtest/gtest.h>

#include <string>

#include "client/shipment/LineText.h"
#include "platform/com/Text.h"

namespace {

using com::Currency;

// A sample line and a sample header are turned into text by LineText and compared, character for
// character, with the expected string in UTF-8. The line is written twice, with and without the
// right to see costs, and its tabs are counted against kFields. Members left unset matter as well,
// because each keeps its place as a 0 or an empty field.
j9460::ShipmentSlipLine SampleLine() {
  j9460::ShipmentSlipLine l;
  l.NSykdID = 71;
  l.NSykdDkbn = 25;
  l.NSykdNHedID = 12;
  l.NSykdNSmsmOldID = 3006;
  l.NSykdNSmsmScd.AssignUtf8("P006");
  l.NSykdTax = 1;
  l.NSykdTaxCode.AssignUtf8("14");
  l.NSykdTaxRate = Currency::Text("0.1");
  l.NSykdSketa = 1;
  // The tab inside the name must come out as a space; left in, it would add a seventieth field and
  // shift all that follow.
  l.NSykdMei.AssignUtf8("ノート\tA4");
  l.NSykdNEmsSoOldID = 101;
  l.NSykdNEmsCode.AssignUtf8("0000");
  l.NSykdSuryo = Currency::Text("2.5");
  l.NSykdTani.AssignUtf8("冊");
  l.NSykdTanka = Currency::Text("150");
  // Without the right this cost, the line's cost of 225 and the gross profit of 150 are left
  // blank, but their tabs stay, so both texts have the same number of fields.
  l.NSykdGentan = Currency::Text("90");
  l.NSykdKingaku = Currency::Text("375");
  l.NSykdGenka = Currency::Text("225");
  l.NSykdArari = Currency::Text("150");
  l.NSykdSotozei = Currency::Text("37.5");
  l.NSykdNJucdID = 44;
  l.NSykdFusenFlag = 1;
  l.NSykdFusenString.AssignUtf8("至急");
  // Written with slashes, as 2024/05/20, unlike the date in the header line of the log.
  l.NSykdInputDate = 20240520;
  l.NSykdConditionClass = 1;
  l.NSykdUpdateTime = 45432.5;
  l.NSykdNSmsmKomi = 2;
  l.NSykdTaxRateShi = Currency::Text("0.1");
  return l;
}

TEST(ShipmentLineText, ALineIsItsSixtyNineFieldsInTheirOrder) {
  const struct {
    bool costRight;
    const char* golden;
  } cases[] = {
      {true,
       "71\t25\t12\t3006\tP006\t0\t0\t1\t14\t0.1\t0\t0\t1\tノート "
       "A4\t\t\t\t101\t0000\t0\t0\t2.5\t0\t0\t"
       "0\t0\t0\t冊\t150\t90\t375\t225\t\t0\t0\t0\t0\t0\t150\t37."
       "5\t0\t0\t0\t44\t1\t至急\t0\t0\t0\t0\t"
       "0\t0\t0\t\t0\t\t0\t\t2024/05/20\t1\t45432.5\t2\t2\t0.1\t0\t0\t0\t0\t1\t\r\n"},
      {false,
       "71\t25\t12\t3006\tP006\t0\t0\t1\t14\t0.1\t0\t0\t1\tノート "
       "A4\t\t\t\t101\t0000\t0\t0\t2.5\t0\t0\t"
       "0\t0\t0\t冊\t150\t\t375\t\t\t0\t0\t0\t0\t0\t\t37.5\t0\t0\t0\t44\t1\t至急\t0\t0\t0\t0\t"
       "0\t0\t0\t\t0\t\t0\t\t2024/05/20\t1\t45432.5\t2\t2\t0.1\t0\t0\t0\t0\t1\t\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.costRight);
    std::u16string text;
    j9460::LineText::BuildCopyText(text, SampleLine(), {1, 2, 0, 0}, c.costRight);
    EXPECT_EQ(com::text::FromUtf16(text), c.golden);
    size_t tabs = 0;
    for (const char16_t ch : text)
      tabs += ch == u'\t' ? 1 : 0;
    // The last field is closed by a tab too, before the line end, so tabs and fields are equal in
    // number.
    EXPECT_EQ(tabs, static_cast<size_t>(j9460::LineText::kFields));
  }
}

TEST(ShipmentLineText, TheFailureLogsHeaderLine) {
  // Empty members keep their tabs here as well, so the user's id stays in its place however little
  // of the header is filled. The date is written as plain digits.
  j9460::ShipmentSlipHeader h;
  h.NSykhYmd1 = 20240520;
  h.NSykhDenno = 4711;
  h.NSykhNTmsmTcd.AssignUtf8("C001");
  h.NSykhTanmei.AssignUtf8("山田");
  h.NSykhTekmei.AssignUtf8("至急");
  h.NSykhPj2ID = 8;
  h.NSykhPj2Code.AssignUtf8("PJ8");
  h.NSykhInputUserID.AssignUtf8("yamada");
  std::u16string text;
  j9460::LineText::BuildHeaderLogText(text, h);
  EXPECT_EQ(com::text::FromUtf16(text),
            "J9460\t20240520\t4711\tC001\t\t山田\t\t\t至急\t\t\t8\tPJ8\t\t0\t\t\tyamada\t\r\n");
}

}  // namespace
