/*
 * Turns the current line of state.detail into a row of state.body, choosing the columns and the
 * body type by the line kind in NSstNo. BuildBodyRow and WriteDetailBodyRow serve two families of
 * forms and share the helpers for receipts, amounts with a title and slip headings, but number
 * their body types differently. The rows depend on each other through state: heading lines leave
 * the party there, and WriteSlipHeading leaves the last slip's date and number, which later rows
 * compare with or repeat. Lines must therefore be built in their order. Moving to the next line is
 * left to the caller, except in CopyRateSummaryToNames, which runs through the lines itself.
 */
#include "server/statement/print/BodyLines.h"

#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/making/StatementText.h"
#include "server/statement/print/BodyRows.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

constexpr size_t kTextWidth = 40;
constexpr size_t kKindWidth = 20;
constexpr int32_t kRepeatOutput = 5;

// What a line allows to be repeated on its row: nothing, the party alone, or the party with the
// date and number of the last slip.
enum class Repeat { None, Party, Full };

// Without a settings record the result is 0, which turns off the repeated columns and the other
// effects of s_output 5.
int32_t OutputSetting(const PrintState& state) {
  if (!state.condition5.is_record_exist())
    return 0;
  return Long(*state.condition5.get(), "s_output");
}

// Trims before measuring, so surrounding blanks do not use up the width. The width is in display
// columns, not bytes. A blank field gives empty text, not Null.
Variant Fitted(const PrintState& state, std::string_view field, size_t width) {
  const std::string text = Trimmed(PrintedLine(state), field);
  return Variant(DisplayWidth(text) > width ? CutToWidth(text, width) : text);
}

Variant TrimmedValue(const PrintState& state, std::string_view field) {
  return Variant(Trimmed(PrintedLine(state), field));
}

Variant Copied(const PrintState& state, std::string_view field) {
  return PrintedLine(state).GetValue(field);
}

// Hands over the line's slip keys on every call; WriteSlipHeading decides by comparing them with
// the last slip whether a date or number is printed.
void SlipHeading(PrintState& state) {
  const ado::Recordset& line = PrintedLine(state);
  WriteSlipHeading(state, ToLong(line, "NSstNMstOldID"), ToLong(line, "NSstSeibi"),
                   ToLong(line, "NSstNDfhID"), ToLong(line, "NSstDenno"));
}

void WriteDueDate(PrintState& state) {
  // 0 means no due date; title and date then both stay Null from ClearBodyRow.
  if (Long(PrintedLine(state), "NSstTegata") != 0) {
    SetBodyValue(state, "PrNColTitle1", Variant("期日："));
    SetBodyValue(state, "PrNTegatabi", Copied(state, "NSstTegata"));
  }
}

// Prints the party on the heading row and also keeps it in state, because WriteRepeatColumns needs
// it while the cursor stands on later lines.
void RememberHeading(PrintState& state) {
  const ado::Recordset& line = PrintedLine(state);
  SetBodyValue(state, "PrNTmsmName2", line.GetValue("NSstMei"));
  SetBodyValue(state, "PrNTmsmName1", line.GetValue("NSstMei1"));
  state.partyCode = TextOrEmpty(line, "NSstNMstCode");
  state.partyName = TextOrEmpty(line, "NSstMei");
  state.partyName1 = TextOrEmpty(line, "NSstMei1");
}

