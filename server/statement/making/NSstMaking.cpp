/*
 * Runs each COM call inside the statement frame and keeps the state that lets one call continue
 * another. GetNSstMirror fills the summary, CreateNSstDitl turns it into lines, and
 * GetNextNSstDitl hands those lines out in blocks. The Ex methods form a second path that needs no
 * summary: CreateNSstDitlEx opens a party list and GetNextNSstDitlEx works through it. Both paths
 * write to the same run_. CalcNSstProc and DeleteNSstProc take their own condition and have write
 * access.
 */
#include "server/statement/making/NSstMaking.h"

#include "server/framework/MethodArguments.h"
#include "server/statement/common/StatementLayouts.h"
#include "server/statement/making/DetailRun.h"
#include "server/statement/making/ExRun.h"
#include "server/statement/making/Registration.h"
#include "server/statement/making/StatementConditions.h"
#include "server/statement/making/StatementSummary.h"

namespace nsst {
namespace {

using com::HRESULT;
using complus::Access;
using nuvnsstmaking::NSST_E_NO_DATA;

// Shared by the three methods that need an earlier result: the rate copy and the detail run
// without a summary, and the block fetch without lines.
constexpr int32_t kNoSummaryMessage = 841;

}  // namespace

CNSstMaking::CNSstMaking() : CNSstMakingBase(Identity()) {}
CNSstMaking::~CNSstMaking() = default;

// The identity is built on the first call and lives until the program ends, so the reference
// handed out stays valid.
const framework::ComponentIdentity& CNSstMaking::Identity() {
  static const framework::ComponentIdentity identity{
      nuvnsstmaking::kClsidNUVONSstMaking, nuvnsstmaking::kProgIdNUVONSstMaking, "NUVONSstMaking"};
  return identity;
}

HRESULT CNSstMaking::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == nuvnsstmaking::INUVONSstMaking::kIid ? com::S_OK : com::S_FALSE;
}

// All four are dropped together, since the cursors and the run's tables describe the same run and
// must not outlive one another.
void CNSstMaking::DropRunState() {
  summary_.init();
  detail_.init();
  ex_ = ExRunState{};
  run_ = StatementRun{};
}

HRESULT CNSstMaking::GetNSstMirror(int16_t sNSstDkbn, com::IDispatch* pSiji,
                                   ado::RecordsetPtr* ppNSst) {
  if (ppNSst != nullptr)
    *ppNSst = nullptr;
  // The result waits in a local and reaches the caller only after the whole frame has succeeded;
  // on failure the caller's pointer stays null.
  ado::RecordsetPtr summaryRows;
  const HRESULT hr =
      RunStatementMethod("GetNSstMirror", CallerIdentity::Refresh, Access::Read, [&]() -> HRESULT {
        const nuvrs::CWrapRs condition = CopyConditionRecord(errorText(), pSiji);
        // Only after the condition is checked, and logged as a COM error.
        if (ppNSst == nullptr)
          throw framework::ComFailure(com::E_POINTER, std::nullopt);
        summaryRows = BuildStatementSummary(Call(), sNSstDkbn, condition, run_.party, summary_);
        return com::S_OK;
      });
  if (com::SUCCEEDED(hr) && ppNSst != nullptr)
    *ppNSst = summaryRows;
  return hr;
}

// Needs the summary of an earlier GetNSstMirror. The caller gets a read-only clone with a cursor
// of its own, so moving through it does not shift the position of summary_.
HRESULT CNSstMaking::GetNSstZeiritsu(ado::RecordsetPtr* ppNSst) {
  return framework::ClearedUntilSuccess(ppNSst, [&](ado::RecordsetPtr* copy) {
    return RunStatementMethod("GetNSstZeiritsu", CallerIdentity::Refresh, Access::Read,
                              [&]() -> HRESULT {
                                if (!summary_.is_record_exist())
                                  Refuse(errorText(), NSST_E_NO_DATA, kNoSummaryMessage);
                                *copy = summary_->Clone(ado::adLockReadOnly);
                                return com::S_OK;
                              });
  });
}

// A null plRet is answered before the frame starts, whereas GetNSstMirror reports its null pointer
// from inside the frame.
HRESULT CNSstMaking::CreateNSstDitl(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji,
                                    int32_t* plRet) {
  if (plRet == nullptr)
    return com::E_POINTER;
  *plRet = 0;
  return RunStatementMethod(
      "CreateNSstDitl", CallerIdentity::Refresh, Access::Read, [&]() -> HRESULT {
        const nuvrs::CWrapRs condition = CopyConditionRecord(errorText(), pSiji);
        // The condition is checked first, so a call with both a bad condition and no summary
        // reports the condition.
        if (!summary_.is_record_exist())
          Refuse(errorText(), NSST_E_NO_DATA, kNoSummaryMessage);
        // plRet becomes 1 when there is at least one line to fetch; it stays 0 for an empty run
        // and for a failure.
        if (BuildStatementDetails(Call(), sNSstDkbn, sNengo, condition, summary_, run_, detail_))
          *plRet = 1;
        return com::S_OK;
      });
}

