// The texts of the stock valuation run: moved quantities, the products to value and the prices.
#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using qgen_test::ConditionRow;
using qgen_test::Fill;

// d0 < d1 < d2: stock day, start and end of the period.
constexpr int32_t kStockDay = 20240131;
constexpr int32_t kStart = 20240201;
constexpr int32_t kNZkknTotalEnd = 20240229;
// Fill puts arguments into the SQL forms as text, so the dates are kept as bare decimal digits,
// for example 20240131, with no quotes or separators.
const std::string d0 = std::to_string(kStockDay);
const std::string d1 = std::to_string(kStart);
const std::string d2 = std::to_string(kNZkknTotalEnd);

// Binds the shared query test base to one interface and its ProgID. The tests call a setter
// through query() and then compare the whole stored SQL through Text(), so a changed space or tab
// in a form fails them.
class NZkknTotal : public qgen_test::QueryClassTest<nuvqgenhan::INUVONZkknTotal> {
 protected:
  NZkknTotal() : QueryClassTest(nuvqgenhan::kProgIdNUVONZkknTotal) {}
};

// Builds the one-row condition that most calls here take. The defaults stand for no valuation
// filter (-1) and grouping by product alone (0). The price setters get the same row, although
// their expected texts use neither of the last two fields.
ado::RecordsetPtr Period(int16_t evaluation = -1, int16_t order = 0) {
  return ConditionRow()
      .Long("sh_stockday", kStockDay)
      .Long("sh_startdate", kStart)
      .Long("sh_enddate", kNZkknTotalEnd)
      .Short("sh_evaluation", evaluation)
      .Short("sh_order", order)
      .Build();
}

// Sums the movement columns over the derived table that the members of DataText fill. Members
// joined by UNION ALL are matched by position, so each must deliver its eight columns in the order
// that kC0 sets.
constexpr char kDataHead[] =
    "SELECT NZKKN_TMP.NZkknNSmsmOldID AS NZkknNSmsmOldID, NZKKN_TMP.NZkknNEmsSoOldID AS "
    "NZkknNEmsSoOldID, SUM( NZKKN_TMP.NZkknWkuri ) AS NZkknWkuri, SUM( NZKKN_TMP.NZkknWnyu ) AS "
    "NZkknWnyu, SUM( NZKKN_TMP.NZkknWsyu ) AS NZkknWsyu, SUM( NZKKN_TMP.NZkknWkari ) AS "
    "NZkknWkari, SUM( NZKKN_TMP.NZkknSekiso ) AS NZkknSekiso "
    "FROM ( ";
// Takes d0, d1, d1, d2. There is no lower date limit, because NZkknWkari needs the whole history
// up to the period end. A quantity of 5 dated 20240115 gives only NZkknWkari 5; dated 20240210 it
// gives NZkknWsyu 5 as well. Between stock day and start, both excluded, it would give NZkknWkuri
// -5.
constexpr char kC0[] =
    "SELECT NAzuhNEmsSoOldID AS NZkknNEmsSoOldID, NAzuhNSmsmOldID AS NZkknNSmsmOldID, NAzudYmd AS "
    "NZkknYmd, "
    "CASE WHEN ( NAzudYmd > %ld ) THEN CASE WHEN ( NAzudYmd < %ld ) THEN ( NAzudSuryo * -1 ) ELSE "
    "0 END ELSE 0 END AS NZkknWkuri, "
    "CASE WHEN ( NAzudYmd >= %ld ) THEN NAzudSuryo ELSE 0 END AS NZkknWsyu, "
    "0 AS NZkknWnyu, NAzudSuryo AS NZkknWkari, 0 AS NZkknSekiso "
    "FROM NAzuh INNER JOIN NAzud ON\t( NAzuhID = NAzudNAzuhID ) "
    "WHERE ( NAzuhDkbn = 40 ) AND\t( NAzudKu = 0 ) AND\t( NAzudYmd <= %ld ) ";
// Mirror of kC0 for NAzudKu = 1 with each sign turned round. A quantity of 5 under kC0 and 5 here,
// both dated 20240210 with the same ids, cancel to 0 in NZkknWsyu and in NZkknWkari.
constexpr char kC1[] =
    "SELECT NAzuhNEmsSoOldID AS NZkknNEmsSoOldID, NAzuhNSmsmOldID AS NZkknNSmsmOldID, NAzudYmd AS "
    "NZkknYmd, "
    "CASE WHEN ( NAzudYmd > %ld ) THEN CASE WHEN ( NAzudYmd < %ld ) THEN NAzudSuryo ELSE 0 END "
    "ELSE 0 END AS NZkknWkuri, "
    "CASE WHEN ( NAzudYmd >= %ld ) THEN ( NAzudSuryo * -1 ) ELSE 0 END AS NZkknWsyu, "
    "0 AS NZkknWnyu, ( NAzudSuryo * -1 ) AS NZkknWkari, 0 AS NZkknSekiso "
    "FROM NAzuh INNER JOIN NAzud ON\t( NAzuhID = NAzudNAzuhID ) "
    "WHERE ( NAzuhDkbn = 40 ) AND\t( NAzudKu = 1 ) AND\t( NAzudYmd <= %ld ) ";
