/*
 * Builds the deposit and the payment list with one routine, MakeMoneyDetailList, driven by a small
 * constant record per list. The ticked switches become a list of line kinds, which either filters
 * the lines directly or, in whole-slip mode, picks the slips of which all lines are then listed.
 * That choice also decides how many table slots the text has, and so which union call must fill
 * them. Conditions, joins and ranges are added in the order of the SQL clauses, and the sort
 * follows the closed union.
 */
#include "querygen/reports/DetaileList/DepositDebitQueries.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::KeySelect;
using detail_list::ListKeys;

// NDfPayDetailSortKind has to be a selected column because a sort over a union can use only what
// the union returns. It changes the order, not the data: lines of kinds 2, 3 and 8 get the sort
// values 2, 3 and 2, so kind 8 moves ahead of kind 3 while NDfKu still shows 8.
std::string DepositSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NDfhID, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd "
         "AS NDfhLink1Code, HEAD.NDfhTekmei, HEAD.NDfhInt1, HEAD.NDfhInt2, HEAD.NDfhInt3, "
         "HEAD.NDfhInt4, HEAD.NDfhInt5, HEAD.NDfhMoney1, HEAD.NDfhMoney2, HEAD.NDfhMoney3, "
         "HEAD.NDfhMoney4, HEAD.NDfhMoney5, HEAD.NDfhChar1, HEAD.NDfhChar2, HEAD.NDfhChar3, "
         "ISNULL(DITL_PJ1.PjCode, '') AS NDfPj1Code, ISNULL(DITL_PJ1.PjName, '') AS NDfPj1Name, "
         "ISNULL(DITL_PJ2.PjCode, '') AS NDfPj2Code, ISNULL(DITL_PJ2.PjName, '') AS NDfPj2Name, "
         "ISNULL(DITL_PJ3.PjCode, '') AS NDfPj3Code, ISNULL(DITL_PJ3.PjName, '') AS NDfPj3Name, "
         "DITL.NDfID, DITL.NDfMei, DITL.NDfNJucdID, DITL.NDfKu, DITL.NDfKingaku, DITL.NDfInt1, "
         "DITL.NDfInt2, DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, DITL.NDfMoney1, DITL.NDfMoney2, "
         "DITL.NDfMoney3, DITL.NDfMoney4, DITL.NDfMoney5, DITL.NDfChar1, DITL.NDfChar2, "
         "DITL.NDfChar3, CASE DITL.NDfKu WHEN 8 THEN 2 WHEN 9 THEN 2 ELSE DITL.NDfKu END AS "
         "NDfPayDetailSortKind ";
}

// Must return the same NDfPayDetailSortKind as the deposit list, since both share the ORDER BY
// texts. The supplier code relies on join entry 18.
std::string DebitSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NDfhID, HEAD.NDfhKamoku, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhLink1OldID, "
         "HEAD_NRMSM_RCD.NRmsmRcd AS NDfhLink1Code, HEAD.NDfhTekmei, HEAD.NDfhInt1, HEAD.NDfhInt2, "
         "HEAD.NDfhInt3, HEAD.NDfhInt4, HEAD.NDfhInt5, HEAD.NDfhMoney1, HEAD.NDfhMoney2, "
         "HEAD.NDfhMoney3, HEAD.NDfhMoney4, HEAD.NDfhMoney5, HEAD.NDfhChar1, HEAD.NDfhChar2, "
         "HEAD.NDfhChar3, ISNULL(DITL_PJ1.PjCode, '') AS NDfPj1Code, ISNULL(DITL_PJ1.PjName, '') "
         "AS NDfPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS NDfPj2Code, ISNULL(DITL_PJ2.PjName, '') AS "
         "NDfPj2Name, ISNULL(DITL_PJ3.PjCode, '') AS NDfPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
         "NDfPj3Name, DITL.NDfID, DITL.NDfMei, DITL.NDfNJucdID, DITL.NDfKu, DITL.NDfKingaku, "
         "DITL.NDfInt1, DITL.NDfInt2, DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, DITL.NDfMoney1, "
         "DITL.NDfMoney2, DITL.NDfMoney3, DITL.NDfMoney4, DITL.NDfMoney5, DITL.NDfChar1, "
         "DITL.NDfChar2, DITL.NDfChar3, CASE DITL.NDfKu WHEN 8 THEN 2 WHEN 9 THEN 2 ELSE "
         "DITL.NDfKu END AS NDfPayDetailSortKind ";
}

// The receipt and payment kinds (NDfKu) that each switch lists, in switch order. The transfer
// switch lists the three transfer kinds and the fee.
struct KindSwitch {
  std::string_view field;
  std::array<int16_t, 4> kinds;
  // How many entries of kinds are meant. The array fills its unused places with 0, which is itself
  // the kind of sh_dispcash, so reading all four would make sh_dispcheck list kind 0 as well.
  size_t count;
};