// Product lines 4 to 10: the sign for kinds 5/8 ("*") and 6/9 ("N") with SH_Inji5 1.
void WriteProductLine(PrintState& state, int16_t kind) {
  const ado::Recordset& line = PrintedLine(state);
  // Either setting alone selects body type 12; with neither the row is type 2.
  const bool tenDigits =
      ConditionFlag(state, "SH_Inji10") == 1 || OutputSetting(state) == kRepeatOutput;
  SetBodyValue(state, "PrBodyType", Variant(int32_t{tenDigits ? 12 : 2}));
  if (kind != 10)
    SetBodyValue(state, "PrNTaxRate", TrimmedValue(state, "NSstTaxRate"));
  SlipHeading(state);
  SetBodyValue(state, "PrNSmsmCode", TrimmedValue(state, "NSstNSmsmCode"));
  SetBodyValue(state, "PrNSmsmName", Fitted(state, "NSstMei", kTextWidth));
  // Kind 10 ends here, without unit price, amount or sign. Its quantity is printed only when it is
  // not 0, but its unit is copied in either case.
  if (kind == 10) {
    if (Amount(line, "NSstKingaku1") != Currency()) {
      SetBodyValue(state, "PrSuryoKeta", Copied(state, "NSstSketa"));
      SetBodyValue(state, "PrNSuryo", Copied(state, "NSstKingaku1"));
    }
    SetBodyValue(state, "PrNTani", Copied(state, "NSstTani"));
    return;
  }
  // Kinds 4 to 6 carry quantity, unit and unit price; kinds 7 to 9 go straight to the amount.
  if (kind <= 6) {
    SetBodyValue(state, "PrSuryoKeta", Copied(state, "NSstSketa"));
    SetBodyValue(state, "PrNSuryo", Copied(state, "NSstKingaku1"));
    SetBodyValue(state, "PrNTani", Copied(state, "NSstTani"));
    // A unit price of 0 leaves the price and its digit count Null, so no zero is printed.
    if (Amount(line, "NSstKingaku2") != Currency()) {
      SetBodyValue(state, "PrTankaKeta", Copied(state, "NSstTketa"));
      SetBodyValue(state, "PrNTanka", Copied(state, "NSstKingaku2"));
    }
  }
  SetBodyValue(state, "PrNKingaku1", Copied(state, "NSstKingaku3"));
  if (ConditionFlag(state, "SH_Inji5") == 1) {
    if (kind == 5 || kind == 8)
      SetBodyValue(state, "PrNSign1", Variant("*"));
    else if (kind == 6 || kind == 9)
      SetBodyValue(state, "PrNSign1", Variant("N"));
  }
}

// A receipt or payment line (kind 1): the slip's heading, its amount, a bill's due date and the way
// of paying.
void WriteReceiptLine(PrintState& state, int32_t bodyType) {
  // The body type comes from the caller, as the same receipt is type 6 on the item-line forms and
  // type 4 on the slip-line forms.
  SetBodyValue(state, "PrBodyType", Variant(bodyType));
  SlipHeading(state);
  SetBodyValue(state, "PrNKingaku1", Copied(state, "NSstKingaku3"));
  WriteDueDate(state);
  SetBodyValue(state, "PrNKu", Fitted(state, "NSstMei", kKindWidth));
}

void WriteAmountTitle(PrintState& state, int32_t bodyType, bool sign) {
  SetBodyValue(state, "PrBodyType", Variant(bodyType));
  SetBodyValue(state, "PrNKingaku1", Copied(state, "NSstKingaku3"));
  if (sign)
    SetBodyValue(state, "PrNSign1", Variant("()"));
  SetBodyValue(state, "PrNColTitle1", Fitted(state, "NSstMei", kTextWidth));
}

