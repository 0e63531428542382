/*
 * Gathers the consecutive lines of a slip into one body row, which stays open while their amounts
 * add up. The cursor moves on as soon as a line is taken, but its row is stored later by Finish,
 * called from Begin when another row starts and from MakeSlipSummaryBody at the end. SummaryPage
 * carries that open row through the steps of one page. A page never ends with a row still open, so
 * the next call starts with a fresh Pending.
 */
#include "server/statement/print/SlipSummaryBody.h"

#include <array>

#include "platform/ado/Recordset.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/FormBodyFields.h"
#include "server/statement/print/NameFields.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

// A Slip row can take further lines. Money rows get no tax columns, while Other rows get them as
// zeros, because nothing is added to their sums.
enum class RowKind { Slip, Money, Other };

// The row last begun and not yet stored, with the tax columns of its slip's lines.
struct Pending {
  bool open = false;
  RowKind kind = RowKind::Other;
  int32_t slipId = 0;
  std::array<Currency, 3> sums{};
};

struct SummaryPage {
  PrintState& state;
  const std::string& userContext;
  Pending pending;
};

// The index relies on the categories other than None having the values 1 to 3 in column order:
// value 2 adds to sums[1], which Finish writes to PrNKingaku3.
void AddToSums(Pending& pending, const ado::Recordset& line) {
  const TaxCategory category = TaxCategoryOf(line);
  if (category != TaxCategory::None)
    pending.sums[static_cast<size_t>(category) - 1] += Amount(line, "NDfKingaku");
}

// The pending row stored and counted; a money row carries no tax columns.
void Finish(SummaryPage& page) {
  // Nothing is open when the first row of a page begins, so this call then changes nothing.
  if (!page.pending.open)
    return;
  if (page.pending.kind != RowKind::Money) {
    for (size_t n = 0; n < page.pending.sums.size(); ++n)
      SetBodyValue(page.state, "PrNKingaku" + std::to_string(n + 2), Variant(page.pending.sums[n]));
  }
  page.state.body.update();
  ++page.state.bodyCount;
  // Resets the sums for the next slip and closes the row, so a second Finish cannot store it
  // again.
  page.pending = Pending{};
}

// Finishes the pending row and begins one for the line at the cursor; false when the page is full.
bool Begin(SummaryPage& page, RowKind kind) {
  // Comes before the page test so that the open row is counted: with 41 stored, one open and a
  // maximum of 42, the count becomes 42 and the new row is refused. Testing first would let a 43rd
  // begin.
  Finish(page);
  if (page.state.bodyCount >= page.state.maxBodyCount)
    return false;
  page.state.body.addnew();
  page.pending.open = true;
  page.pending.kind = kind;
  page.pending.slipId = Long(PrintedLine(page.state), "NDfhID");
  return true;
}

void WriteSummaryParty(SummaryPage& page) {
  const ado::Recordset& line = PrintedLine(page.state);
  SetPartyCodeAndName(page.state, page.userContext, Long(line, "MasterID"),
                      Long(line, "MasterOldID"));
}

bool DatesPrinted(const PrintState& state) {
  return Flag(*state.mirror.get(), "NSstKancyo") == 0;
}

void WriteSummarySlipRow(SummaryPage& page) {
  PrintState& state = page.state;
  const ado::Recordset& line = PrintedLine(state);
  if (DatesPrinted(state)) {
    SetBodyValue(state, "PrNDate1", line.GetValue("NDfhYmd2"));
    SetBodyValue(state, "PrNDate2", line.GetValue("NDfhYmd1"));
  }
  WriteSummaryParty(page);
  // The slip's total and taxes come from slip fields on its first line and are not summed; just
  // the tax columns are built up line by line.
  SetBodyValue(state, "PrNKingaku1", Variant(Amount(line, "NDfhKingaku1")));
  AddToSums(page.pending, line);
  SetDirectDeliveryName(state, page.userContext, Long(line, "NDfhCykOldID"));
  SetBodyValue(state, "PrTax0", Variant(Amount(line, "NDfhKingaku2")));
  SetBodyValue(state, "PrTax1", Variant(Amount(line, "NDfhKingaku3")));
  if (Flag(*state.condition.get(), "SH_Inji2") == 1)
    SetBodyValue(state, "PrNTekmei", line.GetValue("NDfhTekmei"));
  WriteCommonFields(state, false);
  // The cursor leaves the line while the body row stays open; later lines of the slip change the
  // sums alone.
  state.detail.next();
}

