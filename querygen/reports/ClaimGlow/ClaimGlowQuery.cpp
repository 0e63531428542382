#include "querygen/reports/ClaimGlow/ClaimGlowQuery.h"

#include "platform/com/Variant.h"
#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

// The billing day condition. A field without a value asks for every customer that has a billing
// day; a value of any other type than a 2- or 4-byte integer counts as day 0.
std::string BillingDayCondition(const ConditionReader& condition) {
  const com::Variant day = condition.ReadConditionValue("sh_requestday");
  if (day.IsEmpty() || day.IsNull())
    return CQCraftman::MakeShortCompare(kOpNotEqual, "NTmsmSmb", 0);
  int32_t value = 0;
  if (day.vt() == com::VT_I2) {
    value = day.i2();
  } else if (day.vt() == com::VT_I4) {
    value = day.i4();
  }
  return CQCraftman::MakeShortCompare(kOpEqual, "NTmsmSmb", static_cast<int16_t>(value));
}

}  // namespace

std::string MakeClaimGlowQuery(const ConditionReader& condition, int32_t stdDate) {
  CQCraftman q;
  // The inner TOP n sub-select holds the end dates of the customer's n latest statements; its
  // oldest is the lowest end date a listed statement may have.
  const int32_t requestRecord = condition.ReadConditionNumber("sh_requestrecord");
  if (requestRecord < 0) {
    ThrowInvalidArgument(
        CQCraftman::Format("sh_requestrecord %d is no count of statements", requestRecord));
  }
  q.Append(CQCraftman::Format(
      "SELECT NTMSM.NTmsmOldID, NTMSM.NTmsmTcd, NTMSM.NTmsmShortName, ISNULL( NSST.NSstTo, 0 ) AS "
      "NSstTo,ISNULL( NSST.NSstKaibi, 0 ) AS NSstKaibi, ISNULL( NSST.NSstSei, 0 ) AS NSstSei, "
      "ISNULL( NSST.NSstNyu, 0 ) AS NSstNyu, ISNULL( NSST.NSstUri, 0 ) AS NSstUri, ISNULL( "
      "NSST.NSstGonyu, 0 ) AS NSstGonyu, ISNULL( NSST.NSstMiuri, 0 ) AS NSstMiuri FROM ( SELECT * "
      "FROM NTmsm WHERE ( NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate ) AND ( "
      "NTMSM.NTmsmRealStartDate != NTMSM.NTmsmRealEndDate ) ) NTMSM LEFT OUTER JOIN NSst NSST ON  "
      "( NSST.NSstMstOldID = NTMSM.NTmsmOldID ) WHERE ( NTMSM.NTmsmOldID = NTMSM.NTmsmOcdOldID ) "
      "AND ( NTMSM.NTmsmMkbn < 2 ) AND ( ( NSST.NSstDkbn IS NULL )OR ( ( NSST.NSstDkbn = 2 ) AND "
      "( NSST.NSstTo >= ( SELECT TOP 1 NSST_COUNT.NSstTo FROM ( SELECT TOP %d "
      "NSST_COUNT_BASE.NSstTo FROM NSst NSST_COUNT_BASE WHERE ( NSST_COUNT_BASE.NSstDkbn = 2 ) AND "
      "( NSST.NSstMstOldID = NSST_COUNT_BASE.NSstMstOldID ) ORDER BY NSST_COUNT_BASE.NSstTo DESC ) "
      "NSST_COUNT ORDER BY NSST_COUNT.NSstTo ) ) ) ) ",
      stdDate, stdDate, requestRecord));

  // Unpaid: of the latest n statements collected up to the reference date, all n show a billed
  // amount, no receipt and a balance.
  const int32_t stopZandaka = condition.ReadConditionNumber("sh_stopzandaka");
  if (stopZandaka < 0) {
    ThrowInvalidArgument(
        CQCraftman::Format("sh_stopzandaka %d is no count of statements", stopZandaka));
  }
  if (stopZandaka != 0) {
    q.Append(CQCraftman::Format(
        "AND ( ( SELECT COUNT(*) FROM ( SELECT TOP %d * FROM NSst NSST_STAY_BASE WHERE ( "
        "NSST_STAY_BASE.NSstDkbn = 2 ) AND ( NSST.NSstMstOldID = NSST_STAY_BASE.NSstMstOldID ) "
        "AND\t( NSST_STAY_BASE.NSstKaibi <> 0 ) AND\t( NSST_STAY_BASE.NSstKaibi <= %ld ) ORDER BY "
        "NSST_STAY_BASE.NSstTo DESC ) NSST_STAY WHERE ( NSstNyu = 0 ) AND\t( NSstSei <> 0 ) "
        "AND\t( ( NSstSei - NSstNyu + NSstUri ) <> 0 ) ) >= %d\t) ",
        stopZandaka, stdDate, stopZandaka));
  }

  q.Append("AND ");
  q.Append(BillingDayCondition(condition));

  auto [from, to] = condition.ReadConditionTextRange("sh_customerfrom", "sh_customerto");
  const std::string codes = CQCraftman::MakeTextRange("NTmsmTcd", from, to);
  if (!codes.empty()) {
    q.Append("AND ");
    q.Append(codes);
  }
  q.Append("ORDER BY NTMSM.NTmsmTcd, NSST.NSstTo");
  return q.GetText();
}

}  // namespace qgen
