// The sales and purchase summary lists: lines of slip kind 50 (customer side) or 10 (supplier
// side) in the current and archive sales slip tables, totalled under three keys.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using qgen_test::Fill;
using SalesSummary = SummaryListTest;

// Slip class 5 is kept out of every quantity except suryo3. A line of NDfMkbn 0 with NDfSuryo 10
// gives suryo1 10 for NDfKu 0 and suryo2 10 for NDfKu 1; on a class 5 slip it gives suryo3 10
// instead, unless NDfKu is 2. suryo4 is a count and not a quantity: each line of another NDfMkbn
// adds 1.
constexpr char kSalesQuantities[] =
    "DITL.NDfTketa AS tketa, CASE DITL.NDfMkbn WHEN 0 THEN DITL.NDfSketa ELSE 0 END AS sketa, "
    "CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu "
    "WHEN 0 THEN DITL.NDfSuryo ELSE 0 END ) ELSE 0 END ) END AS suryo1, CASE HEAD.NDfhDenku WHEN "
    "5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 1 THEN DITL.NDfSuryo "
    "ELSE 0 END ) ELSE 0 END ) END AS suryo2, CASE HEAD.NDfhDenku WHEN 5 THEN ( CASE "
    "DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 2 THEN 0 ELSE DITL.NDfSuryo END ) ELSE 0 "
    "END ) ELSE 0 END AS suryo3, CASE HEAD.NDfhDenku WHEN 5 THEN 0 ELSE ( CASE DITL.NDfMkbn WHEN "
    "0 THEN 0 ELSE 1 END ) END AS suryo4, ";
// The six %s slots, one per use of NDfKingaku in kingaku1 to kingaku5, take either nothing or
// kInnerTax. jynuri has no slot since it always deducts. For NDfKingaku 1100 and NDfUchizei 100 on
// an ordinary NDfKu 0 line, kingaku1 is 1100 or 1000 depending on the switch, while jynuri is 1000
// both times. Lines of NDfMkbn 2 reach kingaku5 but not jynuri.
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
// Sums over the combined tables and not within each one, so lines with the same keys in the
// current and the archive tables end up in one total row.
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
// Carries NDfhKamoku through as a column of its own. Slip class 5 gets no special treatment here,
// and suryo3 is the count of lines whose NDfMkbn is not 0, which the sales list calls suryo4.
constexpr char kPurchaseQuantities[] =
    "HEAD.NDfhKamoku AS kamoku, CASE DITL.NDfMkbn WHEN 0 THEN DITL.NDfSketa ELSE 0 END AS sketa, "
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfSuryo ELSE 0 END ) ELSE "
    "0 END AS suryo1, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 1 THEN DITL.NDfSuryo "
    "ELSE 0 END ) ELSE 0 END AS suryo2, CASE DITL.NDfMkbn WHEN 0 THEN 0 ELSE 1 END AS suryo3, ";
// Has the same six slots as kSalesAmounts, so the Amounts helper can fill either. The gross profit
// and jynuri columns of the sales list have no counterpart.
constexpr char kPurchaseAmounts[] =
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sELSE 0 END ) "
    "ELSE 0 END AS kingaku1, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 1 THEN "
    "DITL.NDfKingaku %sELSE 0 END ) ELSE 0 END AS kingaku2, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE "
    "DITL.NDfKu WHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 3 THEN DITL.NDfKingaku %sELSE 0 "
    "END AS kingaku3, CASE DITL.NDfMkbn WHEN 1 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku4, "
    "CASE DITL.NDfMkbn WHEN 2 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku5, DITL.NDfSItem1 AS "
    "kingaku10, DITL.NDfSItem2 AS kingaku11, DITL.NDfSItem3 AS kingaku12, DITL.NDfUItem1 AS "
    "kingaku13, DITL.NDfUItem2 AS kingaku14, DITL.NDfUItem3 AS kingaku15 ";
// kamoku is selected without an aggregate, so it must appear in the GROUP BY; that is why this
// list has its own grouping text. FROM( is written without a space, and the comparison is exact.
constexpr char kPurchaseTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "DATA.kamoku, MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo1 ) AS suryo1, SUM( DATA.suryo2 ) "
    "AS suryo2, SUM( DATA.suryo3 ) AS suryo3, SUM( DATA.kingaku1 ) AS kingaku1, SUM( "
    "DATA.kingaku2 ) AS kingaku2, SUM( DATA.kingaku3 ) AS kingaku3, SUM( DATA.kingaku4 ) AS "
    "kingaku4, SUM( DATA.kingaku5 ) AS kingaku5, SUM( DATA.kingaku10 ) AS kingaku10, SUM( "
    "DATA.kingaku11 ) AS kingaku11, SUM( DATA.kingaku12 ) AS kingaku12, SUM( DATA.kingaku13 ) AS "
    "kingaku13, SUM( DATA.kingaku14 ) AS kingaku14, SUM( DATA.kingaku15 ) AS kingaku15 FROM(";
