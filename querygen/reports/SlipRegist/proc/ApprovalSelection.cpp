/*
 * Builds the SELECT text of the approval lists, adding it piece by piece to the CQCraftman the
 * caller passes in. For estimates and shipments a constant family record holds the heads and
 * column names, and one shared routine adds the slip kind, the approval state, the ranges and the
 * sort. The order of the calls is the order of the SQL text, so the head must come first and the
 * ORDER BY last. The arrangement list has a head of its own and tests neither kind nor approval
 * state.
 */
#include "querygen/reports/SlipRegist/proc/ApprovalSelection.h"

#include <array>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/CheckListHeads.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {
namespace {

using Orders = std::array<std::string_view, 3>;

struct ApprovalFamily {
  std::string_view listHead;
  std::string_view checkListHead;
  // Used by the plain list only: whether the kind test opens a WHERE or goes on from the ON clause
  // that ends listHead.
  int32_t listKindConnector;
  std::string_view kindColumn;
  std::string_view checkDateColumn;
  std::string_view dateColumn;
  std::string_view numberColumn;
  std::string_view inputDateColumn;
  std::string_view inputUserColumn;
  // The same three places as kCheckListOrders: slip date, slip number, input date. Each ends in
  // slip ID and line number, which keeps the lines of one slip together.
  Orders listOrders;
};

constexpr ApprovalFamily kEstimateApproval{
    "SELECT NMITH.*, NMITD.* FROM NMith NMITH INNER JOIN NMitd NMITD ON  ( NMithID = NMitdNMithID "
    ") ",
    kNMitCheckListHead,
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
constexpr ApprovalFamily kShipmentApproval{
    "SELECT NSYKH.*, NSYKD.* FROM NSykh NSYKH INNER JOIN NSykd NSYKD ON  ( NSykhID = NSykdNHedID "
    ") ",
    kNSykCheckListHead,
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

// In the ON clause of the check lists' left outer join these tests would only hold back noted
// lines, and every slip would still be listed.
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
  // The check lists need their own orders: their heads are SELECT DISTINCT, which allows sorting
  // only by selected columns, and those carry chkh_ names.
  AppendDisplayOrder(q, condition, checkList ? kCheckListOrders : family.listOrders);
}

}  // namespace

void BuildNMitApprovalList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kEstimateApproval, false, q, kind, condition);
}

void BuildNSykApprovalList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kShipmentApproval, false, q, kind, condition);
}

// A slip with three noted lines joins to three equal rows, which the DISTINCT of the head folds
// into one with chkh_fusenflg 1; a slip without any keeps one row with 0.
void BuildNMitApprovalCheckList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kEstimateApproval, true, q, kind, condition);
}

void BuildNSykApprovalCheckList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildApprovalSelection(kShipmentApproval, true, q, kind, condition);
}

// The inner joins leave out an arrangement slip that has no purchase order; one with two orders of
// three lines each gives six rows. The kind is ignored because 85 is fixed in the text.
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
