/*
 * Builds two SQL texts from the fields of a condition recordset and runs neither of them. For the
 * quantity text the three dates go into a Period, and member builders append one SELECT after
 * another to a shared CQCraftman, with UNION ALL put between them by the caller. UNION ALL matches
 * columns by position, so each member must give the same eight columns in the same order, with a
 * literal 0 where it has no figure. The combined rows are then joined with the product and
 * warehouse masters and summed per pair. The list text reads the stock rows of NZms instead and
 * uses no Period.
 */
#include "querygen/reports/NZkknTotal/ValuationQuantityQueries.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/BuilderError.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

// With stockDay 331, start 501 and end 531, a line dated 410 is carried over and lines dated 501
// to 531 belong to the period. A line dated 331 is in neither part. The parts stay apart only when
// stockDay lies before start; with start at or before stockDay the carried-over test can never be
// true.
struct Period {
  int32_t stockDay;
  int32_t start;
  int32_t end;
};

// A value outside the range, such as -1 or 4, is no error: both texts then leave out the
// NSmsmHyoka condition.
bool IsValuationKind(int32_t kind) {
  return kind >= 0 && kind <= 3;
}

// A quantity of 5 dated between stock day and start gives NZkknWkuri -5; from the start on it
// gives NZkknWsyu 5. NZkknWkari is 5 in both cases, and also for a line on or before the stock
// day, which is why the WHERE clause has only an upper bound. The four dates fill the placeholders
// by position, so start is passed twice.
void AddCustodyTakenIn(CQCraftman& q, const Period& p) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NAzuhNEmsSoOldID AS NZkknNEmsSoOldID, NAzuhNSmsmOldID AS NZkknNSmsmOldID, NAzudYmd "
      "AS NZkknYmd, "
      "CASE WHEN ( NAzudYmd > %ld ) THEN CASE WHEN ( NAzudYmd < %ld ) THEN ( NAzudSuryo * -1 ) "
      "ELSE 0 END ELSE 0 END AS NZkknWkuri, "
      "CASE WHEN ( NAzudYmd >= %ld ) THEN NAzudSuryo ELSE 0 END AS NZkknWsyu, "
      "0 AS NZkknWnyu, NAzudSuryo AS NZkknWkari, 0 AS NZkknSekiso "
      "FROM NAzuh INNER JOIN NAzud ON\t( NAzuhID = NAzudNAzuhID ) "
      "WHERE ( NAzuhDkbn = 40 ) AND\t( NAzudKu = 0 ) AND\t( NAzudYmd <= %ld ) ",
      p.stockDay, p.start, p.start, p.end);
}

// Mirrors AddCustodyTakenIn with each sign turned, so the outer SUM nets the two: 5 taken in and 2
// given back within the period leave NZkknWsyu 3 and NZkknWkari 3.
void AddCustodyGivenBack(CQCraftman& q, const Period& p) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NAzuhNEmsSoOldID AS NZkknNEmsSoOldID, NAzuhNSmsmOldID AS NZkknNSmsmOldID, NAzudYmd "
      "AS NZkknYmd, "
      "CASE WHEN ( NAzudYmd > %ld ) THEN CASE WHEN ( NAzudYmd < %ld ) THEN NAzudSuryo ELSE 0 END "
      "ELSE 0 END AS NZkknWkuri, "
      "CASE WHEN ( NAzudYmd >= %ld ) THEN ( NAzudSuryo * -1 ) ELSE 0 END AS NZkknWsyu, "
      "0 AS NZkknWnyu, ( NAzudSuryo * -1 ) AS NZkknWkari, 0 AS NZkknSekiso "
      "FROM NAzuh INNER JOIN NAzud ON\t( NAzuhID = NAzudNAzuhID ) "
      "WHERE ( NAzuhDkbn = 40 ) AND\t( NAzudKu = 1 ) AND\t( NAzudYmd <= %ld ) ",
      p.stockDay, p.start, p.start, p.end);
}