// The columns of one item line by its kind; what the repeat rule applies to it.
Repeat WriteItemColumns(PrintState& state, int16_t kind) {
  // A kind without a case, such as 3, still becomes a stored row, holding just what ClearBodyRow
  // set.
  switch (kind) {
    case 0:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{1}));
      RememberHeading(state);
      // The heading has just written the party itself, so there is nothing to repeat.
      return Repeat::None;
    case 1:
      WriteReceiptLine(state, 6);
      return Repeat::Full;
    case 2:
    case 13:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{kind == 2 ? 7 : 4}));
      SetBodyValue(state, "PrNTekmei", Fitted(state, "NSstMei", kTextWidth));
      return Repeat::Full;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      WriteProductLine(state, kind);
      return Repeat::Full;
    case 11:
      WriteAmountTitle(state, 3, false);
      return Repeat::Full;
    case 12:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{4}));
      SetBodyValue(state, "PrNKingaku1", Copied(state, "NSstKingaku3"));
      SetBodyValue(state, "PrNSign1", Variant("()"));
      SetBodyValue(state, "PrNTekmei", Fitted(state, "NSstMei", kTextWidth));
      return Repeat::Full;
    case 14:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{5}));
      // The destination is copied uncut here, while the product name column below takes it cut to
      // 40 columns.
      SetBodyValue(state, "PrNChokuName", Copied(state, "NSstMei"));
      if (OutputSetting(state) == kRepeatOutput) {
        SetBodyValue(state, "PrNSmsmCode", TrimmedValue(state, "NSstNSmsmCode"));
        SetBodyValue(state, "PrNSmsmName", Fitted(state, "NSstMei", kTextWidth));
      }
      return Repeat::Full;
    case 15:
      WriteAmountTitle(state, 9, false);
      // Party only: the row must not take over the date and number of the slip printed before it.
      return Repeat::Party;
    case 16:
    case 17:
      WriteAmountTitle(state, 10, kind == 17);
      return Repeat::None;
    case 19:
    case 20:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{8}));
      return Repeat::None;
    case 21:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{21}));
      SetBodyValue(state, "PrNSmsmName", TrimmedValue(state, "NSstMei"));
      return Repeat::None;
    default:
      return Repeat::None;
  }
}

void WriteRepeatColumns(PrintState& state, Repeat repeat) {
  if (repeat == Repeat::None || OutputSetting(state) != kRepeatOutput)
    return;
  if (ConditionFlag(state, "SH_Bunrui") == 0) {
    SetBodyValue(state, "PrNTmsmCode", Variant(state.partyCode));
    SetBodyValue(state, "PrNTmsmName2", Variant(state.partyName));
    SetBodyValue(state, "PrNTmsmName1", Variant(state.partyName1));
  }
  if (repeat == Repeat::Full) {
    // Overwrites the Null that WriteSlipHeading leaves on the further rows of a date or slip, so
    // that each such row shows both values.
    SetBodyValue(state, "PrNDate1", Variant(state.lastDate));
    SetBodyValue(state, "PrNDenno", Variant(state.lastDenno));
  }
}

void WriteSlipLine(PrintState& state) {
  // The second amount is the slip's tax. With 1000 and 100 the row is type 3 and shows 1000, "()"
  // and 100; with 1000 and 0 it is type 2 and shows 1000 alone.
  const bool taxed = Amount(PrintedLine(state), "NSstKingaku2") != Currency();
  SetBodyValue(state, "PrBodyType", Variant(int32_t{taxed ? 3 : 2}));
  SlipHeading(state);
  SetBodyValue(state, "PrNKingaku1", Copied(state, "NSstKingaku1"));
  SetBodyValue(state, "PrNTekmei", Fitted(state, "NSstMei", kTextWidth));
  if (taxed) {
    SetBodyValue(state, "PrNSign1", Variant("()"));
    SetBodyValue(state, "PrTax0", Copied(state, "NSstKingaku2"));
  }
}

void WriteRateLine(PrintState& state) {
  const std::string text = Trimmed(PrintedLine(state), "NSstMei");
  if (text == kRateTableHeading) {
    SetBodyValue(state, "PrBodyType", Variant(int32_t{21}));
    // The heading takes two rows: the empty one is stored here and a new one begun for the text,
    // which WriteDetailBodyRow stores. The extra row is counted at this point because one line has
    // produced two rows.
    state.body.update();
    ++state.bodyCount;
    state.body.addnew();
  }
  SetBodyValue(state, "PrBodyType", Variant(int32_t{21}));
  SetBodyValue(state, "PrNTekmei", Variant(text));
}

