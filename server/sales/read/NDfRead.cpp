/*
 * Answers the COM calls of the sales slip reader by passing each to a step function and turning
 * the result into out values. Methods with one out value go through Lookup, which clears it, runs
 * the step and hands out the answer; those with several do the same by hand around RunReader.
 * RunReader wraps the step in the framework's RunCall and gives it a ReadCall with the caller's
 * context, the error text and the project cache. Results are kept in an optional outside the
 * step's lambda and reach the caller only after the frame has reported success.
 */
#include "server/sales/read/NDfRead.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/complus/CallScope.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadCreditLimit.h"
#include "server/sales/read/NDfReadEntryAccounts.h"
#include "server/sales/read/NDfReadLatestMasters.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadNavigation.h"
#include "server/sales/read/NDfReadNumberChecks.h"
#include "server/sales/read/NDfReadPartnerLookup.h"
#include "server/sales/read/NDfReadPrices.h"
#include "server/sales/read/NDfReadProductLookup.h"
#include "server/sales/read/NDfReadSetProducts.h"
#include "server/sales/read/NDfReadSlip.h"
#include "server/sales/read/NDfReadSourceSlip.h"
#include "server/sales/read/NDfReadSourceSlips.h"
#include "server/sales/read/NDfReadStock.h"
#include "server/sales/read/NDfReadTaxRates.h"

namespace nuvndfregist {
namespace {

// The component name of the reader in the error log's call context.
constexpr std::string_view kComponentName = "NuvNDfRead";

// OLE booleans.
constexpr int16_t kTrue = -1;
// True is -1, with all sixteen bits set, so clients should test for non-zero rather than compare
// with 1.
constexpr int16_t kFalse = 0;

// Handing a lookup's answer out.
void HandOut(com::IDispatch** out, ado::RecordsetPtr answer) {
  *out = answer.Detach();
}
// The type of the out parameter picks the overload. A lookup with a new out type needs both a
// HandOut and a Clear for it.
void HandOut(int32_t* out, int32_t answer) {
  *out = answer;
}
void HandOut(int16_t* out, int16_t answer) {
  *out = answer;
}
void HandOut(com::Variant* out, com::Variant answer) {
  *out = std::move(answer);
}

// Out values of the lookups: cleared before the call whatever it answers.
void Clear(com::IDispatch** out) {
  // The old pointer is overwritten without a Release, since COM gives an out parameter no
  // meaningful value on entry.
  if (out != nullptr)
    *out = nullptr;
}
void Clear(int32_t* out) {
  if (out != nullptr)
    *out = 0;
}
void Clear(int16_t* out) {
  if (out != nullptr)
    *out = 0;
}
void Clear(com::Variant* out) {
  if (out != nullptr)
    *out = com::Variant();
}

}  // namespace

const framework::ComponentIdentity CNDfRead::kIdentity{kClsidNUVONDfRead, kProgIdNUVONDfRead,
                                                       kComponentName};

CNDfRead::CNDfRead() : CBusinessObject(kIdentity) {}

// The context deactivates the object while it is still whole.
CNDfRead::~CNDfRead() = default;

// The ReadCall is built inside the frame and lives for this one call; it refers to members of this
// object, so a step must not keep it. The project cache it carries belongs to the object and stays
// filled from one call to the next. Access::Read marks the call as a reading one, so a step that
// writes does not belong here.
template <class Body>
com::HRESULT CNDfRead::RunReader(std::string_view method, Body&& body) {
  return RunCall(method, complus::Access::Read, [&] {
    ReadCall call{callerContext(), errorText(), projects_, *this};
    return body(call);
  });
}

com::HRESULT CNDfRead::GetNDenpyo(int32_t lNDfhOldID, int32_t lNDfhID, int16_t nNDfhDkbn,
                                  com::Variant* pNDenpRight, com::Variant* pNDenpSts,
                                  com::Variant* pSiwakeSts, com::Variant* pVarNDfhRegNDenpyo,
                                  com::Variant* pVarNDfRegNDenpyo) {
  com::Variant* outs[] = {pNDenpRight, pNDenpSts, pSiwakeSts, pVarNDfhRegNDenpyo,
                          pVarNDfRegNDenpyo};
  // All five pointers are tested before any is cleared, so a call refused with E_POINTER leaves
  // the caller's other variables untouched.
  for (com::Variant* out : outs) {
    if (out == nullptr)
      return com::E_POINTER;
  }
  // What the caller passed in is not read.
  for (com::Variant* out : outs)
    *out = com::Variant();

  // Declared outside the lambda so that the slip outlives the frame. It stays empty when ReadSlip
  // throws or the frame never runs the body.
  std::optional<ReadSlipResult> read;
  const com::HRESULT hr = RunReader("GetNDenpyo", [&](ReadCall& call) {
    read = ReadSlip(call, lNDfhOldID, lNDfhID, nNDfhDkbn);
    return com::S_OK;
  });
  // After this test both the header and the lines are used without a null check, so ReadSlip must
  // return both whenever it returns at all.
  if (com::FAILED(hr) || !read)
    return hr;
  *pNDenpRight = com::Variant(read->state.rights);
  *pNDenpSts = com::Variant(read->state.state);
  *pSiwakeSts = com::Variant(read->state.journal);
  *pVarNDfhRegNDenpyo = read->header->ToVariant();
  *pVarNDfRegNDenpyo = read->lines->ToVariant();
  return hr;
}

// Runs a lookup with a single out value, in a fixed order: null test, clearing, the step inside
// the frame, handing out. Clearing comes before the frame, so a call that fails inside it leaves
// null, 0 or an empty variant instead of the caller's old value.
template <class Out, class Body>
com::HRESULT CNDfRead::Lookup(std::string_view method, Out* out, Body&& body) {
  if (out == nullptr)
    return com::E_POINTER;
  Clear(out);
  // The answer's type is deduced from what the body returns, so one template serves recordsets,
  // numbers and variants. The optional tells "no answer was made" from a null answer: a step that
  // returns a null recordset still fills it, and the caller gets null with S_OK.
  std::optional<decltype(body(std::declval<ReadCall&>()))> answer;
  const com::HRESULT hr = RunReader(method, [&](ReadCall& call) {
    answer = body(call);
    return com::S_OK;
  });
  if (com::SUCCEEDED(hr) && answer)
    HandOut(out, std::move(*answer));
  return hr;
}

// ---- The lookups: each forwards to its step file ------------------------------------------------

com::HRESULT CNDfRead::GetNDfhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                    int16_t nBumon, int32_t lStdDate,
                                    com::IDispatch** ppNDfhNTmsm) {
  // A kind of neither side answers S_OK and no recordset.
  return Lookup("GetNDfhNTmsm", ppNDfhNTmsm, [&](ReadCall& call) {
    return LookupPartnerHeader(call, nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate);
  });
}

