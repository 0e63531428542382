// The texts of the stock recalculation run.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using qgen_test::Fill;

// Binds the shared query test base to the recalculation interface. Its setters take a plain date
// number instead of a condition row.
class NZmsCalculation : public qgen_test::QueryClassTest<nuvqgenhan::INUVONZmsCalculation> {
 protected:
  NZmsCalculation() : QueryClassTest(nuvqgenhan::kProgIdNUVONZmsCalculation) {}
};

// NZmsID is 0 when the pair of ids has no NZms row yet. maxymd is the latest day of kinds 30 and
// 25, and of kind 50 lines with ku 0 and motoid 0; other rows give 0. So a kind 50 line that
// points to a shipment does not move the date.
constexpr char kNZmsCalculationHead[] =
    "SELECT ISNULL( NZMS.NZmsID, 0 ) AS NZmsID, ISNULL( NZMS.NZmsZai2, 0 ) AS NZmsZai2, ISNULL( "
    "NZMS.NZmsHZan2, 0 ) AS NZmsHZan2, "
    "NZMS_DATA.NSmsmOldID AS NZmsNSmsmOldID, NZMS_DATA.NEmsOldID AS NZmsNEmsSoOldID, "
    "NZMS_DATA.zai AS NZmsZai, NZMS_DATA.hzan AS NZmsHzan, NZMS_DATA.kzan AS NZmsKzan, "
    "NZMS_DATA.ship AS NZmsShip, NZMS_DATA.jzan AS NZmsJzan, NZMS_DATA.maxymd AS NZmsNew "
    "FROM ( SELECT ALL DITAIL.NEmsOldID, DITAIL.NSmsmOldID, "
    "MAX( CASE WHEN ( dkbn = 30 OR dkbn = 25 ) THEN ymd WHEN ( dkbn = 50 AND denku IN (0, 1, 2, 3, "
    "4, 8, 9) AND ku = 0 AND motoid = 0) THEN ymd ELSE 0 END ) AS maxymd, "
    "SUM( DITAIL.zai ) AS zai, SUM( DITAIL.kzan ) AS kzan, SUM( DITAIL.ship ) AS ship, SUM( "
    "DITAIL.hzan ) AS hzan, SUM( DITAIL.jzan ) AS jzan "
    "FROM ( ";
// First member, so its aliases name the columns of the whole union; later members count by
// position. Only zai depends on the closing date. With closing 20240331, a quantity of 5 with
// NAzudKu 0 gives kzan 5 on any day, and zai -5 only if dated after 20240331.
constexpr char kCustody[] =
    "SELECT NAzuhNEmsSoOldID AS NEmsOldID, NAzuhNSmsmOldID AS NSmsmOldID, NAzuhDkbn AS dkbn, "
    "NAzudYmd AS ymd, "
    "CASE NAzudKu WHEN 0 THEN CASE WHEN ( %ld < NAzudYmd ) THEN ( NAzudSuryo * -1 ) ELSE 0 END "
    "WHEN 1 THEN CASE WHEN ( %ld < NAzudYmd ) THEN NAzudSuryo ELSE 0 END END AS zai, "
    "CASE NAzudKu WHEN 0 THEN NAzudSuryo WHEN 1 THEN ( NAzudSuryo * -1 ) END AS kzan, 0 AS ship, 0 "
    "AS hzan, 0 AS jzan, 0 AS denku, 0 AS ku, 0 AS motoid "
    "FROM NAzuh INNER JOIN NAzud ON ( NAzuhID = NAzudNAzuhID ) WHERE ( NAzudDkbn = 40 ) ";
// Reads only movements after the closing date: kinds 10 and 70 add to zai, 30 and 50 subtract.
// NDfNSykdID is passed on as motoid, which the maxymd test in the head needs.
constexpr char kSales[] =
    "SELECT NDfNEmsSoOldID AS NEmsOldID, NDfNSmsmOldID AS NSmsmOldID, NDfhDkbn AS dkbn, NDfhYmd1 "
    "AS ymd, "
    "CASE WHEN ( NDfhDkbn IN ( 10, 70 ) ) THEN NDfSuryo WHEN ( NDfhDkbn IN ( 30, 50 ) ) THEN ( "
    "NDfSuryo * -1 ) ELSE 0 END AS zai, "
    "0 AS kzan, 0 AS ship, 0 AS hzan, 0 AS jzan, NDfhDenku AS denku, NDfKu AS ku, NDfNSykdID AS "
    "motoid "
    "FROM %s INNER JOIN %s ON ( NDfhID = NDfNHedID ) WHERE ( %ld < NDfhYmd1 ) AND ( "
    "NDfConditionClass = 1 ) AND ( NDfMkbn = 0 ) "
    "AND ( ( NDfhDkbn IN ( 30, 70 ) ) OR ( ( NDfhDkbn IN ( 10, 50 ) ) AND ( NDfhDenku IN (0, 1, 2, "
    "3, 4, 5, 8, 9) ) AND ( NDfKu <> 2 ) ) ) ";
