/*
 * Builds the SQL text of one page of a list that pairs one fixed master with the masters of
 * another kind and the rate registered for each pair. MakeRateRegistrationList takes the side, the
 * date and the fixed master from the state recordset and the ranges from the filter recordset.
 * ChooseKind settles which master is fixed and which is listed, and MasterList and RateRows each
 * turn that choice into a SELECT of their own. The two texts become derived tables, which the
 * outer select list calls JYUN (masters) and BETU (rates), so their column aliases must fit that
 * list.
 */
#include "querygen/reports/KakeRegist/RateRegistrationList.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/QCraftman.h"
#include "querygen/reports/common/RegistrationList.h"

namespace qgen {
namespace {

using namespace key;

// After ChooseKind exactly one of the two is kRateGroup and the other a partner kind: side 2 with
// SH_Sort 0 gives fixed kCustomer and listed kRateGroup.
struct Kind {
  int16_t fixed = kNone;
  int16_t listed = kNone;
};

// sh_dkbn 0 suppliers, 2 customers; SH_Sort 0 lists the rate groups of one partner, 2 the
// partners of one rate group.
Kind ChooseKind(int32_t side, const ConditionReader& filters) {
  // A side other than 0 counts as customers here; the code itself is not checked at this point.
  const int16_t partner = side == 0 ? kSupplier : kCustomer;
  const int32_t sort = filters.ReadConditionNumber("SH_Sort");
  if (sort == 0)
    return {partner, kRateGroup};
  if (sort == 2)
    return {kRateGroup, partner};
  // Reached for a sort such as 1. No return follows, so the function relies on this call throwing.
  ThrowNoList("SH_Sort", sort);
}

// The three branches give the same five column aliases, because the outer select reads JYUN
// without knowing which kind is listed. A column added to one branch has to be added to all; rate
// groups fill KakeLMei2 with NULL for that reason.
std::string MasterList(const Kind& kind, const ConditionReader& filters, int32_t date) {
  if (kind.listed == kRateGroup) {
    // Both periods are half open and both must hold: with start 100 and end 200, date 100 matches
    // and date 200 does not.
    std::string text = CQCraftman::Format(
        "SELECT KAKEGROUP.KakeGroupOldID AS KeyOldID, KAKEGROUP.KakeGroupCode AS KakeMstCode, "
        "KAKEGROUP.KakeGroupMei AS KakeMei, KAKEGROUP.KakeGroupMei AS KakeLMei1, NULL AS "
        "KakeLMei2 "
        "FROM KakeGroup KAKEGROUP "
        "WHERE ( KAKEGROUP.KakeGroupStartDate <= %ld AND %ld < KAKEGROUP.KakeGroupEndDate) "
        "AND ( KAKEGROUP.KakeGroupRealStartDate <= %ld AND %ld < KAKEGROUP.KakeGroupRealEndDate "
        ") ",
        date, date, date, date);
    // Rate groups have no classes: their ranges are read and add nothing.
    return text +
           BuildRangeCondition(filters, {"KAKEGROUP.KakeGroupCode", "KAKEGROUP.KakeGroupMei", {}});
  }
  if (kind.listed == kCustomer) {
    return MakePartnerMasterList(filters, date, true,
                                 "SELECT NTMSM.NTmsmOldID AS KeyOldID, NTMSM.NTmsmTcd AS "
                                 "KakeMstCode, NTMSM.NTmsmShortName AS KakeMei, "
                                 "NTMSM_MATCH.MatchPersonLastName AS KakeLMei1, "
                                 "NTMSM_MATCH.MatchPerson1stName AS KakeLMei2 ",
                                 true);
  }
  // Only kSupplier is left here, since ChooseKind lists no other kind.
  return MakePartnerMasterList(filters, date, false,
                               "SELECT NRMSM.NRmsmOldID AS KeyOldID, NRMSM.NRmsmRcd AS "
                               "KakeMstCode, NRMSM.NRmsmShortName AS KakeMei, "
                               "NRMSM_MATCH.MatchPersonLastName AS KakeLMei1, "
                               "NRMSM_MATCH.MatchPerson1stName AS KakeLMei2 ",
                               true);
}

// The rates of side K registered for the fixed master M, valid at the date.
std::string RateRows(const Kind& kind, int32_t date, int32_t side, int32_t fixed) {
  // KeyCode is the code of the fixed master, but KeyOldID is the id of the listed one: a fixed
  // rate group yields the partner's id, a fixed partner the group's. KakeNTmsmOldID holds the
  // partner for suppliers as well as customers.
  std::string text;
  if (kind.fixed == kRateGroup) {
    text = "SELECT KAKE_KAKEGROUP.KakeGroupCode AS KeyCode, KAKE.KakeNTmsmOldID AS KeyOldID, ";
  } else if (kind.fixed == kSupplier) {
    text = "SELECT KAKE_NRMSM.NRmsmRcd\tAS KeyCode, KAKE.KakeKakeGroupOldID AS KeyOldID, ";
  } else {
    text = "SELECT KAKE_NTMSM.NTmsmTcd AS KeyCode, KAKE.KakeKakeGroupOldID AS KeyOldID, ";
  }
  text +=
      "KAKE.KakeID, KAKE.KakeDkbn, KAKE.KakeNTmsmOldID, KAKE.KakeKakeGroupOldID, KAKE.KakeRate, "
      "KAKE.KakeOldID, KAKE.KakeEndHistoryFlg, KAKE.KakeStartDate, KAKE.KakeEndDate, "
      "KAKE.KakeRealStartDate, KAKE.KakeRealEndDate "
      "FROM Kake KAKE ";
  const std::string groupJoin = CQCraftman::Format(
      "INNER JOIN KakeGroup KAKE_KAKEGROUP ON  ( KAKE_KAKEGROUP.KakeGroupOldID = "
      "KAKE.KakeKakeGroupOldID ) AND ( KAKE_KAKEGROUP.KakeGroupStartDate <= %ld AND %ld "
      "< KAKE_KAKEGROUP.KakeGroupEndDate ) ",
      date, date);
  AppendFixedMasterRows(text, {"KAKE", "Kake"},
                        {kRateGroup, groupJoin, "KAKE_KAKEGROUP.KakeGroupOldID"}, kind.fixed, side,
                        date, fixed);
  return text;
}

// partner and group are SQL expressions, not values, and top must be empty or end in a blank
// because BETU follows it directly. KakeConditionFlg becomes 0 for a master without a rate row.
// The text ends in an open bracket that the derived tables have to continue.
void AddSelectList(CQCraftman& q, const std::string& top, std::string_view partner,
                   std::string_view group) {
  q.AddConditionFormat(kConnectorNone,
                       "SELECT %sBETU.KakeID, BETU.KakeDkbn, %s AS KakeNTmsmOldID, %s AS "
                       "KakeKakeGroupOldID, JYUN.KakeMstCode, JYUN.KakeMei, JYUN.KakeLMei1, "
                       "JYUN.KakeLMei2, BETU.KakeRate, ISNULL( BETU.KeyOldID, 0 ) AS "
                       "KakeConditionFlg, BETU.KakeOldID, BETU.KakeEndHistoryFlg, "
                       "BETU.KakeStartDate, BETU.KakeEndDate, BETU.KakeRealStartDate, "
                       "BETU.KakeRealEndDate FROM (",
                       top, partner, group);
}

}  // namespace

std::string MakeRateRegistrationList(ado::RecordsetPtr filterRecordset,
                                     const ConditionReader& state) {
  // The state is read before the filters, so a failure in the side is reported ahead of one in
  // SH_Sort.
  const ListSide list = ReadListSide(state);
  const ConditionReader filters{std::move(filterRecordset)};
  const Kind kind = ChooseKind(list.side, filters);

  const std::string masters = MasterList(kind, filters, list.date);
  const std::string rows =
      RateRows(kind, list.date, list.side, state.ReadConditionNumber("sh_mstoldid"));
  const std::string top = RowLimit(state);

  // With a rate group fixed the partners are listed, otherwise the groups; the flag tells which of
  // the two id columns belongs to the listed side.
  const ListedOldIds ids = ChooseListedOldIds(filters, state, "sh_kake", kind.fixed == kRateGroup,
                                              "BETU.KakeNTmsmOldID", "BETU.KakeKakeGroupOldID");
  CQCraftman q;
  AddSelectList(q, top, ids.partner, ids.other);
  AppendDerivedTables(q, ids.everyMaster, masters, rows);
  // Sorted by the master's code from JYUN, which is present even for a master without a rate.
  AddPageAndOrder(q, state, "JYUN.KakeMstCode");
  return q.GetText();
}

}  // namespace qgen
