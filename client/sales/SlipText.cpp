/*
 * Writes sales slip lines and headers as text, one text line each, and reads a detail line back.
 * Writing goes through the shared slipkit writers with the sales column sets. Reading splits the
 * text line into fields, then four helpers take them by fixed number in rising order, sharing one
 * reader that gathers the verdict. Since a field is known by its number alone, these numbers and
 * the order of the shared line writer have to change together.
 */
#include "client/sales/SlipText.h"

#include "client/slipkit/SalesLineText.h"
#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/SlipTextTable.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "client/sales/ScreenConstants.h"
#include "client/sales/ToolsText.h"
#include "platform/com/Text.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"

namespace j6360 {

namespace {

using Runs = slipkit::LineTextRuns<SalesSlipLineColumns>;
using HeaderRuns = slipkit::SalesSideHeaderRuns<SalesSlipHeaderColumns>;

}  // namespace

void AppendDetailLineText(std::u16string& text, const SalesSlipLine& line, const RowCodes& codes,
                          bool showCosts) {
  slipkit::SlipTextWriter out(text);
  slipkit::SalesLineText<SalesSlipLineColumns>::Write(out, line, codes, showCosts);
}

void AppendHeaderText(std::u16string& text, const SalesSlipHeader* header) {
  // A null header writes nothing at all, not even an end of line.
  if (header == nullptr)
    return;
  const SalesSlipHeader& h = *header;
  slipkit::SlipTextWriter out(text);
  out.Text(kProgramIdWide);
  out.Int(h.NDfhDenku);
  out.Int(h.NDfhYmd1);
  out.Int(h.NDfhYmd2);
  out.Int(h.NDfhDenno);
  slipkit::WriteFields<SalesSlipHeader>(out, h, HeaderRuns::kParties);
  out.EndLine();
}

namespace {

void ReadProductFields(slipkit::SlipTextReader& in, SalesSlipLine& line) {
  line.NDfID = 0;
  line.NDfDkbn = in.Short(1);
  in.Check(line.NDfDkbn == 50);
  line.NDfNHedID = in.Int(2);
  line.NDfY = in.Short(3);
  line.NDfM = in.Short(4);
  line.NDfD = in.Short(5);
  slipkit::SlipTextCursor goods(in, 6);
  slipkit::ReadRatedGoods<SalesSlipLineColumns>(goods, line, 13);
  line.NDfKu = in.Short(21);
  // A failed check does not stop the reading; it shows in valid() at the end. With a value of 3
  // the remaining fields are still read and the line ends as kInvalid.
  in.Check(line.NDfKu == 0 || line.NDfKu == 1 || line.NDfKu == 2 || line.NDfKu == 9);
  line.NDfIri = in.Short(22);
  line.NDfHako = in.Short(23);
}

void ReadAmountFields(slipkit::SlipTextReader& in, const LineTextContext& context,
                      SalesSlipLine& line) {
  line.NDfSuryo = in.Money(24);
  in.Text(25, line.NDfTani, 4);
  line.NDfTanka = in.Money(26);
  // Without showCosts, field 27 is passed over and the cost is looked up by product code, so
  // NDfNSmsmScd must be in the line before this runs.
  line.NDfGentan = context.showCosts ? in.Money(27) : context.costOf(line.NDfNSmsmScd.view());
  line.NDfKingaku = in.WholeMoney(28);
  line.NDfGenka = in.WholeMoney(29);
  slipkit::SlipTextCursor prices(in, 30);
  slipkit::ReadNoteAndListPrices<SalesSlipLineColumns>(prices, line);
  line.NDfArari = in.WholeMoney(36);
  slipkit::SlipTextCursor tax(in, 37);
  slipkit::ReadLineTax<SalesSlipLineColumns>(tax, line);
}

void ReadLinkAndItemFields(slipkit::SlipTextReader& in, const LineTextContext& context,
                           SalesSlipLine& line) {
  // A pasted line is new and linked to nothing, whatever the text says.
  line.NDfNJucdID = 0;
  line.NDfSumiFlg = 0;
  line.NDfDfID = 0;
  in.Text(43, line.NDfTaxCode, 2);
  // The kind is worked out from the code just read and the context's tax codes; field 44 is not
  // consulted.
  line.NDfTaxCodeKbn = nuvtools::TaxCodeKind(context.taxCodes, line.NDfTaxCode.Utf8());
  in.Text(45, line.NDfFusenString, 30);
  line.NDfFusenFlag = line.NDfFusenString.empty() ? 0 : 1;
  slipkit::SlipTextCursor items(in, 46);
  slipkit::ReadItems<SalesSlipLineColumns>(items, line);
}

void ReadStateFields(slipkit::SlipTextReader& in, SalesSlipLine& line, RowCodes& codes) {
  line.NDfInputDate = in.Date(58);
  line.NDfTankaDT = in.DateTime(59);
  // Fields 60 and 62 are not read either: NDfConditionClass and NDfNSykdID are set to 0 whatever
  // the text holds.
  line.NDfConditionClass = 0;
  line.NDfUpdateTime = in.DateTime(61);
  line.NDfNSykdID = 0;
  codes.taxKind = in.Short(63);
  codes.komi2 = in.Short(64);
  line.NDfNSmsmKomi = in.Short(65);
  slipkit::SlipTextCursor tax(in, 66);
  slipkit::ReadReducedTax<SalesSlipLineColumns>(tax, line, codes);
  // The end of the line is tested for its shape: field 70 must hold something and field 72 must be
  // empty.
  in.Check(!in.Raw(70).empty() && in.Raw(72).empty());
}

}  // namespace

LineTextResult ReadDetailLineText(std::u16string_view text, int k, const LineTextContext& context,
                                  SalesSlipLine& line, RowCodes& codes) {
  const std::u16string_view textLine = slipkit::TextLine(text, k);
  // Both length limits are tested before any field is read, so kTooLong leaves line and codes as
  // they were. After kInvalid they may be partly overwritten, so only kTaken leaves a line fit for
  // use.
  if (textLine.size() > kMaxLineTextLength)
    return LineTextResult::kTooLong;
  std::vector<std::u16string_view> fields = slipkit::SplitFields(textLine);
  for (const std::u16string_view field : fields)
    if (field.size() > kMaxFieldTextLength)
      return LineTextResult::kTooLong;
  slipkit::SlipTextReader in(std::move(fields));
  ReadProductFields(in, line);
  ReadAmountFields(in, context, line);
  ReadLinkAndItemFields(in, context, line);
  ReadStateFields(in, line, codes);
  return in.valid() ? LineTextResult::kTaken : LineTextResult::kInvalid;
}

}  // namespace j6360
