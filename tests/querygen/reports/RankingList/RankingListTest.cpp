// NUVODA.NUVORankingList: the sales and purchase ranking texts, compared byte for byte with the
// texts the report programs run, and the way the class fails.
#include <functional>
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using nuvqgenhan::INUVORankingList;
using qgen_test::ConditionRow;
using qgen_test::Fill;
using qgen_test::InnerJoin;
using qgen_test::LeftJoin;

// Sales and Purchase run a condition through the object and return the text it then holds. Both
// rankings store into the same text, so a result has to be taken before the next call replaces it.
class RankingList : public qgen_test::QueryClassTest<INUVORankingList> {
 protected:
  RankingList() : QueryClassTest(nuvqgenhan::kProgIdNUVORankingList) {}

  std::string Sales(const ConditionRow& row) {
    // Success is checked with EXPECT because the ASSERT macros return without a value and cannot
    // be used in a function that returns a string. After a failure the older stored text is
    // returned, so a test that needs the new one sees a second mismatch.
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetSalesCondition(rs.get()), com::S_OK);
    return Text();
  }
  std::string Purchase(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetPurchaseCondition(rs.get()), com::S_OK);
    return Text();
  }
};

// The day on which joined masters must be valid. It equals the sh_enddate of both base rows:
// moving only the start date leaves the joins alone, while an end date of 0 joins the masters at
// 0.
constexpr char kRankingDate[] = "20240331";

// Adds the three range items in their unused state, type 21 with empty texts. The row is taken and
// returned by value, so the caller can keep chaining changes on the result. The fields have to
// exist even when unused, as a missing range text fails the call.
ConditionRow WithRangeItems(ConditionRow row) {
  for (const char* n : {"1", "2", "3"}) {
    row.Short(std::string("sh_koumoku") + n + "_type", 21)
        .Text(std::string("sh_hani") + n + "from_type", "")
        .Text(std::string("sh_hani") + n + "to_type", "");
  }
  return row;
}

// Products ranked by amount within each customer, March 2024, slip classes 0 and 7. The row holds
// only the fields the sales ranking reads without an arrival range.
ConditionRow RankingSalesRow() {
  // The three key types give the key columns in order: 21 is no key and is written as NULL, 17 is
  // the customer and 20 the product. Measure 29 sorts by amount. The one switch set to 1,
  // sh_dispkakeproceeds, stands for the two slip classes 0 and 7.
  ConditionRow row;
  row.Short("sh_customertotal", 0)
      .Long("sh_enddate", 20240331)
      .Long("sh_startdate", 20240301)
      .Short("sh_goto_type", 21)
      .Short("sh_betu_type", 17)
      .Short("sh_betusyukei_type", 20)
      .Short("sh_intaxout", 0)
      .Short("sh_keitype", 0)
      .Short("sh_dispkakeproceeds", 1)
      .Short("sh_dispcashincome", 0)
      .Short("sh_dispcard", 0)
      .Short("sh_dispothers", 0)
      .Short("sh_dispothers2", 0)
      .Short("sh_dispothers3", 0)
      .Short("sh_dispothers4", 0)
      .Short("sh_jyun_type", 29)
      .Short("sh_shipment", 0);
  return WithRangeItems(row);
}

// Products ranked by amount within each supplier, account 3, slip class 0; only the fields the
// purchase ranking reads.
ConditionRow RankingPurchaseRow() {
  // The measure numbers differ from those of the sales ranking: 24 sorts by amount here, while 29
  // has no meaning for purchases and 24 has none for sales. Key type 18 is the supplier. The
  // account in sh_kmk is compared as given, so 0 and negative numbers are conditions too.
  ConditionRow row;
  row.Short("sh_vendortotal", 0)
      .Long("sh_enddate", 20240331)
      .Long("sh_startdate", 20240301)
      .Short("sh_goto_type", 21)
      .Short("sh_betu_type", 18)
      .Short("sh_betusyukei_type", 20)
      .Short("sh_intaxout", 0)
      .Short("sh_dispkakekai", 1)
      .Short("sh_dispcash", 0)
      .Short("sh_dispcard", 0)
      .Short("sh_dispothers", 0)
      .Short("sh_dispinsideproject", 0)
      .Short("sh_dispothers2", 0)
      .Short("sh_dispothers3", 0)
      .Short("sh_dispothers4", 0)
      .Short("sh_jyun_type", 24)
      .Short("sh_kmk", 3);
  return WithRangeItems(row);
}

