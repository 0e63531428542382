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

#include "client/transfer/ColumnTable.h"
#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/MasterLookup.h"
#include "client/transfer/SlipFront.h"
#include "client/transfer/TaxGroups.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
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

inline constexpr int16_t kTaxLine = 7;
inline constexpr int16_t kVendorType = 999;
inline constexpr int32_t kMaxDetails = 200;
// The longest partner code a slip's number check takes.
inline constexpr int32_t kKeyCodeLength = 13;

// An item's text as a column value: a 32-bit integer, a 16-bit one, a currency value or a text.
using ItemType = columns::Form;
com::Variant ItemValue(const std::string& text, ItemType type);

// The entry screen's default values "DEFAULTVAL02" and following (`count` of them, at most 3) of
// the section of "NUVO.CFG"; 0 for a key that is not there and for the rest.
std::array<int32_t, 3> ReadDefaults(std::string_view section, int32_t count);

// -1, 0 or 1 by the sign of the value (a text read as currency, 0 when it is no number): the
// goods lines' own.
using transfer::Sign;
int SignOf(const std::string& text);
// A 16-bit column of the row, 0 when the row has no such column.
using transfer::ShortOr0;
// A front's failed call raised, an empty layout, the range of a slip's totals: SlipFront.h.
using slipfront::EmptyLayout;
using slipfront::Raise;
using slipfront::TotalsInRange;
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
  // The third date of the header the lookup carries, where it carries one.
  bool withYmd3 = false;
  int32_t ymd3 = 0;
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

// Item numbers of a slip type's record that the transfer pass's line rules read (0 when the
// record has no such item).
struct LineItems {
  GoodsItems goods;
  int32_t date;
  int32_t sellingPrice;
  int32_t sellingAmount;
  int32_t listPrice;
  int32_t signedPrice;  // the third price no goods line may carry below 0
  int32_t project1;
  int32_t project2;
  int32_t project3;
  int32_t headerInt1;  // five spare integers of the header
  int32_t lineInt1;    // and five of the line
};

// The transfer-pass rules of a line, each putting the line with its check code into `out`:
// the quantity with the product's decimals (1 for a discount line) and the prices with its price
// decimals, the amounts in range;
bool CheckPricesAndAmounts(CHanyoBase& type, const ado::Recordset& product, const LineItems& items,
                           std::string& out, std::string_view line);
// the product's record against the line: a product of the refused sale kind (NSmsmSyskbn) is
// "I", one of another master kind than the line's "C", a goods line without quantity or a line
// that should have an amount without one "N", then CheckPricesAndAmounts;
bool CheckProductRecord(CHanyoBase& type, const ado::Recordset& product, const LineItems& items,
                        int16_t refusedSaleKind, std::string& out, std::string_view line);
// the signs of a goods line of a stock product ("C" for a negative price, "N" for an amount
// against its quantity at price 0);
bool CheckSigns(CHanyoBase& type, const LineItems& items, std::string& out, std::string_view line);
// the warehouse of a goods line (and its pack for its boxes), the three projects and the spare
// integers ("F" for one that is no number).
bool CheckWarehouseProjectsAndSpares(CHanyoBase& type, const LineItems& items, std::string& out,
                                     std::string_view line);
// From data version `fromVersion` on, a line on a product of master kind `productKind` other than
// 0 leaves the expansion items `first` to `last` empty ("C" for one that holds a value).
bool CheckNoExpansion(CHanyoBase& type, int16_t productKind, int32_t fromVersion, int32_t first,
                      int32_t last, std::string& out, std::string_view line);

// The check-pass rules of a goods line's values that every such slip type has (warehouse,
// boxes, quantity, unit price, amount and cost amount); nullopt for any other item.
std::optional<bool> CheckGoodsValue(int32_t item, const std::string& value,
                                    const std::vector<std::string>& values, const GoodsItems& items,
                                    std::string& error);
// An expansion item's value: at most 10 integer digits and 4 decimals, within the digits of its
// kind.
bool CheckExpansionValue(const std::string& value, int16_t digits, std::string& error);

// One code of a line brought into its master's form (CHanyoBase::ZeroPadCode's arguments).
struct CodeRule {
  int32_t item;
  int32_t codeKind;
  int32_t group;
  int32_t level;
  int32_t length;
};
// Each code of the rules, in their order, zero-filled at the date; a rule of item 0 is passed.
void NormaliseCodes(const CHanyoBase& type, std::vector<std::string>& values,
                    std::span<const CodeRule> rules, int32_t date);

