/*
 * Implements the reading COM methods as thin wrappers that run a step inside the shipment frame
 * and hand its result out afterwards. Answer serves the methods with a single value and
 * AnswerLookup those that return a recordset of the sales slip reader. The three methods that
 * return whole slips call RunShipment themselves: they check and clear their out parameters, let
 * the step fill a local slip, and convert it to variants once the frame has reported success.
 * Incoming objects are narrowed to recordsets inside the frame, so a step may receive null for
 * them.
 */
#include "server/shipment/read/NSykRead.h"

#include <utility>

#include "platform/complus/CallScope.h"
#include "server/framework/MethodArguments.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadFromSource.h"
#include "server/shipment/read/NSykReadLineChecks.h"
#include "server/shipment/read/NSykReadLookups.h"
#include "server/shipment/read/NSykReadNavigation.h"
#include "server/shipment/read/NSykReadRefresh.h"
#include "server/shipment/read/NSykReadSlip.h"

namespace nuvnsykregist {
namespace {

using com::HRESULT;

}  // namespace

CNSykRead::CNSykRead() : CNSykRegistBase(Identity()) {}
CNSykRead::~CNSykRead() = default;

// The local static is built once, at first use, and lives until the program ends, which meets the
// base constructor's demand that the identity outlive the object. Being a static method, it can be
// called before the base part exists.
const framework::ComponentIdentity& CNSykRead::Identity() {
  static const framework::ComponentIdentity identity{kClsidNUVONSykRead, kProgIdNUVONSykRead,
                                                     kComponentName};
  return identity;
}

HRESULT CNSykRead::InterfaceSupportsErrorInfo(const com::IID& iid) {
  // S_FALSE is a success code too, so a caller has to compare with S_OK rather than test for
  // success.
  return iid == INUVONSykRead::kIid ? com::S_OK : com::S_FALSE;
}

// Two layers share the work: HandOutOnSuccess supplies `answer` as the place to write, and
// RunShipment turns whatever the body throws into the result. The body therefore just returns its
// value, and a refusal leaves the assignment undone.
template <class T, class Body>
HRESULT CNSykRead::Answer(std::string_view method, T* out, Body&& body) {
  return framework::HandOutOnSuccess(out, [&](T* answer) {
    return RunShipment(method, complus::Access::Read, [&](const ShipmentCall& call) {
      *answer = std::forward<Body>(body)(call);
      return com::S_OK;
    });
  });
}

// Does not go through Answer because two things leave the body, the recordset and its result code,
// and the code must survive the frame.
template <class Body>
HRESULT CNSykRead::AnswerLookup(std::string_view method, com::IDispatch** out, Body&& body) {
  if (out == nullptr)
    return com::E_POINTER;
  *out = nullptr;
  // Held until the call has ended well: a call that fails late hands nothing out.
  com::ComPtr<com::IDispatch> rows;
  HRESULT answered = com::S_OK;
  // With an S_FALSE from the reader, `answered` keeps S_FALSE while `hr` becomes S_OK; the
  // recordset is handed out and the method returns S_FALSE. With a failure code, `hr` fails, `out`
  // stays null and `rows` releases its reference on return.
  const HRESULT hr = RunShipment(method, complus::Access::Read, [&](const ShipmentCall& call) {
    framework::ReaderRows answer = std::forward<Body>(body)(call);
    rows = std::move(answer.rows);
    answered = answer.hr;
    return answer.hr;
  });
  if (com::FAILED(hr))
    return hr;
  *out = rows.Detach();
  // The frame answers S_OK for a call that ended well; the sales reader's own success code
  // (S_FALSE: nothing found) is the method's.
  return answered;
}

// ---- Lookups forwarded to the sales slip reader -----------------------------------------------

HRESULT CNSykRead::GetNSykhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                                 int32_t lStdDate, com::IDispatch** ppNSykhNTmsm) {
  return AnswerLookup("GetNSykhNTmsm", ppNSykhNTmsm, [&](const ShipmentCall& call) {
    return read::Lookups(call).PartyRows(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate);
  });
}

HRESULT CNSykRead::GetNSykdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                 com::IDispatch** ppNSykdNSmsm) {
  return AnswerLookup("GetNSykdNSmsm", ppNSykdNSmsm, [&](const ShipmentCall& call) {
    // Only a recordset is passed on; any other object reaches the sales reader as none.
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    // `conditions` keeps its reference until the lookup has returned, so the raw pointer passed
    // here stays valid throughout.
    return read::Lookups(call).ProductRows(nDkbn, conditions.get(), lStdDate);
  });
}

