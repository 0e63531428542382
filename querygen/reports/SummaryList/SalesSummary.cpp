/*
 * Builds the sales and the purchase statement along the same path: set up the builder, read the
 * keys, format the select list from two templates, then add conditions, joins and ranges. The
 * finished select goes to SalesArchiveUnionOf, which makes the current and archive rows of it, and
 * TotalsOver groups the union. Conditions and joins must therefore be in the builder before its
 * text is taken. The two lists treat slips of class 5 differently: sales keeps them out of every
 * amount, purchases count them like the others.
 */
#include "querygen/reports/SummaryList/SalesSummary.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

// The select list, in two formatted parts: the keys with the quantities, then the amounts, whose
// six "%s" take the inner-tax deduction.
constexpr char kSalesRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS Key3Code, "
    "DITL.NDfTketa AS tketa, CASE DITL.NDfMkbn WHEN 0 THEN DITL.NDfSketa ELSE 0 END AS sketa, "
    "CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu "
    "WHEN 0 THEN DITL.NDfSuryo ELSE 0 END ) ELSE 0 END ) END AS suryo1, CASE HEAD.NDfhDenku WHEN "
    "5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 1 THEN DITL.NDfSuryo "
    "ELSE 0 END ) ELSE 0 END ) END AS suryo2, CASE HEAD.NDfhDenku WHEN 5 THEN ( CASE "
    "DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 2 THEN 0 ELSE DITL.NDfSuryo END ) ELSE 0 "
    "END ) ELSE 0 END AS suryo3, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN "
    "0 THEN 0 ELSE 1 END ) END AS suryo4, ";
// A slot stands directly before ELSE, so the text filled in must end with a blank. Take NDfKingaku
// 1100, NDfUchizei 100, NDfMkbn 0 and NDfKu 0: kingaku1 is 1100, or 1000 with the deduction.
// jynuri always subtracts the inner tax, so it is 1000 either way, and it leaves out lines of
// NDfMkbn 2. kingaku3 collects both the goods lines with NDfKu 2 and the lines of NDfMkbn 3. Slips
// of class 5 give 0 throughout.
constexpr char kSalesAmounts[] =
    "CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu "
    "WHEN 0 THEN DITL.NDfKingaku %sELSE 0 END ) ELSE 0 END ) END AS kingaku1, CASE "
    "HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 1 "
    "THEN DITL.NDfKingaku %sELSE 0 END ) ELSE 0 END ) END AS kingaku2, CASE HEAD.NDfhDenku WHEN "
    "5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 2 THEN DITL.NDfKingaku "
    "%sELSE 0 END ) WHEN 3 THEN DITL.NDfKingaku %sELSE 0 END ) END AS kingaku3, CASE "
    "HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 1 THEN DITL.NDfKingaku %sELSE 0 "
    "END ) END AS kingaku4, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 2 "
    "THEN DITL.NDfKingaku %sELSE 0 END ) END AS kingaku5, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE "
    "DITL.NDfArari END AS kingaku6, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE DITL.NDfSItem1 END AS "
    "kingaku10, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE DITL.NDfSItem2 END AS kingaku11, CASE "
    "HEAD.NDfhDenku WHEN 5 THEN 0 ELSE DITL.NDfSItem3 END AS kingaku12, CASE HEAD.NDfhDenku WHEN "
    "5 THEN 0 ELSE DITL.NDfUItem1 END AS kingaku13, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE "
    "DITL.NDfUItem2 END AS kingaku14, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE DITL.NDfUItem3 END "
    "AS kingaku15, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE "
    "DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku - DITL.NDfUchizei WHEN 1 THEN DITL.NDfKingaku - "
    "DITL.NDfUchizei WHEN 2 THEN DITL.NDfKingaku - DITL.NDfUchizei ELSE 0 END ) WHEN 1 THEN "
    "DITL.NDfKingaku - DITL.NDfUchizei WHEN 3 THEN DITL.NDfKingaku - DITL.NDfUchizei ELSE 0 END "
    ") END AS jynuri ";
