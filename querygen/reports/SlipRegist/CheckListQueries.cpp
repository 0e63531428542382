#include "querygen/reports/SlipRegist/CheckListQueries.h"

#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

namespace {

std::string OneCheckListHeader(std::string_view select, std::string_view kindColumn,
                               std::string_view idColumn, int16_t kind, int32_t id) {
  CQCraftman q;
  q.Append(select);
  q.AddShortCompare(kConnectorWhere, kOpEqual, kindColumn, kind);
  q.AddCompare(kConnectorAnd, kOpEqual, idColumn, id);
  return q.GetText();
}

// The slip-number range after the cut-off date: sh_denpend is read before sh_denpstart.
void AddSlipNumberRange(CQCraftman& q, const ConditionReader& condition,
                        std::string_view numberColumn) {
  const int32_t to = condition.ReadConditionNumber("sh_denpend");
  const int32_t from = condition.ReadConditionNumber("sh_denpstart");
  q.AddRange(kConnectorAnd, numberColumn, from, to);
}

}  // namespace

std::string MakeNDfOneCheckListHeader(int16_t kind, int32_t id) {
  const bool completion = kind == 95;
  CQCraftman q;
  q.Append(
      "SELECT DISTINCT NDfhID as chkh_id, NDfhYmd1 as chkh_date, NDfhDenno as chkh_denno, "
      "NDfhCheckDate as chkh_approvedate, NDfhCheckUserID as chkh_approveuserid, NDfhInputDate "
      "as chkh_inputdate, NDfhInputUserID as chkh_inputuserid, NDfhUpdateTime as "
      "chkh_updatetime, ISNULL(NDfFusenFlag, 0) as chkh_fusenflg, CASE NDfhDkbn WHEN 50 THEN ( "
      "CASE NDfhKijun WHEN 0 THEN 0 WHEN 1 THEN CASE NDfhDenku WHEN 5 THEN 0 WHEN 6 THEN 0 ELSE "
      "CASE NDfhYmd3 WHEN 0 THEN 1 ELSE NDfhYmd3 END END WHEN 2 THEN CASE NDfhDenku WHEN 5 THEN "
      "0 WHEN 6 THEN 0 ELSE CASE NDfhYmd3 WHEN 0 THEN 1 ELSE NDfhYmd3 END END ELSE 0 END ) ELSE "
      "0 END AS chkh_tyakuni, NDfhOldID as chkh_sortid FROM %s NDfh LEFT OUTER JOIN %s NDf ON "
      "NDfhID = NDfNHedID AND NDfFusenFlag = 1 ");
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NDfhDkbn", completion ? int16_t{10} : kind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NDfhHoho", completion ? int16_t{1} : int16_t{0});
  q.AddCompare(kConnectorAnd, kOpEqual, "NDfhID", id);
  WrapArchiveUnion(q);
  return q.GetText();
}

std::string MakeNJucOneCheckListHeader(int16_t kind, int32_t id) {
  return OneCheckListHeader(
      "SELECT DISTINCT NJuchID as chkh_id, NJuchYmd1 as chkh_date, NJuchDenno as chkh_denno, "
      "NJuchCheckDate as chkh_approvedate, NJuchCheckUserID as chkh_approveuserid, "
      "NJuchInputDate as chkh_inputdate, NJuchInputUserID as chkh_inputuserid, NJuchUpdateTime "
      "as chkh_updatetime, ISNULL(NJucdFusenFlag, 0) as chkh_fusenflg, NJuchID as chkh_sortid, "
      "CASE WHEN NJuchCloseDate != 0 THEN 1 ELSE 0 END as chkh_closeflg, NJuchCloseUserID as "
      "chkh_closeuserid FROM NJuch LEFT OUTER JOIN NJucd ON NJuchID = NJucdNHedID AND "
      "NJucdFusenFlag = 1 ",
      "NJuchDkbn", "NJuchID", kind, id);
}

