#include "querygen/reports/Balance/BalanceQuery.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/ReportKeys.h"

namespace qgen {
namespace {

struct BalanceSide {
  const TradeSide& trade;
  // The tax of the lines numbered 10001 and above; purchases add the line's NDfArari to it.
  std::string_view taxExpression;
  int16_t partyKey;  // the party's key kind, joined first: the other joins hang on it
  // The keys the list groups on: those reached from the rows' party through its billing party
  // (its staff member's department, the staff member, its classifications, itself) and none.
  std::array<int16_t, 7> keys;
  std::string_view keyNames;
  std::string_view outerSelect;
  std::string_view partyFilter;
  std::string_view tail;
};

constexpr BalanceSide kReceivable{
    .trade = kSalesTrade,
    .taxExpression = "DITL.NDfSotozei",
    .partyKey = key::kCustomer,
    .keys = {3, 4, 5, 6, 7, key::kCustomer, key::kNone},
    .keyNames = "3, 4, 5 to 7, 17 and 21",
    .outerSelect =
        "SELECT Key1ID, Key1Code, Key2ID, Key2Code, NDfhMstOldID, NDfhMstCode, SUM( NDfhZan ) AS "
        "NDfhZan, SUM( NDfhUriCnt ) AS NDfhUriCnt, SUM( NDfhNyuCnt ) AS NDfhNyuCnt, SUM( "
        "NDfhUriBalance ) AS NDfhUriBalance, SUM( NDfhNyuBalance ) AS NDfhNyuBalance, SUM( NDfhUri "
        ") AS NDfhUri, SUM( NDfhZei ) AS NDfhZei, SUM( NDfhGen ) AS NDfhGen, SUM( NDfhTegata ) AS "
        "NDfhTegata, SUM( NDfhSosai ) AS NDfhSosai, SUM( NDfhTeZan ) AS NDfhTeZan FROM ( ",
    .partyFilter =
        "( ( flg = 0 ) OR ( HEAD_NTMSM_TCD.NTmsmOldID = HEAD_NTMSM_TCD.NTmsmOcdOldID ) ) ",
    .tail =
        ") NDF_NTMS GROUP BY NDF_NTMS.Key1Code, NDF_NTMS.Key2Code, NDF_NTMS.NDfhMstCode, "
        "NDF_NTMS.Key1ID, NDF_NTMS.Key2ID, NDF_NTMS.NDfhMstOldID ORDER BY NDF_NTMS.Key1Code, "
        "NDF_NTMS.Key2Code, NDF_NTMS.NDfhMstCode ",
};

constexpr BalanceSide kPayable{
    .trade = kPurchaseTrade,
    .taxExpression = "DITL.NDfSotozei + DITL.NDfArari",
    .partyKey = key::kSupplier,
    .keys = {3, 4, 8, 9, 10, key::kSupplier, key::kNone},
    .keyNames = "3, 4, 8 to 10, 18 and 21",
    .outerSelect =
        "SELECT Key1ID, Key1Code, Key2ID, Key2Code, NDfhMstOldID, NDfhMstCode, SUM( NDfhUriCnt ) "
        "AS NDfhUriCnt, SUM( NDfhNyuCnt ) AS NDfhNyuCnt, SUM( NDfhZan ) AS NDfhZan, SUM( "
        "NDfhUriBalance ) AS NDfhUriBalance, SUM( NDfhNyuBalance ) AS NDfhNyuBalance, SUM( NDfhUri "
        ") AS NDfhUri, SUM( NDfhZei ) AS NDfhZei, SUM( NDfhGen ) AS NDfhGen, SUM( NDfhTegata ) AS "
        "NDfhTegata, SUM( NDfhSosai ) AS NDfhSosai, SUM( NDfhTeZan ) AS NDfhTeZan FROM ( ",
    .partyFilter =
        "( ( flg = 0 ) OR ( HEAD_NRMSM_RCD.NRmsmOldID = HEAD_NRMSM_RCD.NRmsmOcdOldID ) ) ",
    .tail =
        ") NDF_NRMS GROUP BY NDF_NRMS.Key1Code, NDF_NRMS.Key2Code, NDF_NRMS.NDfhMstCode, "
        "NDF_NRMS.Key1ID, NDF_NRMS.Key2ID, NDF_NRMS.NDfhMstOldID ORDER BY NDF_NRMS.Key1Code, "
        "NDF_NRMS.Key2Code, NDF_NRMS.NDfhMstCode ",
};

// Lines numbered from here on carry a slip's tax.
constexpr int32_t kTaxLine = 10001;

void PrepareBuilder(CNDfQCraftman& q, const BalanceSide& side, const ConditionReader& condition) {
  q.SetCustomerSide(side.trade.customers ? 1 : 0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  // Party keys refer to the billing party.
  q.SetOcdSide(1);
  q.BuildJoinCatalogue();
}

// The slip rows of one table pair, with the header and detail tables as the two slots.
std::string MakeSlipRowTemplate(CNDfQCraftman& q, const BalanceSide& side,
                                std::optional<int16_t> account, const ConditionReader& condition) {
  const int32_t s = condition.ReadConditionNumber("sh_startdate");
  const int32_t c = condition.ReadConditionNumber("sh_contangodate");
  const int32_t e = condition.ReadConditionNumber("sh_enddate");
  const int32_t goods = side.trade.tradeKind;
  const int32_t money = side.trade.moneyKind;
  const std::string selectList = CQCraftman::Format(
      "0 AS flg, HEAD.NDfhLink1OldID, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= "
      "%ld ) THEN 1 ELSE 0 END AS NDfhUriCnt, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( "
      "HEAD.NDfhYmd1 >= %ld ) THEN 1 ELSE 0 END AS NDfhNyuCnt, 0 AS NDfhZan, CASE WHEN ( "
      "HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 < %ld ) AND ( HEAD.NDfhYmd1 > %ld ) THEN CASE WHEN "
      "( DITL.NDfEda < %ld ) THEN DITL.NDfKingaku WHEN ( DITL.NDfEda >= %ld ) THEN %s ELSE 0 END "
      "ELSE 0 END AS NDfhUriBalance, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 < %ld ) "
      "AND ( HEAD.NDfhYmd1 > %ld ) THEN DITL.NDfKingaku ELSE 0 END AS NDfhNyuBalance, CASE WHEN ( "
      "HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) THEN DITL.NDfKingaku ELSE 0 END AS "
      "NDfhUri, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) AND ( DITL.NDfEda >= "
      "%ld ) THEN %s ELSE 0 END AS NDfhZei, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 "
      ">= %ld ) AND ( DITL.NDfKu IN ( 0, 1, 2, 8, 9 ) ) THEN DITL.NDfKingaku ELSE 0 END AS "
      "NDfhGen, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( HEAD.NDfhYmd1 >= %ld ) AND ( DITL.NDfKu = "
      "3 ) THEN DITL.NDfKingaku ELSE 0 END AS NDfhTegata, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( "
      "HEAD.NDfhYmd1 >= %ld ) AND ( DITL.NDfKu IN ( 4, 5, 6, 7, 10, 11 ) ) THEN DITL.NDfKingaku "
      "ELSE 0 END AS NDfhSosai, CASE WHEN ( HEAD.NDfhDkbn = %d ) AND ( DITL.NDfNJucdID > %ld ) AND "
      "( DITL.NDfKu = 3 ) THEN DITL.NDfKingaku ELSE 0 END AS NDfhTeZan ",
      goods, s, money, s, goods, s, c, kTaxLine, kTaxLine, side.taxExpression, money, s, c, goods,
      s, goods, s, kTaxLine, side.taxExpression, money, s, money, s, money, s, money, e);

  q.BuildSelectFrom(selectList, 0, {1});
  if (account)
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhKamoku", *account);

  // Goods slips of class 0 or 7 dated after C up to E, money slips dated after C up to E, and
  // money slip lines dated up to E that fall due after E. All inside the ON clause.
  q.AddCondition(kConnectorAnd, "( ");
  q.Append("( ");
  q.AddQualifiedShortCompare(kConnectorNone, kOpEqual, "HEAD", "NDfhDkbn", side.trade.tradeKind);
  q.AddQualifiedShortInList(kConnectorAnd, "HEAD", "NDfhDenku", {0, 7});
  const int32_t carryOver = condition.ReadConditionNumber("sh_contangodate");
  q.AddQualifiedCompare(kConnectorAnd, kOpGreater, "HEAD", "NDfhYmd1", carryOver);
  const int32_t end = condition.ReadConditionNumber("sh_enddate");
  q.AddQualifiedCompare(kConnectorAnd, kOpLessEqual, "HEAD", "NDfhYmd1", end);
  q.Append(") ");
  q.AddCondition(kConnectorOr, "( ");
  q.AddQualifiedShortCompare(kConnectorNone, kOpEqual, "HEAD", "NDfhDkbn", side.trade.moneyKind);
  q.AddCondition(kConnectorAnd, "( ");
  q.Append("( ");
  q.AddQualifiedCompare(kConnectorNone, kOpGreater, "HEAD", "NDfhYmd1", carryOver);
  q.AddQualifiedCompare(kConnectorAnd, kOpLessEqual, "HEAD", "NDfhYmd1", end);
  q.Append(") ");
  q.AddCondition(kConnectorOr, "( ");
  q.AddQualifiedCompare(kConnectorNone, kOpGreater, "DITL", "NDfNJucdID", end);
  q.AddQualifiedCompare(kConnectorAnd, kOpLessEqual, "HEAD", "NDfhYmd1", end);
  for (int i = 0; i < 4; ++i)
    q.Append(") ");
  return q.GetText();
}

std::string MakeCarryOverRows(const BalanceSide& side, std::optional<int16_t> account,
                              const ConditionReader& condition) {
  const int32_t e1 = condition.ReadConditionNumber("sh_enddate");
  const int32_t e2 = condition.ReadConditionNumber("sh_enddate");
  const int32_t e3 = condition.ReadConditionNumber("sh_enddate");
  const int32_t e4 = condition.ReadConditionNumber("sh_enddate");
  const int32_t c = condition.ReadConditionNumber("sh_contangodate");
  if (side.trade.customers) {
    return CQCraftman::Format(
        "SELECT 1 AS flg, NTMSM_MAIN.NTmsmOldID AS NDfhLink1OldID, 0 AS NDfhUriCnt, 0 AS "
        "NDfhNyuCnt, SUM(NZAN_BASE.NZanZan1) AS NDfhZan, 0 AS NDfhUriBalance, 0 AS "
        "NDfhNyuBalance, 0 AS NDfhUri, 0 AS NDfhZei, 0 AS NDfhGen, 0 AS NDfhTegata, 0 AS "
        "NDfhSosai, 0 AS NDfhTeZan FROM NTmsm NTMSM_MAIN INNER JOIN NTmsm NTMSM_SUB ON "
        "NTMSM_MAIN.NTmsmOldID = NTMSM_SUB.NTmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON "
        "NTMSM_SUB.NTmsmOldID = NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 2 ) AND ( "
        "NZAN_BASE.NZanDate = %ld ) AND ( NTMSM_MAIN.NTmsmStartDate <= %d AND %d < "
        "NTMSM_MAIN.NTmsmEndDate ) AND ( NTMSM_SUB.NTmsmStartDate <= %d AND %d < "
        "NTMSM_SUB.NTmsmEndDate ) GROUP BY NTMSM_MAIN.NTmsmOldID ) HEAD ",
        c, e1, e2, e3, e4);
  }
  // Each account keeps its own balance column.
  const std::string_view balance = account.value_or(0) == 0 ? "NZanZan1" : "NZanZan2";
  return CQCraftman::Format(
      "SELECT 1 AS flg, NRMSM_MAIN.NRmsmOldID AS NDfhLink1OldID, 0 AS NDfhUriCnt, 0 AS "
      "NDfhNyuCnt, SUM(NZAN_BASE.%s) AS NDfhZan, 0 AS NDfhUriBalance, 0 AS NDfhNyuBalance, 0 AS "
      "NDfhUri, 0 AS NDfhZei, 0 AS NDfhGen, 0 AS NDfhTegata, 0 AS NDfhSosai, 0 AS NDfhTeZan FROM "
      "NRmsm NRMSM_MAIN INNER JOIN NRmsm NRMSM_SUB ON NRMSM_MAIN.NRmsmOldID = "
      "NRMSM_SUB.NRmsmOcdOldID LEFT OUTER JOIN NZan NZAN_BASE ON NRMSM_SUB.NRmsmOldID = "
      "NZAN_BASE.NZanMstOldID WHERE ( NZAN_BASE.NZanDkbn = 0 ) AND ( NZAN_BASE.NZanDate = %ld ) "
      "AND ( NZAN_BASE.%s <> 0 ) AND ( NRMSM_MAIN.NRmsmStartDate <= %d AND %d < "
      "NRMSM_MAIN.NRmsmEndDate ) AND ( NRMSM_SUB.NRmsmStartDate <= %d AND %d < "
      "NRMSM_SUB.NRmsmEndDate ) GROUP BY NRMSM_MAIN.NRmsmOldID ) HEAD ",
      balance, c, balance, e1, e2, e3, e4);
}

// The rows of the list are slip lines and carry-over balances of a billing party, united in the
// derived table HEAD, which keeps only the party: a key of the slip itself (its department, staff
// member, product, warehouse, dates) has no column there, and the carry-over rows have none of
// them. Such a key is refused; in a range item it is no fault while the range is open (no column
// is written and no join made).
bool IsBalanceKey(const BalanceSide& side, int16_t kind) {
  return std::find(side.keys.begin(), side.keys.end(), kind) != side.keys.end();
}

int16_t ReadBalanceKey(const BalanceSide& side, const ConditionReader& condition,
                       std::string_view field) {
  const int16_t kind = condition.ReadConditionLowShort(field);
  if (!IsBalanceKey(side, kind)) {
    ThrowInvalidArgument(CQCraftman::Format("%s: key kind %d is no key of the balance list (%s)",
                                            field, int32_t{kind}, side.keyNames));
  }
  return kind;
}

void AppendMiddleSelect(CNDfQCraftman& q, const BalanceSide& side, const KeyColumns& key1,
                        const KeyColumns& key2) {
  if (side.trade.customers) {
    q.AddConditionFormat(kConnectorNone,
                         "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, "
                         "HEAD_NTMSM_NTMSM_OCD.NTmsmOldID AS NDfhMstOldID, "
                         "HEAD_NTMSM_NTMSM_OCD.NTmsmTcd AS NDfhMstCode, NDfhUriCnt, NDfhNyuCnt, "
                         "NDfhZan, NDfhUriBalance, NDfhNyuBalance, NDfhUri, NDfhZei, NDfhGen, "
                         "NDfhTegata, NDfhSosai, NDfhTeZan FROM ( ",
                         key1.id, key1.code, key2.id, key2.code);
  } else {
    q.AddConditionFormat(kConnectorNone,
                         "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, "
                         "HEAD_NRMSM_NRMSM_OCD.NRmsmOldID AS NDfhMstOldID, "
                         "HEAD_NRMSM_NRMSM_OCD.NRmsmRcd AS NDfhMstCode, NDfhUriCnt, NDfhNyuCnt, "
                         "NDfhZan, NDfhUriBalance, NDfhNyuBalance, NDfhUri, NDfhZei, NDfhGen, "
                         "NDfhTegata, NDfhSosai, NDfhTeZan FROM ( ",
                         key1.id, key1.code, key2.id, key2.code);
  }
}

std::string MakeBalanceQuery(const BalanceSide& side, std::optional<int16_t> account,
                             const ConditionReader& condition) {
  CNDfQCraftman q;
  PrepareBuilder(q, side, condition);
  ReadBalanceKey(side, condition, "sh_goto_type");
  const KeyColumns key1 = ReadKeyColumns(q, condition, "sh_goto_type");
  ReadBalanceKey(side, condition, "sh_betu_type");
  const KeyColumns key2 = ReadKeyColumns(q, condition, "sh_betu_type");
  const std::string slipRows = MakeSlipRowTemplate(q, side, account, condition);

  q.Init();
  PrepareBuilder(q, side, condition);
  q.Append(side.outerSelect);
  AppendMiddleSelect(q, side, key1, key2);
  // Only the two table slots of the template are filled.
  q.Append(SalesArchiveUnionOf(slipRows));
  q.Append("UNION ALL ");
  q.Append(MakeCarryOverRows(side, account, condition));

  // The party and its billing party first: the columns and the other keys' joins name them.
  q.AddKeyJoins(side.partyKey);
  for (const char* field : {"sh_goto_type", "sh_betu_type"})
    q.AddKeyJoins(condition.ReadConditionLowShort(field));
  for (const char* field : {"sh_koumoku1_type", "sh_koumoku2_type"}) {
    const int16_t kind = condition.ReadConditionLowShort(field);
    if (IsBalanceKey(side, kind))
      q.AddKeyJoins(kind);
    else if (!IsOpenRangeKind(condition, field))
      ReadBalanceKey(side, condition, field);  // refused
  }
  // Range items 1 and 2 only.
  AppendKeyRanges(q, condition, {.projectGroups = false, .equalityForEqualBounds = true}, 2);
  // Carry-over rows count only for a billing party that bills itself.
  q.AppendCondition(1, side.partyFilter);
  if (side.trade.customers) {
    // Customers of master kind 0 and 1 only (kind 2 is a delivery destination).
    q.AddShortInList(kConnectorAnd, "HEAD_NTMSM_TCD.NTmsmMkbn", {0, 1});
  }
  q.Append(side.tail);
  return q.GetText();
}

}  // namespace

std::string MakeReceivableBalanceQuery(const ConditionReader& condition) {
  return MakeBalanceQuery(kReceivable, std::nullopt, condition);
}

std::string MakePayableBalanceQuery(int16_t account, const ConditionReader& condition) {
  return MakeBalanceQuery(kPayable, account, condition);
}

}  // namespace qgen
