#include "querygen/reports/DailyList/DailyListQuery.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/ReportKeys.h"

namespace qgen {
namespace {

constexpr int16_t kFirstSeparateLine = 10001;  // lines from 10001 are numbered apart

struct Side {
  const TradeSide& trade;
  const char* creditSwitch;
  const char* cashSwitch;
  std::string_view party;        // alias of the party master
  std::string_view partyCode;    // its code column
  std::array<int16_t, 4> joins;  // party, its staff member, the member's entry, its department
  std::string_view codeTo;
  std::string_view codeFrom;
};

constexpr Side kSales{
    kSalesTrade, "sh_dispkakeproceeds", "sh_dispcashincome",   "HEAD_NTMSM_TCD",
    "NTmsmTcd",  {0, 6, 7, 8},          "sh_mcl_ntmsm_tcd_to", "sh_mcl_ntmsm_tcd_from"};
constexpr Side kPurchases{
    kPurchaseTrade, "sh_dispkakekai", "sh_dispcash",         "HEAD_NRMSM_RCD",
    "NRmsmRcd",     {18, 24, 25, 26}, "sh_mcl_nrmsm_rcd_to", "sh_mcl_nrmsm_rcd_from"};

// The slip classes ticked, in switch order; a switch is on when it is not 0.
std::vector<int16_t> SlipClasses(const ConditionReader& condition, const Side& side) {
  const CodeSwitch switches[] = {
      {side.creditSwitch, 0}, {side.cashSwitch, 1},  {"sh_dispcard", 2},   {"sh_dispothers", 3},
      {"sh_dispothers2", 4},  {"sh_dispothers3", 8}, {"sh_dispothers4", 9}};
  return ReadSwitchedCodes(condition, switches, SwitchOn::kNotZero);
}

// AND ( [( class 7 and line 10001 ) OR ( ] <classes> AND <ordinary lines> [) ] ): a class-7 slip
// counts with the credit slips, by its line 10001 alone.
void AddClassBlock(CNDfQCraftman& q, const std::vector<int16_t>& classes, bool credit) {
  q.AddCondition(kConnectorAnd, "( ");
  if (credit) {
    q.AddCondition(kConnectorNone, "( ");
    q.AddQualifiedShortCompare(kConnectorNone, kOpEqual, "HEAD", "NDfhDenku", 7);
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "DITL", "NDfEda", kFirstSeparateLine);
    q.AddCondition(kConnectorNone, ") ");
    q.AddCondition(kConnectorOr, "( ");
  }
  q.AddQualifiedShortInList(kConnectorNone, "HEAD", "NDfhDenku", classes);
  q.AddQualifiedShortCompare(kConnectorAnd, kOpLess, "DITL", "NDfEda", kFirstSeparateLine);
  q.AddCondition(kConnectorNone, ") ");
  if (credit)
    q.AddCondition(kConnectorNone, ") ");
}

// The party's code range, (sales) its master kind, and the ranges of its staff member's
// department and of its staff member: the first non-empty one opens the WHERE clause.
void AddPartyConditions(CNDfQCraftman& q, const ConditionReader& condition, const Side& side) {
  auto [from, to] = condition.ReadConditionTextRange(side.codeFrom, side.codeTo);
  q.AppendCondition(1, CQCraftman::MakeQualifiedTextRange(side.party, side.partyCode, from, to));
  if (side.trade.customers) {
    q.AppendCondition(1, CQCraftman::MakeQualifiedShortInList(side.party, "NTmsmMkbn", {0, 1}));
  }
  auto [bumFrom, bumTo] = condition.ReadConditionTextRange("sh_bumcodefrom", "sh_bumcodeto");
  q.AppendCondition(1, CQCraftman::MakeQualifiedTextRange(side.trade.customers
                                                              ? "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN"
                                                              : "HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN",
                                                          "SoshikiCode", bumFrom, bumTo));
  auto [chargeFrom, chargeTo] = condition.ReadConditionTextRange("sh_chargefrom", "sh_chargeto");
  q.AppendCondition(
      1, CQCraftman::MakeQualifiedTextRange(
             side.trade.customers ? "HEAD_NTMSM_EMPLOYEE_STAN" : "HEAD_NRMSM_EMPLOYEE_STAN",
             "EmployeeCode", chargeFrom, chargeTo));
}

}  // namespace