// Open remainders whatever their date, hence no placeholder. Kind 85 goes to hzan and kind 80 to
// jzan, where 10 ordered with NJucdRuikei 4 and NJucdHaraiRuikei 1 leaves 5.
constexpr char kOrders[] =
    "SELECT NJucdNEmsSoOldID AS NEmsOldID, NJucdNSmsmOldID AS NSmsmOldID, NJuchDkbn AS dkbn, "
    "NJuchYmd1 AS ymd, 0 AS zai, 0 AS kzan, 0 AS ship, "
    "CASE NJuchDkbn WHEN 85 THEN ( NJucdSuryo - NJucdRuikei ) ELSE 0 END AS hzan, "
    "CASE NJuchDkbn WHEN 80 THEN ( NJucdSuryo - NJucdRuikei - NJucdHaraiRuikei ) ELSE 0 END AS "
    "jzan, "
    "0 AS denku, 0 AS ku, 0 AS motoid FROM NJuch INNER JOIN NJucd ON ( NJuchID = NJucdNHedID ) "
    "WHERE ( NJucdMkbn = 0 ) AND ( NJucdSumiFlg = 0 ) AND ( NJuchCloseDate = 0 ) ";
// ship gets the remainder on any date, while zai is lowered by it only after the closing date. For
// 10 with 6 and 2 already taken off, ship is 2 and zai is -2 or 0.
constexpr char kShipments[] =
    "SELECT NSykdNEmsSoOldID AS NEmsOldID, NSykdNSmsmOldID AS NSmsmOldID, NSykhDkbn AS dkbn, "
    "NSykhYmd1 AS ymd, "
    "CASE WHEN %ld < NSykhYmd1 THEN (NSykdSuryo - NSykdRuikei - NSykdRuikei2) * (-1) ELSE 0 END AS "
    "zai, "
    "0 AS kzan, (NSykdSuryo - NSykdRuikei - NSykdRuikei2) AS ship, 0 AS hzan, 0 AS jzan, 0 AS "
    "denpku, 0 AS ku, 0 AS motoid "
    "FROM NSykh INNER JOIN NSykd ON ( NSykhID = NSykdNHedID ) WHERE (NSykdMkbn = 0 ) AND ( "
    "NSykhConditionClass = 1 ) "
    "AND ( NSykdSumiFlg = 0 ) AND ( NSykhDenpEndDateFlg = 0 ) ";
// Writes dkbn as 0, so these lines never set maxymd. Lines linked to an order are left out;
// kOrders counts what is still open on orders.
constexpr char kUnconfirmedSales[] =
    "SELECT NDfNEmsSoOldID AS NEmsOldID, NDfNSmsmOldID AS NSmsmOldID, 0 AS dkbn, NDfhYmd1 AS ymd, "
    "0 AS zai, 0 AS kzan, 0 AS ship, "
    "CASE NDfhDkbn WHEN 10 THEN NDfSuryo ELSE 0 END AS hzan, CASE NDfhDkbn WHEN 50 THEN NDfSuryo "
    "ELSE 0 END AS jzan, "
    "NDfhDenku AS denku, NDfKu AS ku, 0 AS motoid "
    "FROM %s INNER JOIN %s ON ( NDfhID = NDfNHedID ) WHERE  ( NDfConditionClass = 0 ) AND ( "
    "NDfMkbn = 0 ) "
    "AND (( NDfhDkbn = 10 AND NDfNJucdID = 0 ) OR ( NDfhDkbn = 50 AND NDfNJucdID = 0 AND "
    "NDfNSykdID = 0 )) "
    "AND ( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9) ) AND ( NDfKu <> 2 ) ";
// The whole remainder goes to jzan and not to ship, and only when NSykhNJuchID is 0. dkbn is 0 for
// the same reason as in kUnconfirmedSales.
constexpr char kUnconfirmedShipments[] =
    "SELECT NSykdNEmsSoOldID AS NEmsOldID, NSykdNSmsmOldID AS NSmsmOldID, 0 AS dkbn, NSykhYmd1 AS "
    "ymd, 0 AS zai, 0 AS kzan, 0 AS ship, 0 AS hzan, "
    "(NSykdSuryo - NSykdRuikei - NSykdRuikei2) AS jzan, 0 AS denpku, 0 AS ku, 0 AS motoid "
    "FROM NSykh INNER JOIN NSykd ON ( NSykhID = NSykdNHedID ) WHERE (NSykdMkbn = 0 ) "
    "AND ( NSykhConditionClass = 0 ) AND ( NSykdSumiFlg = 0 ) AND ( NSykhDenpEndDateFlg = 0 )\t "
    "AND ( NSykhNJuchID = 0 ) ";
