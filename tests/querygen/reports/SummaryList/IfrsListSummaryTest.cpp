// The IFRS list summary: arrival-basis sales lines not yet arrived at the period's end, from a
// work table of current and archive slips, totalled under the keys of one side.
#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using IfrsListSummary = SummaryListTest;

// Each work row yields one set of values. NDfKu sends the quantity to Suryo (0) or HenpinSu (1),
// and both cases also reach UriageSu. Amounts have NDfUchizei taken off: with NDfKu 0, NDfMkbn 0,
// NDfKingaku 1100 and NDfUchizei 100, Uriage is 1000 while Henpin and Nebiki are 0. NSmsmHyoka
// picks the unit cost for HyoukaTanka, and ISNULL turns it into 0 when the outer-joined product or
// stock row is absent.
constexpr char kIfrsSummaryLineValues[] =
    "TEMPNDF.NDfMkbn AS Mkbn, DITL_NSMSM_SCD.NSmsmSketa AS Sketa, ( CASE TEMPNDF.NDfKu WHEN 0 "
    "THEN TEMPNDF.NDfSuryo ELSE 0 END ) AS Suryo, ( CASE TEMPNDF.NDfKu WHEN 1 THEN "
    "TEMPNDF.NDfSuryo ELSE 0 END ) AS HenpinSu, ( CASE TEMPNDF.NDfKu WHEN 0 THEN "
    "TEMPNDF.NDfSuryo WHEN 1 THEN TEMPNDF.NDfSuryo ELSE 0 END ) AS UriageSu, ( CASE "
    "TEMPNDF.NDfKu WHEN 1 THEN 0 WHEN 2 THEN 0 ELSE ( CASE TEMPNDF.NDfMkbn WHEN 3 THEN 0 ELSE ( "
    "TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei ) END ) END) AS Uriage, ( CASE TEMPNDF.NDfKu WHEN 1 "
    "THEN ( TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei ) ELSE 0 END ) AS Henpin, ( CASE "
    "TEMPNDF.NDfKu WHEN 2 THEN ( TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei ) ELSE ( CASE "
    "TEMPNDF.NDfMkbn WHEN 3 THEN ( TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei ) ELSE 0 END ) END ) "
    "AS Nebiki, TEMPNDF.NDfSotozei + TEMPNDF.NDfUchizei as Zei, ISNULL(TEMPNDF.NDfArari, 0) AS "
    "TotalArari, ( CASE TEMPNDF.NDfMkbn WHEN 2 THEN TEMPNDF.NDfKingaku ELSE 0 END ) AS "
    "TotalSyozapi, ISNULL(( CASE DITL_NSMSM_SCD.NSmsmHyoka WHEN 0 THEN (DITL_NZKKN.NZkknStan) "
    "WHEN 1 THEN (DITL_NZKKN.NZkknSou) WHEN 2 THEN (DITL_NSMSM_SCD.NSmsmStan) WHEN 3 THEN "
    "(DITL_NZKKN.NZkknMAtan) END ), 0) AS HyoukaTanka, TEMPNDF.NDfSItem1 AS SItem1, "
    "TEMPNDF.NDfSItem2 AS SItem2, TEMPNDF.NDfSItem3 AS SItem3, TEMPNDF.NDfUItem1 AS UItem1, "
    "TEMPNDF.NDfUItem2 AS UItem2, TEMPNDF.NDfUItem3 AS UItem3 ";
// Mkbn and Sketa are not grouping columns, so MAX reduces them to one value per key group.
// Hyoukagaku multiplies before it sums: rows of cost 10 by 3 and 20 by 1 give 50, which
// multiplying the two sums would not. The parenthesis left open at the end is closed by
// IfrsSummaryExpected.
constexpr char kIfrsSummaryTotals[] =
    "SELECT DATA.Key1ID AS Key1ID, DATA.Key1Code AS Key1Code, DATA.Key2ID AS Key2ID, "
    "DATA.Key2Code AS Key2Code, DATA.Key3ID AS Key3ID, DATA.Key3Code AS Key3Code, MAX( DATA.Mkbn "
    ") AS Mkbn, MAX( DATA.Sketa ) AS Sketa, SUM( DATA.Suryo ) AS Suryo, SUM( DATA.HenpinSu ) AS "
    "HenpinSu, SUM( DATA.UriageSu ) AS UriageSu, SUM( DATA.Uriage ) AS Uriage, SUM( DATA.Henpin "
    ") AS Henpin, SUM( DATA.Nebiki ) AS Nebiki, SUM( DATA.Zei ) AS Zei, ( SUM( DATA.Uriage ) + "
    "SUM( DATA.Henpin ) + SUM( DATA.Nebiki ) ) AS TotalNuki, SUM( DATA.TotalArari ) AS "
    "TotalArari, ( SUM( DATA.Uriage ) + SUM( DATA.Henpin ) + SUM( DATA.Nebiki ) - SUM( "
    "DATA.TotalSyozapi ) ) AS Ritu_Uriage, SUM( DATA.HyoukaTanka * DATA.UriageSu) AS Hyoukagaku, "
    "SUM( DATA.SItem1 ) AS SItem1, SUM( DATA.SItem2 ) AS SItem2, SUM( DATA.SItem3 ) AS SItem3, "
    "SUM( DATA.UItem1 ) AS UItem1, SUM( DATA.UItem2 ) AS UItem2, SUM( DATA.UItem3 ) AS UItem3 "
    "FROM (";
