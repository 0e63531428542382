#include "querygen/reports/SlipRegist/proc/ApprovalSelection.h"

#include <array>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {
namespace {

using Orders = std::array<std::string_view, 3>;

struct ApprovalFamily {
  std::string_view listHead;
  std::string_view checkListHead;
  int32_t listKindConnector;
  std::string_view kindColumn;
  std::string_view checkDateColumn;
  std::string_view dateColumn;
  std::string_view numberColumn;
  std::string_view inputDateColumn;
  std::string_view inputUserColumn;
  Orders listOrders;
};

constexpr Orders kCheckListOrders{
    "ORDER BY chkh_date, chkh_inputdate, chkh_sortid ",
    "ORDER BY chkh_denno, chkh_inputdate, chkh_sortid ",
    "ORDER BY chkh_inputdate, chkh_sortid ",
};

constexpr ApprovalFamily kEstimate{
    "SELECT NMITH.*, NMITD.* FROM NMith NMITH INNER JOIN NMitd NMITD ON  ( NMithID = NMitdNMithID "
    ") ",
    "SELECT DISTINCT NMithID as chkh_id, NMithYmd1 as chkh_date, NMithDenno as chkh_denno, "
    "NMithCheckDate as chkh_approvedate, NMithCheckUserID as chkh_approveuserid, "
    "NMithInputDate as chkh_inputdate, NMithInputUserID as chkh_inputuserid, NMithUpdateTime "
    "as chkh_updatetime, ISNULL(NMitdFusenFlag, 0) as chkh_fusenflg, NMithID as chkh_sortid "
    "FROM NMith LEFT OUTER JOIN NMitd ON NMithID = NMitdNMithID AND NMitdFusenFlag = 1 ",
    qgen::kConnectorWhere,
    "NMithDkbn",
    "NMithCheckDate",
    "NMithYmd1",
    "NMithDenno",
    "NMithInputDate",
    "NMithInputUserID",
    {"ORDER BY NMithYmd1, NMithInputDate, NMithID, NMitdEda ",
     "ORDER BY NMithDenno, NMithInputDate, NMithID, NMitdEda ",
     "ORDER BY NMithInputDate, NMithID, NMitdEda "},
};

// The shipment list continues the ON clause of its inner join, which selects the same rows.
constexpr ApprovalFamily kShipment{
    "SELECT NSYKH.*, NSYKD.* FROM NSykh NSYKH INNER JOIN NSykd NSYKD ON  ( NSykhID = NSykdNHedID "
    ") ",
    "SELECT DISTINCT NSykhID as chkh_id, NSykhYmd1 as chkh_date, NSykhDenno as chkh_denno, "
    "NSykhCheckDate as chkh_approvedate, NSykhCheckUserID as chkh_approveuserid, "
    "NSykhInputDate as chkh_inputdate, NSykhInputUserID as chkh_inputuserid, NSykhUpdateTime "
    "as chkh_updatetime, ISNULL(NSykdFusenFlag, 0) as chkh_fusenflg, NSykhID as chkh_sortid, "
    "CASE WHEN NSykhDenpEndDateFlg >= 19890101 THEN 1 ELSE 0 END as chkh_closeflg, "
    "NSykhCloseUserID as chkh_closeuserid FROM NSykh LEFT OUTER JOIN NSykd ON NSykhID = "
    "NSykdNHedID AND NSykdFusenFlag = 1 ",
    qgen::kConnectorAnd,
    "NSykhDkbn",
    "NSykhCheckDate",
    "NSykhYmd1",
    "NSykhDenno",
    "NSykhInputDate",
    "NSykhInputUserID",
    {"ORDER BY NSykhYmd1, NSykhInputDate, NSYkhID, NSykdEda ",
     "ORDER BY NSykhDenno, NSykhInputDate, NSykhID, NSykdEda ",
     "ORDER BY NSykhInputDate, NSykhID, NSykdEda "},
};

void BuildApprovalSelection(const ApprovalFamily& family, bool checkList, CQCraftman& q,
                            int16_t kind, const ConditionReader& condition) {
  q.Append(checkList ? family.checkListHead : family.listHead);
  // The check lists join their lines with an outer join: every condition goes in the WHERE.
  AddSlipKindMatch(q, checkList ? qgen::kConnectorWhere : family.listKindConnector,
                   family.kindColumn, kind);
  AddApprovalStateCondition(q, condition, family.checkDateColumn);
  AddSlipDateRange(q, condition, qgen::kConnectorAnd, family.dateColumn);
  AddSlipNumberRange(q, condition, family.numberColumn);
  AddInputDateRange(q, condition, family.inputDateColumn);
  AddInputUserCondition(q, condition, family.inputUserColumn);
  AppendDisplayOrder(q, condition, checkList ? kCheckListOrders : family.listOrders);
}

}  // namespace

void BuildNMitApprovalList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kEstimate, false, q, kind, condition);
}

void BuildNSykApprovalList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kShipment, false, q, kind, condition);
}

void BuildNMitApprovalCheckList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kEstimate, true, q, kind, condition);
}

void BuildNSykApprovalCheckList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kShipment, true, q, kind, condition);
}

void BuildHanTehaiApprovalList(CQCraftman& q, int16_t /*kind*/, const ConditionReader& condition) {
  // The purchase orders of an arrangement slip are the kind-85 slips whose NJuchNMithID holds it.
  q.Append(
      "SELECT HanTehaiID, HanTehaiYmd1, HanTehaiYmd2, HanTehaiDenno, HanTehaiTanOldID, "
      "HanTehaiBmnOldID, HanTehaiNEmsSoOldID, HanTehaiNSmsmOldID, HanTehaiMei, HanTehaiSuryo, "
      "HanTehaiSKeta, HanTehaiPj1ID, HanTehaiPj2ID, HanTehaiPj3ID, HanTehaiInputDate, "
      "HanTehaiInputUserID, NJuchYmd2, NJuchDenno, NJuchLink1OldID, NJucdNEmsSoOldID, "
      "NJucdNSmsmOldID, NJucdMei, NJucdIri, NJucdSuryo2, NJucdSKeta, NJucdTani, NJucdTanka, "
      "NJucdTketa, NJucdSuryo, NJucdRuikei FROM HanTehai INNER JOIN NJuch ON HanTehaiID = "
      "NJuchNMithID AND NJuchDkbn = 85 INNER JOIN NJucd ON NJuchID = NJucdNHedID ");
  AddSlipDateRange(q, condition, qgen::kConnectorWhere, "HanTehaiYmd1");
  AddSlipNumberRange(q, condition, "HanTehaiDenno");
  AddInputDateRange(q, condition, "HanTehaiInputDate");
  AddInputUserCondition(q, condition, "HanTehaiInputUserID");
  AppendDisplayOrder(q, condition,
                     {"ORDER BY HanTehaiYmd1, HanTehaiInputDate, HanTehaiID, NJuchID ",
                      "ORDER BY HanTehaiDenno, HanTehaiInputDate, HanTehaiID, NJuchID ",
                      "ORDER BY HanTehaiInputDate, HanTehaiID, NJuchID "});
}

}  // namespace qproc
