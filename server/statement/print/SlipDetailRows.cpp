/*
 * Turns the statement's rows, from the detail cursor on, into body rows until the rows end or the
 * page is full. The detail cursor is the sole record of progress between pages: storing a row
 * moves it on, and a false answer leaves it on the row that did not fit. A printed row goes
 * through addnew, the field writers for its kind, and FinishRow, which moves the cursor, stores
 * and counts. The digits, projects and tax codes are taken from the state, so LoadRunSettings has
 * to run first.
 */
#include "server/statement/print/SlipDetailRows.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/tools/TaxCodes.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/FormBodyFields.h"
#include "server/statement/print/NameFields.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kPurchase = 10;

// Holds references alone, so it must not outlive the arguments of BuildSlipDetailRows.
struct DetailPage {
  PrintState& state;
  const std::string& userContext;
};

// The test is >= because summary rows are added without it and can carry the count past the
// maximum: 46 rows and one summary row make 47 on a page for 46. With a maximum of 0 no slip row
// fits, and the cursor would stay where it is.
bool PageFull(const PrintState& state) {
  return state.bodyCount >= state.maxBodyCount;
}

// A slip row prints NDfhYmd2 first and NDfhYmd1 second, while a money row prints NDfhYmd1 as its
// one date. With NSstKancyo other than 0 the date fields are not set at all.
void WriteDatesAndParty(const DetailPage& page, bool slip) {
  PrintState& state = page.state;
  const ado::Recordset& line = PrintedLine(state);
  if (Flag(*state.mirror.get(), "NSstKancyo") == 0) {
    SetBodyValue(state, "PrNDate1", line.GetValue(slip ? "NDfhYmd2" : "NDfhYmd1"));
    if (slip)
      SetBodyValue(state, "PrNDate2", line.GetValue("NDfhYmd1"));
  }
  SetPartyCodeAndName(state, page.userContext, Long(line, "MasterID"), Long(line, "MasterOldID"));
}

void WriteProduct(PrintState& state) {
  const ado::Recordset& line = PrintedLine(state);
  const int16_t mkbn = Flag(line, "NDfMkbn");
  // A tax line leaves out the product code but still gets its name, rate and the remaining product
  // fields.
  if (mkbn != kTaxLine)
    SetBodyValue(state, "PrNSmsmCode", Variant(Text(line, "NDfNSmsmCode")));
  SetBodyValue(state, "PrNSmsmMkbn", Variant(mkbn));
  SetBodyValue(state, "PrNSmsmName", Variant(Text(line, "NDfMei")));
  SetBodyValue(state, "PrNSmsmTax", Variant(Flag(line, "NDfTax")));
  SetBodyValue(state, "PrNSmsmKomi", Variant(Flag(line, "NDfKomi")));
  SetBodyValue(state, "PrTaxRate", Variant(Amount(line, "NDfTaxRate")));
  // The stored code is trimmed before it is looked up in the run's tax code table.
  const bool reduced = nuvtools::IsReducedRateTaxCode(state.taxCodes, Trimmed(line, "NDfTaxCode"));
  SetBodyValue(state, "PrNTaxFlg", Variant(int16_t{reduced ? int16_t{1} : int16_t{0}}));
  SetBodyValue(state, "PrNSmsmKikaku", Variant(Text(line, "NDfKikaku")));
  SetBodyValue(state, "PrNSmsmColor", Variant(Text(line, "NDfColor")));
  SetBodyValue(state, "PrNSmsmSize", Variant(Text(line, "NDfSize")));
  SetBodyValue(state, "PrSuryoKeta", Variant(Flag(line, "NDfSketa")));
  SetBodyValue(state, "PrNSuryo", Variant(Amount(line, "NDfSuryo")));
  SetBodyValue(state, "PrNTani", Variant(Text(line, "NDfTani")));
  SetBodyValue(state, "PrTankaKeta", Variant(Flag(line, "NDfTketa")));
  SetBodyValue(state, "PrNTanka", Variant(Amount(line, "NDfTanka")));
}

// The amount goes to column 1 and to at most one of columns 2 to 4; the others are set to zero,
// not left out. An exclusive line of 500 gives 500, 500, 0, 0, and a line without a category gives
// 500, 0, 0, 0.
void WriteAmounts(PrintState& state) {
  const ado::Recordset& line = PrintedLine(state);
  const Currency amount = Amount(line, "NDfKingaku");
  const TaxCategory category = TaxCategoryOf(line);
  SetBodyValue(state, "PrNKingaku1", Variant(amount));
  SetBodyValue(state, "PrNKingaku2",
               Variant(category == TaxCategory::Exclusive ? amount : Currency()));
  SetBodyValue(state, "PrNKingaku3",
               Variant(category == TaxCategory::Inclusive ? amount : Currency()));
  SetBodyValue(state, "PrNKingaku4",
               Variant(category == TaxCategory::Untaxed ? amount : Currency()));
}