// The WHERE clause already limits rows to after d0 and up to d2, so each CASE needs to compare
// with the start date alone. A quantity of 3 gives NZkknWkuri -3 before the start and NZkknWsyu 3
// from the start day on.
constexpr char kK30[] =
    "SELECT NDfNEmsSoOldID AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS "
    "NZkknYmd, "
    "CASE WHEN ( NDfhYmd1 < %ld ) THEN ( NDfSuryo * -1 ) ELSE 0 END AS NZkknWkuri, "
    "CASE WHEN ( NDfhYmd1 >= %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWsyu, "
    "0 AS NZkknWnyu, 0 AS NZkknWkari, 0 AS NZkknSekiso "
    "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) "
    "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t( NDfhConditionClass = 1 ) AND\t( "
    "NDfhDkbn = 30 ) AND\t( NDfMkbn = 0 ) ";
// Counts with a plus sign on both sides of the start date: into NZkknWkuri before it, into
// NZkknWnyu from it on. Unlike kind 30, it also limits NDfhDenku to a list without 6 and 7, and
// NDfKu to 0 and 1.
constexpr char kK10[] =
    "SELECT NDfNEmsSoOldID AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS "
    "NZkknYmd, "
    "CASE WHEN ( NDfhYmd1 < %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWkuri, "
    "0 AS NZkknWsyu, "
    "CASE WHEN ( NDfhYmd1 >= %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWnyu, "
    "0 AS NZkknWkari, 0 AS NZkknSekiso "
    "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) "
    "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 10 ) AND\t( "
    "NDfhConditionClass = 1 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( NDfKu IN ( "
    "0, 1 ) ) AND\t( NDfMkbn = 0 ) ";
// Kind 70 headers are read twice, here for their kind 72 lines and in kK71 for their kind 71
// lines. The NEms id comes from the header column NDfhNMithID instead of the detail, so the two
// passes can book one header under two different ids.
constexpr char kK72[] =
    "SELECT NDfhNMithID AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS "
    "NZkknYmd, "
    "CASE WHEN ( NDfhYmd1 < %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWkuri, "
    "CASE WHEN ( NDfhYmd1 >= %ld ) THEN ( NDfSuryo * -1 ) ELSE 0 END AS NZkknWsyu, "
    "0 AS NZkknWnyu, 0 AS NZkknWkari, 0 AS NZkknSekiso "
    "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) AND\t( NDfDkbn = 72 ) "
    "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 70 ) AND\t( "
    "NDfhConditionClass = 1 ) AND\t( NDfMkbn = 0 ) ";
// Counterpart of kK72: the id comes from NDfhNJuchID, and quantities from the start date on go to
// NZkknWnyu, where kK72 lowers NZkknWsyu. The line kind is tested in the join, which for an INNER
// JOIN selects the same rows as a test in WHERE.
constexpr char kK71[] =
    "SELECT NDfhNJuchID AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS "
    "NZkknYmd, "
    "CASE WHEN ( NDfhYmd1 < %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWkuri, "
    "0 AS NZkknWsyu, "
    "CASE WHEN ( NDfhYmd1 >= %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWnyu, "
    "0 AS NZkknWkari, 0 AS NZkknSekiso "
    "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) AND\t( NDfDkbn = 71 ) "
    "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 70 ) AND\t( "
    "NDfhConditionClass = 1 ) AND\t( NDfMkbn = 0 ) ";
// Uses the signs of kK30 with the NDfhDenku and NDfKu limits of kK10. Lines that point to an NSykd
// row are counted here too, and kSD takes them off again.
constexpr char kK50[] =
    "SELECT NDfNEmsSoOldID AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS "
    "NZkknYmd, "
    "CASE WHEN ( NDfhYmd1 < %ld ) THEN ( NDfSuryo * -1 ) ELSE 0 END AS NZkknWkuri, "
    "CASE WHEN ( NDfhYmd1 >= %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWsyu, "
    "0 AS NZkknWnyu, 0 AS NZkknWkari, 0 AS NZkknSekiso "
    "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) "
    "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 50 ) AND\t( "
    "NDfhConditionClass = 1 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( NDfKu IN ( "
    "0, 1 ) ) AND\t( NDfMkbn = 0 ) ";
