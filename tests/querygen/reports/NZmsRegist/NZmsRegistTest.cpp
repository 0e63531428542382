// The stock registration list and the selections of stock rows for update.
#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using qgen_test::ConditionRow;
using qgen_test::Fill;

// Goes into sh_stddate and, as text, into each validity check of both list builders. A case with
// another standard date would need builders that take the date as a parameter.
constexpr int32_t kNZmsRegistDate = 20240331;
const std::string kNZmsRegistDateText = std::to_string(kNZmsRegistDate);

class NZmsRegist : public qgen_test::QueryClassTest<nuvqgenhan::INUVONZmsRegist> {
 protected:
  NZmsRegist() : QueryClassTest(nuvqgenhan::kProgIdNUVONZmsRegist) {}

  // bRecord chooses the form of the list: 0 asks for the number of rows, 1 for the rows
  // themselves. The recordset is held by the local pointer for the length of the call.
  HRESULT Set(int32_t bRecord, const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    return query()->SetCondition(bRecord, rs.get());
  }
};

// Every field of the list, all open; the fixed partner 7, the transfer day 20240301.
ConditionRow OpenList(int16_t order) {
  // An order of 0 lists products and 1 lists warehouses; another value is refused. The row carries
  // the fields of both lists, so a case can remove those of the other list to show that they are
  // not read.
  ConditionRow row;
  // The meaning of sh_oldid depends on the order: it is the warehouse when products are listed and
  // the product when warehouses are listed. The transfer day equals the date that CarriedOver
  // writes, so the two must change together.
  row.Short("sh_dsporder", order)
      .Long("sh_stddate", kNZmsRegistDate)
      .Long("sh_getcount", 0)
      .Short("sh_allrecord", 0)
      .Long("sh_transferday", 20240301)
      .Long("sh_oldid", 7)
      .Short("sh_baseinner", 0)
      .Short("sh_dispranking", 0)
      .Short("sh_hkbnfrom", 0)
      .Short("sh_hkbnto", 0);
  // Empty texts leave the ranges, the name and the page start open. Setting one of them in a case
  // adds exactly the condition that the case then names in its NZmsRegistList.
  for (const char* field :
       {"sh_skbn1from", "sh_skbn1to", "sh_skbn2from", "sh_skbn2to", "sh_skbn3from", "sh_skbn3to",
        "sh_shohinfrom", "sh_shohinto", "sh_hinmei", "sh_soukofrom", "sh_soukoto", "sh_basecode",
        "sh_shiirefrom", "sh_shiireto", "sh_locationfrom", "sh_locationto"}) {
    row.Text(field, "");
  }
  return row;
}

// The %s takes the row limit. An empty limit leaves two spaces after SELECT, which are part of the
// expected text. The warehouse columns are NULL because this list is for one fixed warehouse. The
// supplier columns carry the NRmsm prefix since ByProduct joins that table a second time as
// NRmsmOcd, and a bare name would be ambiguous in the select list.
constexpr char kProductColumns[] =
    "SELECT %s NZmsSaved = CASE WHEN NZmsID IS NULL THEN 0 ELSE 1 END, "
    "ISNULL(NZmsID, 0) AS NZmsID, "
    "NULL AS NZmsNEmsSoOldID, "
    "NULL AS NZmsNEmsSoCode, "
    "NULL AS NZmsNEmsSoName, "
    "Shohin.NSmsmOldID AS NZmsNSmsmOldID, "
    "Shohin.NSmsmScd AS NZmsNSmsmCode, "
    "Shohin.ObjectName1 AS NZmsNSmsmName, "
    "Shohin.NSmsmIri AS NZmsNSmsmIri, "
    "Shohin.NSmsmTani AS NZmsNSmsmTani, "
    "Shohin.NSmsmZtan AS NZmsNSmsmZtan, "
    "Shohin.NSmsmTketa AS NZmsNSmsmTketa, "
    "Shohin.NSmsmSketa AS NZmsNSmsmSketa, "
    "ISNULL( NZmsHkbn, CAST( 0 AS smallint ) ) AS NZmsHkbn, "
    "ISNULL( NZmsNRmsmOldID, 0 ) AS NZmsNRmsmOldID, "
    "ISNULL( NRmsm.NRmsmRcd, '' ) AS NZmsNRmsmCode, "
    "ISNULL( NRmsm.NRmsmShortName, '' ) AS NZmsNRmsmName, "
    "ISNULL( NZmsHtan, 0 ) AS NZmsHtan, "
    "ISNULL( NZmsSai, 0 ) AS NZmsSai, "
    "ISNULL( NZmsChu, 0 ) AS NZmsChu, "
    "ISNULL( NZmsLocno, '' ) AS NZmsLocno, "
    "ISNULL( Shohin.NZkurKuri, CAST( 0 AS money ) ) AS NZmsNZkurKuri, "
    "ISNULL( MatchPersonLastName, '') AS NZmsNRmsmLongName1,  "
    "ISNULL( MatchPerson1stName, '') AS NZmsNRmsmLongName2, "
    "ISNULL( NRmsm.NRmsmKan, 0) AS NZmsNRmsmKan, "
    "ISNULL( NRmsmOcd.NRmsmTax, 0) AS NZmsNRmsmTax ";
