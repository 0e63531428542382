/*
 * Builds a SELECT of single slip lines with their party and billing party, has WrapArchiveUnion
 * repeat it over the archived tables, and appends the sort order. The trade side read from sh_dkbn
 * decides the slip kinds, the catalogue joins and the aliases. These must agree, because the
 * select list and the conditions read party columns through those aliases. The conditions must be
 * complete before the union is wrapped, since both branches share them.
 */
#include "querygen/reports/Request/StatementSlipLinesQuery.h"

#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/BillingParties.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/reports/Request/BillingPartySelection.h"

namespace qgen {
namespace {

// Catalogue entries of the party (on HEAD.NDfhLink1OldID) and of its billing party.
constexpr int16_t kCustomerJoin = 0;
constexpr int16_t kCustomerOcdJoin = 9;
constexpr int16_t kSupplierJoin = 18;
constexpr int16_t kSupplierOcdJoin = 27;

// The aliases of the party's and the billing party's catalogue entries.
struct PartyAliases {
  std::string_view party;
  std::string_view billingParty;
};

// The aliases must be the ones under which the catalogue joins the entries numbered above: 0 and 9
// for customers, 18 and 27 for suppliers. Changing one without the other leaves the select list
// reading an alias that the FROM clause does not have.
constexpr PartyAliases kCustomerAliases{"HEAD_NTMSM_TCD", "HEAD_NTMSM_NTMSM_OCD"};
constexpr PartyAliases kSupplierAliases{"HEAD_NRMSM_RCD", "HEAD_NRMSM_NRMSM_OCD"};

}  // namespace

std::string MakeStatementSlipLinesQuery(const ConditionReader& condition) {
  CNDfQCraftman q;
  const TradeSide& side = TradeSideOf(condition.ReadConditionLowShort("sh_dkbn"));
  const int32_t stdDate = condition.ReadConditionNumber("sh_stddate");
  const auto requestDay = condition.ReadConditionLowShort("sh_requestday");
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const PartyAliases& a = side.customers ? kCustomerAliases : kSupplierAliases;
  const PartyMaster& m = side.party;

  // The builder is given the side and the date before it builds the catalogue, from which UseJoin
  // takes the party joins below.
  q.SetCustomerSide(side.customers ? 1 : 0);
  q.SetStdDate(stdDate);
  q.BuildJoinCatalogue();

  const std::string billingOldId = CQCraftman::QualifyColumn(a.billingParty, m.oldIdColumn);
  const std::string billingCode = CQCraftman::QualifyColumn(a.billingParty, m.codeColumn);
  const int32_t trade = side.tradeKind;
  const int32_t money = side.moneyKind;
  // NDfKey1 is the date the period is tested on: NDfhYmd2 for trade slips, NDfhYmd1 for money
  // slips. NDfKey5 is NDfEda for trade lines and a renumbered NDfKu for money lines, where 10, 11
  // and 7 become 7, 8 and 9, while 8 and 9 both become 2 and so share the place of 2 itself. The
  // six %s and four %d marks are filled in the order of the text.
  const std::string selectList = CQCraftman::Format(
      "%s AS MasterID, %s AS MasterOldID, %s AS MasterCode, %s AS MasterOcdID, %s AS "
      "MasterOcdOldID, %s AS MasterOcdCode, CASE HEAD.NDfhDkbn WHEN %d THEN HEAD.NDfhYmd2 WHEN "
      "%d THEN HEAD.NDfhYmd1 ELSE 0 END AS NDfKey1, HEAD.NDfhDkbn AS NDfKey2, HEAD.NDfhDenno "
      "AS NDfKey3, HEAD.NDfhYmd1 AS NDfKey4, CASE HEAD.NDfhDkbn WHEN %d THEN DITL.NDfEda WHEN "
      "%d THEN (CASE DITL.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN "
      "11 THEN 8 ELSE DITL.NDfKu END) ELSE 0 END AS NDfKey5, NDfhID, NDfhYmd1, NDfhYmd2, "
      "NDfhDenno, NDfhCykOldID, NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, "
      "NDfhOldID, NDfhCheckDate, NDfhCheckUserID, NDfID, NDfDkbn, NDfNHedID, NDfEda, "
      "NDfNSmsmOldID, ISNULL( NSmsmScd, ' ') AS NDfNSmsmCode, NDfMkbn, NDfTaxRate, NDfKomi, "
      "NDfTketa, NDfSketa, NDfMei, NDfKu, NDfSuryo, NDfTani, NDfTanka, NDfKingaku, NDfArari, "
      "NDfSotozei, NDfNJucdID, NDfUchizei, NDfTax, NDfTaxCode, NDfKikaku, NDfColor, NDfSize, "
      "NDfBiko, NDfSItem1, NDfSItem2, NDfSItem3, NDfUItem1, NDfUItem2, NDfUItem3, NDfPj1ID, "
      "NDfPj2ID, NDfPj3ID, NDfhInt1, NDfhInt2, NDfhInt3, NDfhInt4, NDfhInt5, NDfhMoney1, "
      "NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5, NDfhChar1, NDfhChar2, NDfhChar3, "
      "NDfInt1, NDfInt2, NDfInt3, NDfInt4, NDfInt5, NDfMoney1, NDfMoney2, NDfMoney3, "
      "NDfMoney4, NDfMoney5, NDfChar1, NDfChar2, NDfChar3, NDfBaitan ",
      CQCraftman::QualifyColumn(a.party, m.idColumn),
      CQCraftman::QualifyColumn(a.party, m.oldIdColumn),
      CQCraftman::QualifyColumn(a.party, m.codeColumn),
      CQCraftman::QualifyColumn(a.billingParty, m.idColumn), billingOldId, billingCode, trade,
      money, trade, money);
  // The table names stay as the two slots of the FROM clause, filled once for the current and
  // once for the archived tables below.
  q.BuildSelectFrom(selectList, 0, {1});
  q.UseJoin(side.customers ? kCustomerJoin : kSupplierJoin);
  q.UseJoin(side.customers ? kCustomerOcdJoin : kSupplierOcdJoin);
  // The product master under its own table name, which the select list reads NSmsmScd from; a
  // line without one shows a blank product code.
  q.AddJoin(kLeftOuterJoin, "NSmsm", "", "DITL", "NDfNSmsmOldID");

  // This parenthesis spans both slip kinds and closes after the sh_nkn test. Without it the
  // billing-party conditions that follow would bind to the money branch alone, and trade slips of
  // other parties would pass.
  q.AddCondition(kConnectorWhere, "( ");
  q.AddCondition(kConnectorNone, "( ");
  q.AddQualifiedShortCompare(kConnectorNone, kOpEqual, "HEAD", "NDfhDkbn", side.tradeKind);
  q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhDenku", 0);
  q.AddQualifiedRange(kConnectorAnd, "HEAD", "NDfhYmd2", startDate, endDate);
  q.AddCondition(kConnectorNone, ") ");
  // With a value other than 1 the money slips stay out and the parentheses hold the trade branch
  // alone.
  if (condition.ReadConditionNumber("sh_nkn") == 1) {
    q.AddCondition(kConnectorOr, "( ");
    q.AddQualifiedShortCompare(kConnectorNone, kOpEqual, "HEAD", "NDfhDkbn", side.moneyKind);
    q.AddQualifiedRange(kConnectorAnd, "HEAD", "NDfhYmd1", startDate, endDate);
    q.AddCondition(kConnectorNone, ") ");
  }
  q.Append(") ");
  AddBillingPartySelection(
      q, condition,
      {billingOldId, billingCode, CQCraftman::QualifyColumn(a.billingParty, m.closingDayColumn),
       side.customers ? CQCraftman::QualifyColumn("HEAD_NTMSM_NTMSM_OCD", "NTmsmSYosi") : ""},
      requestDay);

  // The union repeats the text built so far, so the order is added after it and sorts current and
  // archived lines together.
  WrapArchiveUnion(q);
  billing::AppendLineOrder(q, condition.ReadConditionNumber("sh_order"));
  return q.GetText();
}

}  // namespace qgen