// Puts kamoku before the keys in both clauses, so the rows of one account item stay together in
// the result.
constexpr char kPurchaseGrouping[] =
    "GROUP BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, "
    "DATA.Key2ID, DATA.Key3ID ORDER BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, DATA.Key3Code ";

// The minus in front and the space at the end make it fit a slot: "DITL.NDfKingaku %sELSE" becomes
// "DITL.NDfKingaku - DITL.NDfUchizei ELSE", and an empty text leaves valid SQL too.
constexpr char kInnerTax[] = "- DITL.NDfUchizei ";
// Holds one closing parenthesis more than it opens; it closes the "AND (" that the caller writes
// before the slip classes. The condition on NDfMkbn stands after that parenthesis and so applies
// to the chosen classes and to class 5 alike.
constexpr char kClassFive[] =
    "( ( HEAD.NDfhDenku = 5 ) AND ( DITL.NDfMkbn = 0 ) AND ( DITL.NDfSuryo <> 0 ) ) ) AND ( "
    "DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ";
constexpr char kSalesSummaryJan[] = "AND ( HEAD.NDfhYmd1 BETWEEN 20240101 AND 20240131 ) ";
// Valid-on date of the master joins. It must match the end date given to SharedFields, and it must
// stay above kSalesJoins, which is built from it at start-up in order of definition.
const std::string kSalesSummaryDateText = "20240131";

// The two %s slots are for the head and line tables, which differ between the current and the
// archive half. The text ends within the ON clause, so the conditions that follow can begin with
// AND.
std::string SalesSummaryFrom(int kind) {
  const std::string k = std::to_string(kind);
  return "FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
         "DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = " +
         k + " ) AND ( HEAD.NDfhDkbn = " + k + " ) ";
}

// Puts the same deduction into all six slots. It runs before the FROM text is appended, so the
// table slots there are still open when OverSalesTables receives the whole select.
std::string Amounts(const char* format, const std::string& tax) {
  return Fill(format, {tax, tax, tax, tax, tax, tax});
}

// The parts of an expected text that vary between cases. The tables below fill it by position, so
// the order of the fields matters; the default for the last one lets cases without ranges leave it
// out.
struct SalesSummaryLists {
  std::string keys;        // the key items of the select list
  std::string tax;         // the deduction in the amounts
  std::string conditions;  // everything between the FROM clause and the joins
  std::string joins;
  std::string where = "";
};

// Assembles the inner select in statement order, lets OverSalesTables apply it to the slip tables,
// and wraps the totals and the grouping around the result.
std::string ExpectedSales(const SalesSummaryLists& l) {
  const std::string inner = "SELECT " + l.keys + kSalesQuantities + Amounts(kSalesAmounts, l.tax) +
                            SalesSummaryFrom(50) + l.conditions + l.joins + l.where;
  return kSalesTotals + OverSalesTables(inner) + ") DATA " + kKeyGrouping;
}

// Follows the same steps as ExpectedSales, but with kind 10, the purchase columns and the grouping
// that includes kamoku.
std::string ExpectedPurchase(const SalesSummaryLists& l) {
  const std::string inner = "SELECT " + l.keys + kPurchaseQuantities +
                            Amounts(kPurchaseAmounts, l.tax) + SalesSummaryFrom(10) + l.conditions +
                            l.joins + l.where;
  return kPurchaseTotals + OverSalesTables(inner) + ") DATA " + kPurchaseGrouping;
}

// Department, staff, no third key; one slip class (card); no shipment filter.
ConditionRow SalesSummaryRow() {
  // Key types 0, 1 and 21, matching kSalesSummaryDeptStaff.
  ConditionRow row = SharedFields(20240101, 20240131, 0, 1, 21);
  row.Short("sh_customertotal", 0).Short("sh_intaxout", 0).Short("sh_shipment", 0);
  for (const char* f : {"sh_dispkakeproceeds", "sh_dispcashincome", "sh_dispcard", "sh_dispothers",
                        "sh_dispothers2", "sh_dispothers3", "sh_dispothers4"})
    row.Short(f, 0);
  // Replaces the 0 the loop has just written. The card class is the one that gives NDfhDenku = 2
  // in the expected texts.
  return row.Short("sh_dispcard", 1);
}