void WriteSummaryMoneyRow(SummaryPage& page) {
  PrintState& state = page.state;
  const ado::Recordset& line = PrintedLine(state);
  if (DatesPrinted(state))
    SetBodyValue(state, "PrNDate1", line.GetValue("NDfhYmd1"));
  WriteSummaryParty(page);
  if (Flag(*state.condition.get(), "SH_Inji4") == 1)
    SetBodyValue(state, "PrNTekmei", line.GetValue("NDfhTekmei"));
  Currency amount = Amount(line, "NDfKingaku");
  if (const int32_t due = Long(line, "NDfNJucdID"); due != 0)
    SetBodyValue(state, "PrNTegatabi", Variant(due));
  const int16_t kind = PaymentKind(Flag(line, "NDfKu"));
  SetBodyValue(state, "PrNKu", Variant(kind));
  WriteCommonFields(state, false);
  // Read before next(), because afterwards the cursor stands on another line, where the merge
  // begins.
  const int32_t slipNumber = ToLong(line, "NDfhDenno");
  state.detail.next();
  if (kind == kOtherWays)
    amount = MergeBillLines(state, slipNumber, amount);
  // Written last, as the merge may have changed the amount; the row itself is still open until
  // Finish.
  SetBodyValue(state, "PrNKingaku5", Variant(amount));
}

// One line at the cursor; false when the page is full before it.
bool SummaryStep(SummaryPage& page) {
  PrintState& state = page.state;
  const ado::Recordset& line = PrintedLine(state);
  const int16_t kind = Flag(line, "NDfKey2");
  if (kind == 50 || kind == 10) {
    // Skipped without closing the open row or testing the page, so a tax line neither splits its
    // slip nor starts a page.
    if (Flag(line, "NDfMkbn") == kTaxLine) {
      state.detail.next();
      return true;
    }
    const int32_t slipId = Long(line, "NDfhID");
    // Just the row last begun is compared: slip IDs 5, 5, 8 give two rows, but 5, 8, 5 would give
    // three. The test of the kind keeps slip lines out of a money row with the same ID.
    if (page.pending.open && page.pending.kind == RowKind::Slip && page.pending.slipId == slipId) {
      AddToSums(page.pending, line);
      state.detail.next();
      return true;
    }
    if (!Begin(page, RowKind::Slip))
      return false;
    WriteSummarySlipRow(page);
  } else if (kind == 60 || kind == 20) {
    if (!Begin(page, RowKind::Money))
      return false;
    WriteSummaryMoneyRow(page);
  } else {
    if (!Begin(page, RowKind::Other))
      return false;
    WriteCommonFields(state, false);
    state.detail.next();
  }
  return true;
}

}  // namespace

bool MakeSlipSummaryBody(PrintState& state, const std::string& userContext) {
  state.bodyCount = 0;
  if (state.hasBodyLines == 0) {
    AddBlankBodyRow(state);
    state.bodyCount = 1;
    return true;
  }
  SummaryPage page{state, userContext, Pending{}};
  while (!state.detail.is_eof()) {
    // No Finish is needed on this way out, since Begin has stored the open row before it refuses
    // the new one.
    if (!SummaryStep(page))
      return false;
  }
  // Stores the last row, which no later Begin would do; its place on the page was checked when it
  // was begun.
  Finish(page);
  return true;
}

}  // namespace nsst