// Starts inside the ON clause of the slip join and ends in a WHERE, so no further AND condition or
// join can follow it in a work select. DfhAccStdType = 1 stands in the ON clauses, which makes an
// entry of another type count as unmatched; the WHERE then keeps a slip found in either Dfh or
// OldDfh.
constexpr char kJournalLink[] =
    "AND NDfhDfhID != 0 AND NDfhDfhID2 = 0 LEFT OUTER JOIN Dfh DFHCURRENT ON ( NDfhDfhID = "
    "DFHCURRENT.DfhID ) AND DFHCURRENT.DfhAccStdType = 1 LEFT OUTER JOIN OldDfh DFHOLD ON ( "
    "NDfhDfhID = DFHOLD.DfhID ) AND DFHOLD.DfhAccStdType = 1 WHERE DFHCURRENT.DfhID IS NOT NULL "
    "OR DFHOLD.DfhID IS NOT NULL ";

// "ISNULL(<id>, 0) AS KeyNID, ISNULL(<code>, '') AS KeyNCode, " for each key.
std::string IsNullKeys(std::initializer_list<Key> keys) {
  // Numbering starts at 1 because the outer select reads Key1 to Key3. An id of NULL in first
  // place gives "ISNULL(NULL, 0) AS Key1ID". Each item ends in a comma, so a further select item
  // must follow the result.
  std::string text;
  int n = 1;
  for (const Key& k : keys) {
    const std::string i = std::to_string(n++);
    text += "ISNULL(" + k.id + ", 0) AS Key" + i + "ID, ISNULL(" + k.code + ", '') AS Key" + i +
            "Code, ";
  }
  return text;
}

// The work rows of one table pair (slots left): slip classes, period and arrival, then the
// journal link when asked for.
std::string WorkRows(const std::string& classes, const std::string& s, const std::string& e,
                     bool journal) {
  // The end date bounds two columns. For 20240101 to 20240131, a slip dated 20240115 is kept when
  // NDfhYmd3 is 20240203 or 0 and dropped when it is 20240125. The two %s slots take the head
  // table and then the line table. The conditions extend the ON clause, so the text has no WHERE
  // unless the journal link adds one.
  return "SELECT HEAD.*, DITL.* FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = "
         "DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) "
         "AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) " +
         classes + "AND ( NDfMkbn <> 4 ) AND ( NDfMkbn <> 7 ) AND ( ( NDfhYmd1 >= " + s +
         " ) AND ( NDfhYmd1 <= " + e + " ) ) AND ( NDfhKijun IN ( 1, 2 ) ) AND ( ( NDfhYmd3 > " +
         e + " ) OR ( NDfhYmd3 = 0 ) ) " + (journal ? kJournalLink : "");
}

// The masters of every line row, on the work table, in their fixed order.
std::string IfrsSummaryFixedJoins(const std::string& d) {
  // The order is part of the expected text and also a dependency: the Hojo1 join reads
  // HEAD_EMPLOYEE_TAN, the Match join reads Hojo1, and the last join reads HEAD_NTMSM_TCD, so each
  // must follow the join that introduces its alias. The Match period is half open: a row whose
  // MatchEndDate equals d no longer applies on that day. The tabs after ON are compared like any
  // other character.
  return CustomerJoin("TEMPNDF.NDfhLink1OldID", d) +
         Dated("LEFT OUTER JOIN", "NSmsm", "DITL_NSMSM_SCD", "NSmsmOldID", "TEMPNDF.NDfNSmsmOldID",
               d) +
         EmployeeJoin("TEMPNDF.NDfhTanOldID", d) +
         "LEFT OUTER JOIN Hojo1 HEAD_EMPLOYEE_HOJO1_TANMEI ON\t( "
         "HEAD_EMPLOYEE_HOJO1_TANMEI.Hojo1H1GroupCode = HEAD_EMPLOYEE_TAN.EmployeeGroupCode ) AND "
         "( "
         "HEAD_EMPLOYEE_HOJO1_TANMEI.Hojo1MasterOldID = HEAD_EMPLOYEE_TAN.EmployeeOldID ) "
         "LEFT OUTER JOIN Match HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI ON\t( "
         "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchOldID = HEAD_EMPLOYEE_HOJO1_TANMEI.Hojo1MatchOldID "
         ") "
         "AND ( HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchStartDate <= " +
         d + " AND " + d + " < HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchEndDate ) " +
         DepartmentJoin("TEMPNDF.NDfhBmnOldID", d) +
         Dated("LEFT OUTER JOIN", "NTmsm", "HEAD_NTMSM_CCD", "NTmsmOldID", "TEMPNDF.NDfhCykOldID",
               d) +
         Dated("LEFT OUTER JOIN", "NTmsm", "HEAD_NTMSM_NTMSM_OCD", "NTmsmOldID",
               "HEAD_NTMSM_TCD.NTmsmOcdOldID", d);
}