// A member over the sales tables: the line's warehouse, the quantity carried over from before
// the period start, and the quantity of the period as outgoing (NZkknWsyu) or, when `outgoing`
// is empty, incoming (NZkknWnyu) NDfSuryo.
struct SalesMember {
  std::string_view warehouse;
  // An SQL expression that carries its own sign: negative where the line takes stock out, positive
  // where it brings stock in.
  std::string_view carried;
  // Has the opposite sign to `carried`. For kKind30 a line of 5 gives NZkknWkuri -5 before the
  // start, or NZkknWsyu 5 from the start on.
  std::string_view outgoing;
  // Pasted directly between the ON condition and WHERE, so a non-empty text must begin with AND
  // and end with a space.
  std::string_view joinCondition;  // after the header-to-line join
  // Follows an AND already in the format, so it must not be empty or begin with a connector.
  std::string_view conditions;     // after the period
};

constexpr std::string_view kTakenOut = "( NDfSuryo * -1 )";

// Kinds 30 and 50 count as outgoing, 10 as incoming; a completion slip (70) counts its lines of
// kind 72 at the NDfhNMithID warehouse as outgoing taken back, those of kind 71 at the
// NDfhNJuchID warehouse as incoming.
constexpr SalesMember kKind30{
    "NDfNEmsSoOldID", kTakenOut, "NDfSuryo", "",
    "( NDfhConditionClass = 1 ) AND\t( NDfhDkbn = 30 ) AND\t( NDfMkbn = 0 ) "};
constexpr SalesMember kKind10{
    "NDfNEmsSoOldID", "NDfSuryo", "", "",
    "( NDfhDkbn = 10 ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfhDenku IN "
    "( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( NDfKu IN ( 0, 1 ) ) AND\t( "
    "NDfMkbn = 0 ) "};
// A line of 5 gives NZkknWkuri 5 before the start, or NZkknWsyu -5 from it, and so lowers the
// outgoing sum of the same product and warehouse.
constexpr SalesMember kKind72{
    "NDfhNMithID", "NDfSuryo", kTakenOut, "AND\t( NDfDkbn = 72 ) ",
    "( NDfhDkbn = 70 ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfMkbn = 0 ) "};
constexpr SalesMember kKind71{
    "NDfhNJuchID", "NDfSuryo", "", "AND\t( NDfDkbn = 71 ) ",
    "( NDfhDkbn = 70 ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfMkbn = 0 ) "};
// Signed like kKind30. Those of its lines that are linked to a shipment line are read a second
// time by AddSalesFromShipments, which cancels them here; the filters of the two must therefore
// stay alike.
constexpr SalesMember kKind50{
    "NDfNEmsSoOldID", kTakenOut, "NDfSuryo", "",
    "( NDfhDkbn = 50 ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfhDenku IN "
    "( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( NDfKu IN ( 0, 1 ) ) AND\t( "
    "NDfMkbn = 0 ) "};

void AddSalesMember(CQCraftman& q, const Period& p, const SalesTables& t, const SalesMember& m) {
  std::string text = CQCraftman::Format(
      "SELECT %s AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS NZkknYmd, "
      "CASE WHEN ( NDfhYmd1 < %ld ) THEN %s ELSE 0 END AS NZkknWkuri, ",
      m.warehouse, p.start, m.carried);
  // Exactly one of the two columns gets the quantity and the other a literal 0. Both branches
  // write NZkknWsyu before NZkknWnyu, because a swapped order would add the figures to the wrong
  // sums.
  if (m.outgoing.empty()) {
    AppendFormat(text,
                 "0 AS NZkknWsyu, CASE WHEN ( NDfhYmd1 >= %ld ) THEN NDfSuryo ELSE 0 END AS "
                 "NZkknWnyu, ",
                 p.start);
  } else {
    AppendFormat(text,
                 "CASE WHEN ( NDfhYmd1 >= %ld ) THEN %s ELSE 0 END AS NZkknWsyu, 0 AS NZkknWnyu, ",
                 p.start, m.outgoing);
  }
  // The stock day is a lower bound for the whole member, so the carried-over CASE above needs to
  // test only the start date. That works here because both open-ended figures, NZkknWkari and
  // NZkknSekiso, are 0.
  AppendFormat(text,
               "0 AS NZkknWkari, 0 AS NZkknSekiso "
               "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) %s"
               "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t%s",
               t.header, t.detail, m.joinCondition, p.stockDay, p.end, m.conditions);
  q.AddCondition(kConnectorNone, text);
}

