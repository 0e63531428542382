// The IFRS sales list: a source statement over current and archived sales slips, nested as the
// work table TEMPNDF of a grouped list statement.
#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using nuvqgenhan::INUVODetaileList;
using qgen_test::Fill;

// Rebuilds the expected statement from pieces and compares it with the text of
// SetHanIFRSListCondition. SourceHalf writes one half for a pair of slip tables; the tests join a
// current and an archived half with UNION ALL, name the result TEMPNDF, and add the master joins
// of ListJoins, the grouping and the sort. The fragment test counts instead of comparing: a
// condition inside the source appears twice, once per half, and anything around it once. The order
// of these switches is the order in which their NDfhDenku values are listed.
constexpr const char* kSlipClassSwitches[] = {
    "sh_dispkakeproceeds", "sh_dispcashincome", "sh_dispcard",    "sh_dispothers",
    "sh_dispothers2",      "sh_dispothers3",    "sh_dispothers4",
};

ConditionRow IfrsEmptyRow() {
  ConditionRow row = AllEmptyRow(
      {"sh_enddate", "sh_startdate", "sh_uriagedispmode", "sh_goto_denpyo_type_customer",
       "sh_betumeisai_type_customer", "sh_goto_meisai_type_goods", "sh_betumeisai_type_goods"},
      0);
  // The switches are stored as 2-byte zeros, because a field missing from the recordset would fail
  // the call rather than count as off.
  for (const char* field : kSlipClassSwitches)
    row.Short(field, 0);
  return row;
}

// One half of the source over the tables, with the slip-class condition and the accounting link.
std::string SourceHalf(const std::string& head, const std::string& line, const std::string& d,
                       const std::string& classes = "", const std::string& link = "") {
  // Only the table names differ between the halves, since the archived tables use the same column
  // names. The end date d goes in twice: as the upper limit of NDfhYmd1 and as the value NDfhYmd3
  // has to exceed unless it is 0. The start is fixed at 0, so a test with another start has to
  // replace it.
  return "SELECT HEAD.*, DITL.* FROM " + head + " HEAD INNER JOIN " + line +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) " +
         classes + "AND ( NDfMkbn <> 4 ) AND ( NDfMkbn <> 7 ) AND ( ( NDfhYmd1 >= 0 ) AND ( " +
         "NDfhYmd1 <= " + d + " ) ) AND ( NDfhKijun IN ( 1, 2 ) ) AND ( ( NDfhYmd3 > " + d +
         " ) OR ( NDfhYmd3 = 0 ) ) " + link;
}

// The list's master joins on the work table at the date d.
std::string ListJoins(const std::string& d) {
  // Only staffEntry and staffName can be taken over from the sales joins, because they refer to
  // other joined aliases and never to the slip. The remaining joins hang on slip columns and are
  // filled from the list's own templates, with the date given twice for its two compares.
  const SalesJoins base(d);
  return Fill(kIfrsCustomer, {"NDfhLink1OldID", d, d}) + Fill(kIfrsStaff, {"NDfhTanOldID", d, d}) +
         base.staffEntry + base.staffName + Fill(kIfrsDepartment, {"NDfhBmnOldID", d, d}) +
         Fill(kIfrsConsignee, {"NDfhCykOldID", d, d}) + Fill(kIfrsOcd, {d, d});
}

// Both keys are the department, so its ID and code stand twice. The trailing comma belongs here
// because the slip columns follow directly.
constexpr char kDepartmentGrouping[] =
    "HEAD_SOSHIKI_BMN.SoshikiOldID,HEAD_SOSHIKI_BMN.SoshikiCode,HEAD_SOSHIKI_BMN.SoshikiOldID,"
    "HEAD_SOSHIKI_BMN.SoshikiCode,";

const std::string kStockJoin = Fill(kIfrsStock, {"NDfNSmsmOldID"});

using HanIFRSList = DetaileListTest;

// Every field 0 or empty, the customer list: the slip window from 0 to 0, keys of the department
// twice in the grouping.
TEST_F(HanIFRSList, AnAllEmptyRowIsTheCustomerList) {
  const ado::RecordsetPtr c = IfrsEmptyRow().Build();
  ASSERT_EQ(list()->SetHanIFRSListCondition(0, c.get()), com::S_OK);
  const std::string source = "( " + SourceHalf("NDfh", "NDf", "0") + "UNION ALL " +
                             SourceHalf("OldNDfh", "OldNDf", "0") + ") ";
  // The source ends with a blank and TEMPNDF begins with one; the double blank is part of the
  // exact text.
  EXPECT_EQ(Text(), "SELECT " + Fill(kIfrsSlipSelect, kDepartmentKeys) + "FROM " + source +
                        " TEMPNDF " + ListJoins("0") + kStockJoin +
                        Fill(kIfrsSlipGroupBy, {kDepartmentGrouping}) +
                        "ORDER BY Key1Code, Key2Code ");
}