// Projects are matched by ID alone, without the date condition of the Match join. Of the cases
// here, just the product-side one expects them.
constexpr char kProjects[] =
    "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = TEMPNDF.NDfPj1ID ) LEFT OUTER JOIN "
    "Pj DITL_PJ2_CODE ON (DITL_PJ2_CODE.PjID = TEMPNDF.NDfPj2ID ) LEFT OUTER JOIN Pj "
    "DITL_PJ3_CODE ON (DITL_PJ3_CODE.PjID = TEMPNDF.NDfPj3ID ) ";
// HyoukaTanka reads DITL_NZKKN, so this join is expected whichever keys are chosen. Being an outer
// join, it keeps lines of products that have no stock row.
constexpr char kStock[] =
    "LEFT OUTER JOIN NZkkn DITL_NZKKN ON (DITL_NZKKN.NZkknNSmsmOldID = TEMPNDF.NDfNSmsmOldID AND "
    "DITL_NZKKN.NZkknDkbn = 0) ";
// Reads the group code from DITL_NSMSM_SCD, so it must come after the fixed joins. The column is
// spelled H2GROUPCODE here and H2GroupCode in the key; the comparison is case-sensitive, so both
// spellings matter.
constexpr char kProductGroup[] =
    "LEFT OUTER JOIN H2Group DITL_NSMSM_H2GROUP ON\t( DITL_NSMSM_H2GROUP.H2GROUPCODE = "
    "DITL_NSMSM_SCD.NSmsmGroupCode ) ";

// Builds the whole statement from the inside out: work rows, master joins, line values, totals.
// The masters are joined once, to the combined work table, and not in each half.
std::string IfrsSummaryExpected(std::initializer_list<Key> keys, const std::string& workRows,
                                const std::string& joins) {
  // The same template is filled for the current and the archive pair. UNION ALL keeps identical
  // rows from the two halves, where a plain UNION would merge them and lower the sums.
  const std::string work = "( " + Tables(workRows, "NDfh", "NDf") + "UNION ALL " +
                           Tables(workRows, "OldNDfh", "OldNDf") + ") ";
  // The parentheses make the inner select a std::string first; adding the leading character array
  // directly to a string literal would not compile.
  return kIfrsSummaryTotals +
         ("SELECT " + IsNullKeys(keys) + kIfrsSummaryLineValues + "FROM " + work + " TEMPNDF " +
          joins) +
         " ) DATA GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, DATA.Key2ID, "
         "DATA.Key3ID ORDER BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code ";
}

// Writes all seven switch fields as 0 and then sets the named ones to 1, so a condition always
// carries every switch. This relies on a later value for a field replacing the earlier one, as do
// the tests that override a switch afterwards.
ConditionRow Switches(std::initializer_list<const char*> on) {
  ConditionRow row;
  for (const char* f : {"sh_dispkakeproceeds", "sh_dispcashincome", "sh_dispcard", "sh_dispothers",
                        "sh_dispothers2", "sh_dispothers3", "sh_dispothers4"})
    row.Short(f, 0);
  for (const char* f : on)
    row.Short(f, 1);
  return row;
}