// ---- The expected texts, written from the report's formats ------------------------------------

constexpr char kSketaSuryo[] =
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfSketa WHEN 1 THEN "
    "DITL.NDfSketa ELSE 0 END ) ELSE 0 END AS sketa, CASE DITL.NDfMkbn WHEN 0 THEN ( CASE "
    "DITL.NDfKu WHEN 0 THEN DITL.NDfSuryo WHEN 1 THEN DITL.NDfSuryo ELSE 0 END ) ELSE 0 END AS "
    "suryo, ";
// Has seven slots: six follow an amount and take the tax deduction or nothing, and the seventh is
// the gross profit expression. Slots are filled by position, so the order of the values in
// Measures must follow this text.
constexpr char kTemplateA[] =
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sWHEN 1 THEN "
    "DITL.NDfKingaku %sWHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 1 THEN DITL.NDfKingaku "
    "%sWHEN 2 THEN DITL.NDfKingaku %sWHEN 3 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku, %s AS "
    "arari ";
// Differs from kTemplateA in how it ends: line kind 7 has a branch of its own and the outer CASE
// has no ELSE. A kind outside the list would give NULL, but the sales branch admits only the kinds
// 0, 1, 2, 3 and 7, which are all covered.
constexpr char kTemplateB[] =
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sWHEN 1 THEN "
    "DITL.NDfKingaku %sWHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 1 THEN DITL.NDfKingaku "
    "%sWHEN 2 THEN DITL.NDfKingaku %sWHEN 3 THEN DITL.NDfKingaku %sWHEN 7 THEN ( CASE "
    "DITL.NDfkomi WHEN 1 THEN -DITL.NDfBaitan ELSE 0 END) END AS kingaku, %s AS arari ";
// Six tax slots and no gross profit column, because the purchase ranking does not report one. It
// is the last part of the select list and therefore ends without a comma.
constexpr char kPurchaseAmount[] =
    "CASE DITL.NDfMkbn WHEN 0 THEN ( CASE DITL.NDfKu WHEN 0 THEN DITL.NDfKingaku %sWHEN 1 THEN "
    "DITL.NDfKingaku %sWHEN 2 THEN DITL.NDfKingaku %sELSE 0 END ) WHEN 1 THEN DITL.NDfKingaku "
    "%sWHEN 2 THEN DITL.NDfKingaku %sWHEN 3 THEN DITL.NDfKingaku %sELSE 0 END AS kingaku ";
// The trailing blank matters: the slot is followed directly by WHEN or ELSE. An empty value works
// as well, since the format has a blank before the slot.
constexpr char kTax[] = "- DITL.NDfUchizei ";
// Ends with a blank although the format adds one before AS, so the plain form has two blanks there
// and kGrossKind7 only one. Both are as expected in the text.
constexpr char kGrossPlain[] = "DITL.NDfArari ";
constexpr char kGrossKind7[] =
    "CASE WHEN DITL.NDfMkbn = 7 AND DITL.NDfkomi = 1 THEN -DITL.NDfBaitan ELSE DITL.NDfArari END";

std::string Measures(const char* format, const std::string& tax, const std::string& gross) {
  // The tax text is repeated six times because each amount in the format has its own slot, and a
  // deduction applies to all of them or to none.
  return Fill(format, {tax, tax, tax, tax, tax, tax, gross});
}

// A key that is not used is passed as the word NULL for both its id and its code. The column names
// stay the same, which lets the outer SELECT and the GROUP BY name three keys whatever the report
// chose.
std::string KeyColumns(const std::string& id1, const std::string& code1, const std::string& id2,
                       const std::string& code2, const std::string& id3, const std::string& code3) {
  return id1 + " AS Key1ID, " + code1 + " AS Key1Code, " + id2 + " AS Key2ID, " + code2 +
         " AS Key2Code, " + id3 + " AS Key3ID, " + code3 + " AS Key3Code, ";
}

const std::string kCustomer =
    InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NDfhLink1OldID", kRankingDate);