HRESULT CNSykRead::GetNSykNTaxRate(com::IDispatch** ppNSykNTaxRate) {
  return AnswerLookup("GetNSykNTaxRate", ppNSykNTaxRate,
                      [&](const ShipmentCall& call) { return read::Lookups(call).TaxRates(); });
}

HRESULT CNSykRead::GetNSykDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                    com::IDispatch** ppNSykDispPrice) {
  return AnswerLookup("GetNSykDispPrice", ppNSykDispPrice, [&](const ShipmentCall& call) {
    return read::Lookups(call).DisplayPrices(nDkbn, lNTmsmOldID, lNSmsmOldID);
  });
}

HRESULT CNSykRead::GetNSykDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                    com::IDispatch** ppNSykDispZaiko) {
  return AnswerLookup("GetNSykDispZaiko", ppNSykDispZaiko, [&](const ShipmentCall& call) {
    return read::Lookups(call).DisplayStock(lNSmsmOldID, lNEmsSoOldID, lStdDate);
  });
}

HRESULT CNSykRead::CheckLimitAmount(com::IDispatch* pNSykhRegNDenpyo,
                                    com::IDispatch* pNSykdRegNDenpyo,
                                    com::IDispatch** ppNDfLimitAmount) {
  return AnswerLookup("CheckLimitAmount", ppNDfLimitAmount, [&](const ShipmentCall& call) {
    const ado::RecordsetPtr header = framework::RecordsetArgument(pNSykhRegNDenpyo);
    const ado::RecordsetPtr lines = framework::RecordsetArgument(pNSykdRegNDenpyo);
    // The slip kind is fixed to the shipment slip, as this method has no kind parameter. Either
    // pointer may be null here.
    return read::Lookups(call).CreditLimit(kShipmentSlip, header.get(), lines.get());
  });
}

// ---- Navigation and checks ----------------------------------------------------------------------

HRESULT CNSykRead::GetNSykhLastID(int16_t nDkbn, int32_t* plNSykhID) {
  return Answer("GetNSykhLastID", plNSykhID,
                [&](const ShipmentCall& call) { return read::Slips(call).LastId(nDkbn); });
}

HRESULT CNSykRead::GetNSykhPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) {
  return Answer("GetNSykhPrevID", plNSykhID, [&](const ShipmentCall& call) {
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    // The step receives null when the caller sent no recordset.
    return read::Slips(call).PreviousId(nDkbn, conditions.get());
  });
}

HRESULT CNSykRead::GetNSykhNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) {
  return Answer("GetNSykhNextID", plNSykhID, [&](const ShipmentCall& call) {
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    return read::Slips(call).NextId(nDkbn, conditions.get());
  });
}

HRESULT CNSykRead::GetNSykhLastYmd(int16_t nDkbn, int32_t* plNSykhYmd1) {
  return Answer("GetNSykhLastYmd", plNSykhYmd1, [&](const ShipmentCall& call) {
    // Takes two kinds: the caller's `nDkbn` and the fixed shipment slip kind.
    return read::Slips(call).LastDate(nDkbn, kShipmentSlip);
  });
}

HRESULT CNSykRead::CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) {
  // Cleared before the frame starts, so a failed call leaves an empty variant behind rather than
  // the caller's old value.
  framework::ClearAll({pVarResult});
  return Answer("CheckHanyoDenno", pVarResult, [&](const ShipmentCall& call) {
    // A taken number gives 1 and a free one 0. The explicit int32_t makes the variant hold a
    // 32-bit integer, not a boolean, and callers see that type.
    return com::Variant(int32_t{read::Slips(call).NumberTaken(nDkbn, lDenno) ? 1 : 0});
  });
}

HRESULT CNSykRead::IsDeleteMeisai(int16_t /*nDkbn*/, int32_t lNJuchID, const com::SafeArray* psaId,
                                  int16_t* pVarResult) {
  return Answer("IsDeleteMeisai", pVarResult, [&](const ShipmentCall& call) {
    // Answers in COM's boolean form, where true is -1 (all bits set) and false is 0; returning 1
    // would break callers that compare with VARIANT_TRUE. The kind parameter takes no part.
    return static_cast<int16_t>(read::LinesMayBeDeleted(call, lNJuchID, psaId) ? -1 : 0);
  });
}

// ---- Reading a stored slip ----------------------------------------------------------------------