// The counterpart of kProductColumns, with the product columns as NULL. Here NRmsm is joined only
// once, so its columns stand without a prefix, and the two columns NRmsmKan and NRmsmTax at the
// end of the product list have no place in this one.
constexpr char kWarehouseColumns[] =
    "SELECT %s NZmsSaved = CASE WHEN NZmsID IS NULL THEN 0 ELSE 1 END, "
    "ISNULL(NZmsID, 0) AS NZmsID, "
    "Souko.NEmsOldID AS NZmsNEmsSoOldID, "
    "Souko.NEmsCode AS NZmsNEmsSoCode, "
    "Souko.NEmsMei AS NZmsNEmsSoName, "
    "NULL AS NZmsNSmsmOldID, "
    "NULL AS NZmsNSmsmCode, "
    "NULL AS NZmsNSmsmName, "
    "NULL AS NZmsNSmsmIri, "
    "NULL AS NZmsNSmsmTani, "
    "NULL AS NZmsNSmsmZtan, "
    "NULL AS NZmsNSmsmTketa, "
    "NULL AS NZmsNSmsmSketa, "
    "ISNULL( NZmsHkbn, CAST( 0 AS smallint ) ) AS NZmsHkbn, "
    "ISNULL( NZmsNRmsmOldID, 0 ) AS NZmsNRmsmOldID, "
    "ISNULL( NRmsmRcd, '' ) AS NZmsNRmsmCode, "
    "ISNULL( NRmsmShortName, '' ) AS NZmsNRmsmName, "
    "ISNULL( NZmsHtan, 0 ) AS NZmsHtan, "
    "ISNULL( NZmsSai, 0 ) AS NZmsSai, "
    "ISNULL( NZmsChu, 0 ) AS NZmsChu, "
    "ISNULL( NZmsLocno, '' ) AS NZmsLocno, "
    "ISNULL( Souko.NZkurKuri, CAST( 0 AS money ) ) AS NZmsNZkurKuri, "
    "ISNULL( MatchPersonLastName, '') AS NZmsNRmsmLongName1,  "
    "ISNULL( MatchPerson1stName, '') AS NZmsNRmsmLongName2 ";

// What one case adds to the list, each as the text writes it.
struct NZmsRegistList {
  // A count replaces the whole column list, and with it the row limit, and also drops the ORDER
  // BY. The joins and conditions stay, so that the number is taken over the same selection.
  bool count = false;
  std::string top{};  // "TOP 50" or ""
  // Turns the join to the stock table into a RIGHT OUTER JOIN, which also returns products or
  // warehouses that have no stock row. Their NZmsID is NULL, so NZmsSaved is 0 and the ISNULL
  // columns show their defaults.
  bool everyRow = false;
  // Kept as text because it is pasted into the statement. The default matches the sh_oldid of
  // OpenList; a case that changes one has to change the other.
  std::string oldId = "7";
  std::string classJoins{};        // by product
  std::string masterConditions{};  // code range, name
  // The comparison with the base code, placed inside the subquery after the master conditions. Its
  // operator depends on the sort direction and on whether the base code itself is included.
  std::string pageStart{};
  std::string supplier{};  // the range after an inner supplier join
  // Carries its own WHERE because the outer statement has none without it. The conditions inside
  // the subqueries have separate WHERE clauses that are part of the builders.
  std::string filters{};   // the WHERE of the stock filters
  std::string order = "ASC";
};