// Starts from the alias HEAD_NTMSM_TCD, so this join must come after kCustomer in the text. It
// reaches the billing party of the customer through a second use of the same table.
const std::string kCustomerOcd =
    InnerJoin("NTmsm", "HEAD_NTMSM_NTMSM_OCD", "HEAD_NTMSM_TCD.NTmsmOcdOldID", kRankingDate);
const std::string kSupplier =
    InnerJoin("NRmsm", "HEAD_NRMSM_RCD", "HEAD.NDfhLink1OldID", kRankingDate);
// Depends on the alias from kSupplier in the same way as the customer pair above, and must follow
// it in the joins of a case.
const std::string kSupplierOcd =
    InnerJoin("NRmsm", "HEAD_NRMSM_NRMSM_OCD", "HEAD_NRMSM_RCD.NRmsmOcdOldID", kRankingDate);
const std::string kProduct =
    InnerJoin("NSmsm", "DITL_NSMSM_SCD", "DITL.NDfNSmsmOldID", kRankingDate);

// The pieces of one twin's text that the cases vary.
struct RankingExpected {
  // The base functions fill this struct by position, so the order of the fields is part of their
  // meaning; moving one would silently put a text in the wrong place, since all are strings.
  std::string keys;
  std::string measures;
  std::string classes;       // the NDfhDenku condition
  std::string afterClasses;  // period, arrival or account
  std::string joins;
  // Empty when no range item applies; otherwise it includes the word WHERE, because no other
  // condition of a branch stands in that clause.
  std::string where;
  std::string order;
};

// Written once and used for the current and the archived tables. Only the two table names vary;
// the aliases HEAD and DITL are the same, so keys, measures, joins and conditions fit both
// branches without change. The class condition stands between two connectors and so can never be
// empty.
std::string RankingSalesBranch(const RankingExpected& e, const std::string& head,
                               const std::string& detail) {
  return "SELECT " + e.keys + kSketaSuryo + e.measures + "FROM " + head + " HEAD INNER JOIN " +
         detail +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) AND " +
         e.classes + "AND ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 7 ) ) " + e.afterClasses + e.joins +
         e.where;
}

std::string RankingSalesText(const RankingExpected& e) {
  // UNION ALL keeps equal rows from the two branches, which a plain UNION would merge and so
  // falsify the sums. The decimals column sketa is not additive and takes the maximum instead. The
  // ORDER BY comes last and may be missing.
  return "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, "
         "DATA.Key3Code, MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo ) AS suryo, SUM( "
         "DATA.kingaku ) AS kingaku, SUM( DATA.arari ) AS arari FROM (" +
         RankingSalesBranch(e, "NDfh", "NDf") + "UNION ALL " +
         RankingSalesBranch(e, "OldNDfh", "OldNDf") +
         ") DATA GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, "
         "DATA.Key2ID, DATA.Key3ID " +
         e.order;
}

std::string PurchaseBranch(const RankingExpected& e, const std::string& head,
                           const std::string& detail) {
  // The purchase form adds the account as its first column, reads kind 10 instead of 50 and leaves
  // out line kind 7. The amount expression ends with a blank, so FROM can follow directly.
  return "SELECT HEAD.NDfhKamoku AS kamoku, " + e.keys + kSketaSuryo + e.measures + "FROM " + head +
         " HEAD INNER JOIN " + detail +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 10 ) AND ( HEAD.NDfhDkbn = 10 ) AND " +
         e.classes + "AND ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) " + e.afterClasses + e.joins + e.where;
}

std::string PurchaseText(const RankingExpected& e) {
  // The account leads the select list, the grouping and the sort order, so equal keys under
  // different accounts stay apart. The blank after "FROM (" is present here and absent in the
  // sales text.
  return "SELECT DATA.kamoku, DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, "
         "DATA.Key3ID, DATA.Key3Code, MAX( DATA.sketa ) AS sketa, SUM( DATA.suryo ) AS suryo, "
         "SUM( DATA.kingaku ) AS kingaku FROM ( " +
         PurchaseBranch(e, "NDfh", "NDf") + "UNION ALL " + PurchaseBranch(e, "OldNDfh", "OldNDf") +
         ") DATA GROUP BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, "
         "DATA.Key1ID, DATA.Key2ID, DATA.Key3ID " +
         e.order;
}