std::string MakeNSykOneCheckListHeader(int16_t kind, int32_t id) {
  return OneCheckListHeader(
      "SELECT DISTINCT NSykhID as chkh_id, NSykhYmd1 as chkh_date, NSykhDenno as chkh_denno, "
      "NSykhCheckDate as chkh_approvedate, NSykhCheckUserID as chkh_approveuserid, "
      "NSykhInputDate as chkh_inputdate, NSykhInputUserID as chkh_inputuserid, NSykhUpdateTime "
      "as chkh_updatetime, ISNULL(NSykdFusenFlag, 0) as chkh_fusenflg, NSykhID as chkh_sortid, "
      "CASE WHEN NSykhDenpEndDateFlg >= 19890101 THEN 1 ELSE 0 END as chkh_closeflg, "
      "NSykhCloseUserID as chkh_closeuserid FROM NSykh LEFT OUTER JOIN NSykd ON NSykhID = "
      "NSykdNHedID AND NSykdFusenFlag = 1 ",
      "NSykhDkbn", "NSykhID", kind, id);
}

std::string MakeNMitOneCheckListHeader(int16_t kind, int32_t id) {
  return OneCheckListHeader(
      "SELECT DISTINCT NMithID as chkh_id, NMithYmd1 as chkh_date, NMithDenno as chkh_denno, "
      "NMithCheckDate as chkh_approvedate, NMithCheckUserID as chkh_approveuserid, "
      "NMithInputDate as chkh_inputdate, NMithInputUserID as chkh_inputuserid, NMithUpdateTime "
      "as chkh_updatetime, ISNULL(NMitdFusenFlag, 0) as chkh_fusenflg, NMithID as chkh_sortid "
      "FROM NMith LEFT OUTER JOIN NMitd ON NMithID = NMitdNMithID AND NMitdFusenFlag = 1 ",
      "NMithDkbn", "NMithID", kind, id);
}

std::string MakeNJucDeletionTable(const ConditionReader& condition, int16_t kind) {
  CQCraftman q;
  const int32_t cutOff = condition.ReadConditionNumber("sh_orderbefore");
  q.AddConditionFormat(kConnectorNone,
                       "SELECT NJuchID, NJuchKamoku, NJuchNMithID, NJuchLink1OldID, "
                       "NJuchCloseDate FROM NJuch WHERE ( NJuchDkbn = %d ) AND ( NJuchYmd1 <= "
                       "%ld ) ",
                       kind, cutOff);
  AddSlipNumberRange(q, condition, "NJuchDenno");
  q.Append("ORDER BY NJuchID ");
  return q.GetText();
}

std::string MakeNMitDeletionTable(const ConditionReader& condition, int16_t kind) {
  CQCraftman q;
  const int32_t cutOff = condition.ReadConditionNumber("sh_estimatebefore");
  q.AddConditionFormat(kConnectorNone,
                       "SELECT NMithID FROM NMith WHERE ( NMithDkbn = %d ) AND ( NMithYmd1 <= "
                       "%ld ) ",
                       kind, cutOff);
  AddSlipNumberRange(q, condition, "NMithDenno");
  q.Append("ORDER BY NMithID ");
  return q.GetText();
}

std::string MakeNSykDeletionTable(const ConditionReader& condition, int16_t kind) {
  CQCraftman q;
  const int32_t cutOff = condition.ReadConditionNumber("sh_shipmentbefore");
  q.AddConditionFormat(kConnectorNone,
                       "SELECT NSykhID, NSykhNMithID, NSykhDenpEndDateFlg, NSykhNJuchID, "
                       "NSykhCloseUserID FROM NSykh WHERE ( NSykhDkbn = %d ) AND ( NSykhYmd1 <= "
                       "%ld ) ",
                       kind, cutOff);
  AddSlipNumberRange(q, condition, "NSykhDenno");
  // Kind 25 may keep only the slips not finished yet; the switches are read only for it, and the
  // second only when the first is 0.
  if (kind == 25 && condition.ReadConditionNumber("sh_closeddenp") == 0 &&
      condition.ReadConditionNumber("sh_shipmentdenp") == 0) {
    q.Append("AND ( NSykhDenpEndDateFlg = '0' ) ");
  }
  q.Append("ORDER BY NSykhID ");
  return q.GetText();
}

}  // namespace qgen