HRESULT CNSstMaking::GetNextNSstDitl(int32_t lLineCnt, ado::RecordsetPtr* ppNSst) {
  return framework::ClearedUntilSuccess(ppNSst, [&](ado::RecordsetPtr* block) {
    return RunStatementMethod(
        "GetNextNSstDitl", CallerIdentity::Keep, Access::Read, [&]() -> HRESULT {
          // A detail set without any line is refused, while one read to its end succeeds below
          // with no block set, which tells the caller that nothing is left.
          if (!detail_.is_record_exist())
            Refuse(errorText(), NSST_E_NO_DATA, kNoSummaryMessage);
          if (detail_.is_eof())
            return com::S_OK;
          nuvrs::CWrapRs lines(MakeStatementLayout(kDetailLayout));
          // A negative count takes all remaining lines. With 25 lines and a count of 10,
          // successive calls hand out 10, 10 and 5 lines, because detail_ keeps its position
          // between calls.
          for (int32_t n = 0; (lLineCnt < 0 || n < lLineCnt) && !detail_.is_eof(); ++n) {
            lines.add_1record(detail_);
            detail_.next();
          }
          lines.first();
          *block = lines.recordset();
          return com::S_OK;
        });
  });
}

// plRet is assigned only when RegisterStatements returns, so a failure raised inside it leaves 0.
HRESULT CNSstMaking::CalcNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji, int32_t* plRet) {
  if (plRet == nullptr)
    return com::E_POINTER;
  *plRet = 0;
  return RunStatementMethod(
      "CalcNSstProc", CallerIdentity::Refresh, Access::Write, [&]() -> HRESULT {
        const nuvrs::CWrapRs condition = CopyConditionRecord(errorText(), pSiji);
        *plRet = RegisterStatements(Call(), *this, GetOriginalCallerName(), sNSstDkbn, condition);
        return com::S_OK;
      });
}

HRESULT CNSstMaking::DeleteNSstProc(int16_t sNSstDkbn, com::IDispatch* pSiji) {
  return RunStatementMethod(
      "DeleteNSstProc", CallerIdentity::Refresh, Access::Write, [&]() -> HRESULT {
        const nuvrs::CWrapRs condition(framework::RecordsetArgument(pSiji));
        if (!condition.is_record_exist())
          Refuse(errorText(), nuvnsstmaking::NSST_E_BAD_CONDITION, kBadConditionMessage);
        // A cursor before the first or after the last row has no current record to read the
        // conditions from, so it is moved to the first; one already on a row stays there.
        if (condition->IsBOF() || condition->IsEOF())
          condition->MoveFirst();
        DeleteStatements(Call(), sNSstDkbn, *condition.get());
        return com::S_OK;
      });
}

// The answer is preset to true, so a fetch loop that looks only at the value also ends when the
// call fails.
HRESULT CNSstMaking::get_EndOfData(nuvnsstmaking::VariantBool* pVal) {
  if (pVal == nullptr)
    return com::E_POINTER;
  *pVal = com::VARIANT_TRUE;
  return RunStatementMethod("get_EndOfData", CallerIdentity::Keep, Access::Read, [&]() -> HRESULT {
    *pVal = detail_.is_eof() ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    return com::S_OK;
  });
}

HRESULT CNSstMaking::CreateNSstDitlEx(int16_t sNSstDkbn, int16_t sNengo, com::IDispatch* pSiji) {
  return RunStatementMethod(
      "CreateNSstDitlEx", CallerIdentity::Refresh, Access::Read, [&]() -> HRESULT {
        const nuvrs::CWrapRs condition = CopyConditionRecord(errorText(), pSiji);
        OpenStatementSourceEx(Call(), sNSstDkbn, sNengo, condition, run_, ex_);
        return com::S_OK;
      });
}

HRESULT CNSstMaking::GetNextNSstDitlEx(int32_t lLineCnt, com::Variant* pVarNSstMirror,
                                       com::Variant* pVarNSstDitail) {
  if (pVarNSstMirror == nullptr || pVarNSstDitail == nullptr)
    return com::E_POINTER;
  *pVarNSstMirror = com::Variant();
  *pVarNSstDitail = com::Variant();
  // Both answers are cleared beforehand and filled only after success, so a caller does not
  // receive statement rows without their lines.
  const HRESULT hr =
      RunStatementMethod("GetNextNSstDitlEx", CallerIdentity::Keep, Access::Read, [&]() -> HRESULT {
        BuildNextStatementsEx(Call(), lLineCnt, run_, ex_);
        return com::S_OK;
      });
  if (com::SUCCEEDED(hr)) {
    *pVarNSstMirror = ex_.statements.ToVariant();
    *pVarNSstDitail = ex_.lines.ToVariant();
  }
  return hr;
}

// Looks at the party list, not at the lines: it turns true as soon as the last party was computed,
// while that call's rows may still be waiting to be read by the caller.
HRESULT CNSstMaking::get_EndOfDataEx(nuvnsstmaking::VariantBool* pVal) {
  if (pVal == nullptr)
    return com::E_POINTER;
  *pVal = com::VARIANT_TRUE;
  return RunStatementMethod("get_EndOfDataEx", CallerIdentity::Keep, Access::Read,
                            [&]() -> HRESULT {
                              *pVal = ex_.parties.is_eof() ? com::VARIANT_TRUE : com::VARIANT_FALSE;
                              return com::S_OK;
                            });
}

}  // namespace nsst