// The goods list: line columns, the line's masters; lKeyType 1 alone adds the product group.
TEST_F(HanIFRSList, TheGoodsListsDifferOnlyInTheProductGroupJoin) {
  ConditionRow row = IfrsEmptyRow();
  row.Long("sh_startdate", 20240301)
      .Long("sh_enddate", 20240331)
      .Short("sh_dispcard", 1)
      .Short("sh_uriagedispmode", 1)
      .Short("sh_goto_meisai_type_goods", 20)
      .Short("sh_betumeisai_type_goods", 14);
  const ado::RecordsetPtr c = row.Build();
  const std::string d = "20240331";
  const std::string classes = "AND ( HEAD.NDfhDenku = 2 ) ";
  // Passing %s as both table names turns the half into a template, which is filled below once for
  // the current and once for the archived tables.
  std::string half = SourceHalf("%s", "%s", d, classes, kIfrsAccountingLink);
  // The replaced text is 13 characters long. The change is made before the template is filled, so
  // both halves get the new start date.
  half.replace(half.find("NDfhYmd1 >= 0"), 13, "NDfhYmd1 >= 20240301");
  const std::string source =
      "( " + Fill(half, {"NDfh", "NDf"}) + "UNION ALL " + Fill(half, {"OldNDfh", "OldNDf"}) + ") ";
  const SalesJoins base(d);
  const std::string lineJoins = Fill(kIfrsWarehouse, {"NDfNEmsSoOldID", d, d}) +
                                Fill(kIfrsProduct, {"NDfNSmsmOldID", d, d}) +
                                Fill(kIfrsProject1, {"NDfPj1ID"}) +
                                "LEFT OUTER JOIN Pj DITL_PJ2_CODE ON (DITL_PJ2_CODE.PjID = "
                                "TEMPNDF.NDfPj2ID ) LEFT OUTER JOIN Pj DITL_PJ3_CODE ON "
                                "(DITL_PJ3_CODE.PjID = TEMPNDF.NDfPj3ID ) ";
  // Key 1 is the product with its ID and code. Key 2 is the line remark, which has no ID and so
  // selects NULL in its place.
  const std::string head =
      "SELECT " +
      Fill(kIfrsLineSelect,
           {"DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd", "NULL", "TEMPNDF.NDfBiko"}) +
      "FROM " + source + " TEMPNDF " + ListJoins(d) + lineJoins + kStockJoin;
  // Only three key columns are grouped for the four selected above, because the NULL standing in
  // for the remark's ID is left out.
  const std::string tail =
      Fill(kIfrsLineGroupBy,
           {"DITL_NSMSM_SCD.NSmsmOldID,DITL_NSMSM_SCD.NSmsmScd,TEMPNDF.NDfBiko,"}) +
      "ORDER BY Key1Code, Key2Code ";

  // List type 2 runs first as the plain form; type 1 then has to give the same head and tail with
  // just the product group join between them.
  ASSERT_EQ(list()->SetHanIFRSListCondition(2, c.get()), com::S_OK);
  EXPECT_EQ(Text(), head + tail);
  ASSERT_EQ(list()->SetHanIFRSListCondition(1, c.get()), com::S_OK);
  EXPECT_EQ(Text(), head + kIfrsGroupA + "\t" + kIfrsGroupB + tail);
  EXPECT_EQ(CountOf(Text(), "UNION ALL "), 1u);
}

TEST_F(HanIFRSList, ConditionsBecomeTheirFragments) {
  // A switch is on when its low 16 bits are not 0: the values 1, 3 and -1 all count, while 65536
  // has 16 zero bits at the bottom and counts as off. An OCD key reuses the join that the list
  // already has, so that join is counted once and not twice.
  const Fragment rows[] = {
      {"two slip classes",
       [](ConditionRow& r) { r.Short("sh_dispothers3", 1).Long("sh_dispothers4", -1); },
       "AND ( HEAD.NDfhDenku IN ( 8, 9 ) ) ", 2},
      {"every slip class in switch order",
       [](ConditionRow& r) {
         // With all seven switches on, the IN list follows the array: sh_dispcard, third in it,
         // gives 2, and the last two give 8 and 9.
         for (const char* field : kSlipClassSwitches)
           r.Short(field, 3);
       },
       "AND ( HEAD.NDfhDenku IN ( 0, 1, 2, 3, 4, 8, 9 ) ) ", 2},
      {"a 4-byte switch counts by its 16 bits",
       [](ConditionRow& r) { r.Long("sh_dispcard", 65536); }, "HEAD.NDfhDenku", 0},
      {"the accounting link only for 1", [](ConditionRow& r) { r.Short("sh_uriagedispmode", 2); },
       "DfhAccStdType", 0},
      {"a start after the end: both compares stand",
       [](ConditionRow& r) { r.Long("sh_startdate", 20240401).Long("sh_enddate", 20240331); },
       "AND ( ( NDfhYmd1 >= 20240401 ) AND ( NDfhYmd1 <= 20240331 ) ) ", 2},
      {"the OCD customer joined once for an OCD key",
       [](ConditionRow& r) { r.Short("sh_goto_denpyo_type_customer", 53); },
       "LEFT OUTER JOIN NTmsm HEAD_NTMSM_NTMSM_OCD", 1},
      {"the slip date as key 2 is grouped by its code alone",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type_customer", 22); },
       "GROUP BY HEAD_SOSHIKI_BMN.SoshikiOldID,HEAD_SOSHIKI_BMN.SoshikiCode,TEMPNDF.NDfhYmd1, "
       "TEMPNDF.NDfhID",
       1},
      {"no key at all: nothing in front of the slip columns",
       [](ConditionRow& r) {
         // Kind 21 means no key, so neither key adds a grouping column; the two blanks after GROUP
         // BY show the empty place.
         r.Short("sh_goto_denpyo_type_customer", 21).Short("sh_betumeisai_type_customer", 21);
       },
       "GROUP BY  TEMPNDF.NDfhID", 1},
  };
  ExpectFragments(
      IfrsEmptyRow(),
      [](INUVODetaileList* l, ado::Recordset* c) { return l->SetHanIFRSListCondition(0, c); },
      rows);
}

}  // namespace
}  // namespace qdetail_test