// Counterpart of WriteItemColumns for the slip-line forms. The kinds mean the same, but the body
// types differ: kind 15 is type 6 here and 9 there, kinds 19 and 20 are type 5 here and 8 there.
void WriteSlipLineColumns(PrintState& state, int16_t kind) {
  switch (kind) {
    case 0:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{1}));
      SetBodyValue(state, "PrNTmsmName2", Copied(state, "NSstMei"));
      break;
    case 1:
      WriteReceiptLine(state, 4);
      break;
    case 3:
      WriteSlipLine(state);
      break;
    case 15:
    case 16:
    case 17:
      WriteAmountTitle(state, kind == 15 ? 6 : 7, kind == 17);
      break;
    case 19:
    case 20:
      SetBodyValue(state, "PrBodyType", Variant(int32_t{5}));
      break;
    case 21:
      WriteRateLine(state);
      break;
    default:
      break;
  }
}

}  // namespace

void BuildBodyRow(PrintState& state) {
  state.body.addnew();
  ClearBodyRow(state);
  const int16_t kind = Flag(PrintedLine(state), "NSstNo");
  // The item columns are written first, as the argument of the call. This order matters:
  // WriteItemColumns updates the last date and number in state, and WriteRepeatColumns then prints
  // them.
  WriteRepeatColumns(state, WriteItemColumns(state, kind));
  state.body.update();
}

void WriteDetailBodyRow(PrintState& state) {
  state.body.addnew();
  ClearBodyRow(state);
  WriteSlipLineColumns(state, Flag(PrintedLine(state), "NSstNo"));
  state.body.update();
}

// Scans from the first line whatever the current position and moves the shared cursor, so a caller
// cannot go on from where it was. It writes to the current body row and does not store it.
int32_t CopyRateSummaryToNames(PrintState& state) {
  int copied = 0;
  for (state.detail.first(); !state.detail.is_eof(); state.detail.next()) {
    if (Flag(PrintedLine(state), "NSstNo") != 21)
      continue;
    if (copied == 2)
      return 0;
    SetBodyValue(state, copied == 0 ? "PrNTmsmName1" : "PrNTmsmName2",
                 TrimmedValue(state, "NSstMei"));
    ++copied;
  }
  SetBodyValue(state, "PrBodyType", Variant(int32_t{copied > 0 ? 2 : 1}));
  return copied > 0 ? 1 : 0;
}

void WriteClosingBodyRow(PrintState& state) {
  state.body.addnew();
  ClearBodyRow(state);
  // CopyRateSummaryToNames chooses the body type itself, so it is set here only in the other case.
  if (ConditionFlag(state, "SH_Jyoken3") == 2)
    CopyRateSummaryToNames(state);
  else
    SetBodyValue(state, "PrBodyType", Variant(int32_t{1}));
  const ado::Recordset& mirror = *state.mirror.get();
  // Both tax amounts are taken out of the sales. With sales of 1100 and taxes of 60 and 40, the
  // tax is 100 and the row shows 1000 and 100. If they add up to 0, both columns stay Null and
  // PrFixTextFlg is 0.
  const Currency tax = Amount(mirror, "NSstZei") + Amount(mirror, "NSstUchi");
  if (tax == Currency()) {
    SetBodyValue(state, "PrFixTextFlg", Variant(int16_t{0}));
  } else {
    SetBodyValue(state, "PrNKingaku1", Variant(Amount(mirror, "NSstKomi") - tax));
    SetBodyValue(state, "PrTax0", Variant(tax));
    SetBodyValue(state, "PrFixTextFlg", Variant(int16_t{-1}));
  }
  const ado::Recordset& c = *state.condition.get();
  // With SH_Yosi 2 both comments share the first column, joined without a blank, and PrNComment2
  // stays Null.
  if (ConditionFlag(state, "SH_Yosi") == 2) {
    SetBodyValue(state, "PrNComment1",
                 Variant(Trimmed(c, "SH_Coment_2") + Trimmed(c, "SH_Coment_3")));
  } else {
    SetBodyValue(state, "PrNComment1", c.GetValue("SH_Coment_2"));
    SetBodyValue(state, "PrNComment2", c.GetValue("SH_Coment_3"));
  }
  state.body.update();
}

}  // namespace nsst