// The joins for the default keys. Customer and product stay whatever the keys are; a case that
// changes the keys spells out its own list.
const std::string kSalesJoins = CustomerJoin("HEAD.NDfhLink1OldID", kSalesSummaryDateText) +
                                ProductJoin("DITL.NDfNSmsmOldID", kSalesSummaryDateText) +
                                DepartmentJoin("HEAD.NDfhBmnOldID", kSalesSummaryDateText) +
                                EmployeeJoin("HEAD.NDfhTanOldID", kSalesSummaryDateText);
const std::string kSalesSummaryDeptStaff = KeyItems({kDepartmentKey, kEmployeeKey, kNoKey});

TEST_F(SalesSummary, SalesTextsByTheirSwitches) {
  struct Row {
    const char* name;
    ConditionRow condition;
    SalesSummaryLists expected;
  };
  // The outer parenthesis opened here is closed inside kClassFive. The tab after OR belongs to the
  // text.
  const std::string card = "AND (( HEAD.NDfhDenku = 2 ) OR\t" + std::string(kClassFive);
  // The switches give slip classes 0, 1, 2, 3, 4, 8 and 9. Class 5 has no switch and is always let
  // in through its own branch, so turning every switch off does not mean every class, as it does
  // in the purchase and IFRS lists. A deduction switch of 2 behaves like 0. For the shipment
  // filter, 1 and 2 both require NDfhKijun 1 or 2 and differ in the test on NDfhYmd3.
  const Row rows[] = {
      {"one slip class: the equality, then OR, a tab and the class-5 lines",
       SalesSummaryRow(),
       {kSalesSummaryDeptStaff, "", card + kSalesSummaryJan, kSalesJoins}},
      {"every slip class in table order",
       SalesSummaryRow()
           .Short("sh_dispkakeproceeds", 1)
           .Short("sh_dispcashincome", 1)
           .Short("sh_dispothers", 1)
           .Short("sh_dispothers2", 1)
           .Short("sh_dispothers3", 1)
           .Long("sh_dispothers4", 1),
       {kSalesSummaryDeptStaff, "",
        "AND (( HEAD.NDfhDenku IN ( 0, 1, 2, 3, 4, 8, 9 ) ) OR\t" + std::string(kClassFive) +
            kSalesSummaryJan,
        kSalesJoins}},
      {"no slip class: only the class-5 lines",
       SalesSummaryRow().Short("sh_dispcard", 0),
       {kSalesSummaryDeptStaff, "", "AND (" + std::string(kClassFive) + kSalesSummaryJan,
        kSalesJoins}},
      {"a switch counts only as 1",
       SalesSummaryRow().Short("sh_dispothers", 2),
       {kSalesSummaryDeptStaff, "", card + kSalesSummaryJan, kSalesJoins}},
      {"inner tax deducted",
       SalesSummaryRow().Short("sh_intaxout", 1),
       {kSalesSummaryDeptStaff, kInnerTax, card + kSalesSummaryJan, kSalesJoins}},
      {"inner tax 2 counts as not 1",
       SalesSummaryRow().Long("sh_intaxout", 2),
       {kSalesSummaryDeptStaff, "", card + kSalesSummaryJan, kSalesJoins}},
      {"billing customer: its master joined after the customer's",
       SalesSummaryRow().Short("sh_customertotal", 1).Short("sh_goto_type", 17),
       {KeyItems({kBillingCustomerKey, kEmployeeKey, kNoKey}), "", card + kSalesSummaryJan,
        CustomerJoin("HEAD.NDfhLink1OldID", kSalesSummaryDateText) +
            BillingCustomerJoin(kSalesSummaryDateText) +
            ProductJoin("DITL.NDfNSmsmOldID", kSalesSummaryDateText) +
            EmployeeJoin("HEAD.NDfhTanOldID", kSalesSummaryDateText)}},
      {"arrival basis with an open arrival window",
       SalesSummaryRow()
           .Short("sh_shipment", 1)
           .Long("sh_shipmentfrom", 0)
           .Long("sh_shipmentto", 0),
       {kSalesSummaryDeptStaff, "", card + kSalesSummaryJan + "AND ( NDfhKijun IN ( 1, 2 ) ) ",
        kSalesJoins}},
      {"arrival basis arrived within a window",
       SalesSummaryRow()
           .Short("sh_shipment", 1)
           .Long("sh_shipmentfrom", 20240201)
           .Long("sh_shipmentto", 20240229),
       {kSalesSummaryDeptStaff, "",
        card + kSalesSummaryJan +
            "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 BETWEEN 20240201 AND 20240229 ) ",
        kSalesJoins}},
      {"arrival basis not yet arrived; the window fields are not read",
       SalesSummaryRow().Short("sh_shipment", 2),
       {kSalesSummaryDeptStaff, "",
        card + kSalesSummaryJan + "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 = 0 ) ",
        kSalesJoins}},
      {"any other shipment value adds nothing",
       SalesSummaryRow().Short("sh_shipment", 3),
       {kSalesSummaryDeptStaff, "", card + kSalesSummaryJan, kSalesJoins}},
      {"ranges: a blank one adds nothing, equal bounds an equality",
       [] {
         // Range works on a named row passed to it, so the case builds its condition in a lambda
         // that is called on the spot.
         ConditionRow row = SalesSummaryRow();
         Range(row, 1, 20, "", "");
         // Type 17 tests the customer code. The customer master is joined in any case, so the
         // range adds a WHERE but no join.
         Range(row, 2, 17, "C01", "C01");
         return row;
       }(),
       {kSalesSummaryDeptStaff, "", card + kSalesSummaryJan, kSalesJoins,
        "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd = 'C01' ) "}},
  };
  // One list object serves all cases, which also checks that nothing of the previous condition
  // carries over into the next text.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(list()->SetSalesCondition(condition.get()), com::S_OK);
    EXPECT_EQ(Text(), ExpectedSales(row.expected));
  }
}