// The sum of suryo4 is a number of lines, not a quantity: each line of NDfMkbn other than 0 adds
// 1, unless its slip is of class 5.
constexpr char kSalesTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "MAX( DATA.tketa ) AS tketa, MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( "
    "DATA.suryo2 ) AS suryo2, SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.suryo4 ) AS suryo4, SUM( "
    "DATA.kingaku1 ) AS kingaku1, SUM( DATA.kingaku2 ) AS kingaku2, SUM( DATA.kingaku3 ) AS "
    "kingaku3, SUM( DATA.kingaku4 ) AS kingaku4, SUM( DATA.kingaku5 ) AS kingaku5, SUM( "
    "DATA.kingaku6 ) AS kingaku6, SUM( DATA.kingaku10 ) AS kingaku10, SUM( DATA.kingaku11 ) AS "
    "kingaku11, SUM( DATA.kingaku12 ) AS kingaku12, SUM( DATA.kingaku13 ) AS kingaku13, SUM( "
    "DATA.kingaku14 ) AS kingaku14, SUM( DATA.kingaku15 ) AS kingaku15, SUM( DATA.jynuri ) AS "
    "jynuri FROM (";

// The column numbers do not match the sales list: suryo3 is the count of lines other than goods,
// which sales has in suryo4, and nothing here corresponds to the class 5 quantity.
constexpr char kPurchaseRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS Key3Code, "
    "HEAD.NDfhKamoku AS kamoku, CASE DITL.NDfMkbn WHEN 0 THEN DITL.NDfSketa ELSE 0 END AS sketa, "
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfSuryo ELSE 0 END ) ELSE "
    "0 END AS suryo1, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 1 THEN DITL.NDfSuryo "
    "ELSE 0 END ) ELSE 0 END AS suryo2, CASE DITL.NDfMkbn WHEN 0 THEN 0 ELSE 1 END AS suryo3, ";
// Takes the same six deductions as kSalesAmounts but has no test on the slip class. There is no
// kingaku6 or jynuri, so kPurchaseTotals must not name them.
constexpr char kPurchaseAmounts[] =
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sELSE 0 END ) "
    "ELSE 0 END AS kingaku1, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 1 THEN "
    "DITL.NDfKingaku %sELSE 0 END ) ELSE 0 END AS kingaku2, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE "
    "DITL.NDfKu WHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 3 THEN DITL.NDfKingaku %sELSE 0 "
    "END AS kingaku3, CASE DITL.NDfMkbn WHEN 1 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku4, "
    "CASE DITL.NDfMkbn WHEN 2 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku5, DITL.NDfSItem1 AS "
    "kingaku10, DITL.NDfSItem2 AS kingaku11, DITL.NDfSItem3 AS kingaku12, DITL.NDfUItem1 AS "
    "kingaku13, DITL.NDfUItem2 AS kingaku14, DITL.NDfUItem3 AS kingaku15 ";
// kamoku is selected without an aggregate and so has to stand in kPurchaseGrouping as well.
constexpr char kPurchaseTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "DATA.kamoku, MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) "
    "AS suryo2, SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.kingaku1 ) AS kingaku1, SUM( "
    "DATA.kingaku2 ) AS kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( DATA.kingaku4 ) AS "
    "kingaku4, SUM( DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku10 ) AS kingaku10, SUM( "
    "DATA.kingaku11 ) AS kingaku11, SUM( DATA.kingaku12 ) AS kingaku12, SUM( DATA.kingaku13 ) AS "
    "kingaku13, SUM( DATA.kingaku14 ) AS kingaku14, SUM( DATA.kingaku15 ) AS kingaku15 FROM(";
// Carries the ORDER BY too, and so takes the place of kKeyGrouping as the whole tail of the
// statement.
constexpr char kPurchaseGrouping[] =
    "GROUP BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, "
    "DATA.Key2ID, DATA.Key3ID ORDER BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, DATA.Key3Code ";

