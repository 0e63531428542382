/*
 * Builds the estimate and the shipment query through one shared routine, driven by a record of
 * each family's texts and column names. The routine sets the reference date, then writes the head,
 * the slip conditions and the customer join; the two builders add the customer codes and the sort
 * order, and the shipment builder puts its billing join and extra tests in between. A condition on
 * a master has to follow the join that brings the master in.
 */
#include "querygen/reports/SlipRegist/proc/CustomerLineQueries.h"

#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/SlipQCraftman.h"
#include "querygen/reports/SlipRegist/proc/PartyConditions.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {
namespace {

struct LineFamily {
  std::string_view head;
  std::string_view headerAlias;
  std::string_view prefix;  // the header columns' prefix, "NMith" or "NSykh"
  std::string_view customerColumn;
};

constexpr LineFamily kEstimateLines{
    "SELECT NMITH.*, NMITD.* FROM NMith NMITH INNER JOIN NMitd NMITD ON  ( NMithID = NMitdNMithID "
    ") ",
    "NMITH", "NMith", "NMithNTmsmOldID"};

// NSykdEdaEx keeps the line number of ordinary lines and gives lines of kind 7 the value 10000
// minus the rate. Rate values 10 and 8 become 9990 and 9992, so these lines sort behind lower line
// numbers, the higher rate first. NSykdTaxCodeRight is the last character of a two-character tax
// code, otherwise an empty string.
constexpr LineFamily kShipmentLines{
    "SELECT NSYKH.*, NSYKD.*, CASE WHEN NSykdMkbn != 7 THEN NSykdEda ELSE 10000 - NSykdTaxRate END "
    "AS NSykdEdaEx, CASE WHEN LEN(NSykdTaxCode) = 2 THEN Right(NSykdTaxCode,1) ELSE '' END AS "
    "NSykdTaxCodeRight FROM NSykh NSYKH INNER JOIN NSykd NSYKD ON  ( NSykhID = NSykdNHedID ) ",
    "NSYKH", "NSykh", "NSykhLink1OldID"};

// Prefix "NMith" and suffix "Ymd1" give NMithYmd1, so a suffix used in the shared routine must
// exist in both header tables.
std::string Col(const LineFamily& family, std::string_view suffix) {
  return std::string(family.prefix) + std::string(suffix);
}

// Steps up to the customer join; returns the slip date column of the reference date.
std::string BuildSlipLines(const LineFamily& family, CQCraftman& q, int16_t kind,
                           const ConditionReader& condition) {
  const std::string slipDate = CQCraftman::QualifyColumn(family.headerAlias, Col(family, "Ymd1"));
  // AddJoin is given no date, so the reference date must be set on the builder before the first
  // join.
  ApplyReferenceDate(q, condition, "sh_proceedsend", slipDate);
  q.Append(family.head);
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, Col(family, "ConditionClass"), 1);
  AddSlipKindMatch(q, qgen::kConnectorAnd, Col(family, "Dkbn"), kind);
  AddSlipDateRange(q, condition, qgen::kConnectorAnd, Col(family, "Ymd1"));
  AddSlipNumberRange(q, condition, Col(family, "Denno"));
  AddInputDateRange(q, condition, Col(family, "InputDate"));
  AddInputUserCondition(q, condition, Col(family, "InputUserID"));
  q.AddJoin(qgen::kInnerJoin, "NTmsm", "NTMSM", family.headerAlias, family.customerColumn);
  return slipDate;
}

}  // namespace

void MakeNMitCustomerQuery(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  // The returned slip date serves the billing join, which estimates do not have.
  BuildSlipLines(kEstimateLines, q, kind, condition);
  AddPartyCodeList(q, condition, "sh_customercode", 12, "NTmsmTcd");
  q.Append("ORDER BY NMithYmd1, NMithDenno, NMithID, NMitdEda ");
}

void MakeNSykCustomerQuery(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  const std::string slipDate = BuildSlipLines(kShipmentLines, q, kind, condition);
  if (condition.ReadConditionNumber("sh_onlycustomerform") == 1) {
    // When the end date is 0, the billing customer is matched at the slip's own date, like the
    // customer above.
    const int32_t end = condition.ReadConditionNumber("sh_proceedsend");
    AddBillingCustomerJoin(q, ReferenceDateText(end, slipDate));
  }
  // The column is qualified here because the billing join can bring in a second customer master
  // with the same column names.
  AddPartyCodeList(q, condition, "sh_customercode", 12, "NTMSM.NTmsmTcd");
  const int32_t form =
      qgen::CSlipQCraftman::MapSelectKind(condition.ReadConditionNumber("sh_selectform1"));
  // NTMSMOCD exists in the statement only under this same setting, so this test and the one
  // guarding the join must stay alike.
  if (condition.ReadConditionNumber("sh_onlycustomerform") == 1) {
    // The whole 32-bit value: a form setting cut to 16 bits would select another form's slips.
    q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NTMSMOCD.NTmsmNYosi2", form);
  }
  // Values other than 1 and 2 add no condition and keep slips with and without a destination.
  switch (condition.ReadConditionNumber("sh_selectdenp")) {
    case 1:
      q.AddCompare(qgen::kConnectorAnd, qgen::kOpNotEqual, "NSykhCykOldID", 0);
      break;
    case 2:
      q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NSykhCykOldID", 0);
      break;
    default:
      break;
  }
  if (condition.ReadConditionNumber("sh_shipmenttype") == 3)
    q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NSykhDenpEndDateFlg", 0);
  // DESC applies to NSykdTaxCodeRight alone; the columns before it sort ascending.
  q.Append("ORDER BY NSykhYmd1, NSykhDenno, NSykhID, NSykdEdaEx, NSykdTaxCodeRight DESC ");
}

}  // namespace qproc