// Adds the full shipment quantity to NZkknSekiso whatever its date up to d2, and to NZkknWsyu from
// the start date on. kS2 and kSD then subtract from both. For a quantity of 10 with NSykdRuikei2 2
// and linked kind 50 lines of 6, NZkknSekiso ends at 10 - 2 - 6 = 2.
constexpr char kS1[] =
    "SELECT NSykdNEmsSoOldID AS NZkknNEmsSoOldID, NSykdNSmsmOldID AS NZkknNSmsmOldID,  NSykhYmd1 "
    "AS NZkknYmd,  "
    "CASE WHEN ( NSykhYmd1 > %ld AND NSykhYmd1 < %ld ) THEN NSykdSuryo * -1 ELSE 0 END AS "
    "NZkknWkuri,  "
    "CASE WHEN NSykhYmd1 >= %ld THEN NSykdSuryo ELSE 0 END AS NZkknWsyu,  "
    "0 AS NZkknWnyu,  0 AS NZkknWkari,  NSykdSuryo AS NZkknSekiso  "
    "FROM NSykh INNER JOIN NSykd ON\t( NSykhID = NSykdNHedID ) "
    "WHERE ( NSykhYmd1 <= %ld ) AND\t( NSykhDkbn = 25 ) AND\t( NSykhConditionClass = 1 ) AND\t( "
    "NSykdMkbn = 0 ) ";
// Despite its name, NSykhDenpEndDateFlg is compared as a date and also becomes the row's NZkknYmd.
// The signs are opposite to kS1, so NSykdRuikei2 is taken back on that day and not on the
// shipment's own day.
constexpr char kS2[] =
    "SELECT NSykdNEmsSoOldID AS NZkknNEmsSoOldID, NSykdNSmsmOldID AS NZkknNSmsmOldID, "
    "NSykhDenpEndDateFlg AS NZkknYmd, "
    "CASE WHEN ( NSykhDenpEndDateFlg > %ld AND NSykhDenpEndDateFlg < %ld ) THEN NSykdRuikei2 ELSE "
    "0 END AS NZkknWkuri, "
    "CASE WHEN NSykhDenpEndDateFlg >= %ld THEN NSykdRuikei2 * -1 ELSE 0 END AS NZkknWsyu,  "
    "0 AS NZkknWnyu, 0 AS NZkknWkari, NSykdRuikei2 * -1 AS NZkknSekiso "
    "FROM NSykh INNER JOIN NSykd ON ( NSykhID = NSykdNHedID ) "
    "WHERE ( NSykhDenpEndDateFlg <= %ld ) AND\t( NSykhDkbn = 25 ) AND\t( NSykhConditionClass = 1 ) "
    "AND\t( NSykdMkbn = 0 ) ";
// Takes back kind 50 lines that belong to a shipment, since kS1 and kK50 both count them. With 10
// shipped and 6 of it in such lines, all in the period, NZkknWsyu gets 10 + 6 - 6 = 10. The join
// to NSykd supplies no column; it only drops lines without a matching NSykd row. The table names
// come after three dates here, not two.
constexpr char kSD[] =
    "SELECT NDfNEmsSoOldID AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS "
    "NZkknYmd, "
    "CASE WHEN ( NDfhYmd1 > %ld AND NDfhYmd1 < %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWkuri, "
    "CASE WHEN NDfhYmd1 >= %ld THEN NDfSuryo * -1 ELSE 0 END AS NZkknWsyu, "
    "0 AS NZkknWnyu, 0 AS NZkknWkari, NDfSuryo * -1 AS NZkknSekiso "
    "FROM %s INNER JOIN %s  ON ( NDfhID = NDfNHedID ) INNER JOIN NSykd ON (NDfNSykdID = NSykdID) "
    "WHERE ( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 50 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 "
    ") ) AND\t( NDfKu IN ( 0, 1 ) ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfMkbn = 0 ) ";
// Closes the union and leaves the product subselect open after its WHERE conditions, so that
// DataText can still add the NSmsmHyoka condition. The closing parenthesis is the first character
// of both kMasters forms.
constexpr char kDataProducts[] =
    ") NZKKN_TMP INNER JOIN ( SELECT NSmsmOldID, NSmsmStartDate, NSmsmEndDate "
    "FROM NSmsm WHERE ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ";
