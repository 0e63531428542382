// The heads of the check lists of the slip query object: one row per slip header of a family
// (chkh_id, chkh_date, chkh_denno, the approval, input and update stamps, whether a line is noted,
// the sort key, and what the family adds: the arrival of a sales slip, the close of an order or a
// shipment), the noted lines (…FusenFlag 1) joined outside so that a slip without one is listed
// too. The one-slip check lists and the processing selections' check lists start with them; the
// sales family's names its two tables by %s for the archive union (WrapArchiveUnion).
#pragma once

#include <array>
#include <string_view>

namespace qproc {

inline constexpr std::string_view kNDfCheckListHead =
    "SELECT DISTINCT NDfhID as chkh_id, NDfhYmd1 as chkh_date, NDfhDenno as chkh_denno, "
    "NDfhCheckDate as chkh_approvedate, NDfhCheckUserID as chkh_approveuserid, NDfhInputDate "
    "as chkh_inputdate, NDfhInputUserID as chkh_inputuserid, NDfhUpdateTime as "
    "chkh_updatetime, ISNULL(NDfFusenFlag, 0) as chkh_fusenflg, CASE NDfhDkbn WHEN 50 THEN ( "
    "CASE NDfhKijun WHEN 0 THEN 0 WHEN 1 THEN CASE NDfhDenku WHEN 5 THEN 0 WHEN 6 THEN 0 ELSE "
    "CASE NDfhYmd3 WHEN 0 THEN 1 ELSE NDfhYmd3 END END WHEN 2 THEN CASE NDfhDenku WHEN 5 THEN "
    "0 WHEN 6 THEN 0 ELSE CASE NDfhYmd3 WHEN 0 THEN 1 ELSE NDfhYmd3 END END ELSE 0 END ) ELSE "
    "0 END AS chkh_tyakuni, NDfhOldID as chkh_sortid FROM %s NDfh LEFT OUTER JOIN %s NDf ON "
    "NDfhID = NDfNHedID AND NDfFusenFlag = 1 ";
inline constexpr std::string_view kNJucCheckListHead =
    "SELECT DISTINCT NJuchID as chkh_id, NJuchYmd1 as chkh_date, NJuchDenno as chkh_denno, "
    "NJuchCheckDate as chkh_approvedate, NJuchCheckUserID as chkh_approveuserid, "
    "NJuchInputDate as chkh_inputdate, NJuchInputUserID as chkh_inputuserid, NJuchUpdateTime "
    "as chkh_updatetime, ISNULL(NJucdFusenFlag, 0) as chkh_fusenflg, NJuchID as chkh_sortid, "
    "CASE WHEN NJuchCloseDate != 0 THEN 1 ELSE 0 END as chkh_closeflg, NJuchCloseUserID as "
    "chkh_closeuserid FROM NJuch LEFT OUTER JOIN NJucd ON NJuchID = NJucdNHedID AND "
    "NJucdFusenFlag = 1 ";
inline constexpr std::string_view kNSykCheckListHead =
    "SELECT DISTINCT NSykhID as chkh_id, NSykhYmd1 as chkh_date, NSykhDenno as chkh_denno, "
    "NSykhCheckDate as chkh_approvedate, NSykhCheckUserID as chkh_approveuserid, "
    "NSykhInputDate as chkh_inputdate, NSykhInputUserID as chkh_inputuserid, NSykhUpdateTime "
    "as chkh_updatetime, ISNULL(NSykdFusenFlag, 0) as chkh_fusenflg, NSykhID as chkh_sortid, "
    "CASE WHEN NSykhDenpEndDateFlg >= 19890101 THEN 1 ELSE 0 END as chkh_closeflg, "
    "NSykhCloseUserID as chkh_closeuserid FROM NSykh LEFT OUTER JOIN NSykd ON NSykhID = "
    "NSykdNHedID AND NSykdFusenFlag = 1 ";
inline constexpr std::string_view kNMitCheckListHead =
    "SELECT DISTINCT NMithID as chkh_id, NMithYmd1 as chkh_date, NMithDenno as chkh_denno, "
    "NMithCheckDate as chkh_approvedate, NMithCheckUserID as chkh_approveuserid, "
    "NMithInputDate as chkh_inputdate, NMithInputUserID as chkh_inputuserid, NMithUpdateTime "
    "as chkh_updatetime, ISNULL(NMitdFusenFlag, 0) as chkh_fusenflg, NMithID as chkh_sortid "
    "FROM NMith LEFT OUTER JOIN NMitd ON NMithID = NMitdNMithID AND NMitdFusenFlag = 1 ";

// The check lists' display orders, by SH_Order 0 (date), 1 (number), 2 (input date).
inline constexpr std::array<std::string_view, 3> kCheckListOrders{
    "ORDER BY chkh_date, chkh_inputdate, chkh_sortid ",
    "ORDER BY chkh_denno, chkh_inputdate, chkh_sortid ",
    "ORDER BY chkh_inputdate, chkh_sortid ",
};

}  // namespace qproc
