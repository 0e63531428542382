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

constexpr int16_t kTaxLine = 7;
constexpr int16_t kPurchase = 10;
constexpr int16_t kOtherWays = 6;

struct Page {
  PrintState& state;
  const std::string& userContext;
};

const ado::Recordset& Line(const PrintState& state) {
  return *state.detail.get();
}

void Set(PrintState& state, std::string_view field, const Variant& value) {
  state.body.set_value(field, value);
}

bool Full(const PrintState& state) {
  return state.bodyCount >= state.maxBodyCount;
}

void WriteDatesAndParty(const Page& page, bool slip) {
  PrintState& state = page.state;
  const ado::Recordset& line = Line(state);
  if (Flag(*state.mirror.get(), "NSstKancyo") == 0) {
    Set(state, "PrNDate1", line.GetValue(slip ? "NDfhYmd2" : "NDfhYmd1"));
    if (slip)
      Set(state, "PrNDate2", line.GetValue("NDfhYmd1"));
  }
  SetPartyCodeAndName(state, page.userContext, Long(line, "MasterID"), Long(line, "MasterOldID"));
}

void WriteProduct(PrintState& state) {
  const ado::Recordset& line = Line(state);
  const int16_t mkbn = Flag(line, "NDfMkbn");
  if (mkbn != kTaxLine)
    Set(state, "PrNSmsmCode", Variant(Text(line, "NDfNSmsmCode")));
  Set(state, "PrNSmsmMkbn", Variant(mkbn));
  Set(state, "PrNSmsmName", Variant(Text(line, "NDfMei")));
  Set(state, "PrNSmsmTax", Variant(Flag(line, "NDfTax")));
  Set(state, "PrNSmsmKomi", Variant(Flag(line, "NDfKomi")));
  Set(state, "PrTaxRate", Variant(Amount(line, "NDfTaxRate")));
  const bool reduced = nuvtools::IsReducedRateTaxCode(state.taxCodes, Trimmed(line, "NDfTaxCode"));
  Set(state, "PrNTaxFlg", Variant(int16_t{reduced ? int16_t{1} : int16_t{0}}));
  Set(state, "PrNSmsmKikaku", Variant(Text(line, "NDfKikaku")));
  Set(state, "PrNSmsmColor", Variant(Text(line, "NDfColor")));
  Set(state, "PrNSmsmSize", Variant(Text(line, "NDfSize")));
  Set(state, "PrSuryoKeta", Variant(Flag(line, "NDfSketa")));
  Set(state, "PrNSuryo", Variant(Amount(line, "NDfSuryo")));
  Set(state, "PrNTani", Variant(Text(line, "NDfTani")));
  Set(state, "PrTankaKeta", Variant(Flag(line, "NDfTketa")));
  Set(state, "PrNTanka", Variant(Amount(line, "NDfTanka")));
}

void WriteAmounts(PrintState& state) {
  const ado::Recordset& line = Line(state);
  const Currency amount = Amount(line, "NDfKingaku");
  const TaxCategory category = TaxCategoryOf(line);
  Set(state, "PrNKingaku1", Variant(amount));
  Set(state, "PrNKingaku2", Variant(category == TaxCategory::Exclusive ? amount : Currency()));
  Set(state, "PrNKingaku3", Variant(category == TaxCategory::Inclusive ? amount : Currency()));
  Set(state, "PrNKingaku4", Variant(category == TaxCategory::Untaxed ? amount : Currency()));
}

void WriteTaxAndItems(const Page& page) {
  PrintState& state = page.state;
  const ado::Recordset& line = Line(state);
  SetDirectDeliveryName(state, page.userContext, Long(line, "NDfhCykOldID"));
  Currency tax = Amount(line, "NDfSotozei");
  if (Flag(line, "NDfKey2") == kPurchase && Flag(line, "NDfMkbn") == kTaxLine)
    tax += Amount(line, "NDfArari");
  Set(state, "PrTax0", Variant(tax));
  Set(state, "PrTax1", Variant(Amount(line, "NDfUchizei")));
  if (Flag(*state.condition.get(), "SH_Inji2") == 1)
    Set(state, "PrNTekmei", line.GetValue("NDfhTekmei"));
  Set(state, "PrNBiko", Variant(Text(line, "NDfBiko")));
  for (const char* group : {"S", "U"}) {
    for (int n = 1; n <= 3; ++n) {
      const std::string item = std::string(group) + "Item" + std::to_string(n);
      Set(state, "Pr" + item, Variant(Amount(line, "NDf" + item)));
    }
  }
  const char* digits[] = {"PrNSItem1Keta", "PrNSItem2Keta", "PrNSItem3Keta",
                          "PrNUItem1Keta", "PrNUItem2Keta", "PrNUItem3Keta"};
  for (size_t n = 0; n < state.itemDigits.size(); ++n)
    Set(state, digits[n], Variant(state.itemDigits[n]));
}