const std::string kRankingMarch = "AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) ";

RankingExpected SalesBase() {
  // The values follow the field order of RankingExpected. The empty entry is the WHERE clause, as
  // the base row leaves all three range items unused. The customer and product joins are present
  // for each case, even when no key uses them.
  return {KeyColumns("NULL", "NULL", "HEAD_NTMSM_TCD.NTmsmOldID", "HEAD_NTMSM_TCD.NTmsmTcd",
                     "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd"),
          Measures(kTemplateA, "", kGrossPlain),
          "( NDfhDenku IN ( 0, 7 ) ) ",
          kRankingMarch,
          kCustomer + kProduct,
          "",
          "ORDER BY DATA.Key1Code, DATA.Key2Code, kingaku DESC, DATA.Key3Code "};
}

RankingExpected PurchaseBase() {
  // Unlike the sales base, the text after the classes holds two conditions, the period and the
  // account. A case that changes the account has to write the period again, because it replaces
  // the whole field.
  return {KeyColumns("NULL", "NULL", "HEAD_NRMSM_RCD.NRmsmOldID", "HEAD_NRMSM_RCD.NRmsmRcd",
                     "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd"),
          Fill(kPurchaseAmount, {"", "", "", "", "", ""}),
          "( NDfhDenku = 0 ) ",
          kRankingMarch + "AND ( HEAD.NDfhKamoku = 3 ) ",
          kSupplier + kProduct,
          "",
          "ORDER BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, kingaku DESC, DATA.Key3Code "};
}

struct RankingCase {
  const char* name;
  ConditionRow row;
  // Edits the base expectation so that a case states only what differs. The change has to describe
  // the same modification as the row; an empty function says that the modified row must give the
  // base text.
  std::function<void(RankingExpected&)> change;
};