com::HRESULT CNDfRead::GetNDfNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                   com::IDispatch** ppNDfNSmsm) {
  return Lookup("GetNDfNSmsm", ppNDfNSmsm, [&](ReadCall& call) {
    // The argument is converted inside the body, so an error raised by the conversion passes
    // through the frame and becomes the method's HRESULT.
    const ado::RecordsetPtr instruction = RecordsetArgument(pSiji);
    // The instruction names a set or a product.
    if (ShortValue(Required(instruction), "NSetCode") != 0)
      return LookupSetProduct(call, nDkbn, *instruction, lStdDate);
    // Reached when NSetCode is 0, which includes NULL because ShortValue reads that as 0. A row
    // with both a set code and a product is therefore looked up as a set.
    return LookupProduct(call, nDkbn, *instruction, lStdDate);
  });
}

// A failed call leaves 0 in the out value, so the caller must judge by the HRESULT and not by the
// number.
com::HRESULT CNDfRead::GetNDfhLastOldID(int16_t nDkbn, int32_t* plNDfhOldID) {
  return Lookup("GetNDfhLastOldID", plNDfhOldID,
                [&](ReadCall& call) { return LastSlipOldId(call, nDkbn); });
}

com::HRESULT CNDfRead::GetNDfhPrevOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                        int32_t* plNDfhOldID) {
  return Lookup("GetNDfhPrevOldID", plNDfhOldID, [&](ReadCall& call) {
    return PreviousSlipOldId(call, nDkbn, RecordsetArgument(pSiji));
  });
}

com::HRESULT CNDfRead::GetNDfhNextOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                        int32_t* plNDfhOldID) {
  // As in GetNDfhPrevOldID, a null pSiji is not refused here: it reaches the step as a null
  // recordset.
  return Lookup("GetNDfhNextOldID", plNDfhOldID, [&](ReadCall& call) {
    return NextSlipOldId(call, nDkbn, RecordsetArgument(pSiji));
  });
}