// Of the slips of class 5, the goods lines with a quantity count (in suryo3 only).
constexpr char kClassFiveLines[] =
    "( ( HEAD.NDfhDenku = 5 ) AND ( DITL.NDfMkbn = 0 ) AND ( DITL.NDfSuryo <> 0 ) ) ) AND ( "
    "DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ";

// The number in a field name is not the class code: sh_dispothers3 stands for 8 and sh_dispothers4
// for 9. Class 5 has no switch here, since MakeSalesClassCondition adds its lines in any case.
constexpr CodeSwitch kSalesClasses[] = {
    {"sh_dispkakeproceeds", 0}, {"sh_dispcashincome", 1}, {"sh_dispcard", 2},
    {"sh_dispothers", 3},       {"sh_dispothers2", 4},    {"sh_dispothers3", 8},
    {"sh_dispothers4", 9},
};

// Here class 5 is an ordinary choice with its own switch, sh_dispinsideproject.
constexpr CodeSwitch kPurchaseClasses[] = {
    {"sh_dispkakekai", 0}, {"sh_dispcash", 1},          {"sh_dispcard", 2},
    {"sh_dispothers", 3},  {"sh_dispinsideproject", 5}, {"sh_dispothers2", 4},
    {"sh_dispothers3", 8}, {"sh_dispothers4", 9},
};

// The chosen classes, or the lines of class 5 with a quantity; only lines of kinds 0 to 3.
// With no class chosen the first operand is left out: the condition keeps its meaning (no class
// chosen, so only the class-5 lines) and stays valid T-SQL.
std::string MakeSalesClassCondition(const std::vector<int16_t>& classes) {
  // The parenthesis opened here is closed inside kClassFiveLines, before its test on NDfMkbn. The
  // OR thus stays within the group and the line kinds are checked for both operands. With classes
  // 0 and 1 the sense is: (class 0 or 1, or a class 5 goods line with a quantity) and kind 0 to 3.
  std::string text = "AND (";
  if (!classes.empty()) {
    text.append(
        CQCraftman::MakeShortInList(CQCraftman::QualifyColumn("HEAD", "NDfhDenku"), classes));
    text.append("OR\t");
  }
  text.append(kClassFiveLines);
  return text;
}

// The deduction that follows each amount of kingaku1 to kingaku5: the line's inner tax, or nothing.
std::string_view InnerTaxDeduction(const ConditionReader& condition) {
  // The blank at the end keeps the column name apart from the ELSE that follows it in the
  // templates. Both results are literals, so the returned view stays valid.
  return condition.ReadConditionNumber("sh_intaxout") == 1 ? "- DITL.NDfUchizei " : "";
}

// Catalogue and slip kind of a list of the sales slip tables, on the side of its party.
void SetUp(CNDfQCraftman& builder, const ConditionReader& condition, int32_t customerSide,
           std::string_view billingPartyField, int16_t slipKind) {
  // Does the work of SetUpSummary with SetOcdSide added, which has to come before the catalogue is
  // built; that is why the shared function is not called.
  builder.SetCustomerSide(customerSide);
  // Only the value 1 switches to the billing party; any other value counts as 0.
  builder.SetOcdSide(condition.ReadConditionNumber(billingPartyField) == 1 ? 1 : 0);
  builder.SetStdDate(condition.ReadConditionNumber(kEndDate));
  builder.BuildJoinCatalogue();
  builder.AddSlipKind(slipKind);
}

// The joins of the party, the product, the keys and the ranges, then the range conditions.
void AddJoinsAndRanges(CNDfQCraftman& builder, const ConditionReader& condition,
                       int16_t partyKind) {
  builder.AddKeyJoins(partyKind);
  builder.AddKeyJoins(key::kProduct);
  AddKeyJoinsOf(builder, condition, {kKey1, kKey2, kKey3, kRangeKind1, kRangeKind2, kRangeKind3});
  // The conditions come after the joins for kRangeKind1 to kRangeKind3, whose columns they test.
  AppendKeyRanges(builder, condition, kSalesSlipRanges);
}

}  // namespace