// Picks the master rows valid on one day, the period end, for every movement. The range is half
// open: a version with end date 20240229 no longer counts on 20240229, while one that starts that
// day does. As inner joins, they drop movements without a valid row in either master.
constexpr char kMastersAtEnd[] =
    ") NSMSM ON ( NSMSM.NSmsmOldID = NZKKN_TMP.NZkknNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <= %ld "
    "AND %ld < NSMSM.NSmsmEndDate ) "
    "INNER JOIN ( SELECT NEmsOldID, NEmsStartDate, NEmsEndDate FROM NEms WHERE ( NEmsDkbn = 1 ) "
    "AND ( NEmsSkbn = 41 ) ) "
    "NEMS ON ( NEMS.NEmsOldID = NZKKN_TMP.NZkknNEmsSoOldID ) AND ( NEMS.NEmsStartDate <= %ld AND "
    "%ld < NEMS.NEmsEndDate ) ";
// Same joins as kMastersAtEnd, but validity is tested on each movement's own date, so a movement
// meets the version in force on its day. It has no placeholders and is appended without Fill.
constexpr char kMastersAtRow[] =
    ") NSMSM ON ( NSMSM.NSmsmOldID = NZKKN_TMP.NZkknNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <= "
    "NZKKN_TMP.NZkknYmd AND NZKKN_TMP.NZkknYmd < NSMSM.NSmsmEndDate ) "
    "INNER JOIN ( SELECT NEmsOldID, NEmsStartDate, NEmsEndDate FROM NEms WHERE ( NEmsDkbn = 1 ) "
    "AND ( NEmsSkbn = 41 ) ) "
    "NEMS ON ( NEMS.NEmsOldID = NZKKN_TMP.NZkknNEmsSoOldID ) AND ( NEMS.NEmsStartDate <= "
    "NZKKN_TMP.NZkknYmd AND NZKKN_TMP.NZkknYmd < NEMS.NEmsEndDate ) ";
// Starts at FROM because the select list in front of it depends on sh_order. It ends inside the
// WHERE clause, so the valuation condition can follow directly.
constexpr char kListJoin[] =
    "FROM NZms INNER JOIN NSmsm ON ( NSmsmOldID = NZmsNSmsmOldID ) AND ( NSmsmStartDate <= %ld AND "
    "%ld < NSmsmEndDate ) "
    "WHERE ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ";
// Opens two parentheses: one for the derived table tbl and one for the first member. Each member
// stands in its own pair, which the separator and the tail in the test have to balance.
constexpr char kMAverageHead[] =
    "SELECT tbl_id AS calc_id, tbl_date AS calc_date, SUM(tbl_nyukasu) AS calc_nyukasu, "
    "SUM(tbl_nyukagaku) AS calc_nyukagaku, SUM(tbl_syukkasu) AS calc_syukkasu "
    "FROM ( ( ";
// Takes the detail table first and the header second, the reverse of the kK forms. A line with
// NDfSuryo 4 and NDfTanka 250 gives quantity 4 and amount 1000. A line with NDfKu 2, NDfTanka 0
// and NDfKingaku 300 gives quantity 0 and amount 300, so it moves the value without moving the
// stock.
constexpr char kMAverageReceipts[] =
    "SELECT NDfNsmsmOldID AS tbl_id, NDfhYmd1 AS tbl_date, "
    "(CASE WHEN NDfKu = 2 THEN 0 ELSE NDfSuryo END) AS tbl_nyukasu,  (CASE WHEN NDfTanka = 0 THEN "
    "NDfKingaku ELSE NDfTanka * NDfSuryo END) AS tbl_nyukagaku, "
    "0 AS tbl_syukkasu "
    "FROM %s INNER JOIN %s ON NDfNHedID = NDfhID AND NDfhDkbn = 10 AND NDfhDenku "
    "in(0,1,2,3,4,5,8,9) AND NDfhConditionClass = 1 AND NDfKu in(0,1,2) AND NDfKingaku != 0 AND "
    "NDfMkbn = 0 AND NDfhYmd1 > %ld AND NDfhYmd1 <= %ld ";
// Fills only tbl_syukkasu; the zeros keep the five columns in step with kMAverageReceipts. NDfKu 2
// is left out here, whereas the receipts let it in for its amount.
constexpr char kMAverageKind50[] =
    "SELECT NDfNsmsmOldID AS tbl_id, NDfhYmd1 AS tbl_date, "
    "0 AS tbl_nyukasu, 0 AS tbl_nyukagaku, NDfSuryo AS tbl_syukkasu "
    "FROM %s INNER JOIN %s ON NDfNHedID = NDfhID AND NDfhDkbn = 50 AND NDfhDenku "
    "in(0,1,2,3,4,5,8,9) AND NDfhConditionClass = 1 AND NDfKu in(0,1) AND NDfMkbn = 0 AND NDfhYmd1 "
    "> %ld AND NDfhYmd1 <= %ld ";