// Opens the statement and leaves a parenthesis open; ByProduct closes it with ") AS Shohin" and
// ByWarehouse with ") AS Souko". The two blanks before the parenthesis come from the join words
// and the literal after them, and they are expected.
std::string NZmsRegistHead(const NZmsRegistList& l, const char* columns) {
  return (l.count ? std::string("SELECT COUNT( * ) AS RecordCount ") : Fill(columns, {l.top})) +
         "FROM NZms " + (l.everyRow ? "RIGHT OUTER JOIN " : "INNER JOIN ") + " ( ";
}

// Shared by both lists, which place it inside the innermost subquery. The date is the transfer day
// of OpenList written out, so a case with another transfer day cannot use this builder unchanged.
std::string CarriedOver() {
  return "LEFT OUTER JOIN NZKur  ON  ( NZKurNSmsmOldID = NZmsNSmsmOldID ) AND ( NZkurNEmsSoOldID = "
         "NZmsNEmsSoOldID ) AND ( NZkurDkbn = 1 ) AND ( NZkurDate = 20240301 ) ";
}

// A supplier range makes the first join INNER so that the range filters rows; without one, stock
// rows with no supplier remain. The joins to Hojo1 and Match stay outer in both cases, so a
// supplier without a matching entry there is kept.
std::string Supplier(const NZmsRegistList& l) {
  return std::string(l.supplier.empty() ? "LEFT OUTER " : "INNER ") +
         "JOIN NRmsm  ON  ( NRmsmOldID = NZmsNRmsmOldID ) AND ( NRmsmStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText + " < NRmsmEndDate ) " + l.supplier +
         "LEFT OUTER JOIN Hojo1  ON  ( Hojo1H1GroupCode = NRmsmGroupCode ) AND ( Hojo1MasterOldID "
         "= NRmsmOldID ) LEFT OUTER JOIN Match  ON  ( MatchOldID = Hojo1MatchOldID ) AND ( "
         "MatchStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText + " < MatchEndDate ) ";
}

// The innermost query finds the stock of the one warehouse, and the outer join to it keeps
// products with no stock there. For those NEmsOldID is NULL and the last join finds no stock row:
// the INNER form drops them, while the RIGHT OUTER form lists them as unsaved. Class joins, code
// range, name and page start all act inside the Shohin subquery, and the supplier and stock
// filters act outside it.
std::string ByProduct(const NZmsRegistList& l) {
  return NZmsRegistHead(l, kProductColumns) +
         "SELECT NSmsmOldID, NSmsmScd, ObjectName1, NSmsmIri, NSmsmTani, NSmsmZtan, NSmsmTketa, "
         "NSmsmSketa, NZmsCurEms.NEmsOldID, NZmsCurEms.NZkurKuri FROM NSmsm LEFT OUTER JOIN ( "
         "SELECT NZmsNSmsmOldID, NZkurKuri, Souko.NEmsOldID FROM NZms " +
         CarriedOver() +
         "INNER JOIN NEms Souko ON  ( Souko.NEmsOldID = NZmsNEmsSoOldID ) AND ( "
         "Souko.NEmsStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
         " < Souko.NEmsEndDate ) AND ( "
         "Souko.NEmsDkbn = 1 ) AND ( Souko.NEmsSkbn = 41 ) AND ( Souko.NEmsOldID = " +
         l.oldId + " ) AND ( Souko.NEmsRealStartDate <= " + kNZmsRegistDateText + " AND " +
         kNZmsRegistDateText +
         " < Souko.NEmsRealEndDate ) ) AS NZmsCurEms ON ( NSmsmOldID = NZmsNSmsmOldID ) " +
         l.classJoins +
         "INNER JOIN Hojo2  ON  ( Hojo2H2GroupCode = NSmsmGroupCode ) AND ( Hojo2MasterOldID = "
         "NSmsmOldID ) INNER JOIN Object  ON  ( ObjectOldID = Hojo2ObjectOldID ) AND ( "
         "ObjectStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
         " < ObjectEndDate ) "
         "WHERE ( NSmsmSyskbn IN ( 0, 2 ) ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) AND ( "
         "NSmsmStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
         " < NSmsmEndDate)AND ( NSmsmRealStartDate <= " + kNZmsRegistDateText + " AND " +
         kNZmsRegistDateText + " < NSmsmRealEndDate ) " + l.masterConditions + l.pageStart +
         ") AS Shohin ON  ( NZmsNSmsmOldID = NSmsmOldID ) AND ( NZmsNEmsSoOldID = NEmsOldID ) " +
         Supplier(l) +
         "LEFT OUTER JOIN NRmsm NRmsmOcd ON  ( NRmsmOcd.NRmsmOldID = NRmsm.NRmsmOcdOldID ) AND ( "
         "NRmsmOcd.NRmsmStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText + " < NRmsmOcd.NRmsmEndDate ) " +
         l.filters + (l.count ? "" : "ORDER BY Shohin.NSmsmScd " + l.order + " ");
}

