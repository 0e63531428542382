/*
 * Fills body rows from the slip columns (NDfh) and line columns (NDf) of state.detail.
 * WriteCommonFields only sets columns, so its caller adds and stores the row, while
 * WriteSlipTaxSummaryRow does both itself. MergeBillLines and WriteSlipTaxSummaryRow move the
 * shared detail cursor forward and never back, so whatever is needed from the current line must be
 * read before calling them.
 */
#include "server/statement/print/FormBodyFields.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/PageHeader.h"

namespace nsst {
namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kNoCategory = 7;

void Copy(PrintState& state, const std::string& field, const std::string& from) {
  state.body.set_value(field, state.detail.get_value(from));
}

// The reserve fields Pr<prefix>Int1-5, Money1-5, Char1-3 from <source>Int1-5, Money1-5, Char1-3.
void CopyReserves(PrintState& state, const std::string& prefix, const std::string& source) {
  for (int n = 1; n <= 5; ++n)
    Copy(state, prefix + "Int" + std::to_string(n), source + "Int" + std::to_string(n));
  for (int n = 1; n <= 5; ++n)
    Copy(state, prefix + "Money" + std::to_string(n), source + "Money" + std::to_string(n));
  for (int n = 1; n <= 3; ++n)
    Copy(state, prefix + "Char" + std::to_string(n), source + "Char" + std::to_string(n));
}

bool SlipLine(int16_t kind) {
  return kind == 50 || kind == 10;
}

}  // namespace

// The tests run in order: kind 7 has no category whatever its tax columns say, and a line with no
// tax or a rate of 0 is untaxed before NDfKomi is looked at.
TaxCategory TaxCategoryOf(const ado::Recordset& line) {
  if (Flag(line, "NDfDkbn") == kNoCategory)
    return TaxCategory::None;
  if (Flag(line, "NDfTax") == 0 || Amount(line, "NDfTaxRate") == Currency())
    return TaxCategory::Untaxed;
  switch (Flag(line, "NDfKomi")) {
    case 0:
      return TaxCategory::Exclusive;
    case 1:
      return TaxCategory::Inclusive;
    default:
      return TaxCategory::None;
  }
}

// Folds kinds that share a way of paying: 8 and 9 become 2, 10 and 11 become kOtherWays, and
// others pass unchanged.
int16_t PaymentKind(int16_t ku) {
  if (ku == 8 || ku == 9)
    return 2;
  if (ku == 10 || ku == 11)
    return kOtherWays;
  return ku;
}

void WriteCommonFields(PrintState& state, bool lineReserves) {
  Copy(state, "PrNDenno", "NDfhDenno");
  CopyReserves(state, "PrReserveH", "NDfh");
  if (lineReserves)
    CopyReserves(state, "PrReserve", "NDf");
  Copy(state, "PrNCheckDate", "NDfhCheckDate");
  Copy(state, "PrNCheckUserID", "NDfhCheckUserID");
  state.body.set_value("PrNColTitle4", Variant(RegistrationNumber(state)));
  // Titles 11 to 15 are taken from the current header row, so they must be set there before any
  // body row is written.
  for (int n = 11; n <= 15; ++n) {
    const std::string title = "PrNColTitle" + std::to_string(n);
    state.body.set_value(title, Variant(Trimmed(*state.header.get(), title)));
  }
}

// Adds at most two following lines to `amount` and leaves the cursor on the first line not merged.
// The first may be kind 10 or 11, the second only 11: 1000 followed by a 10 of 20 and an 11 of 5
// gives 1025.
Currency MergeBillLines(PrintState& state, int32_t slipNumber, Currency amount) {
  const std::array<std::array<int16_t, 2>, 2> merged = {{{10, 11}, {11, 11}}};
  for (const auto& kinds : merged) {
    if (state.detail.is_eof())
      break;
    const ado::Recordset& line = *state.detail.get();
    const int16_t ku = Flag(line, "NDfKu");
    // Only lines of the same slip: another slip's bill is a row of its own.
    if ((ku != kinds[0] && ku != kinds[1]) || ToLong(line, "NDfhDenno") != slipNumber)
      break;
    amount += Amount(line, "NDfKingaku");
    state.detail.next();
  }
  return amount;
}

void WriteSlipTaxSummaryRow(PrintState& state) {
  state.body.addnew();
  ClearBodyRow(state);
  const ado::Recordset& mirror = *state.mirror.get();
  state.body.set_value("PrTax0", Variant(Amount(mirror, "NSstZei")));
  state.body.set_value("PrTax1", Variant(Amount(mirror, "NSstUchi")));
  state.body.set_value("PrNColTitle4", Variant(RegistrationNumber(state)));
  for (int n = 11; n <= 15; ++n) {
    const std::string title = "PrNColTitle" + std::to_string(n);
    state.body.set_value(title, Variant(Trimmed(*state.header.get(), title)));
  }
  // Without body lines the three sums stay Null instead of showing 0.
  if (state.hasBodyLines != 0) {
    std::array<Currency, 3> sums{};
    // Sums from the current line onwards and leaves the cursor at the end.
    for (; !state.detail.is_eof(); state.detail.next()) {
      const ado::Recordset& line = *state.detail.get();
      if (!SlipLine(Flag(line, "NDfKey2")))
        continue;
      const TaxCategory category = TaxCategoryOf(line);
      // The index relies on the summed categories being numbered 1 to 3; None must be kept out, or
      // it would index before the array. The sums go to PrNKingaku2 to 4 in that order.
      if (category != TaxCategory::None)
        sums[static_cast<size_t>(category) - 1] += Amount(line, "NDfKingaku");
    }
    for (size_t n = 0; n < sums.size(); ++n)
      state.body.set_value("PrNKingaku" + std::to_string(n + 2), Variant(sums[n]));
  }
  state.body.update();
}

}  // namespace nsst