// Has the columns of kMAverageKind50 but no NDfhDenku, NDfKu or NDfMkbn condition, so the two
// kinds cannot share one form.
constexpr char kMAverageKind30[] =
    "SELECT NDfNsmsmOldID AS tbl_id, NDfhYmd1 AS tbl_date, "
    "0 AS tbl_nyukasu, 0 AS tbl_nyukagaku, NDfSuryo AS tbl_syukkasu "
    "FROM %s INNER JOIN %s ON NDfNHedID = NDfhID AND NDfhDkbn = 30 AND NDfhConditionClass = 1 AND "
    "NDfhYmd1 > %ld AND NDfhYmd1 <= %ld ";
// Both branches of t_king carry a factor of 10, so whoever uses the amount has to take it out
// again. NDfSuryo 4 at NDfTanka 250 gives 4 * 10 * 250 = 10000, and 10000 / 4 is 2500, ten times
// the price. The form ends inside its WHERE clause, where the id limit is appended.
constexpr char kAverageMember[] =
    "SELECT NDfNSmsmOldID AS t_scd, "
    "CASE WHEN ( NDfKu = 2 ) THEN 0 ELSE NDfSuryo END AS t_suryo, "
    "CASE WHEN ( NDfTanka = 0 ) THEN ( NDfKingaku * 10 ) ELSE ( ( NDfSuryo * 10 ) * NDfTanka ) END "
    "AS t_king "
    "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) "
    "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 10 ) AND\t( "
    "NDfhConditionClass = 1 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( NDfKu IN( 0, "
    "1, 2 ) ) AND\t( NDfMkbn = 0 ) AND\t( NDfKingaku <> 0 ) ";
constexpr char kAverageHead[] =
    "SELECT NDF_TMP.t_scd AS tbl_scd, SUM( NDF_TMP.t_suryo ) AS tbl_suryo, SUM( NDF_TMP.t_king ) "
    "AS tbl_king "
    "FROM ( ";
// Decides which receipts may supply a last price: NDfKu 0 with quantity, price and amount all
// above zero. It takes ten aliases and two dates; the first five aliases name the header and the
// last five the detail.
constexpr char kReceiptFilter[] =
    "WHERE ( %s.NDfhYmd1 > %ld ) AND\t( %s.NDfhYmd1 <= %ld ) AND\t( %s.NDfhDkbn = 10 ) AND\t( "
    "%s.NDfhConditionClass = 1 ) AND\t( %s.NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( "
    "%s.NDfKu = 0 ) AND\t( %s.NDfMkbn = 0 ) AND\t( %s.NDfSuryo > 0 ) AND\t( %s.NDfTanka > 0 ) "
    "AND\t( %s.NDfKingaku > 0 ) ";
// The FULL JOIN leaves one side NULL when a product has receipts in only one table set, so the id
// is taken from whichever side has it and the other columns become 0. As kReceiptFilter lets only
// prices above 0 through, a price of 0 here means that side has none.
constexpr char kLastPriceHead[] =
    "SELECT ISNULL( CUR.NDfNSmsmOldID, OLD.NDfNSmsmOldID ) AS NDfNSmsmOldID, "
    "ISNULL( CUR.NDfhYmd1, 0 ) AS CurNDfhYmd1, ISNULL( CUR.NDfTankaDT, 0 ) AS CurNDfTankaDT, "
    "ISNULL( CUR.NDfEda, 0 ) AS CurNDfEda, ISNULL( CUR.NDfTanka, 0 ) AS CurNDfTanka, ISNULL( "
    "CUR.NDfTketa, 0 ) AS CurNDfTketa, "
    "ISNULL( OLD.NDfhYmd1, 0 ) AS OldNDfhYmd1, ISNULL( OLD.NDfTankaDT, 0 ) AS OldNDfTankaDT, "
    "ISNULL( OLD.NDfEda, 0 ) AS OldNDfEda, ISNULL( OLD.NDfTanka, 0 ) AS OldNDfTanka, ISNULL( "
    "OLD.NDfTketa, 0 ) AS OldNDfTketa "
    "FROM ( ";