// Type 0 reads the customer-side key fields, where 17, 1 and 0 stand for customer, employee and
// department.
TEST_F(IfrsListSummary, CustomerSideKeys) {
  // The worked example; the product-side key fields are absent and never read.
  const ado::RecordsetPtr condition = Switches({"sh_dispkakeproceeds", "sh_dispcashincome"})
                                          .Long("sh_startdate", 20240101)
                                          .Long("sh_enddate", 20240131)
                                          .Short("sh_uriagedispmode", 0)
                                          .Short("sh_goto_syukei_type_customer", 17)
                                          .Short("sh_betu_type_customer", 1)
                                          .Short("sh_betusyukei_type_customer", 0)
                                          .Build();
  ASSERT_EQ(list()->SetHanIFRSListCondition(0, condition.get()), com::S_OK);
  const std::string text = Text();
  EXPECT_EQ(text, IfrsSummaryExpected({kCustomerKey, kEmployeeKey, kDepartmentKey},
                                      WorkRows("AND ( HEAD.NDfhDenku IN ( 0, 1 ) ) ", "20240101",
                                               "20240131", false),
                                      IfrsSummaryFixedJoins("20240131") + kStock));
  // With display mode 0 the journal link is left out, and the period and arrival conditions belong
  // to the ON clause, so the text must hold no WHERE at all.
  EXPECT_EQ(CountOf(text, "WHERE "), 0u);
}

TEST_F(IfrsListSummary, ProductSideKeysJoinProjectsAndProductGroups) {
  // The card switch is passed as -1 to show that any value whose low 16 bits are not 0 turns a
  // switch on here. The sales summary differs: there a switch counts only as 1.
  const auto condition = [](int16_t cardSwitch) {
    return Switches({})
        .Long("sh_dispcard", cardSwitch)
        .Long("sh_dispothers", 65536)  // its low 16 bits are 0: off
        .Null("sh_startdate")
        .Null("sh_enddate")
        .Short("sh_uriagedispmode", 1)
        .Short("sh_goto_syukei_type_goods", 20)
        .Short("sh_betu_type_goods", 11)
        .Short("sh_betusyukei_type_goods", 54)
        .Build();
  };
  // Null dates become 0 in the period, the arrival test and the dated joins alike. Only the card
  // switch is on, so the slip class is an equality and not an IN list.
  const std::string workRows = WorkRows("AND ( HEAD.NDfhDenku = 2 ) ", "0", "0", /*journal=*/true);
  // Key 11 needs the product class 1 master, which stands between the projects and the stock. The
  // product group join is left out because it comes after the stock.
  const std::string joins =
      IfrsSummaryFixedJoins("0") + kProjects + ProductClassJoin(1, "0") + kStock;
  const Key productClass{"DITL_NSMSM_NEMS_SKBN1.NEmsOldID", "DITL_NSMSM_NEMS_SKBN1.NEmsCode"};
  // The group is identified by code alone, so its ID is the literal NULL, which IsNullKeys wraps
  // into 0.
  const Key productGroup{"NULL", "DITL_NSMSM_H2GROUP.H2GroupCode"};

  const ado::RecordsetPtr one = condition(-1);
  ASSERT_EQ(list()->SetHanIFRSListCondition(1, one.get()), com::S_OK);
  EXPECT_EQ(Text(), IfrsSummaryExpected({kProductKey, productClass, productGroup}, workRows,
                                        joins + kProductGroup));
  // The journal link stands in both halves.
  EXPECT_EQ(CountOf(Text(), "WHERE "), 2u);
  // Only 1 joins the product group master; every other non-zero type is the product side too,
  // where the group key has no master: refused naming its field, the text kept.
  const std::string kept = Text();
  // Clears the calling thread's error record, so that the description read below can only come
  // from the refused call.
  com::SetErrorInfo(std::nullopt);
  EXPECT_EQ(list()->SetHanIFRSListCondition(2, one.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
  const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
  // An assertion and not an expectation, because the next line dereferences the optional.
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->description.find("sh_betusyukei_type_goods"), std::string::npos)
      << info->description;
}

// Key type 21 means no key. Display mode 2, like 0, leaves the journal link out.
TEST_F(IfrsListSummary, NoSwitchTakesEverySlipClass) {
  const ado::RecordsetPtr condition = Switches({})
                                          .Long("sh_startdate", 20240101)
                                          .Long("sh_enddate", 20240131)
                                          .Short("sh_uriagedispmode", 2)
                                          .Short("sh_goto_syukei_type_customer", 21)
                                          .Short("sh_betu_type_customer", 21)
                                          .Short("sh_betusyukei_type_customer", 21)
                                          .Build();
  ASSERT_EQ(list()->SetHanIFRSListCondition(0, condition.get()), com::S_OK);
  // With every switch off the class condition disappears instead of becoming an empty IN list,
  // which would not be valid SQL.
  EXPECT_EQ(Text(), IfrsSummaryExpected({kNoKey, kNoKey, kNoKey},
                                        WorkRows("", "20240101", "20240131", false),
                                        IfrsSummaryFixedJoins("20240131") + kStock));
}

}  // namespace
}  // namespace qsummary_test