void WriteTaxAndItems(const DetailPage& page) {
  PrintState& state = page.state;
  const ado::Recordset& line = PrintedLine(state);
  SetDirectDeliveryName(state, page.userContext, Long(line, "NDfhCykOldID"));
  Currency tax = Amount(line, "NDfSotozei");
  // Applies to tax lines of kind 10, not to those of kind 50: with NDfSotozei 30 and NDfArari 5
  // the row prints 35.
  if (Flag(line, "NDfKey2") == kPurchase && Flag(line, "NDfMkbn") == kTaxLine)
    tax += Amount(line, "NDfArari");
  SetBodyValue(state, "PrTax0", Variant(tax));
  SetBodyValue(state, "PrTax1", Variant(Amount(line, "NDfUchizei")));
  if (Flag(*state.condition.get(), "SH_Inji2") == 1)
    SetBodyValue(state, "PrNTekmei", line.GetValue("NDfhTekmei"));
  SetBodyValue(state, "PrNBiko", Variant(Text(line, "NDfBiko")));
  // Source and target names differ in their prefix alone: group S with n 2 reads NDfSItem2 into
  // PrSItem2.
  for (const char* group : {"S", "U"}) {
    for (int n = 1; n <= 3; ++n) {
      const std::string item = std::string(group) + "Item" + std::to_string(n);
      SetBodyValue(state, "Pr" + item, Variant(Amount(line, "NDf" + item)));
    }
  }
  // The order must match the slots that DigitSlot in RunSettings.cpp hands out, S items first and
  // then U items, and there must be a name for each entry of itemDigits.
  const char* digits[] = {"PrNSItem1Keta", "PrNSItem2Keta", "PrNSItem3Keta",
                          "PrNUItem1Keta", "PrNUItem2Keta", "PrNUItem3Keta"};
  for (size_t n = 0; n < state.itemDigits.size(); ++n)
    SetBodyValue(state, digits[n], Variant(state.itemDigits[n]));
}

// A line without a project (0 or none stored) prints none; an unknown one leaves the fields Null.
void WriteProjects(PrintState& state) {
  for (int n = 1; n <= 3; ++n) {
    const std::string number = std::to_string(n);
    // The raw value is tested before it is read as a number. A skipped project does not end the
    // loop, so project 3 prints even if 1 and 2 are absent.
    const Variant id = state.detail.get_value("NDfPj" + number + "ID");
    if (id.IsNull() || id.IsEmpty())
      continue;
    // An ID of 0 counts as no project even if the table should hold an entry for 0.
    const int32_t project = ToLong(PrintedLine(state), "NDfPj" + number + "ID");
    const auto found = state.projects.find(project);
    if (project == 0 || found == state.projects.end())
      continue;
    SetBodyValue(state, "PrPj" + number + "Code", Variant(found->second.code));
    SetBodyValue(state, "PrPj" + number + "Name", Variant(found->second.name));
  }
}

void WriteDetailSlipRow(const DetailPage& page) {
  WriteDatesAndParty(page, true);
  WriteProduct(page.state);
  WriteAmounts(page.state);
  WriteTaxAndItems(page);
  WriteProjects(page.state);
}

// Answers the way of paying printed.
int16_t WriteDetailMoneyRow(const DetailPage& page) {
  PrintState& state = page.state;
  const ado::Recordset& line = PrintedLine(state);
  WriteDatesAndParty(page, false);
  if (Flag(*state.condition.get(), "SH_Inji4") == 1)
    SetBodyValue(state, "PrNTekmei", line.GetValue("NDfhTekmei"));
  SetBodyValue(state, "PrNKingaku5", Variant(Amount(line, "NDfKingaku")));
  // A due date of 0 means none, and the field is then not set rather than printed as 0.
  if (const int32_t due = Long(line, "NDfNJucdID"); due != 0)
    SetBodyValue(state, "PrNTegatabi", Variant(due));
  // The converted kind is both printed and returned, because the caller decides by it whether bill
  // lines are merged.
  const int16_t kind = PaymentKind(Flag(line, "NDfKu"));
  SetBodyValue(state, "PrNKu", Variant(kind));
  return kind;
}

// The common fields, then the row stored with the bill lines merged into it.
void FinishRow(PrintState& state, bool paidOtherWays) {
  // Has to run while the cursor is still on the printed line, as both branches below move it.
  WriteCommonFields(state, true);
  if (!paidOtherWays) {
    state.detail.next();
  } else {
    // Number and amount are taken before next(), since PrintedLine follows the cursor. The merge
    // then starts from the line after, and its result replaces the PrNKingaku5 that
    // WriteDetailMoneyRow had set.
    const int32_t slipNumber = ToLong(PrintedLine(state), "NDfhDenno");
    const Currency amount = Amount(PrintedLine(state), "NDfKingaku");
    state.detail.next();
    SetBodyValue(state, "PrNKingaku5", Variant(MergeBillLines(state, slipNumber, amount)));
  }
  state.body.update();
  ++state.bodyCount;
}

}  // namespace

bool BuildSlipDetailRows(PrintState& state, const std::string& userContext) {
  state.bodyCount = 0;
  // The blank row counts as the whole body, so the answer is true and no further page is called
  // for.
  if (state.hasBodyLines == 0) {
    AddBlankBodyRow(state);
    state.bodyCount = 1;
    return true;
  }
  const DetailPage page{state, userContext};
  // Read from the header record, which must already hold this page's party.
  const bool taxOnSlip = Flag(*state.header.get(), "PrNTmsmTax") == 1;
  while (!state.detail.is_eof()) {
    const int16_t kind = Flag(PrintedLine(state), "NDfKey2");
    if (kind == 10 || kind == 50) {
      // Passed over before the page test, so a tax line that ends the statement does not open
      // another page when this one is full.
      if (taxOnSlip && Flag(PrintedLine(state), "NDfMkbn") == kTaxLine) {
        state.detail.next();
        continue;
      }
      // Tested before addnew, so a false answer leaves no row begun and unstored.
      if (PageFull(state))
        return false;
      state.body.addnew();
      WriteDetailSlipRow(page);
      FinishRow(state, false);
    } else if (kind == 20 || kind == 60) {
      if (PageFull(state))
        return false;
      state.body.addnew();
      // The argument is evaluated first, so the money fields are written before FinishRow moves
      // the cursor.
      FinishRow(state, WriteDetailMoneyRow(page) == kOtherWays);
    } else {
      // The per-rate summary closes the statement, also on a full page.
      state.body.addnew();
      FinishRow(state, false);
    }
  }
  return true;
}

}  // namespace nsst