// Puts the sixteen members together in their fixed order: 2 from kC0 and kC1, 5 forms on two table
// pairs, then kS1, kS2 and kSD on two pairs, which is 2 + 10 + 2 + 2.
std::string DataText(int16_t evaluation) {
  const std::string sales[] = {"NDfh", "NDf"};
  const std::string archived[] = {"OldNDfh", "OldNDf"};
  const std::string u = "UNION ALL ";
  std::string text = kDataHead;
  text += Fill(kC0, {d0, d1, d1, d2}) + u + Fill(kC1, {d0, d1, d1, d2});
  // Each form is written for both table pairs before the next form begins. The comparison is on
  // text, so swapping the loops would fail although the sums would stay the same.
  for (const char* form : {kK30, kK10, kK72, kK71, kK50}) {
    text += u + Fill(form, {d1, d1, sales[0], sales[1], d0, d2});
    text += u + Fill(form, {d1, d1, archived[0], archived[1], d0, d2});
  }
  text += u + Fill(kS1, {d0, d1, d1, d2}) + u + Fill(kS2, {d0, d1, d1, d2});
  text += u + Fill(kSD, {d0, d1, d1, sales[0], sales[1], d2});
  text += u + Fill(kSD, {d0, d1, d1, archived[0], archived[1], d2});
  text += kDataProducts;
  // Kinds 0 to 3 add a product filter and test the masters at the period end. Any other value,
  // such as -1 or 4, adds no filter and tests them at each movement's date, so the kind changes
  // the join as well as the filter.
  if (evaluation >= 0 && evaluation <= 3) {
    text += "AND ( NSmsmHyoka = " + std::to_string(evaluation) + " ) ";
    text += Fill(kMastersAtEnd, {d2, d2, d2, d2});
  } else {
    text += kMastersAtRow;
  }
  return text + "GROUP BY NZKKN_TMP.NZkknNSmsmOldID, NZKKN_TMP.NZkknNEmsSoOldID ";
}

TEST_F(NZkknTotal, MovedQuantitiesOfSixteenMembers) {
  // 0 and 3 are the edges of the filtered range, and -1 and 4 lie just outside it.
  for (const int16_t evaluation : {-1, 0, 2, 3, 4}) {
    SCOPED_TRACE(evaluation);
    ASSERT_EQ(query()->SetDataCondition(Period(evaluation).get()), com::S_OK);
    EXPECT_EQ(Text(), DataText(evaluation));
  }
  // A valuation kind that is NULL or text counts as 0, a filter on kind 0.
  const ado::RecordsetPtr nullKind = ConditionRow()
                                         .Long("sh_stockday", kStockDay)
                                         .Long("sh_startdate", kStart)
                                         .Long("sh_enddate", kNZkknTotalEnd)
                                         .Text("sh_evaluation", "2")
                                         .Build();
  // The kind here is the text "2", and the expected text filters on 0, so the digit is not
  // converted. The row has no sh_order either, which shows that this setter does not need that
  // column.
  ASSERT_EQ(query()->SetDataCondition(nullKind.get()), com::S_OK);
  EXPECT_EQ(Text(), DataText(0));
}