// Unlike the purchase list, this one always restricts the slip class: with no switch set only the
// class 5 lines remain, and they fill suryo3 while the amounts are 0.
std::string MakeSalesSummaryQuery(const ConditionReader& condition) {
  CNDfQCraftman builder;
  SetUp(builder, condition, 1, "sh_customertotal", 50);
  const SummaryKeys keys = ReadSummaryKeys(builder, condition);
  const std::string_view t = InnerTaxDeduction(condition);
  // The deduction is passed six times, once each for kingaku1, kingaku2, kingaku4 and kingaku5 and
  // twice for kingaku3. A change to the slots in kSalesAmounts needs the same change here.
  const std::string selectList =
      keys.Rows(kSalesRows) + CQCraftman::Format(kSalesAmounts, t, t, t, t, t, t);
  const std::string classCondition =
      MakeSalesClassCondition(ReadSwitchedCodes(condition, kSalesClasses));

  builder.BuildSelectFrom(selectList, 0, {1});
  // The text begins with AND, so it can only follow a select that already has a condition.
  builder.Append(classCondition);
  AddSlipDateWindow(builder, condition, "NDfhYmd1");
  // The arrival-basis slips, arrived within a window or not yet arrived. The two columns stand
  // unqualified, as the report has always written them.
  const int32_t shipment = condition.ReadConditionNumber("sh_shipment");
  // Any value other than 1 or 2 adds no condition and leaves slips of every NDfhKijun in.
  if (shipment == 1 || shipment == 2) {
    builder.AddShortInList(kConnectorAnd, "NDfhKijun", {1, 2});
    if (shipment == 1) {
      const int32_t to = condition.ReadConditionNumber("sh_shipmentto");
      const int32_t from = condition.ReadConditionNumber("sh_shipmentfrom");
      builder.AddRange(kConnectorAnd, "NDfhYmd3", from, to);
    } else {
      // An arrival date of 0 marks a slip that has not arrived.
      builder.AddCompare(kConnectorAnd, kOpEqual, "NDfhYmd3", 0);
    }
  }
  AddJoinsAndRanges(builder, condition, key::kCustomer);

  // The union is made before grouping, so a key found in both sets of tables gets one row: 3 in
  // the current and 2 in the archive tables total 5.
  return TotalsOver(kSalesTotals, SalesArchiveUnionOf(builder.GetText()), kKeyGrouping);
}

// Follows the sales path on the supplier side, with plain filters in place of the combined class
// condition.
std::string MakePurchaseSummaryQuery(const ConditionReader& condition) {
  CNDfQCraftman builder;
  SetUp(builder, condition, 0, "sh_vendortotal", 10);
  const SummaryKeys keys = ReadSummaryKeys(builder, condition);
  const std::string_view t = InnerTaxDeduction(condition);
  const std::string selectList =
      keys.Rows(kPurchaseRows) + CQCraftman::Format(kPurchaseAmounts, t, t, t, t, t, t);
  const std::vector<int16_t> classes = ReadSwitchedCodes(condition, kPurchaseClasses);

  builder.BuildSelectFrom(selectList, 0, {1});
  builder.AddQualifiedShortInList(kConnectorAnd, "DITL", "NDfMkbn", {0, 1, 2, 3});
  // No switch set leaves every slip class in.
  builder.AddQualifiedShortInList(kConnectorAnd, "HEAD", "NDfhDenku", classes);
  AddSlipDateWindow(builder, condition, "NDfhYmd1");
  // This filter is always added, so one run covers a single account item and the leading kamoku in
  // the grouping has one value.
  builder.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhKamoku",
                                   condition.ReadConditionLowShort("sh_kmk"));
  AddJoinsAndRanges(builder, condition, key::kSupplier);

  // As for sales, the union comes first and the totals run over current and archive rows together.
  return TotalsOver(kPurchaseTotals, SalesArchiveUnionOf(builder.GetText()), kPurchaseGrouping);
}

}  // namespace qgen::summary