HRESULT CNSykRead::GetNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn, com::Variant* pMinimumNDfhYmd1,
                              com::Variant* pNSykRight, com::Variant* pNSykSts,
                              com::Variant* pVarNSykhRegNDenpyo,
                              com::Variant* pVarNSykdRegNDenpyo) {
  // All pointers are tested before the first write, so a single null one returns E_POINTER with
  // none of the others changed.
  for (const com::Variant* out :
       {pMinimumNDfhYmd1, pNSykRight, pNSykSts, pVarNSykhRegNDenpyo, pVarNSykdRegNDenpyo}) {
    if (out == nullptr)
      return com::E_POINTER;
  }
  framework::ClearAll({pNSykRight, pNSykSts, pVarNSykhRegNDenpyo, pVarNSykdRegNDenpyo});
  // Declared outside the lambda because it has to outlive the frame: the result is known only
  // after RunShipment returns, and nothing is converted before that.
  read::StoredSlip slip;
  const HRESULT hr =
      RunShipment("GetNDenpyo", complus::Access::Read, [&](const ShipmentCall& call) {
        slip = read::ReadStoredSlip(call, GetOriginalCallerName(), lNSykhID, nNSykhDkbn);
        return com::S_OK;
      });
  // A failure at the end of the frame also skips this block, so the caller does not receive a slip
  // together with an error code.
  if (com::SUCCEEDED(hr)) {
    *pMinimumNDfhYmd1 = com::Variant(slip.earliestSalesDate);
    *pNSykRight = com::Variant(slip.rights);
    *pNSykSts = com::Variant(slip.state);
    *pVarNSykhRegNDenpyo = slip.header->ToVariant();
    *pVarNSykdRegNDenpyo = slip.lines->ToVariant();
  }
  return hr;
}

// ---- Refreshing a slip from the masters ---------------------------------------------------------

HRESULT CNSykRead::GetLatestNSykMst(com::IDispatch* pNSykhRegNDenpyo,
                                    com::IDispatch* pNSykdRegNDenpyo,
                                    com::Variant* pVarNSykhRegNDenpyo,
                                    com::Variant* pVarNSykdRegNDenpyo) {
  if (pVarNSykhRegNDenpyo == nullptr || pVarNSykdRegNDenpyo == nullptr)
    return com::E_POINTER;
  // From here on, a failed call leaves both results empty, as they are filled only after success.
  framework::ClearAll({pVarNSykhRegNDenpyo, pVarNSykdRegNDenpyo});
  read::RefreshedSlip slip;
  const HRESULT hr =
      RunShipment("GetLatestNSykMst", complus::Access::Read, [&](const ShipmentCall& call) {
        // Only recordsets are read; any other object counts as none.
        const ado::RecordsetPtr header = framework::RecordsetArgument(pNSykhRegNDenpyo);
        const ado::RecordsetPtr lines = framework::RecordsetArgument(pNSykdRegNDenpyo);
        // A null header or null lines are passed on as they are; the step decides what they mean.
        slip = read::RefreshFromMasters(call, header.get(), lines.get());
        return com::S_OK;
      });
  if (com::SUCCEEDED(hr)) {
    *pVarNSykhRegNDenpyo = slip.header->ToVariant();
    // The lines come back only when the screen sent some.
    if (slip.lines)
      *pVarNSykdRegNDenpyo = slip.lines->ToVariant();
  }
  return hr;
}

// ---- Building from an order or an estimate ------------------------------------------------------

HRESULT CNSykRead::GetNSykNJucNMit(int16_t nDkbn, com::IDispatch* pNSykhRegNDenpyo,
                                   com::Variant* pVarNSykhRegNDenpyo,
                                   com::Variant* pVarNSykdRegNDenpyo) {
  if (pVarNSykhRegNDenpyo == nullptr || pVarNSykdRegNDenpyo == nullptr)
    return com::E_POINTER;
  framework::ClearAll({pVarNSykhRegNDenpyo, pVarNSykdRegNDenpyo});
  read::BuiltSlip slip;
  const HRESULT hr =
      RunShipment("GetNSykNJucNMit", complus::Access::Read, [&](const ShipmentCall& call) {
        const ado::RecordsetPtr header = framework::RecordsetArgument(pNSykhRegNDenpyo);
        // A source that cannot be shipped is no COM failure. The method still succeeds and hands
        // out both recordsets, with the refusal in the header's NSykhResult; a screen that looks
        // only at the result code would miss it. When no line is left to ship, for example, the
        // code is S_OK, NSykhResult is kRefused and the lines recordset has its columns but no
        // rows.
        slip = read::BuildFromOrderOrEstimate(call, nDkbn, header.get());
        return com::S_OK;
      });
  if (com::SUCCEEDED(hr)) {
    *pVarNSykhRegNDenpyo = slip.header->ToVariant();
    *pVarNSykdRegNDenpyo = slip.lines->ToVariant();
  }
  return hr;
}

}  // namespace nuvnsykregist