TEST_F(RankingList, SalesTextsMatchTheReportFormats) {
  const std::string allKeysNull = KeyColumns("NULL", "NULL", "NULL", "NULL", "NULL", "NULL");
  // The number in a key or range field selects the column and the extra joins it needs. The
  // measure fixes the sort column: 25 sorts by suryo, 29 by kingaku and 30 by arari. An unknown
  // measure removes the whole ORDER BY and is not an error.
  const RankingCase cases[] = {
      {"products within each customer by amount", RankingSalesRow(), [](RankingExpected&) {}},
      {"every key 21, billing-party customers, by quantity",
       RankingSalesRow()
           .Short("sh_customertotal", 1)
           .Short("sh_betu_type", 21)
           .Short("sh_betusyukei_type", 21)
           .Short("sh_jyun_type", 25),
       [&](RankingExpected& e) {
         e.keys = allKeysNull;
         // With all keys unused the customer and product joins remain, and the billing party is
         // joined because sh_customertotal asks for it, not because a key shows it.
         e.joins = kCustomer + kCustomerOcd + kProduct;
         e.order = "ORDER BY DATA.Key1Code, DATA.Key2Code, suryo DESC, DATA.Key3Code ";
       }},
      {"billing-party customer as the second key",
       RankingSalesRow().Short("sh_customertotal", 1).Short("sh_jyun_type", 30),
       [](RankingExpected& e) {
         e.keys = KeyColumns("NULL", "NULL", "HEAD_NTMSM_NTMSM_OCD.NTmsmOldID",
                             "HEAD_NTMSM_NTMSM_OCD.NTmsmTcd", "DITL_NSMSM_SCD.NSmsmOldID",
                             "DITL_NSMSM_SCD.NSmsmScd");
         e.joins = kCustomer + kCustomerOcd + kProduct;
         e.order = "ORDER BY DATA.Key1Code, DATA.Key2Code, arari DESC, DATA.Key3Code ";
       }},
      {"one key kind twice and a range item of that kind join once",
       RankingSalesRow()
           .Short("sh_goto_type", 5)
           .Short("sh_betu_type", 5)
           .Short("sh_koumoku1_type", 5)
           .Text("sh_hani1from_type", "A")
           .Text("sh_hani1to_type", "C"),
       [](RankingExpected& e) {
         e.keys = KeyColumns("HEAD_NTMSM_NEMS_TKBN1.NEmsOldID", "HEAD_NTMSM_NEMS_TKBN1.NEmsCode",
                             "HEAD_NTMSM_NEMS_TKBN1.NEmsOldID", "HEAD_NTMSM_NEMS_TKBN1.NEmsCode",
                             "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd");
         // Two keys and a range item refer to the same customer class, but its join is written
         // once, after the fixed customer and product joins. A second join under the same alias
         // would make the statement invalid.
         e.joins = kCustomer + kProduct +
                   InnerJoin("NEms", "HEAD_NTMSM_NEMS_TKBN1", "HEAD_NTMSM_TCD.NTmsmNEmsT1OldID",
                             kRankingDate);
         e.where = "WHERE ( HEAD_NTMSM_NEMS_TKBN1.NEmsCode BETWEEN 'A' AND 'C' ) ";
       }},
      {"department, staff and project keys",
       RankingSalesRow()
           .Short("sh_goto_type", 0)
           .Short("sh_betu_type", 1)
           .Short("sh_betusyukei_type", 44),
       [](RankingExpected& e) {
         e.keys = KeyColumns("HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode",
                             "HEAD_EMPLOYEE_TAN.EmployeeOldID", "HEAD_EMPLOYEE_TAN.EmployeeCode",
                             "DITL_PJ1_CODE.PjID", "DITL_PJ1_CODE.PjCode");
         // Department, staff and project are joined with LEFT OUTER JOIN, so slips without them
         // stay in the ranking with a NULL key. The project is found by its id alone, without a
         // validity date, which is why its join is written out here.
         e.joins = kCustomer + kProduct +
                   LeftJoin("Soshiki", "HEAD_SOSHIKI_BMN", "HEAD.NDfhBmnOldID", kRankingDate) +
                   LeftJoin("Employee", "HEAD_EMPLOYEE_TAN", "HEAD.NDfhTanOldID", kRankingDate) +
                   "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = DITL.NDfPj1ID ) ";
       }},
      {"a 4-byte key field keeps its low 16 bits",
       RankingSalesRow().Long("sh_betu_type", 65536 + 21),
       [&](RankingExpected& e) {
         // The value is 65536 + 21 = 65557. Its low 16 bits are 21, the type for no key, so the
         // second key becomes NULL although the field held a larger number.
         e.keys = KeyColumns("NULL", "NULL", "NULL", "NULL", "DITL_NSMSM_SCD.NSmsmOldID",
                             "DITL_NSMSM_SCD.NSmsmScd");
       }},
      {"amounts without tax and line kind 7",
       RankingSalesRow().Short("sh_intaxout", 1).Short("sh_keitype", 1),
       [](RankingExpected& e) { e.measures = Measures(kTemplateB, kTax, kGrossKind7); }},
      {"amounts without tax", RankingSalesRow().Short("sh_intaxout", 1),
       [](RankingExpected& e) { e.measures = Measures(kTemplateA, kTax, kGrossPlain); }},
      {"line kind 7 in the gross profit only", RankingSalesRow().Short("sh_keitype", 3),
       [](RankingExpected& e) { e.measures = Measures(kTemplateA, "", kGrossKind7); }},
      {"sh_intaxout 2 keeps amounts as stored", RankingSalesRow().Short("sh_intaxout", 2),
       [](RankingExpected&) {}},
      {"arrival date within a range",
       RankingSalesRow()
           .Short("sh_shipment", 1)
           .Long("sh_shipmentfrom", 20240305)
           .Long("sh_shipmentto", 20240310),
       [](RankingExpected& e) {
         e.afterClasses = kRankingMarch +
                          "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 BETWEEN 20240305 AND "
                          "20240310 ) ";
       }},
      {"arrival range with both bounds 0",
       RankingSalesRow()
           .Short("sh_shipment", 1)
           .Long("sh_shipmentfrom", 0)
           .Long("sh_shipmentto", 0),
       [](RankingExpected& e) {
         // Bounds of 0 remove the date comparison but not the condition on NDfhKijun, so the
         // switch still narrows the selection.
         e.afterClasses = kRankingMarch + "AND ( NDfhKijun IN ( 1, 2 ) ) ";
       }},
      {"no arrival date yet", RankingSalesRow().Short("sh_shipment", 2),
       [](RankingExpected& e) {
         e.afterClasses = kRankingMarch + "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 = 0 ) ";
       }},
      {"open period joins masters valid at 0",
       RankingSalesRow().Long("sh_startdate", 0).Long("sh_enddate", 0),
       [](RankingExpected& e) {
         // Without a period the class condition is followed directly by the joins. The masters are
         // still checked for validity, now at the date 0 taken from the end of the period.
         e.afterClasses = "";
         e.joins = InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NDfhLink1OldID", "0") +
                   InnerJoin("NSmsm", "DITL_NSMSM_SCD", "DITL.NDfNSmsmOldID", "0");
       }},
      {"one day", RankingSalesRow().Long("sh_startdate", 20240331),
       [](RankingExpected& e) { e.afterClasses = "AND ( HEAD.NDfhYmd1 = 20240331 ) "; }},
      {"one slip class", RankingSalesRow().Short("sh_dispkakeproceeds", 0).Short("sh_dispcard", 1),
       [](RankingExpected& e) { e.classes = "( NDfhDenku = 2 ) "; }},
      {"classes in switch order", RankingSalesRow().Short("sh_dispcashincome", 1),
       [](RankingExpected& e) { e.classes = "( NDfhDenku IN ( 0, 7, 1 ) ) "; }},
      {"every class",
       RankingSalesRow()
           .Short("sh_dispothers4", 1)
           .Short("sh_dispothers3", 1)
           .Short("sh_dispothers2", 1)
           .Short("sh_dispothers", 1)
           .Short("sh_dispcard", 1)
           .Short("sh_dispcashincome", 1),
       [](RankingExpected& e) { e.classes = "( NDfhDenku IN ( 0, 7, 1, 2, 3, 4, 8, 9 ) ) "; }},
      {"a switch of another type is off", RankingSalesRow().Text("sh_dispcard", "1"),
       [](RankingExpected&) {}},
      {"no measure for 24: no ORDER BY", RankingSalesRow().Short("sh_jyun_type", 24),
       [](RankingExpected& e) { e.order = ""; }},
      {"project group range item",
       RankingSalesRow()
           .Short("sh_koumoku1_type", 47)
           .Text("sh_hani1from_type", "G1")
           .Text("sh_hani1to_type", "G9"),
       [](RankingExpected& e) {
         // A project group is tested through a subquery on the project id of the line, so no join
         // is added to the branch. The range stands inside the subquery, and the three blanks
         // after it are expected.
         e.where =
             "WHERE ( DITL.NDfPj1ID IN ( SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON "
             "(PjGroupEntryPjID = PjID) INNER JOIN PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) "
             "WHERE (PjPjClassCode = '100') AND (PjGroupEntryPjClassCode = '100') AND "
             "(PjGroupPjClassCode = '100') AND ( PjGroupCode BETWEEN 'G1' AND 'G9' )   ) ) ";
       }},
      {"range items with one open bound",
       RankingSalesRow()
           .Short("sh_koumoku1_type", 20)
           .Text("sh_hani1from_type", " P1 ")
           .Short("sh_koumoku3_type", 17)
           .Text("sh_hani3to_type", "C9"),
       [](RankingExpected& e) {
         // The blanks around " P1 " are trimmed before the code is written. The unused second item
         // leaves no trace: items 1 and 3 are linked by a single AND in the order of their
         // numbers, each with the operator for its one bound.
         e.where =
             "WHERE ( DITL_NSMSM_SCD.NSmsmScd >= 'P1' ) AND ( HEAD_NTMSM_TCD.NTmsmTcd <= 'C9' ) ";
       }},
      {"equal range texts are one code",
       RankingSalesRow()
           .Short("sh_koumoku2_type", 20)
           .Text("sh_hani2from_type", "P")
           .Text("sh_hani2to_type", "P"),
       [](RankingExpected& e) { e.where = "WHERE ( DITL_NSMSM_SCD.NSmsmScd = 'P' ) "; }},
  };
  for (const RankingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh base, so an edit made for one case cannot leak into the next.
    RankingExpected e = SalesBase();
    c.change(e);
    EXPECT_EQ(Sales(c.row), RankingSalesText(e));
  }
}