// A line without a project (0 or none stored) prints none; an unknown one leaves the fields Null.
void WriteProjects(PrintState& state) {
  for (int n = 1; n <= 3; ++n) {
    const std::string number = std::to_string(n);
    const Variant id = state.detail.get_value("NDfPj" + number + "ID");
    if (id.IsNull() || id.IsEmpty())
      continue;
    const int32_t project = ToLong(Line(state), "NDfPj" + number + "ID");
    const auto found = state.projects.find(project);
    if (project == 0 || found == state.projects.end())
      continue;
    Set(state, "PrPj" + number + "Code", Variant(found->second.code));
    Set(state, "PrPj" + number + "Name", Variant(found->second.name));
  }
}

void WriteSlipRow(const Page& page) {
  WriteDatesAndParty(page, true);
  WriteProduct(page.state);
  WriteAmounts(page.state);
  WriteTaxAndItems(page);
  WriteProjects(page.state);
}

// Answers the way of paying printed.
int16_t WriteMoneyRow(const Page& page) {
  PrintState& state = page.state;
  const ado::Recordset& line = Line(state);
  WriteDatesAndParty(page, false);
  if (Flag(*state.condition.get(), "SH_Inji4") == 1)
    Set(state, "PrNTekmei", line.GetValue("NDfhTekmei"));
  Set(state, "PrNKingaku5", Variant(Amount(line, "NDfKingaku")));
  if (const int32_t due = Long(line, "NDfNJucdID"); due != 0)
    Set(state, "PrNTegatabi", Variant(due));
  const int16_t kind = PaymentKind(Flag(line, "NDfKu"));
  Set(state, "PrNKu", Variant(kind));
  return kind;
}

// The common fields, then the row stored with the bill lines merged into it.
void FinishRow(PrintState& state, bool paidOtherWays) {
  WriteCommonFields(state, true);
  if (!paidOtherWays) {
    state.detail.next();
  } else {
    const int32_t slipNumber = ToLong(Line(state), "NDfhDenno");
    const Currency amount = Amount(Line(state), "NDfKingaku");
    state.detail.next();
    Set(state, "PrNKingaku5", Variant(MergeBillLines(state, slipNumber, amount)));
  }
  state.body.update();
  ++state.bodyCount;
}

}  // namespace

bool BuildSlipDetailRows(PrintState& state, const std::string& userContext) {
  state.bodyCount = 0;
  if (state.hasBodyLines == 0) {
    AddBlankBodyRow(state);
    state.bodyCount = 1;
    return true;
  }
  const Page page{state, userContext};
  const bool taxOnSlip = Flag(*state.header.get(), "PrNTmsmTax") == 1;
  while (!state.detail.is_eof()) {
    const int16_t kind = Flag(Line(state), "NDfKey2");
    if (kind == 10 || kind == 50) {
      if (taxOnSlip && Flag(Line(state), "NDfMkbn") == kTaxLine) {
        state.detail.next();
        continue;
      }
      if (Full(state))
        return false;
      state.body.addnew();
      WriteSlipRow(page);
      FinishRow(state, false);
    } else if (kind == 20 || kind == 60) {
      if (Full(state))
        return false;
      state.body.addnew();
      FinishRow(state, WriteMoneyRow(page) == kOtherWays);
    } else {
      // The per-rate summary closes the statement, also on a full page.
      state.body.addnew();
      FinishRow(state, false);
    }
  }
  return true;
}

}  // namespace nsst
