/*
 * Supplies the parts in which the sales and the purchase ranking differ: constant texts from
 * TwinOf, and select list, slip class condition and order built from the condition record. The
 * inner select yields one row per slip line under the alias names that the outer select of the
 * twin sums and groups. A column renamed, added or dropped in one of them must therefore be
 * changed in the others too.
 */
#include "querygen/reports/RankingList/RankingColumns.h"

#include <vector>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NDfQCraftman.h"

namespace qgen {
namespace {

// The outer text ends with an open bracket, which the inner select has to follow and close. The
// grouping names each column that the outer select does not aggregate, as SQL demands.
constexpr RankingTwin kSales{
    .customerSide = 1,
    .ocdField = "sh_customertotal",
    .slipKind = 50,
    .partyKey = key::kCustomer,
    .outerSelect =
        "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, "
        "DATA.Key3Code, MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo ) AS suryo, SUM( "
        "DATA.kingaku ) AS kingaku, SUM( DATA.arari ) AS arari FROM (",
    .grouping =
        "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, DATA.Key2ID, "
        "DATA.Key3ID ",
};

// Differs from the sales columns in two ways: kamoku comes first and is grouped too, and there is
// no arari, since MakePurchaseMeasures writes none.
constexpr RankingTwin kPurchase{
    .customerSide = 0,
    .ocdField = "sh_vendortotal",
    .slipKind = 10,
    .partyKey = key::kSupplier,
    .outerSelect =
        "SELECT DATA.kamoku, DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, "
        "DATA.Key3ID, DATA.Key3Code, MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo ) AS suryo, "
        "SUM( DATA.kingaku ) AS kingaku FROM ( ",
    .grouping =
        "GROUP BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, "
        "DATA.Key1ID, DATA.Key2ID, DATA.Key3ID ",
};

// The position decides the key: the first field fills Key1ID and Key1Code, the third Key3ID and
// Key3Code.
constexpr const char* kKeyFields[] = {"sh_goto_type", "sh_betu_type", "sh_betusyukei_type"};

// A line's amount less its included tax when the report asks for amounts without tax.
constexpr std::string_view kTaxSuffix = "- DITL.NDfUchizei ";
// In the gross profit a line of kind 7 with tax included counts as minus its sales price.
constexpr std::string_view kGrossOfKind7 =
    "CASE WHEN DITL.NDfMkbn = 7 AND DITL.NDfkomi = 1 THEN -DITL.NDfBaitan ELSE DITL.NDfArari END";
// The line's own gross profit, used when sh_keitype is 0.
constexpr std::string_view kGrossPlain = "DITL.NDfArari ";

// A condition field and the slip classes it lets in when its value is 1; one switch may stand for
// several classes.
struct SlipClassSwitch {
  const char* field;
  std::vector<int16_t> classes;
};

// The tables are built once, on the first call, and live until the program ends, so returning a
// reference is sound. Some fields serve both sides, but class 7 exists only for sales, together
// with 0, and class 5 only for purchases.
const std::vector<SlipClassSwitch>& SwitchesOf(RankingSide side) {
  static const std::vector<SlipClassSwitch> kSalesSwitches{
      {"sh_dispkakeproceeds", {0, 7}}, {"sh_dispcashincome", {1}}, {"sh_dispcard", {2}},
      {"sh_dispothers", {3}},          {"sh_dispothers2", {4}},    {"sh_dispothers3", {8}},
      {"sh_dispothers4", {9}},
  };
  static const std::vector<SlipClassSwitch> kPurchaseSwitches{
      {"sh_dispkakekai", {0}}, {"sh_dispcash", {1}},          {"sh_dispcard", {2}},
      {"sh_dispothers", {3}},  {"sh_dispinsideproject", {5}}, {"sh_dispothers2", {4}},
      {"sh_dispothers3", {8}}, {"sh_dispothers4", {9}},
  };
  return side == RankingSide::kSales ? kSalesSwitches : kPurchaseSwitches;
}

std::string MakeSalesMeasures(const ConditionReader& condition) {
  const bool withoutTax = condition.ReadConditionNumber("sh_intaxout") == 1;
  const bool kind7 = condition.ReadConditionNumber("sh_keitype") != 0;
  // With tax left out, an amount of 1100 with 100 included tax counts as 1000. The suffix ends
  // with a blank because WHEN or ELSE follows directly; the empty view relies on the blank before
  // the placeholder.
  const std::string_view tax = withoutTax ? kTaxSuffix : std::string_view();
  const std::string_view gross = kind7 ? kGrossOfKind7 : kGrossPlain;
  if (withoutTax && kind7) {
    // Lines of kind 7 count in the amount too; other kinds fall to NULL, which SUM skips.
    return CQCraftman::Format(
        "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sWHEN 1 "
        "THEN DITL.NDfKingaku %sWHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 1 THEN "
        "DITL.NDfKingaku %sWHEN 2 THEN DITL.NDfKingaku %sWHEN 3 THEN DITL.NDfKingaku %sWHEN 7 "
        "THEN ( CASE DITL.NDfkomi WHEN 1 THEN -DITL.NDfBaitan ELSE 0 END) END AS kingaku, %s AS "
        "arari ",
        tax, tax, tax, tax, tax, tax, gross);
  }
  // Here a line of kind 7 adds 0 to the amount, even when sh_keitype switches the gross profit to
  // count it. In the branch above, one with tax included and a sales price of 300 adds -300 to
  // both.
  return CQCraftman::Format(
      "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sWHEN 1 THEN "
      "DITL.NDfKingaku %sWHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 1 THEN DITL.NDfKingaku "
      "%sWHEN 2 THEN DITL.NDfKingaku %sWHEN 3 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku, %s AS "
      "arari ",
      tax, tax, tax, tax, tax, tax, gross);
}

std::string MakePurchaseMeasures(const ConditionReader& condition) {
  const std::string_view tax =
      condition.ReadConditionNumber("sh_intaxout") == 1 ? kTaxSuffix : std::string_view();
  return CQCraftman::Format(
      "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sWHEN 1 THEN "
      "DITL.NDfKingaku %sWHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 1 THEN DITL.NDfKingaku "
      "%sWHEN 2 THEN DITL.NDfKingaku %sWHEN 3 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku ",
      tax, tax, tax, tax, tax, tax);
}

}  // namespace

const RankingTwin& TwinOf(RankingSide side) {
  return side == RankingSide::kSales ? kSales : kPurchase;
}

// Quantity and digits count only for lines of kind 0 whose NDfKu is 0 or 1. A line with NDfKu 2
// still adds its amount, so a group can show an amount with quantity 0.
std::string MakeRankingSelectList(RankingSide side, const CNDfQCraftman& builder,
                                  const ConditionReader& condition) {
  std::string oldId[3];
  std::string code[3];
  for (int i = 0; i < 3; ++i) {
    // One kind picks both columns, so the id and the code of a key come from the same master.
    const int16_t kind = condition.ReadConditionLowShort(kKeyFields[i]);
    code[i] = builder.GetCodeColumn(kind);
    oldId[i] = builder.GetOldIdColumn(kind);
  }
  std::string list;
  if (side == RankingSide::kSales) {
    list = CQCraftman::Format(
        "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
        "Key3Code, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfSketa "
        "WHEN 1 THEN DITL.NDfSketa ELSE 0 END ) ELSE 0 END AS sketa, CASE DITL.NDfMkbn WHEN 0 "
        "THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfSuryo WHEN 1 THEN DITL.NDfSuryo ELSE 0 END ) "
        "ELSE 0 END AS suryo, ",
        oldId[0], code[0], oldId[1], code[1], oldId[2], code[2]);
    // The text so far ends with a comma and a blank, so the measures must follow.
    list.append(MakeSalesMeasures(condition));
  } else {
    list = CQCraftman::Format(
        "HEAD.NDfhKamoku AS kamoku, %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS "
        "Key2Code, %s AS Key3ID, %s AS Key3Code, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE "
        "DITL.NDfKu WHEN 0 THEN DITL.NDfSketa WHEN 1 THEN DITL.NDfSketa ELSE 0 END ) ELSE 0 END "
        "AS sketa, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfSuryo "
        "WHEN 1 THEN DITL.NDfSuryo ELSE 0 END ) ELSE 0 END AS suryo, ",
        oldId[0], code[0], oldId[1], code[1], oldId[2], code[2]);
    list.append(MakePurchaseMeasures(condition));
  }
  return list;
}

// With sh_dispkakeproceeds and sh_dispcard set to 1, the sales side collects the classes 0, 7 and
// 2 in table order.
std::string MakeSlipClassText(RankingSide side, const ConditionReader& condition) {
  std::vector<int16_t> classes;
  for (const SlipClassSwitch& s : SwitchesOf(side)) {
    if (condition.ReadConditionNumber(s.field) == 1)
      classes.insert(classes.end(), s.classes.begin(), s.classes.end());
  }
  if (classes.empty()) {
    // The class condition would be empty and leave "AND AND" in the statement.
    ThrowInvalidArgument("the ranking has no slip class chosen");
  }
  const std::string classCondition = CQCraftman::MakeShortInList("NDfhDenku", classes);
  if (side == RankingSide::kSales) {
    // Sales also let in lines of kind 7, which the measures handle; the purchase condition below
    // stops at kind 3.
    return CQCraftman::Format("AND %sAND ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 7 ) ) ", classCondition);
  }
  return CQCraftman::Format("AND %sAND ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ", classCondition);
}

// The codes are not shared by the sides: 25 sorts by suryo on both, but kingaku is 29 for sales
// and 24 for purchases. A code unknown to the side gives an empty text and so no ORDER BY.
std::string MakeRankingOrder(RankingSide side, const ConditionReader& condition) {
  const int32_t code = condition.ReadConditionNumber("sh_jyun_type");
  std::string_view measure;
  if (side == RankingSide::kSales) {
    measure = code == 25 ? "suryo" : code == 29 ? "kingaku" : code == 30 ? "arari" : "";
  } else {
    measure = code == 24 ? "kingaku" : code == 25 ? "suryo" : "";
  }
  if (measure.empty())
    return {};
  if (side == RankingSide::kSales) {
    // The measure is the alias of the outer sum, so the ranking runs by totals, highest first,
    // within each pair of Key1 and Key2; Key3Code settles ties.
    return CQCraftman::Format("ORDER BY DATA.Key1Code, DATA.Key2Code, %s DESC, DATA.Key3Code ",
                              measure);
  }
  return CQCraftman::Format(
      "ORDER BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, %s DESC, DATA.Key3Code ", measure);
}

}  // namespace qgen