TEST_F(RankingList, PurchaseTextsMatchTheReportFormats) {
  // The purchase switches put internal projects, class 5, before class 4, so the list reads 1, 5,
  // 4 and is not sorted by number. The order of the numbers is part of the compared text.
  const RankingCase cases[] = {
      {"products within each supplier of account 3 by amount", RankingPurchaseRow(),
       [](RankingExpected&) {}},
      {"every key 21, billing-party suppliers, account 0, by quantity, without tax",
       RankingPurchaseRow()
           .Short("sh_vendortotal", 1)
           .Short("sh_betu_type", 21)
           .Short("sh_betusyukei_type", 21)
           .Short("sh_kmk", 0)
           .Short("sh_jyun_type", 25)
           .Short("sh_intaxout", 1),
       [](RankingExpected& e) {
         e.keys = KeyColumns("NULL", "NULL", "NULL", "NULL", "NULL", "NULL");
         e.measures = Fill(kPurchaseAmount, {kTax, kTax, kTax, kTax, kTax, kTax});
         // An account of 0 is written as a real comparison and does not mean every account.
         e.afterClasses = kRankingMarch + "AND ( HEAD.NDfhKamoku = 0 ) ";
         e.joins = kSupplier + kSupplierOcd + kProduct;
         e.order =
             "ORDER BY DATA.kamoku, DATA.Key1Code, DATA.Key2Code, suryo DESC, "
             "DATA.Key3Code ";
       }},
      {"classes in switch order, internal projects before 4",
       RankingPurchaseRow()
           .Short("sh_dispkakekai", 0)
           .Short("sh_dispothers2", 1)
           .Short("sh_dispinsideproject", 1)
           .Short("sh_dispcash", 1),
       [](RankingExpected& e) { e.classes = "( NDfhDenku IN ( 1, 5, 4 ) ) "; }},
      {"supplier class key and a range item",
       RankingPurchaseRow()
           .Short("sh_goto_type", 8)
           .Short("sh_koumoku2_type", 18)
           .Text("sh_hani2from_type", "S1")
           .Text("sh_hani2to_type", "S5"),
       [](RankingExpected& e) {
         e.keys = KeyColumns("HEAD_NRMSM_NEMS_RKBN1.NEmsOldID", "HEAD_NRMSM_NEMS_RKBN1.NEmsCode",
                             "HEAD_NRMSM_RCD.NRmsmOldID", "HEAD_NRMSM_RCD.NRmsmRcd",
                             "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd");
         // The supplier class needs its own join, but the range on the supplier code uses
         // kSupplier, which is already part of each purchase text.
         e.joins = kSupplier + kProduct +
                   InnerJoin("NEms", "HEAD_NRMSM_NEMS_RKBN1", "HEAD_NRMSM_RCD.NRmsmNEmsR1OldID",
                             kRankingDate);
         e.where = "WHERE ( HEAD_NRMSM_RCD.NRmsmRcd BETWEEN 'S1' AND 'S5' ) ";
       }},
      {"sales measure 29 is none for purchases", RankingPurchaseRow().Short("sh_jyun_type", 29),
       [](RankingExpected& e) { e.order = ""; }},
      {"negative account compared as it is", RankingPurchaseRow().Short("sh_kmk", -2),
       [](RankingExpected& e) {
         e.afterClasses = kRankingMarch + "AND ( HEAD.NDfhKamoku = -2 ) ";
       }},
  };
  for (const RankingCase& c : cases) {
    SCOPED_TRACE(c.name);
    RankingExpected e = PurchaseBase();
    c.change(e);
    EXPECT_EQ(Purchase(c.row), PurchaseText(e));
  }
}