// An item the record does not have.
inline constexpr int32_t kNoItem = 0;
// The code groups of a line's partner.
inline constexpr int32_t kCustomerCodes = 100;
inline constexpr int32_t kSupplierCodes = 110;
// The code items of a goods slip's line; 0 where the record has no such item.
struct LineCodeItems {
  int32_t partner = 0;
  int32_t product = 0;
  int32_t warehouse = 0;
  int32_t employee = 0;
  int32_t department = 0;
  // The projects of levels 1 to 3.
  std::array<int32_t, 3> projects{};
  int32_t directDelivery = 0;
  int32_t partnerGroup = kCustomerCodes;
};
// The partner's code in its master's form.
constexpr CodeRule PartnerCodeRule(const LineCodeItems& items) {
  return {items.partner, 1, items.partnerGroup, 3, 0};
}
// Every code of a goods line: the partner, the direct delivery customer, the product, the
// warehouse, the employee, the department and the three projects.
constexpr std::array<CodeRule, 9> LineCodeRules(const LineCodeItems& items) {
  return {PartnerCodeRule(items),
          CodeRule{items.directDelivery, 1, kCustomerCodes, 3, 0},
          CodeRule{items.product, 2, 100, 3, 0},
          CodeRule{items.warehouse, 1, 0, 3, 4},
          CodeRule{items.employee, 1, 130, 3, 0},
          CodeRule{items.department, 0, 0, 4, 0},
          CodeRule{items.projects[0], 0, 0, 0, 0},
          CodeRule{items.projects[1], 0, 0, 1, 0},
          CodeRule{items.projects[2], 0, 0, 2, 0}};
}

// A front's answer to a slip number check: true when the number is free (the answer the 32-bit
// 0); else the line with "R" (taken) or "F" (the call failed) into `out`.
bool NumberIsFree(const CHanyoBase& type, com::HRESULT hr, const com::Variant& answer,
                  std::string& out, std::string_view line);
// A front's product answer lets the line use the product (NSmsmResult 0); else the line with
// "I" into `out`.
bool ProductUsable(const CHanyoBase& type, const ado::Recordset& answer, std::string& out,
                   std::string_view line);
// A detail row's columns under the layout's column prefix (NDf, NMitd, NSykd, NJucd):
// the product's kind, tax, inclusion and digits, and its list price where the answer has one;
void WriteProductTerms(nuvrs::CWrapRs& row, std::string_view prefix, const ado::Recordset& product);
// a goods line's quantity and unit, a rebate line's quantity and its "％ﾚｽ" unit;
void WriteQuantityAndUnit(nuvrs::CWrapRs& row, std::string_view prefix, int16_t kind,
                          const std::string& quantity, const std::string& unit);
// the line's amount, added to the slip's total.
void AddLineAmount(com::Currency& total, const nuvrs::CWrapRs& row, std::string_view prefix);

// The line with its check code into `out`; false.
bool RejectWith(const CHanyoBase& type, std::string& out, std::string_view line, int32_t code);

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

// How a slip type registers its slip under construction through its front.
struct SlipFront {
  std::string_view headerPrefix;  // "NJuch", "NMith", "NSykh": the totals' columns
  std::string_view idColumn;      // the new slip's id in the front's answer
  // Creates the front and adds the slip's tax lines (a failure is a failed registration).
  std::function<void()> prepare;
  // Sends the header and detail rows (both on their first row).
  std::function<com::HRESULT(com::IDispatch** answer)> insert;
};
// Registers the slip under construction (counters untouched): 0 no header row, 6 registered, 5
// failed (nothing stored; the front's refusal noted on the type, CHanyoBase::NoteRefusal), 10 the
// totals out of range (nothing sent). The totals are 0 after.
int32_t SendSlip(CHanyoBase& type, nuvrs::CWrapRs& header, nuvrs::CWrapRs& details,
                 std::array<com::Currency, 3>& totals, const SlipFront& front);

// The steps of a slip type that AddLineToSlip takes.
struct SlipRoad {
  std::function<bool()> pending;  // a slip is under construction
  std::function<void()> start;    // drops what is pending, builds the line's header
  std::function<int32_t()> send;  // SendSlip
  std::function<void()> addLine;  // the line's detail row
  // A pending header without detail rows when the next slip starts is dropped (and counted as
  // failed) and the line starts its own slip; else the line is not taken (result 0).
  bool dropEmptyHeader = false;
};
// A line that passed the transfer checks: registers the pending slip when the line starts a new
// one, then takes the line. 1 taken, 3 ignored, 6 the previous slip registered, 5 its
// registration failed, 9 its totals out of range, 0 it had no detail rows (the line not taken).
int32_t AddLineToSlip(CHanyoBase& type, int32_t detailCount, bool ignore, const SlipRoad& road);

}  // namespace transfer::slipimport