// Mirrors ByProduct with the roles exchanged: the innermost query holds the stock of one product
// and NEms supplies the rows. It has no class joins and no second supplier join, so a case that
// fills classJoins would see no effect here. The missing blank in "NEmsEndDate )AND" and the tight
// parentheses in the last ON clause are part of the expected text.
std::string ByWarehouse(const NZmsRegistList& l) {
  return NZmsRegistHead(l, kWarehouseColumns) +
         "SELECT NEmsOldID, NEmsCode, NEmsMei, NZmsCurNSmsm.NSmsmOldID, NZmsCurNSmsm.NZkurKuri "
         "FROM "
         "NEms LEFT OUTER JOIN ( SELECT NZmsNEmsSoOldID, NZkurKuri, NSmsmOldID FROM NZms " +
         CarriedOver() +
         "INNER JOIN NSmsm  ON  ( NSmsmOldID = NZmsNSmsmOldID ) AND ( "
         "NSmsmStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
         " < NSmsmEndDate ) "
         "WHERE ( NSmsmSyskbn IN ( 0, 2 ) ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) AND ( "
         "NSmsmOldID = " +
         l.oldId + " ) AND ( NSmsmRealStartDate <= " + kNZmsRegistDateText + " AND " +
         kNZmsRegistDateText +
         " < NSmsmRealEndDate ) ) AS NZmsCurNSmsm ON ( NEmsOldID = NZmsNEmsSoOldID ) "
         "WHERE ( NEmsDkbn = 1 ) AND ( NEmsSkbn = 41 ) AND ( NEmsStartDate <= " +
         kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
         " < NEmsEndDate )AND ( NEmsRealStartDate <= " + kNZmsRegistDateText + " AND " +
         kNZmsRegistDateText + " < NEmsRealEndDate ) " + l.masterConditions + l.pageStart +
         ") AS Souko ON  (NZmsNSmsmOldID = NSmsmOldID) AND (NZmsNEmsSoOldID = NEmsOldID) " +
         Supplier(l) + l.filters + (l.count ? "" : "ORDER BY Souko.NEmsCode " + l.order + " ");
}

