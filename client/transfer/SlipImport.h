// What the slip types of the import that register through a slip front share: the check codes
// and messages of their rules, the value rules of a goods line in the check pass, the count of a
// slip's detail lines, the product lookup record their fronts read, a line's tax and the tax lines
// of a slip, and the range of a slip's totals.
//
// The slip types differ in their item numbers and their detail columns ("NJucd", "NMitd",
// "NSykd"): the helpers take both from the caller.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/MasterLookup.h"
#include "client/transfer/TaxGroups.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/rs/CWrapRs.h"

namespace transfer {
class CHanyoBase;
}

namespace transfer::slipimport {

// Check codes of rejected lines.
inline constexpr int32_t kCodeTaken = 1;       // "R"
inline constexpr int32_t kCodeNotFound = 2;    // "D"
inline constexpr int32_t kCodeFailed = 3;      // "F"
inline constexpr int32_t kCodeRange = 4;       // "N"
inline constexpr int32_t kCodeNotUsable = 5;   // "I"
inline constexpr int32_t kCodeContradict = 6;  // "C"

inline constexpr std::string_view kBadDate = "不正な日付が使用されています";
inline constexpr std::string_view kInvalid = "有効ではない値が使用されています";
inline constexpr std::string_view kEmptyValue = "値が使用されていません";
inline constexpr std::string_view kBadDigits = "整数部または小数部の桁数が不正です";
inline constexpr std::string_view kTooManyLines = "明細数が200超えています";

inline constexpr int16_t kTaxLine = 7;
inline constexpr int16_t kVendorType = 999;
inline constexpr int32_t kMaxDetails = 200;

// -1, 0 or 1 by the sign of the value (a text read as currency, 0 when it is no number).
int Sign(com::Currency value);
int SignOf(const std::string& text);
// A 16-bit column of the row, 0 when the row has no such column.
int16_t ShortOr0(const ado::Recordset& row, std::string_view column);
// A failed call of a front, thrown with the description the front left (else `what`).
[[noreturn]] void Raise(com::HRESULT hr, std::string_view what);
// A new empty recordset of the layout; ComError (E_FAIL) when it cannot be made.
ado::RecordsetPtr EmptyLayout(std::string_view name);
// The amounts and the outer tax of a slip add up within ±9,999,999,999.
bool TotalsInRange(com::Currency amounts, com::Currency outerTax);
// The first row of a front's answer (taken over from `out`); ComError when the call failed or
// the answer holds no row.
ado::RecordsetPtr FirstRow(com::HRESULT hr, com::IDispatch* out, std::string_view what);

// The partner terms of a slip under construction, kept when its header is built.
struct PartnerTerms {
  std::string code;
  int32_t id = 0;
  int16_t bno = 0;
  int16_t kake = 0;
  int16_t kan = 0;
  int16_t rounding = 0;
  int16_t taxKind = 0;
};

// The terms of a customer record (NTmsmBno, NTmsmKake, NTmsmKan) with the lookup's rounding and
// tax kind.
PartnerTerms CustomerTerms(std::string_view code, const ado::Recordset& customer,
                           const LookupResults& found);

// The one-row record of the layout "NSmsmOldID" a front's product lookup reads.
struct ProductLookup {
  int32_t productId = 0;
  std::array<int32_t, 3> defaults{};
  PartnerTerms partner;
  int32_t date = 0;
  bool withHoho = false;
  bool withYmd3 = false;
};
ado::RecordsetPtr MakeProductLookup(const ProductLookup& lookup);

// Item numbers of a goods line's values in a slip type's record.
struct GoodsItems {
  int32_t kind;
  int32_t warehouse;
  int32_t pack;
  int32_t boxes;
  int32_t quantity;
  int32_t unitPrice;
  int32_t costPrice;
  int32_t amount;
  int32_t costAmount;  // 0 when the record has none
};

// The check-pass rules of a goods line's values that every such slip type has (warehouse,
// boxes, quantity, unit price, amount and cost amount); nullopt for any other item.
std::optional<bool> CheckGoodsValue(int32_t item, const std::string& value,
                                    const std::vector<std::string>& values, const GoodsItems& items,
                                    std::string& error);
// An expansion item's value: at most 10 integer digits and 4 decimals, within the digits of its
// kind.
bool CheckExpansionValue(const std::string& value, int16_t digits, std::string& error);

// The check pass's count of a slip's detail lines: 0 counted, 1 too many (message in `error`),
// 2 not a detail line (a tax line, when `taxLine`).
int32_t CountDetailLine(CHanyoBase& type, int32_t& count, bool taxLine, std::string& error);

// The rate of the tax-rate period holding the date (reduced where `useReduced` and the period
// has one), 0 when no period holds it.
com::Currency PeriodRate(std::span<const TaxRateRow> rates, int32_t date, bool useReduced);

// How a slip type computes the tax of the detail row just added.
struct LineTaxContext {
  std::string_view prefix;  // the detail columns' prefix: "NJucd", "NMitd", "NSykd"
  int32_t slipDate = 0;
  int16_t slipTaxKind = 0;
  int16_t lineTaxKind = 0;
  int16_t lineRounding = 0;
  bool rateFromTaxCode = false;  // the line's tax code gives the rate, not the rate periods
};

// The tax of the current detail row (its rate, outer or inner tax and remainder written); a
// tax-excluded line comes back to be filed into the tax groups, a tax-included one with its tax.
struct LineTaxOutcome {
  std::optional<TaxedLine> grouped;
  com::Currency included;
};
LineTaxOutcome CalcLineTax(nuvrs::CWrapRs& details, const LineTaxContext& context,
                           std::span<const TaxRateRow> rates, MasterLookup& masters,
                           int16_t reduced, int16_t productKindCode, bool notTaxable,
                           int32_t productId);

// One tax line per tax group, each a new row that `addRow` gives its defaults; answers the sum
// of their rounded tax.
com::Currency AddTaxLines(nuvrs::CWrapRs& details, std::string_view prefix,
                          const std::vector<TaxGroup>& groups, int16_t lineTaxKind,
                          int16_t lineRounding, const std::function<void()>& addRow);

}  // namespace transfer::slipimport