// Sending takes the goods out of the warehouse and puts them in transit: 5 sent within the period
// give NZkknWsyu 5 and NZkknSekiso 5. NZkknSekiso has no lower date bound, so shipments on or
// before the stock day still count there.
void AddShipmentsSent(CQCraftman& q, const Period& p) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NSykdNEmsSoOldID AS NZkknNEmsSoOldID, NSykdNSmsmOldID AS NZkknNSmsmOldID,  "
      "NSykhYmd1 AS NZkknYmd,  "
      "CASE WHEN ( NSykhYmd1 > %ld AND NSykhYmd1 < %ld ) THEN NSykdSuryo * -1 ELSE 0 END AS "
      "NZkknWkuri,  "
      "CASE WHEN NSykhYmd1 >= %ld THEN NSykdSuryo ELSE 0 END AS NZkknWsyu,  "
      "0 AS NZkknWnyu,  0 AS NZkknWkari,  NSykdSuryo AS NZkknSekiso  "
      "FROM NSykh INNER JOIN NSykd ON\t( NSykhID = NSykdNHedID ) "
      "WHERE ( NSykhYmd1 <= %ld ) AND\t( NSykhDkbn = 25 ) AND\t( NSykhConditionClass = 1 ) AND\t( "
      "NSykdMkbn = 0 ) ",
      p.stockDay, p.start, p.start, p.end);
}

// Dated by NSykhDenpEndDateFlg, not by NSykhYmd1, so one shipment can fall into two parts. With 5
// sent before the start and NSykdRuikei2 5 ended in the period, the sums are NZkknWkuri -5,
// NZkknWsyu -5 and NZkknSekiso 0.
void AddShipmentsDelivered(CQCraftman& q, const Period& p) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NSykdNEmsSoOldID AS NZkknNEmsSoOldID, NSykdNSmsmOldID AS NZkknNSmsmOldID, "
      "NSykhDenpEndDateFlg AS NZkknYmd, "
      "CASE WHEN ( NSykhDenpEndDateFlg > %ld AND NSykhDenpEndDateFlg < %ld ) THEN NSykdRuikei2 "
      "ELSE 0 END AS NZkknWkuri, "
      "CASE WHEN NSykhDenpEndDateFlg >= %ld THEN NSykdRuikei2 * -1 ELSE 0 END AS NZkknWsyu,  "
      "0 AS NZkknWnyu, 0 AS NZkknWkari, NSykdRuikei2 * -1 AS NZkknSekiso "
      "FROM NSykh INNER JOIN NSykd ON ( NSykhID = NSykdNHedID ) "
      "WHERE ( NSykhDenpEndDateFlg <= %ld ) AND\t( NSykhDkbn = 25 ) AND\t( NSykhConditionClass = "
      "1 ) AND\t( NSykdMkbn = 0 ) ",
      p.stockDay, p.start, p.start, p.end);
}