TEST_F(RankingList, IsRegisteredAndStartsEmpty) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVORankingList,
                               "{A23C2155-63FF-411B-A509-CE3D091C7DAE}", "NUVODA.NUVORankingList.1",
                               "NUVODA.NUVORankingList", "NUVO RankingList Class"});
  qgen_test::ExpectQueryObject(query());
  // Stores a text first, so that the empty result after Clear comes from the call and not from an
  // object that never held one.
  Sales(RankingSalesRow());
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

TEST_F(RankingList, FailuresKeepTheStoredText) {
  const std::string stored = Sales(RankingSalesRow());
  // An empty text could not show whether a failing call had wiped it, so the test goes on only
  // with a real one.
  ASSERT_FALSE(stored.empty());
  struct Failure {
    const char* name;
    std::function<com::HRESULT(INUVORankingList*)> call;
    com::HRESULT hr;
  };
  // The returned function keeps its own copy of the row, because the parameter is gone by the time
  // the call runs. The recordset from Build is a temporary that lives to the end of the full
  // expression and so through the call.
  const auto sales = [](ConditionRow row) {
    return [row](INUVORankingList* q) { return q->SetSalesCondition(row.Build().get()); };
  };
  const auto purchase = [](ConditionRow row) {
    return [row](INUVORankingList* q) { return q->SetPurchaseCondition(row.Build().get()); };
  };
  // The arrival case gives the lower bound and omits the upper one, which is read only because
  // sh_shipment is 1; the base row has neither field and succeeds. Failures of both rankings are
  // tried against one stored sales text.
  const Failure failures[] = {
      {"null sales condition", [](INUVORankingList* q) { return q->SetSalesCondition(nullptr); },
       com::E_POINTER},
      {"null purchase condition",
       [](INUVORankingList* q) { return q->SetPurchaseCondition(nullptr); }, com::E_POINTER},
      {"missing key field", sales(RankingSalesRow().Without("sh_betusyukei_type")),
       com::ADO_E_ITEMNOTFOUND},
      {"missing arrival bound of an arrival range",
       sales(RankingSalesRow().Short("sh_shipment", 1).Long("sh_shipmentfrom", 1)),
       com::ADO_E_ITEMNOTFOUND},
      {"missing range text", purchase(RankingPurchaseRow().Without("sh_hani3to_type")),
       com::ADO_E_ITEMNOTFOUND},
      {"missing account", purchase(RankingPurchaseRow().Without("sh_kmk")),
       com::ADO_E_ITEMNOTFOUND},
      // With no slip class chosen the class condition would be empty between two "AND ".
      {"no sales slip class", sales(RankingSalesRow().Short("sh_dispkakeproceeds", 0)),
       com::E_INVALIDARG},
      {"no purchase slip class", purchase(RankingPurchaseRow().Short("sh_dispkakekai", 0)),
       com::E_INVALIDARG},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    qgen_test::ExpectFailureKeepsText<INUVORankingList>(
        query(), nuvqgenhan::kProgIdNUVORankingList, [&] { return f.call(query()); }, f.hr);
  }
  EXPECT_EQ(Text(), stored);
}