com::HRESULT CNDfRead::GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) {
  return Lookup("GetNDfNTaxRate", ppNDfNTaxRate,
                [&](ReadCall& call) { return ReadTaxRates(call); });
}

com::HRESULT CNDfRead::GetNDfDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                       com::IDispatch** ppNDfDispPrice) {
  // Lookup returns E_POINTER for a null ppNDfDispPrice, and the later test of hr against S_OK
  // comes first in the condition, so the pointer is never dereferenced when null. S_FALSE is still
  // a success code; callers that only test for failure must also check the recordset.
  const com::HRESULT hr = Lookup("GetNDfDispPrice", ppNDfDispPrice, [&](ReadCall& call) {
    return ReadPreviousPrices(call, nDkbn, lNTmsmOldID, lNSmsmOldID);
  });
  // No earlier line is an answer of its own: no recordset and S_FALSE.
  return hr == com::S_OK && *ppNDfDispPrice == nullptr ? com::S_FALSE : hr;
}

com::HRESULT CNDfRead::GetNDfhLastYmd(int16_t nDkbn, int32_t* plNDfhYmd1) {
  return Lookup("GetNDfhLastYmd", plNDfhYmd1,
                [&](ReadCall& call) { return LastSlipDate(call, nDkbn); });
}

com::HRESULT CNDfRead::CheckLimitAmount(com::IDispatch* pNDfhRegNDenpyo,
                                        com::IDispatch** ppNDfLimitAmount) {
  // A sales slip's header alone: its source shipment's lines are not revalued.
  return Lookup("CheckLimitAmount", ppNDfLimitAmount, [&](ReadCall& call) {
    // The null last argument stands for the lines. CheckLimitAmount2 called with kind 50 and no
    // lines makes the same call.
    return CheckCreditLimit(call, 50, RecordsetArgument(pNDfhRegNDenpyo), nullptr);
  });
}

com::HRESULT CNDfRead::GetNDfDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                       com::IDispatch** ppNDfDispZaiko) {
  return Lookup("GetNDfDispZaiko", ppNDfDispZaiko, [&](ReadCall& call) {
    return ReadStockFigures(call, lNSmsmOldID, lNEmsSoOldID, lStdDate);
  });
}

com::HRESULT CNDfRead::GetLatestNDfMst(com::IDispatch* pNDfhRegNDenpyo,
                                       com::IDispatch* pNDfRegNDenpyo,
                                       com::Variant* pVarNDfhRegNDenpyo,
                                       com::Variant* pVarNDfRegNDenpyo) {
  if (pVarNDfhRegNDenpyo == nullptr || pVarNDfRegNDenpyo == nullptr)
    return com::E_POINTER;
  // What the caller passed in is not read; a failure leaves both empty.
  *pVarNDfhRegNDenpyo = com::Variant();
  *pVarNDfRegNDenpyo = com::Variant();
  // The result holds the header and lines together; unlike in GetNDenpyo, the lines may be null,
  // so only the header is converted unconditionally.
  std::optional<latest::LatestSlip> slip;
  const com::HRESULT hr = RunReader("GetLatestNDfMst", [&](ReadCall& call) {
    const ado::RecordsetPtr header = RecordsetArgument(pNDfhRegNDenpyo);
    const ado::RecordsetPtr lines = RecordsetArgument(pNDfRegNDenpyo);
    slip = latest::RefreshSlip(call, Required(header), Required(lines));
    return com::S_OK;
  });
  if (com::FAILED(hr) || !slip)
    return hr;
  *pVarNDfhRegNDenpyo = slip->header->ToVariant();
  // A slip without lines answers none: the variant stays empty.
  if (slip->lines)
    *pVarNDfRegNDenpyo = slip->lines->ToVariant();
  return hr;
}

com::HRESULT CNDfRead::CheckDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno,
                                  com::Variant* pVarResult) {
  return Lookup("CheckDenno", pVarResult, [&](ReadCall& call) {
    // The result is wrapped in a variant inside the body, which makes the deduced answer type
    // match the Variant out parameter.
    return com::Variant(CheckSlipNumber(call, nDkbn, nDenku, lDenno));
  });
}