constexpr KindSwitch kKindSwitches[] = {
    {"sh_dispcash", {0}, 1},   {"sh_dispcheck", {1}, 1},    {"sh_disppayment", {2, 8, 9, 7}, 4},
    {"sh_dispnote", {3}, 1},   {"sh_dispsetoff", {4}, 1},   {"sh_dispdiscount", {5}, 1},
    {"sh_dispothers", {6}, 1}, {"sh_dispothers2", {10}, 1}, {"sh_dispothers3", {11}, 1},
};

// With sh_dispcash and sh_disppayment on, the result is 0, 2, 8, 9, 7: table order, not sorted. No
// kind stands under two switches, so the list has no duplicates.
std::vector<int16_t> ReadKinds(const ConditionReader& condition) {
  std::vector<int16_t> kinds;
  for (const KindSwitch& s : kKindSwitches) {
    if (IsSwitchOn(condition, s.field)) {
      kinds.insert(kinds.end(), s.kinds.begin(), s.kinds.begin() + s.count);
    }
  }
  return kinds;
}

struct MoneyList {
  bool deposit;
  int16_t slipKind;
  // Join catalogue entry of the party master whose code the select list shows; it has to fit the
  // select list chosen by deposit.
  int16_t partyJoin;
};

constexpr MoneyList kDeposit{true, 60, 0};
constexpr MoneyList kDebit{false, 20, 18};

std::string MakeMoneyDetailList(const MoneyList& list, const ConditionReader& condition) {
  CNDfQCraftman q;
  q.SetCustomerSide(list.deposit ? 1 : 0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(list.slipKind);

  const ListKeys keys = detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betu_type");
  const std::string select = list.deposit ? DepositSelect(keys) : DebitSelect(keys);
  // Made once and used in either branch below. NDfKu stands without an alias, so the same text
  // fits the main query and the sub-select.
  const std::string kindCondition = CQCraftman::MakeShortInList("NDfKu", ReadKinds(condition));
  const std::vector<int16_t> classes = ReadConditionClasses(condition, "sh_regist_type");
  q.BuildSelectFrom(select, 0, classes);

  detail_list::AddWindow(q, condition, "HEAD", "NDfhYmd1", "sh_startdate", "sh_enddate");
  detail_list::AddWindow(q, condition, "HEAD", "NDfhDenno", "sh_denpstart", "sh_denpend");
  detail_list::AddApproval(q, condition, "HEAD", "NDfhCheckDate");

  const bool wholeSlips = IsSwitchOn(condition, "sh_dispfukusyu");
  // Example: a slip has two lines of kind 0 and one of kind 7, and only sh_dispcash is on. Without
  // this mode the two kind 0 lines are listed; with it all three are, since the sub-select only
  // has to find the slip. DISTINCT is needed because the slip matches twice, and without it the
  // join would return six lines.
  if (wholeSlips) {
    // The sub-select's line table is a third slot, filled like the other two in each half.
    q.Append("INNER JOIN ( SELECT DISTINCT NDfNHedID FROM %s DITL WHERE ");
    q.Append(CQCraftman::MakeCompare(kOpEqual, "DITL.NDfDkbn", list.slipKind));
    // The condition classes are repeated inside the sub-select, so a line of another class cannot
    // bring its slip into the list.
    q.AddQualifiedShortInList(kConnectorAnd, "DITL", "NDfConditionClass", classes);
    q.AddCondition(kConnectorAnd, kindCondition);
    q.Append(") SELDATA ON  ( HEAD.NDfhID = SELDATA.NDfNHedID ) ");
  } else {
    q.AddCondition(kConnectorAnd, kindCondition);
  }

  // Entries 65 to 67 supply the project aliases DITL_PJ1 to DITL_PJ3 used in both select lists.
  detail_list::UseJoins(q, {list.partyJoin, 65, 66, 67});
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betu_type", "sh_koumoku1_type", "sh_koumoku2_type"});
  AppendKeyRanges(q, condition, detail_list::kListRanges, 2);

  std::string text = "( ";
  // The name lists must match the slots of the text in number and order: header, lines, then the
  // lines of the sub-select. The plain text has only the first two, which SalesArchiveUnionOf
  // fills.
  text.append(wholeSlips ? ArchiveUnionOf(q.GetText(), {"NDfh", "NDf", "NDf"},
                                          {"OldNDfh", "OldNDf", "OldNDf"})
                         : SalesArchiveUnionOf(q.GetText()));
  text.append(") ");
  // Transfers (kinds 8 and 9 counted as 2) sort together when the report asks for it.
  text.append(condition.ReadConditionShort("sh_inmoneydisp") == 0
                  ? "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, NDfhLink1Code, "
                    "HEAD.NDfhID, DITL.NDfKu "
                  : "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, NDfhLink1Code, "
                    "HEAD.NDfhID, NDfPayDetailSortKind ");
  return text;
}

}  // namespace

std::string MakeDepositDetailList(const ConditionReader& condition) {
  return MakeMoneyDetailList(kDeposit, condition);
}

std::string MakeDebitDetailList(const ConditionReader& condition) {
  return MakeMoneyDetailList(kDebit, condition);
}

}  // namespace qgen
