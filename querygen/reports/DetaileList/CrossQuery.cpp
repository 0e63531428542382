/*
 * Assembles the warehouse move list in one pass over a CNDfQCraftman: setup, keys and SELECT, ON
 * conditions, joins, ranges, then the archive union and the sort. The first key, sh_goto_type,
 * decides more than the grouping, since it also selects which lines of a slip are read. The key
 * columns are named in the SELECT before the joins that supply them are written, so both steps
 * must read the same fields.
 */
#include "querygen/reports/DetaileList/CrossQuery.h"

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::ListKeys;

// The four values must stay in the order ID, code, ID, code to match the column names.
// NDfNSmsmCode and NDfNEmsSoCode depend on the product and warehouse joins that
// MakeCrossDetailList adds later.
std::string CrossSelect(const ListKeys& k) {
  return Format(
      "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, HEAD.NDfhID, HEAD.NDfhYmd1, "
      "HEAD.NDfhDenno, HEAD.NDfhInt1, HEAD.NDfhInt2, HEAD.NDfhInt3, HEAD.NDfhInt4, HEAD.NDfhInt5, "
      "HEAD.NDfhMoney1, HEAD.NDfhMoney2, HEAD.NDfhMoney3, HEAD.NDfhMoney4, HEAD.NDfhMoney5, "
      "HEAD.NDfhChar1, HEAD.NDfhChar2, HEAD.NDfhChar3, DITL.NDfEda, DITL.NDfNSmsmOldID, "
      "DITL_NSMSM_SCD.NSmsmScd AS NDfNSmsmCode, DITL_NSMSM_SCD.NSmsmKikaku AS NDfNSmsmKikaku, "
      "DITL_NSMSM_SCD.NSmsmColor AS NDfNSmsmColor, DITL_NSMSM_SCD.NSmsmSize AS NDfNSmsmSize, "
      "DITL.NDfMei, DITL.NDfTketa, DITL.NDfSketa, DITL.NDfNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS "
      "NDfNEmsSoCode, DITL.NDfIri, DITL.NDfhako, DITL.NDfSuryo, DITL.NDfTani, DITL.NDfTanka, "
      "DITL.NDfKingaku, DITL.NDfInt1, DITL.NDfInt2, DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, "
      "DITL.NDfMoney1, DITL.NDfMoney2, DITL.NDfMoney3, DITL.NDfMoney4, DITL.NDfMoney5, "
      "DITL.NDfChar1, DITL.NDfChar2, DITL.NDfChar3 ",
      k.key1.id, k.key1.code, k.key2.id, k.key2.code);
}

}  // namespace

std::string MakeCrossDetailList(const ConditionReader& condition) {
  CNDfQCraftman q;
  q.SetCustomerSide(0);
  q.ReadSlipsWithoutParty();  // warehouse moves
  // The end date serves twice: here as the day on which the masters must be valid, and below as
  // the upper bound of the slip dates.
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  // Grouped first by the receiving warehouse the list shows the receiving lines, else the
  // shipping ones; the header kind is 70 for both (the builder maps it).
  q.AddSlipKind(condition.ReadConditionLowShort("sh_goto_type") == key::kReceivingWarehouse ? 72
                                                                                            : 71);

  const ListKeys keys = detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betu_type");
  q.BuildSelectFrom(CrossSelect(keys), 0, ReadConditionClasses(condition, "sh_regist_type"));
  detail_list::AddWindow(q, condition, "HEAD", "NDfhYmd1", "sh_startdate", "sh_enddate");
  detail_list::AddApproval(q, condition, "HEAD", "NDfhCheckDate");

  detail_list::UseJoins(q, {39, 48});
  AddKeyJoinsOf(
      q, condition,
      {"sh_goto_type", "sh_betu_type", "sh_koumoku1_type", "sh_koumoku2_type", "sh_koumoku3_type"});
  // The 3 goes with the three sh_koumoku fields joined just above; a range on one of their keys
  // needs that join in the text.
  AppendKeyRanges(q, condition, detail_list::kListTextRanges, 3);

  // The brackets close the union before the sort is added, so current and archived lines are
  // sorted as one list.
  std::string text = "( ";
  text.append(SalesArchiveUnionOf(q.GetText()));
  text.append(") ");
  // 32: by product before the slip date.
  text.append(condition.ReadConditionNumber("sh_jyun_type") == 32
                  ? "ORDER BY Key1Code, Key2Code, DITL_NSMSM_SCD.NSmsmScd, HEAD.NDfhYmd1, "
                    "HEAD.NDfhDenno, HEAD.NDfhID, DITL.NDfEda "
                  : "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, DITL_NSMSM_SCD.NSmsmScd, "
                    "HEAD.NDfhDenno, HEAD.NDfhID, DITL.NDfEda ");
  return text;
}

}  // namespace qgen