// A class is joined only when one of its bounds is given, so an upper bound on class 2 alone
// yields just the Kbn2 join. The stock filters share one WHERE, with the location first and
// NZmsHkbn second, and each works without the other. A row limit of 0 or below adds no TOP.
TEST_F(NZmsRegist, ListByProduct) {
  struct Row {
    const char* name;
    int32_t bRecord;
    ConditionRow condition;
    NZmsRegistList list;
  };
  // The page start combines two fields. sh_dispranking 0 sorts ascending, while 1 and 3 sort
  // descending; sh_baseinner 1 includes the base code and 0 leaves it out. From A100 this gives >=
  // for ranking 0 with 1, <= for ranking 3 with 1, > for ranking 0 with 0 and < for ranking 1 with
  // 0. An empty base code gives no condition. The second count case removes the fields that a
  // count has no use for, and reading one of them would fail the call.
  const Row rows[] = {
      {"count, everything open", 0, OpenList(0), {.count = true}},
      {"count reads no row limit, page start or order",
       0,
       OpenList(0)
           .Without("sh_getcount")
           .Without("sh_baseinner")
           .Without("sh_dispranking")
           .Without("sh_basecode"),
       {.count = true}},
      {"rows: top 50, every product, from A100 on, ascending",
       1,
       OpenList(0)
           .Long("sh_getcount", 50)
           .Short("sh_allrecord", 1)
           .Text("sh_basecode", "A100")
           .Short("sh_baseinner", 1),
       {.top = "TOP 50", .everyRow = true, .pageStart = "AND ( NSmsmScd >= 'A100' ) "}},
      {"from A100 on, descending",
       1,
       OpenList(0).Text("sh_basecode", "A100").Short("sh_baseinner", 1).Short("sh_dispranking", 3),
       {.pageStart = "AND ( NSmsmScd <= 'A100' ) ", .order = "DESC"}},
      {"after A100, ascending; a negative row limit",
       1,
       OpenList(0).Long("sh_getcount", -1).Text("sh_basecode", "A100"),
       {.pageStart = "AND ( NSmsmScd > 'A100' ) "}},
      {"after A100, descending",
       1,
       OpenList(0).Text("sh_basecode", "A100").Short("sh_dispranking", 1),
       {.pageStart = "AND ( NSmsmScd < 'A100' ) ", .order = "DESC"}},
      {"partner 0", 1, OpenList(0).Long("sh_oldid", 0), {.oldId = "0"}},
      {"only the upper bound of class 2",
       1,
       OpenList(0).Text("sh_skbn2to", "K9"),
       {.classJoins = "INNER JOIN NEms Kbn2 ON  ( Kbn2.NEmsOldID = NSmsmNEmsS2OldID ) AND ( "
                      "Kbn2.NEmsStartDate <= " +
                      kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
                      " < Kbn2.NEmsEndDate ) AND ( "
                      "Kbn2.NEmsDkbn = 1 ) AND ( Kbn2.NEmsSkbn = 22 ) AND ( Kbn2.NEmsCode <= "
                      "'K9' ) "}},
      {"classes 1 and 3",
       1,
       OpenList(0).Text("sh_skbn1from", "A").Text("sh_skbn1to", "B").Text("sh_skbn3from", "C"),
       {.classJoins = "INNER JOIN NEms Kbn1 ON  ( Kbn1.NEmsOldID = NSmsmNEmsS1OldID ) AND ( "
                      "Kbn1.NEmsStartDate <= " +
                      kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
                      " < Kbn1.NEmsEndDate ) AND ( "
                      "Kbn1.NEmsDkbn = 1 ) AND ( Kbn1.NEmsSkbn = 21 ) AND ( Kbn1.NEmsCode BETWEEN "
                      "'A' AND 'B' ) INNER JOIN NEms Kbn3 ON  ( Kbn3.NEmsOldID = NSmsmNEmsS3OldID "
                      ") AND ( Kbn3.NEmsStartDate <= " +
                      kNZmsRegistDateText + " AND " + kNZmsRegistDateText +
                      " < Kbn3.NEmsEndDate ) "
                      "AND ( Kbn3.NEmsDkbn = 1 ) AND ( Kbn3.NEmsSkbn = 23 ) AND ( Kbn3.NEmsCode >= "
                      "'C' ) "}},
      {"product codes and name",
       1,
       OpenList(0).Text("sh_shohinfrom", "P1").Text("sh_shohinto", "P9").Text("sh_hinmei", "bolt"),
       {.masterConditions =
            "AND ( NSmsmScd BETWEEN 'P1' AND 'P9' ) AND ( ObjectName1 LIKE '%bolt%' ) "}},
      {"a supplier range",
       1,
       OpenList(0).Text("sh_shiireto", "S5"),
       {.supplier = "AND ( NRmsmRcd <= 'S5' ) "}},
      {"NZmsHkbn from 2 without a location",
       1,
       OpenList(0).Short("sh_hkbnfrom", 2),
       {.filters = "WHERE ( NZmsHkbn >= 2 ) "}},
      {"a location without NZmsHkbn",
       1,
       OpenList(0).Text("sh_locationfrom", "L1"),
       {.filters = "WHERE ( NZmsLocno >= 'L1' ) "}},
      {"a location and NZmsHkbn",
       1,
       OpenList(0).Text("sh_locationto", "L9").Short("sh_hkbnfrom", 1).Short("sh_hkbnto", 3),
       {.filters = "WHERE ( NZmsLocno <= 'L9' ) AND ( NZmsHkbn BETWEEN 1 AND 3 ) "}},
      {"NZmsHkbn as a 4-byte integer counts as 0", 1, OpenList(0).Long("sh_hkbnfrom", 3), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A refused condition leaves the previous text in place, so comparing it with this case would
    // only add a misleading second failure; the test ends here instead.
    ASSERT_EQ(Set(row.bRecord, row.condition), com::S_OK);
    EXPECT_EQ(Text(), ByProduct(row.list));
  }
}

TEST_F(NZmsRegist, ListByWarehouse) {
  struct Row {
    const char* name;
    int32_t bRecord;
    ConditionRow condition;
    NZmsRegistList list;
  };
  // The page rules are those of the product list applied to NEmsCode: base 05 with sh_baseinner 1
  // and sh_dispranking 1 gives "<= '05'" and DESC. In the third case sh_oldid 101 is a product id,
  // and the equal location bounds A and A become "= 'A'". The last case leaves out product fields,
  // which would end in ADO_E_ITEMNOTFOUND if this list read them.
  const Row rows[] = {
      {"count, everything open", 0, OpenList(1), {.count = true}},
      {"rows: every warehouse from 05 on, descending, top 20",
       1,
       OpenList(1)
           .Long("sh_getcount", 20)
           .Short("sh_allrecord", 1)
           .Text("sh_basecode", "05")
           .Short("sh_baseinner", 1)
           .Short("sh_dispranking", 1),
       {.top = "TOP 20",
        .everyRow = true,
        .pageStart = "AND ( NEmsCode <= '05' ) ",
        .order = "DESC"}},
      {"warehouse codes, supplier, location",
       1,
       OpenList(1)
           .Long("sh_oldid", 101)
           .Text("sh_soukofrom", "01")
           .Text("sh_soukoto", "09")
           .Text("sh_shiirefrom", "S1")
           .Text("sh_shiireto", "S2")
           .Text("sh_locationfrom", "A")
           .Text("sh_locationto", "A"),
       {.oldId = "101",
        .masterConditions = "AND ( NEmsCode BETWEEN '01' AND '09' ) ",
        .supplier = "AND ( NRmsmRcd BETWEEN 'S1' AND 'S2' ) ",
        .filters = "WHERE ( NZmsLocno = 'A' ) "}},
      {"product filters are not read",
       1,
       OpenList(1).Without("sh_skbn1from").Without("sh_shohinto").Without("sh_hinmei"),
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Set(row.bRecord, row.condition), com::S_OK);
    EXPECT_EQ(Text(), ByWarehouse(row.list));
  }
}

// Another arrangement names no list: refused, the stored text kept.
TEST_F(NZmsRegist, AnotherArrangementIsRefused) {
  ASSERT_EQ(Set(1, OpenList(0)), com::S_OK);
  const std::string kept = Text();
  // Without this check the comparison at the end could pass with two empty texts and prove
  // nothing.
  ASSERT_NE(kept, "");
  // The row holds the arrangement and nothing else, yet the answer is E_INVALIDARG and not
  // ADO_E_ITEMNOTFOUND. The arrangement is therefore judged before a missing list field is
  // reported.
  EXPECT_EQ(Set(1, ConditionRow().Short("sh_dsporder", 2)), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

TEST_F(NZmsRegist, HostileTextsStayLiterals) {
  for (const qgen_test::HostileLikeText& h : qgen_test::HostileLikeTexts()) {
    SCOPED_TRACE(h.name);
    // One text goes through five fields that end up in different parts of the statement: the
    // product code range, the name, the page start, the supplier join and the outer WHERE.
    ASSERT_EQ(Set(1, OpenList(0)
                         .Text("sh_shohinto", h.value)
                         .Text("sh_hinmei", h.value)
                         .Text("sh_basecode", h.value)
                         .Text("sh_shiirefrom", h.value)
                         .Text("sh_locationto", h.value)),
              com::S_OK);
    // Only the name is a LIKE pattern and uses h.like; the other four are plain comparisons and
    // use h.quoted. The page start is ">" because OpenList leaves both sh_baseinner and
    // sh_dispranking at 0.
    EXPECT_EQ(Text(),
              ByProduct({.masterConditions = "AND ( NSmsmScd <= '" + h.quoted +
                                             "' ) AND ( ObjectName1 LIKE '%" + h.like + "%' ) ",
                         .pageStart = "AND ( NSmsmScd > '" + h.quoted + "' ) ",
                         .supplier = "AND ( NRmsmRcd >= '" + h.quoted + "' ) ",
                         .filters = "WHERE ( NZmsLocno <= '" + h.quoted + "' ) "}));
  }
}

TEST_F(NZmsRegist, AFailingListKeepsTheStoredText) {
  ASSERT_EQ(Set(1, OpenList(0)), com::S_OK);
  const std::string stored = Text();
  EXPECT_EQ(query()->SetCondition(1, nullptr), com::E_POINTER);
  // The missing base code is tried with bRecord 1 because a count does not read that field and
  // would succeed without it.
  EXPECT_EQ(Set(1, OpenList(0).Without("sh_basecode")), com::ADO_E_ITEMNOTFOUND);
  // The warehouse range, unlike the page start, also limits a count, so its absence fails even
  // with bRecord 0.
  EXPECT_EQ(Set(0, OpenList(1).Without("sh_soukoto")), com::ADO_E_ITEMNOTFOUND);
  // The byte FF occurs nowhere in valid UTF-8, so the name cannot be converted and the call is
  // refused.
  EXPECT_EQ(Set(1, OpenList(0).Text("sh_hinmei", "\xFF")), com::E_INVALIDARG);
  EXPECT_EQ(Text(), stored);
}

// The complete text for an update selection without pairs, including its trailing blank. It
// doubles as the known text that the refused calls in the last test must leave alone.
constexpr char kNZms[] = "SELECT * FROM NZms ";

TEST_F(NZmsRegist, UpdateSelectionsByPairsOrByProducts) {
  // Names the method a case calls. The three take the same arguments, which lets one table cover
  // them all.
  enum Method { kNZmsRows, kNZkknRows, kNZkurRows };
  struct Row {
    const char* name;
    Method method;
    // Products and warehouses run in parallel: entry i of one belongs to entry i of the other when
    // the selection goes by pair. The count passed to the method comes from this vector alone.
    std::vector<int32_t> products;
    std::vector<int32_t> warehouses;  // empty: a null array
    std::string text;
  };
  // For the NZkkn and NZkur selections the first warehouse decides. A non-zero one selects by pair
  // with kind 1; a zero one, a null array or a count of 0 selects by product with kind 0. So
  // warehouses {5, 0} write both pairs, the 0 included, while {0, 5} ignore the 5 and give "IN (
  // 1, 2 )". A single product is written with = instead of IN. The stock selection has no kind
  // condition and goes by pair.
  const Row rows[] = {
      {"stock rows, no pair: every row", kNZmsRows, {}, {}, kNZms},
      {"stock rows, two pairs",
       kNZmsRows,
       {101, 102},
       {7, 7},
       "SELECT * FROM NZms WHERE ( ( NZmsNSmsmOldID = 101 ) AND ( NZmsNEmsSoOldID = 7 ) ) OR ( ( "
       "NZmsNSmsmOldID = 102 ) AND ( NZmsNEmsSoOldID = 7 ) ) "},
      {"valuation rows of two pairs",
       kNZkknRows,
       {101, 102},
       {7, 8},
       "SELECT * FROM NZkkn WHERE ( NZkknDkbn = 1 ) AND ( ( ( NZkknNSmsmOldID = 101 ) AND ( "
       "NZkknNEmsSoOldID = 7 ) ) OR ( ( NZkknNSmsmOldID = 102 ) AND ( NZkknNEmsSoOldID = 8 ) ) ) "},
      {"carried-over rows of three products",
       kNZkurRows,
       {101, 102, 103},
       {},
       "SELECT * FROM NZkur WHERE ( NZkurDkbn = 0 ) AND ( NZkurNSmsmOldID IN ( 101, 102, 103 ) ) "},
      {"one product",
       kNZkurRows,
       {101},
       {},
       "SELECT * FROM NZkur WHERE ( NZkurDkbn = 0 ) AND ( NZkurNSmsmOldID = 101 ) "},
      {"no product: every kind-0 row",
       kNZkurRows,
       {},
       {},
       "SELECT * FROM NZkur WHERE ( NZkurDkbn = 0 ) "},
      {"no pair with a warehouse array: every kind-0 row",
       kNZkknRows,
       {},
       {5},
       "SELECT * FROM NZkkn WHERE ( NZkknDkbn = 0 ) "},
      {"first warehouse 0: by product, the 5 unwritten",
       kNZkknRows,
       {1, 2},
       {0, 5},
       "SELECT * FROM NZkkn WHERE ( NZkknDkbn = 0 ) AND ( NZkknNSmsmOldID IN ( 1, 2 ) ) "},
      {"first warehouse 5: by pair, the 0 written",
       kNZkurRows,
       {1, 2},
       {5, 0},
       "SELECT * FROM NZkur WHERE ( NZkurDkbn = 1 ) AND ( ( ( NZkurNSmsmOldID = 1 ) AND ( "
       "NZkurNEmsSoOldID = 5 ) ) OR ( ( NZkurNSmsmOldID = 2 ) AND ( NZkurNEmsSoOldID = 0 ) ) ) "},
      {"negative ids are written as they come",
       kNZmsRows,
       {-4},
       {-9},
       "SELECT * FROM NZms WHERE ( ( NZmsNSmsmOldID = -4 ) AND ( NZmsNEmsSoOldID = -9 ) ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The count can be 0 while the warehouse array is not null, as in the case with products {}
    // and warehouses {5}.
    const int32_t count = static_cast<int32_t>(row.products.size());
    // An empty vector is turned into a null pointer explicitly, since data() of an empty vector
    // may return a non-null pointer and the null case would then go untested.
    const int32_t* products = row.products.empty() ? nullptr : row.products.data();
    const int32_t* warehouses = row.warehouses.empty() ? nullptr : row.warehouses.data();
    // Starting from a failure code means that a method value without a branch in the switch fails
    // the assertion below instead of passing unnoticed.
    HRESULT hr = com::E_FAIL;
    switch (row.method) {
      case kNZmsRows:
        hr = query()->SetUpdateNZmsCondition(count, products, warehouses);
        break;
      case kNZkknRows:
        hr = query()->SetUpdateNZkknCondition(count, products, warehouses);
        break;
      case kNZkurRows:
        hr = query()->SetUpdateNZkurCondition(count, products, warehouses);
        break;
    }
    ASSERT_EQ(hr, com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(NZmsRegist, UpdateSelectionsRefuseAMissingIdArray) {
  // With a count of 0 both arrays may be null. The call also stores the known text that the final
  // check looks for after the refusals.
  ASSERT_EQ(query()->SetUpdateNZmsCondition(0, nullptr, nullptr), com::S_OK);
  const int32_t ids[] = {1, 2};
  // The stock selection goes by pair, so with a count above 0 it needs both arrays. For the other
  // two selections a null warehouse array is a valid request by product, and therefore only their
  // product array is tested as missing.
  EXPECT_EQ(query()->SetUpdateNZmsCondition(2, ids, nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetUpdateNZmsCondition(2, nullptr, ids), com::E_POINTER);
  EXPECT_EQ(query()->SetUpdateNZkknCondition(1, nullptr, ids), com::E_POINTER);
  EXPECT_EQ(query()->SetUpdateNZkurCondition(1, nullptr, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kNZms);
}

}  // namespace