TEST_F(NZkknTotal, ProductsToValue) {
  // The list tests product validity on the stock day d0, not on the period end that the data text
  // uses for a filtered kind.
  const std::string join = Fill(kListJoin, {d0, d0});
  struct Row {
    int16_t order;
    int16_t evaluation;
    std::string text;
  };
  // Order 0 groups by product alone and writes a constant 0 as NZmsNEmsSoOldID, so both orders
  // return the same two columns. Order 1 keeps the real id and adds it to the grouping.
  const Row rows[] = {
      {0, -1, "SELECT NZmsNSmsmOldID, 0 AS NZmsNEmsSoOldID " + join + "GROUP BY NZmsNSmsmOldID "},
      {1, 3,
       "SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID " + join +
           "AND ( NSmsmHyoka = 3 ) GROUP BY NZmsNSmsmOldID, NZmsNEmsSoOldID "},
      {0, 0,
       "SELECT NZmsNSmsmOldID, 0 AS NZmsNEmsSoOldID " + join +
           "AND ( NSmsmHyoka = 0 ) GROUP BY NZmsNSmsmOldID "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ASSERT_EQ(query()->SetListCondition(Period(row.evaluation, row.order).get()), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
  // Another order would leave the text without its select list.
  const std::string stored = Text();
  EXPECT_EQ(query()->SetListCondition(Period(-1, 2).get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), stored);
}

TEST_F(NZkknTotal, MovingAveragePricesPerProductAndDay) {
  // Closes the parenthesis of one member and opens that of the next. The head opens the first
  // pair, and the tail closes the last one together with the derived table.
  const std::string u = ") UNION ALL ( ";
  ASSERT_EQ(query()->SetMAveragePriceCondition(Period().get()), com::S_OK);
  EXPECT_EQ(Text(), kMAverageHead + Fill(kMAverageReceipts, {"NDf", "NDfh", d0, d2}) + u +
                        Fill(kMAverageReceipts, {"OldNDf", "OldNDfh", d0, d2}) + u +
                        Fill(kMAverageKind50, {"NDf", "NDfh", d0, d2}) + u +
                        Fill(kMAverageKind50, {"OldNDf", "OldNDfh", d0, d2}) + u +
                        Fill(kMAverageKind30, {"NDf", "NDfh", d0, d2}) + u +
                        Fill(kMAverageKind30, {"OldNDf", "OldNDfh", d0, d2}) +
                        ") ) tbl GROUP BY tbl_id, tbl_date ");
}

TEST_F(NZkknTotal, AveragePricesLimitedToTheIdsGiven) {
  struct Row {
    const char* name;
    std::vector<int32_t> ids;
    std::string limit;
  };
  // A single id is written with an equals sign and several as an IN list. The list is neither
  // sorted nor stripped of repeats, so 5, 7, 5 appears just so.
  const Row rows[] = {
      {"no id", {}, ""},
      {"one id", {123}, "AND ( NDfNSmsmOldID = 123 ) "},
      {"ids as given, duplicates kept", {5, 7, 5}, "AND ( NDfNSmsmOldID IN ( 5, 7, 5 ) ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The count is taken from the vector. For the empty row it is 0, and data() of an empty vector
    // may be null, which the setter has to accept.
    ASSERT_EQ(query()->SetAveragePriceCondition(
                  Period().get(), static_cast<int32_t>(row.ids.size()), row.ids.data()),
              com::S_OK);
    // The id limit stands in both members, before the union, so each table set is narrowed on its
    // own.
    EXPECT_EQ(Text(), kAverageHead + Fill(kAverageMember, {"NDfh", "NDf", d0, d2}) + row.limit +
                          "UNION ALL " + Fill(kAverageMember, {"OldNDfh", "OldNDf", d0, d2}) +
                          row.limit + ") NDF_TMP GROUP BY NDF_TMP.t_scd ");
  }
  // The member form is 466 characters with its placeholders open.
  EXPECT_EQ(std::string(kAverageMember).size(), 466u);
}

// One side's member, as the last-price text writes it with its tables.
std::string LastPriceMember(const std::string& header, const std::string& detail,
                            const std::string& limit) {
  // The same filter is applied to the outer rows and inside every subquery. If the inner one were
  // looser, a later receipt with price 0 could set the maximum date, no outer row would match it,
  // and the product would lose its price.
  const std::string outer = Fill(kReceiptFilter, {"NDFH", d0, "NDFH", d2, "NDFH", "NDFH", "NDFH",
                                                  "NDF", "NDF", "NDF", "NDF", "NDF"});
  const std::string inner =
      Fill(kReceiptFilter, {"NDFH_TMP", d0, "NDFH_TMP", d2, "NDFH_TMP", "NDFH_TMP", "NDFH_TMP",
                            "NDF_TMP", "NDF_TMP", "NDF_TMP", "NDF_TMP", "NDF_TMP"});
  // The subqueries use their own _TMP aliases, because their conditions also refer to the outer
  // NDFH and NDF rows.
  const std::string from = Fill(
      "FROM %s AS NDFH_TMP INNER JOIN %s AS NDF_TMP ON\t( NDFH_TMP.NDfhID = "
      "NDF_TMP.NDfNHedID ) ",
      {header, detail});
  // HAVING narrows in three steps: the latest NDfhYmd1, then the highest NDfTankaDT on that day,
  // then the highest NDfEda within both. Of the rows (20240210, 9, 1), (20240220, 1, 4) and
  // (20240220, 2, 1), the last one wins: its day is the latest and 2 beats 1. The id limit is
  // needed only outside, since each subquery is tied to the outer row's product.
  return Fill(
             "SELECT NDF.NDfNSmsmOldID, NDFH.NDfhYmd1, NDF.NDfTankaDT, NDF.NDfEda, NDF.NDfTanka, "
             "NDF.NDfTketa FROM %s AS NDFH INNER JOIN %s AS NDF ON  ( NDfhID = NDfNHedID ) ",
             {header, detail}) +
         outer + limit +
         "GROUP BY NDF.NDfNSmsmOldID, NDFH.NDfhYmd1, NDF.NDfTankaDT, NDF.NDfEda, NDF.NDfTanka, "
         "NDF.NDfTketa HAVING ( NDFH.NDfhYmd1 = ( SELECT MAX( NDfhYmd1 ) " +
         from + inner + "AND\t( NDF_TMP.NDfNSmsmOldID = NDF.NDfNSmsmOldID ) " +
         ") ) AND\t( NDF.NDfTankaDT = ( SELECT MAX( NDfTankaDT ) " + from + inner +
         "AND\t( NDF_TMP.NDfNSmsmOldID = NDF.NDfNSmsmOldID ) AND\t( NDFH_TMP.NDfhYmd1 = "
         "NDFH.NDfhYmd1 ) ) ) AND\t( NDF.NDfEda = ( SELECT MAX( NDfEda ) " +
         from + inner +
         "AND\t( NDF_TMP.NDfNSmsmOldID = NDF.NDfNSmsmOldID ) AND\t( NDFH_TMP.NDfhYmd1 = "
         "NDFH.NDfhYmd1 ) AND\t( NDF_TMP.NDfTankaDT = NDF.NDfTankaDT ) ) ) ";
}

TEST_F(NZkknTotal, LastPricesOfBothTableSetsSideBySide) {
  struct Row {
    const char* name;
    std::vector<int32_t> ids;
    std::string limit;
  };
  const Row rows[] = {
      {"no id", {}, ""},
      {"two ids", {1, 2}, "AND ( NDF.NDfNSmsmOldID IN ( 1, 2 ) ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(query()->SetLastPriceCondition(Period().get(), static_cast<int32_t>(row.ids.size()),
                                             row.ids.data()),
              com::S_OK);
    // The limit goes into both sides before the FULL JOIN. Sorting uses the same ISNULL pair as
    // the id column, so products found only in the Old tables sort by their id too.
    EXPECT_EQ(Text(), kLastPriceHead + LastPriceMember("NDfh", "NDf", row.limit) +
                          ") CUR FULL JOIN ( " + LastPriceMember("OldNDfh", "OldNDf", row.limit) +
                          ") OLD ON  ( CUR.NDfNSmsmOldID = OLD.NDfNSmsmOldID ) ORDER BY ISNULL( "
                          "CUR.NDfNSmsmOldID, OLD.NDfNSmsmOldID ) ");
  }
  // Without ids the member is 2306 characters with eight-digit dates and its eight table slots
  // open ("%s"); here each slot holds its table's name.
  EXPECT_EQ(LastPriceMember("%s", "%s", "").size(), 2306u);
}

TEST_F(NZkknTotal, TheStartDateIsRequiredButNotUsedByThePrices) {
  ASSERT_EQ(query()->SetMAveragePriceCondition(Period().get()), com::S_OK);
  const std::string stored = Text();
  // A NULL start date is accepted, so for this setter only the column has to exist. The row also
  // lacks sh_evaluation and sh_order, which shows that the moving average text does not need them.
  const ado::RecordsetPtr otherStart = ConditionRow()
                                           .Long("sh_stockday", kStockDay)
                                           .Null("sh_startdate")
                                           .Long("sh_enddate", kNZkknTotalEnd)
                                           .Build();
  ASSERT_EQ(query()->SetMAveragePriceCondition(otherStart.get()), com::S_OK);
  EXPECT_EQ(Text(), stored);
  const ado::RecordsetPtr noStart =
      ConditionRow().Long("sh_stockday", kStockDay).Long("sh_enddate", kNZkknTotalEnd).Build();
  // A real id with count 1 keeps the array argument valid, so the missing column is the only thing
  // these calls can fail on.
  const int32_t id = 1;
  EXPECT_EQ(query()->SetMAveragePriceCondition(noStart.get()), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->SetLastPriceCondition(noStart.get(), 1, &id), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->SetAveragePriceCondition(noStart.get(), 1, &id), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(Text(), stored);
}

TEST_F(NZkknTotal, AFailingCallKeepsTheStoredText) {
  // Stores a list text first, so that a failing setter of another kind would show up if it cleared
  // or partly wrote the text. The text is compared once, after all the failing calls.
  ASSERT_EQ(query()->SetListCondition(Period().get()), com::S_OK);
  const std::string stored = Text();
  EXPECT_EQ(query()->SetDataCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetListCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetMAveragePriceCondition(nullptr), com::E_POINTER);
  // Ids asked for without their array.
  EXPECT_EQ(query()->SetLastPriceCondition(Period().get(), 2, nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetAveragePriceCondition(Period().get(), 1, nullptr), com::E_POINTER);
  // Has all three dates but no sh_evaluation. The data setter treats a missing column as an error,
  // whereas a value of the wrong type counts as 0.
  const ado::RecordsetPtr noEvaluation = ConditionRow()
                                             .Long("sh_stockday", kStockDay)
                                             .Long("sh_startdate", kStart)
                                             .Long("sh_enddate", kNZkknTotalEnd)
                                             .Build();
  EXPECT_EQ(query()->SetDataCondition(noEvaluation.get()), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(Text(), stored);
  // No id: the array is not read.
  EXPECT_EQ(query()->SetAveragePriceCondition(Period().get(), -3, nullptr), com::S_OK);
}

}  // namespace