// Keeps a sale made from a shipment from leaving stock twice. A sale of 5 in the period gives
// NZkknWsyu 5 through kKind50 and -5 here, which leaves the 5 counted by AddShipmentsSent, while
// NZkknSekiso drops by 5. No column of NSykd is selected; its inner join is there to drop sales
// lines without a shipment line.
void AddSalesFromShipments(CQCraftman& q, const Period& p, const SalesTables& t) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDfNEmsSoOldID AS NZkknNEmsSoOldID, NDfNSmsmOldID AS NZkknNSmsmOldID, NDfhYmd1 AS "
      "NZkknYmd, "
      "CASE WHEN ( NDfhYmd1 > %ld AND NDfhYmd1 < %ld ) THEN NDfSuryo ELSE 0 END AS NZkknWkuri, "
      "CASE WHEN NDfhYmd1 >= %ld THEN NDfSuryo * -1 ELSE 0 END AS NZkknWsyu, "
      "0 AS NZkknWnyu, 0 AS NZkknWkari, NDfSuryo * -1 AS NZkknSekiso "
      "FROM %s INNER JOIN %s  ON ( NDfhID = NDfNHedID ) INNER JOIN NSykd ON (NDfNSykdID = "
      "NSykdID) "
      "WHERE ( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 50 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, "
      "9 ) ) AND\t( NDfKu IN ( 0, 1 ) ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfMkbn = 0 ) ",
      p.stockDay, p.start, p.start, t.header, t.detail, p.end);
}

}  // namespace

std::string MakeValuationDataQuery(const ConditionReader& condition) {
  Period p{};
  p.stockDay = condition.ReadConditionNumber("sh_stockday");
  p.start = condition.ReadConditionNumber("sh_startdate");
  p.end = condition.ReadConditionNumber("sh_enddate");

  CQCraftman q;
  // NZkknYmd is neither summed nor grouped; the members supply it for the master joins further
  // down.
  q.Append(
      "SELECT NZKKN_TMP.NZkknNSmsmOldID AS NZkknNSmsmOldID, NZKKN_TMP.NZkknNEmsSoOldID AS "
      "NZkknNEmsSoOldID, SUM( NZKKN_TMP.NZkknWkuri ) AS NZkknWkuri, SUM( NZKKN_TMP.NZkknWnyu ) AS "
      "NZkknWnyu, SUM( NZKKN_TMP.NZkknWsyu ) AS NZkknWsyu, SUM( NZKKN_TMP.NZkknWkari ) AS "
      "NZkknWkari, SUM( NZKKN_TMP.NZkknSekiso ) AS NZkknSekiso "
      "FROM ( ");
  // The sixteen members, in this order, joined by UNION ALL.
  const auto unionAll = [&q] { q.Append("UNION ALL "); };
  // UNION ALL keeps equal rows, which plain UNION would merge: two lines of 5 for the same
  // product, warehouse and day must sum to 10.
  AddCustodyTakenIn(q, p);
  unionAll();
  AddCustodyGivenBack(q, p);
  // Five kinds over two table pairs make ten members; two custody, two shipment and two
  // shipment-sales members complete the sixteen. The separator goes before each select, as a
  // member has already been written.
  for (const SalesMember* member : {&kKind30, &kKind10, &kKind72, &kKind71, &kKind50}) {
    unionAll();
    AddSalesMember(q, p, kCurrentSales, *member);
    unionAll();
    AddSalesMember(q, p, kArchivedSales, *member);
  }
  unionAll();
  AddShipmentsSent(q, p);
  unionAll();
  AddShipmentsDelivered(q, p);
  unionAll();
  AddSalesFromShipments(q, p, kCurrentSales);
  unionAll();
  AddSalesFromShipments(q, p, kArchivedSales);

  // Closes the union and leaves the product subquery open, so that the kind condition can still go
  // inside it. Both branches below begin with the closing parenthesis.
  q.Append(
      ") NZKKN_TMP INNER JOIN ( SELECT NSmsmOldID, NSmsmStartDate, NSmsmEndDate "
      "FROM NSmsm WHERE ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ");
  if (IsValuationKind(condition.ReadConditionNumber("sh_evaluation"))) {
    q.AddShortCompare(kConnectorAnd, kOpEqual, "NSmsmHyoka",
                      condition.ReadConditionLowShort("sh_evaluation"));
  }
  // Must use the same test as the filter above, since the two together make up one mode. The
  // windows include their start and exclude their end, so where one master row ends at 401 and the
  // next starts at 401, a line dated 401 joins only the second and is not summed twice.
  if (IsValuationKind(condition.ReadConditionNumber("sh_evaluation"))) {
    // One valuation kind: the masters as they stand at the end of the period.
    q.AddConditionFormat(
        kConnectorNone,
        ") NSMSM ON ( NSMSM.NSmsmOldID = NZKKN_TMP.NZkknNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <= "
        "%ld AND %ld < NSMSM.NSmsmEndDate ) "
        "INNER JOIN ( SELECT NEmsOldID, NEmsStartDate, NEmsEndDate FROM NEms WHERE ( NEmsDkbn = 1 "
        ") AND ( NEmsSkbn = 41 ) ) "
        "NEMS ON ( NEMS.NEmsOldID = NZKKN_TMP.NZkknNEmsSoOldID ) AND ( NEMS.NEmsStartDate <= %ld "
        "AND %ld < NEMS.NEmsEndDate ) ",
        p.end, p.end, p.end, p.end);
  } else {
    // Every product: the masters valid on each line's own date.
    q.Append(
        ") NSMSM ON ( NSMSM.NSmsmOldID = NZKKN_TMP.NZkknNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <= "
        "NZKKN_TMP.NZkknYmd AND NZKKN_TMP.NZkknYmd < NSMSM.NSmsmEndDate ) "
        "INNER JOIN ( SELECT NEmsOldID, NEmsStartDate, NEmsEndDate FROM NEms WHERE ( NEmsDkbn = 1 "
        ") AND ( NEmsSkbn = 41 ) ) "
        "NEMS ON ( NEMS.NEmsOldID = NZKKN_TMP.NZkknNEmsSoOldID ) AND ( NEMS.NEmsStartDate <= "
        "NZKKN_TMP.NZkknYmd AND NZKKN_TMP.NZkknYmd < NEMS.NEmsEndDate ) ");
  }
  // Because the master joins are inner joins, a pair without a valid product or warehouse row is
  // absent from the result, not listed with zeros.
  q.Append("GROUP BY NZKKN_TMP.NZkknNSmsmOldID, NZKKN_TMP.NZkknNEmsSoOldID ");
  return q.GetText();
}