TEST_F(RankingList, HostileRangeTextsStayLiteralsInBothBranches) {
  // Only the lower bound varies. The upper bound Z keeps the condition a BETWEEN, so the texts
  // differ in that one literal.
  const auto row = [](const std::string& from) {
    return RankingSalesRow()
        .Short("sh_koumoku2_type", 17)
        .Text("sh_hani2from_type", from)
        .Text("sh_hani2to_type", "Z");
  };
  // The shape of a statement with a harmless value is the reference: a tested text that broke out
  // of its literal would change the structure around it.
  const std::string plainShape = qgen::StatementShape(Sales(row("x")));
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ado::RecordsetPtr rs = row(h.value).Build();
    // A text without an expected literal cannot be represented and must be refused. The stored
    // text is then compared with its value just before the call, since earlier rounds of the loop
    // may have replaced it.
    if (!h.literal) {
      const std::string before = Text();
      EXPECT_EQ(query()->SetSalesCondition(rs.get()), com::E_INVALIDARG);
      EXPECT_EQ(Text(), before);
      continue;
    }
    ASSERT_EQ(query()->SetSalesCondition(rs.get()), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(qgen::StatementShape(text), plainShape);
    const std::string condition =
        "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd BETWEEN '" + *h.literal + "' AND 'Z' ) ";
    // The WHERE clause ends each branch, so the condition must occur twice. The second search
    // starts after the first hit and demands the closing of the union right behind the condition,
    // which ties that hit to the end of the archived branch.
    const size_t first = text.find(condition);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find(condition + ") DATA GROUP BY", first + 1), std::string::npos)
        << "the archived branch holds the same literal";
  }
}

}  // namespace