std::string MakeDailyListQuery(int16_t kkbn, const ConditionReader& condition) {
  const Side& side = kkbn == side::kCustomers ? kSales : kPurchases;
  CNDfQCraftman q;
  q.SetCustomerSide(side.trade.customers ? 1 : 0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(side.trade.tradeKind);
  const std::vector<int16_t> classes = SlipClasses(condition, side);
  // The class block needs a class: with none its "AND" would stand first in its brackets.
  if (classes.empty()) {
    ThrowInvalidArgument(CQCraftman::Format(
        "no slip class is ticked (%s, %s, sh_dispcard, sh_dispothers to sh_dispothers4)",
        side.creditSwitch, side.cashSwitch));
  }
  // Class 0 comes first, and only from the credit switch.
  const bool credit = !classes.empty() && classes.front() == 0;

  const auto keyKind = condition.ReadConditionLowShort("sh_goto_type");
  const std::string keyCode = q.GetCodeColumn(keyKind);
  const std::string keyOldId = q.GetOldIdColumn(keyKind);
  const std::string partyCode = CQCraftman::QualifyColumn(side.party, side.partyCode);
  const std::string selectList = CQCraftman::Format(
      "CASE HEAD.NDfhDenku WHEN %d THEN 0 ELSE HEAD.NDfhDenku END AS NDfhSort, %s AS Key1ID, "
      "%s AS Key1Code, HEAD.NDfhID, HEAD.NDfhDenku, HEAD.NDfhYmd1, HEAD.NDfhYmd2, CASE "
      "HEAD.NDfhDenno WHEN 0 THEN 1000000 ELSE HEAD.NDfhDenno END AS NDfhDenno, "
      "HEAD.NDfhLink1OldID, %s AS NDfhLink1Code, HEAD.NDfhTanOldID, ISNULL( "
      "HEAD_EMPLOYEE_TAN.EmployeeCode, ' ' ) AS NDfhTanCode, HEAD.NDfhBmnOldID, ISNULL( "
      "HEAD_SOSHIKI_BMN.SoshikiCode, ' ' ) AS NDfhBmnCode, HEAD.NDfhTax, CASE DITL.NDfEda WHEN "
      "%d THEN 0 ELSE DITL.NDfEda END AS NDfEda, DITL.NDfNSmsmOldID, DITL.NDfMei, "
      "DITL.NDfMkbn, DITL.NDfTax, DITL.NDfTaxCode, DITL.NDfTaxRate, DITL.NDfKomi, "
      "DITL.NDfTketa, DITL.NDfSketa, DITL.NDfKu, DITL.NDfIri, DITL.NDfHako, DITL.NDfSuryo, "
      "DITL.NDfTani, DITL.NDfTanka, DITL.NDfKingaku, DITL.NDfBiko, DITL.NDfArari, "
      "DITL.NDfUchizei, HEAD.NDfhKingaku2, HEAD.NDfhKingaku3 ",
      7, keyOldId, keyCode, partyCode, int32_t{kFirstSeparateLine});
  // The table names stay as the two slots of the FROM clause, filled once for the current and
  // once for the archived tables below; every condition up to the joins continues its ON clause.
  q.BuildSelectFrom(selectList, 0, {1});

  AddClassBlock(q, classes, credit);
  if (!side.trade.customers)
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhKamoku", kkbn);
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  q.AddQualifiedRange(kConnectorAnd, "HEAD", "NDfhYmd1", startDate, endDate);

  q.UseJoin(36);  // the slip's staff member
  q.UseJoin(37);  // the slip's department
  for (const int16_t entry : side.joins)
    q.UseJoin(entry);
  NamingKeyField("sh_goto_type", [&] { q.AddKeyJoins(keyKind); });
  AddPartyConditions(q, condition, side);

  WrapArchiveUnion(q);
  q.Append("ORDER BY NDfhSort, Key1Code, NDfhYmd1, NDfhDenno, NDfhLink1Code, NDfhID, NDfEda ");
  return q.GetText();
}

}  // namespace qgen