// Checks sh_order before writing any text, then uses it twice, for the select list and for the
// grouping; the two choices must agree.
std::string MakeValuationListQuery(const ConditionReader& condition) {
  const int16_t order = condition.ReadConditionLowShort("sh_order");
  const int32_t stockDay = condition.ReadConditionNumber("sh_stockday");
  if (order != 0 && order != 1) {
    ThrowInvalidArgument(CQCraftman::Format(
        "sh_order %d is no list of the valuation (0 products, 1 products and warehouses)",
        static_cast<int32_t>(order)));
  }
  CQCraftman q;
  // The literal 0 keeps the result at two columns with the same names in either order.
  q.Append(order == 0 ? "SELECT NZmsNSmsmOldID, 0 AS NZmsNEmsSoOldID "
                      : "SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID ");
  q.AddConditionFormat(kConnectorNone,
                       "FROM NZms INNER JOIN NSmsm ON ( NSmsmOldID = NZmsNSmsmOldID ) AND ( "
                       "NSmsmStartDate <= %ld AND %ld < NSmsmEndDate ) "
                       "WHERE ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ",
                       stockDay, stockDay);
  const int32_t valuationKind = condition.ReadConditionNumber("sh_evaluation");
  if (IsValuationKind(valuationKind)) {
    q.AddShortCompare(kConnectorAnd, kOpEqual, "NSmsmHyoka", static_cast<int16_t>(valuationKind));
  }
  // Grouping without an aggregate removes duplicates: a product stocked in three warehouses gives
  // one row for order 0 and three for order 1.
  q.Append(order == 0 ? "GROUP BY NZmsNSmsmOldID " : "GROUP BY NZmsNSmsmOldID, NZmsNEmsSoOldID ");
  return q.GetText();
}

}  // namespace qgen