// Department, staff, no third key; every slip class; account item 7.
ConditionRow PurchaseSummaryRow() {
  // The same keys and period as the sales row, so both lists can share the expected key items and
  // the date window.
  ConditionRow row = SharedFields(20240101, 20240131, 0, 1, 21);
  row.Short("sh_vendortotal", 0).Short("sh_intaxout", 0).Short("sh_kmk", 7);
  // One switch more than the sales list has: sh_dispinsideproject, which brings in slip class 5.
  for (const char* f :
       {"sh_dispkakekai", "sh_dispcash", "sh_dispcard", "sh_dispothers", "sh_dispinsideproject",
        "sh_dispothers2", "sh_dispothers3", "sh_dispothers4"})
    row.Short(f, 1);
  return row;
}

TEST_F(SalesSummary, PurchaseTextsByTheirSwitches) {
  struct Row {
    const char* name;
    ConditionRow condition;
    SalesSummaryLists expected;
  };
  // Applies on its own, without the OR branch that the sales list needs for class 5.
  const std::string kinds = "AND ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ";
  // The supplier master takes the place of the customer master on the same slip column; product,
  // department and employee follow as in kSalesJoins.
  const std::string joins = SupplierJoin("HEAD.NDfhLink1OldID", kSalesSummaryDateText) +
                            ProductJoin("DITL.NDfNSmsmOldID", kSalesSummaryDateText) +
                            DepartmentJoin("HEAD.NDfhBmnOldID", kSalesSummaryDateText) +
                            EmployeeJoin("HEAD.NDfhTanOldID", kSalesSummaryDateText);
  // A copy of the default row with all eight switches off; the second case below adds its
  // remaining fields to it.
  ConditionRow noClass = PurchaseSummaryRow();
  for (const char* f :
       {"sh_dispkakekai", "sh_dispcash", "sh_dispcard", "sh_dispothers", "sh_dispinsideproject",
        "sh_dispothers2", "sh_dispothers3", "sh_dispothers4"})
    noClass.Short(f, 0);
  // The class list follows the order of the switches and not of the numbers, so 5 stands before 4.
  // A null account item still produces a condition, on item 0, instead of dropping the filter. The
  // paying supplier is an INNER JOIN through NRmsmOcdOldID of the supplier, so lines without a
  // matching row there fall out of the totals; with keys 2 and 3 unused, the department and
  // employee joins go as well.
  const Row rows[] = {
      {"every slip class in table order, the inside-project class fifth",
       PurchaseSummaryRow(),
       {kSalesSummaryDeptStaff, "",
        kinds + "AND ( HEAD.NDfhDenku IN ( 0, 1, 2, 3, 5, 4, 8, 9 ) ) " + kSalesSummaryJan +
            "AND ( HEAD.NDfhKamoku = 7 ) ",
        joins}},
      {"no slip class: every class; an empty account item is item 0",
       noClass.Null("sh_kmk", ado::adVarWChar).Short("sh_intaxout", 1),
       {kSalesSummaryDeptStaff, kInnerTax,
        kinds + kSalesSummaryJan + "AND ( HEAD.NDfhKamoku = 0 ) ", joins}},
      {"paying supplier: its master joined after the supplier's",
       PurchaseSummaryRow()
           .Short("sh_vendortotal", 1)
           .Short("sh_goto_type", 18)
           .Short("sh_betu_type", 21),
       {KeyItems(
            {{"HEAD_NRMSM_NRMSM_OCD.NRmsmOldID", "HEAD_NRMSM_NRMSM_OCD.NRmsmRcd"}, kNoKey, kNoKey}),
        "",
        kinds + "AND ( HEAD.NDfhDenku IN ( 0, 1, 2, 3, 5, 4, 8, 9 ) ) " + kSalesSummaryJan +
            "AND ( HEAD.NDfhKamoku = 7 ) ",
        SupplierJoin("HEAD.NDfhLink1OldID", kSalesSummaryDateText) +
            Dated("INNER JOIN", "NRmsm", "HEAD_NRMSM_NRMSM_OCD", "NRmsmOldID",
                  "HEAD_NRMSM_RCD.NRmsmOcdOldID", kSalesSummaryDateText) +
            ProductJoin("DITL.NDfNSmsmOldID", kSalesSummaryDateText)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(list()->SetPurchaseCondition(condition.get()), com::S_OK);
    EXPECT_EQ(Text(), ExpectedPurchase(row.expected));
  }
}

// Keys and switches give the same text whether they come as 2- or 4-byte integers.
TEST_F(SalesSummary, TwoAndFourByteIntegersGiveTheSameText) {
  // The case uses a key, the tax switch and the shipment filter together, so one comparison covers
  // each way in which an integer field affects the text.
  const ado::RecordsetPtr shorts = SalesSummaryRow()
                                       .Short("sh_goto_type", 17)
                                       .Short("sh_intaxout", 1)
                                       .Short("sh_shipment", 2)
                                       .Build();
  ASSERT_EQ(list()->SetSalesCondition(shorts.get()), com::S_OK);
  // Copied before the second call replaces the text; otherwise the comparison would have nothing
  // to compare with.
  const std::string fromShorts = Text();
  ConditionRow longs = SalesSummaryRow();
  // First rewrites all six type fields as 4-byte values of 21, then the chain below restores the
  // two keys in use. A field left as a 2-byte integer here would go untested.
  for (const char* f : {"sh_goto_type", "sh_betu_type", "sh_betusyukei_type", "sh_koumoku1_type",
                        "sh_koumoku2_type", "sh_koumoku3_type"})
    longs.Long(f, 21);
  longs.Long("sh_goto_type", 17)
      .Long("sh_betu_type", 1)
      .Long("sh_betusyukei_type", 21)
      .Long("sh_intaxout", 1)
      .Long("sh_shipment", 2)
      .Long("sh_dispcard", 1);
  const ado::RecordsetPtr fromLongs = longs.Build();
  ASSERT_EQ(list()->SetSalesCondition(fromLongs.get()), com::S_OK);
  EXPECT_EQ(Text(), fromShorts);
}

// A later call replaces the text whole, whichever list made the first.
TEST_F(SalesSummary, PurchaseAfterSalesLeavesOnlyThePurchaseText) {
  // Both conditions are built up front, and the purchase one is passed twice, so reading it must
  // not change what a second call finds in it.
  const ado::RecordsetPtr sales = SalesSummaryRow().Build();
  const ado::RecordsetPtr purchase = PurchaseSummaryRow().Build();
  // The purchase text is taken once before any sales call as the reference. If the sales call left
  // any conditions, joins or keys behind, the second purchase text would differ from it.
  ASSERT_EQ(list()->SetPurchaseCondition(purchase.get()), com::S_OK);
  const std::string purchaseText = Text();
  ASSERT_EQ(list()->SetSalesCondition(sales.get()), com::S_OK);
  ASSERT_EQ(list()->SetPurchaseCondition(purchase.get()), com::S_OK);
  EXPECT_EQ(Text(), purchaseText);
}

}  // namespace
}  // namespace qsummary_test