com::HRESULT CNDfRead::GetNDfNMitNJuc(int16_t nDkbn, int32_t lNDfMJno,
                                      com::IDispatch* pNDfhRegNDenpyo,
                                      com::Variant* pVarNDfhRegNDenpyo,
                                      com::Variant* pVarNDfRegNDenpyo) {
  if (pVarNDfhRegNDenpyo == nullptr || pVarNDfRegNDenpyo == nullptr)
    return com::E_POINTER;
  Clear(pVarNDfhRegNDenpyo);
  Clear(pVarNDfRegNDenpyo);
  // Filled only when BuildFromSourceSlip returns. Header and lines are then both converted without
  // a null test, so that function must supply both, even for a slip with no lines.
  std::optional<SourceSlipResult> built;
  const com::HRESULT hr = RunReader("GetNDfNMitNJuc", [&](ReadCall& call) {
    built = BuildFromSourceSlip(call, nDkbn, lNDfMJno, RecordsetArgument(pNDfhRegNDenpyo));
    return com::S_OK;
  });
  if (com::FAILED(hr) || !built)
    return hr;
  *pVarNDfhRegNDenpyo = built->header->ToVariant();
  *pVarNDfRegNDenpyo = built->lines->ToVariant();
  return hr;
}

com::HRESULT CNDfRead::GetNDfHKKEKmk(int32_t lHKKmkEntryKind, int32_t lHKKmkEntryPattern,
                                     int32_t lStdDate, com::IDispatch** ppNDfHKKEKmk) {
  return Lookup("GetNDfHKKEKmk", ppNDfHKKEKmk, [&](ReadCall& call) {
    return ReadEntryAccount(call, lHKKmkEntryKind, lHKKmkEntryPattern, lStdDate);
  });
}

com::HRESULT CNDfRead::GetNDfHKKEKmkEx(com::IDispatch* pSiji, int32_t lStdDate,
                                       com::IDispatch** ppNDfHKKEKmk) {
  return Lookup("GetNDfHKKEKmkEx", ppNDfHKKEKmk, [&](ReadCall& call) {
    return ReadEntryAccountFor(call, RecordsetArgument(pSiji), lStdDate);
  });
}

com::HRESULT CNDfRead::CheckHanyoDenno(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                       int32_t lDenno, com::Variant* pVarResult) {
  return Lookup("CheckHanyoDenno", pVarResult, [&](ReadCall& call) {
    // Differs from CheckDenno in passing the slip's header recordset instead of a slip class; a
    // null header goes on to the step as null.
    return com::Variant(
        CheckSlipNumberFor(call, nDkbn, RecordsetArgument(pNDfhRegNDenpyo), lDenno));
  });
}

com::HRESULT CNDfRead::CheckLimitAmount2(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                         com::IDispatch* pNDfRegNDenpyo,
                                         com::IDispatch** ppNDfLimitAmount) {
  return Lookup("CheckLimitAmount2", ppNDfLimitAmount, [&](ReadCall& call) {
    return CheckCreditLimit(call, nDkbn, RecordsetArgument(pNDfhRegNDenpyo),
                            RecordsetArgument(pNDfRegNDenpyo));
  });
}

com::HRESULT CNDfRead::IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, int32_t lNSykhID,
                                      int16_t* pVarResult) {
  return Lookup("IsDeleteMeisai", pVarResult, [&](ReadCall& call) {
    // A failed call leaves 0, the same value as a refusal, so only the HRESULT tells the two
    // apart.
    return MayDeleteLines(call, nDkbn, lNJuchID, lNSykhID) ? kTrue : kFalse;
  });
}

com::HRESULT CNDfRead::IsExistMotoDenp(int16_t nDkbn, int32_t lNJuchID, int16_t* pVarResult) {
  return Lookup("IsExistMotoDenp", pVarResult, [&](ReadCall& call) {
    return SourceSlipExists(call, nDkbn, lNJuchID) ? kTrue : kFalse;
  });
}

// Methods call this inside their bodies and not before RunReader or Lookup, because it can throw
// and a COM method must not let an exception reach its client.
ado::RecordsetPtr CNDfRead::RecordsetArgument(com::IDispatch* argument) {
  return framework::RecordsetArgument(argument);
}

// Answers directly, without the frame, as it reads no data and needs no user context. S_FALSE also
// counts as success, so a client has to compare with S_OK.
com::HRESULT CNDfRead::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONDfRead::kIid ? com::S_OK : com::S_FALSE;
}

}  // namespace nuvndfregist