// Masters are matched on each row's own ymd, with the start day included and the end day excluded.
// The LEFT OUTER JOIN to NZms keeps id pairs that have no stock row yet.
constexpr char kNZmsCalculationTail[] =
    ") DITAIL INNER JOIN ( SELECT NSmsmOldID, NSmsmStartDate, NSmsmEndDate FROM NSmsm "
    "WHERE ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ) NSMSM "
    "ON ( NSMSM.NSmsmOldID = DITAIL.NSmsmOldID ) AND ( NSMSM.NSmsmStartDate <= DITAIL.ymd AND "
    "DITAIL.ymd < NSMSM.NSmsmEndDate ) "
    "INNER JOIN ( SELECT NEmsOldID, NEmsStartDate, NEmsEndDate FROM NEms WHERE ( NEmsDkbn = 1 ) "
    "AND ( NEmsSkbn = 41 ) ) NEMS "
    "ON ( NEMS.NEmsOldID = DITAIL.NEmsOldID ) AND ( NEMS.NEmsStartDate <= DITAIL.ymd AND "
    "DITAIL.ymd < NEMS.NEmsEndDate ) "
    "GROUP BY DITAIL.NEmsOldID, DITAIL.NSmsmOldID "
    ") NZMS_DATA LEFT OUTER JOIN NZms NZMS ON ( NZMS.NZmsNSmsmOldID = NZMS_DATA.NSmsmOldID ) AND ( "
    "NZMS.NZmsNEmsSoOldID = NZMS_DATA.NEmsOldID ) ";
// Matches exactly one NZkurDate, not a range. NZmsID is 0 where no NZms row exists for the pair.
constexpr char kCarriedOver[] =
    "SELECT ISNULL( NZMS.NZmsID, 0 ) AS NZmsID, NZKUR.NZKurNSmsmOldID AS NSmsmOldID, "
    "NZKUR.NZKurNEmsSoOldID AS NEmsSoOldID, NZKUR.NZKurKuri AS NZKuri "
    "FROM NZkur NZKUR LEFT OUTER JOIN  NZms NZMS ON ( NZMS.NZmsNSmsmOldID = NZKUR.NZKurNSmsmOldID "
    ") AND ( NZMS.NZmsNEmsSoOldID = NZKUR.NZkurNEmsSoOldID ) "
    "WHERE ( NZKUR.NZkurDkbn = 1 ) AND ( NZKUR.NZkurDate = %ld ) ";

// Joins seven members. The closing date goes in five times: twice in kCustody, once in each kSales
// and once in kShipments. kUnconfirmedSales is used for the current tables only.
std::string Recalculation(const std::string& closing) {
  const std::string u = "UNION ALL ";
  return kNZmsCalculationHead + Fill(kCustody, {closing, closing}) + u +
         Fill(kSales, {"NDfh", "NDf", closing}) + u + Fill(kSales, {"OldNDfh", "OldNDf", closing}) +
         u + kOrders + u + Fill(kShipments, {closing}) + u +
         Fill(kUnconfirmedSales, {"NDfh", "NDf"}) + u + kUnconfirmedShipments +
         kNZmsCalculationTail;
}

TEST_F(NZmsCalculation, RecalculationWritesTheClosingDateIntoItsFiveDatedPlaces) {
  // 0 and -5 show that the number is written as given, sign included, without a check that it is a
  // date.
  for (const int32_t closing : {20240331, 0, -5}) {
    SCOPED_TRACE(closing);
    ASSERT_EQ(query()->SetCondition(closing), com::S_OK);
    EXPECT_EQ(Text(), Recalculation(std::to_string(closing)));
  }
}

TEST_F(NZmsCalculation, CarriedOverRowsOfOneDate) {
  for (const int32_t date : {20240401, 0}) {
    SCOPED_TRACE(date);
    ASSERT_EQ(query()->SetNZkurCalculationCondition(date), com::S_OK);
    EXPECT_EQ(Text(), Fill(kCarriedOver, {std::to_string(date)}));
  }
}

TEST_F(NZmsCalculation, EachCallReplacesTheTextAndClearEmptiesIt) {
  // A new query object starts with an empty text. The two setters share one text, so the second
  // call leaves nothing of the first.
  EXPECT_EQ(Text(), "");
  ASSERT_EQ(query()->SetCondition(20240331), com::S_OK);
  ASSERT_EQ(query()->SetNZkurCalculationCondition(20240401), com::S_OK);
  EXPECT_EQ(Text(), Fill(kCarriedOver, {"20240401"}));
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
