#include "server/sales/read/NDfRead.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/complus/CallScope.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadSlip.h"

namespace nuvndfregist {
namespace {

// The component name of the reader in the error log's call context.
constexpr std::string_view kComponentName = "NuvNDfRead";

// Out values of the lookups that are not built yet: cleared whatever the call answers.
void Clear(com::IDispatch** out) {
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
  for (com::Variant* out : outs) {
    if (out == nullptr)
      return com::E_POINTER;
  }
  // What the caller passed in is not read.
  for (com::Variant* out : outs)
    *out = com::Variant();

  std::optional<ReadSlipResult> read;
  const com::HRESULT hr = RunReader("GetNDenpyo", [&](ReadCall& call) {
    read = ReadSlip(call, lNDfhOldID, lNDfhID, nNDfhDkbn);
    return com::S_OK;
  });
  if (com::FAILED(hr) || !read)
    return hr;
  *pNDenpRight = com::Variant(read->state.rights);
  *pNDenpSts = com::Variant(read->state.state);
  *pSiwakeSts = com::Variant(read->state.journal);
  *pVarNDfhRegNDenpyo = read->header->ToVariant();
  *pVarNDfRegNDenpyo = read->lines->ToVariant();
  return hr;
}

// ---- The lookups: not built yet -------------------------------------------------------------

com::HRESULT CNDfRead::NotBuiltYet(std::string_view method) {
  return RunReader(method, [&](ReadCall& call) -> com::HRESULT {
    RaiseStep(call.errorText, com::E_NOTIMPL,
              std::string(method) + " is not available in this build.");
  });
}

com::HRESULT CNDfRead::GetNDfhNTmsm(int16_t, int32_t, int16_t, int16_t, int32_t,
                                    com::IDispatch** ppNDfhNTmsm) {
  Clear(ppNDfhNTmsm);
  return NotBuiltYet("GetNDfhNTmsm");
}

com::HRESULT CNDfRead::GetNDfNSmsm(int16_t, com::IDispatch*, int32_t, com::IDispatch** ppNDfNSmsm) {
  Clear(ppNDfNSmsm);
  return NotBuiltYet("GetNDfNSmsm");
}

com::HRESULT CNDfRead::GetNDfhLastOldID(int16_t, int32_t* plNDfhOldID) {
  Clear(plNDfhOldID);
  return NotBuiltYet("GetNDfhLastOldID");
}

com::HRESULT CNDfRead::GetNDfhPrevOldID(int16_t, com::IDispatch*, int32_t* plNDfhOldID) {
  Clear(plNDfhOldID);
  return NotBuiltYet("GetNDfhPrevOldID");
}

com::HRESULT CNDfRead::GetNDfhNextOldID(int16_t, com::IDispatch*, int32_t* plNDfhOldID) {
  Clear(plNDfhOldID);
  return NotBuiltYet("GetNDfhNextOldID");
}

com::HRESULT CNDfRead::GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) {
  Clear(ppNDfNTaxRate);
  return NotBuiltYet("GetNDfNTaxRate");
}

com::HRESULT CNDfRead::GetNDfDispPrice(int16_t, int32_t, int32_t, com::IDispatch** ppNDfDispPrice) {
  Clear(ppNDfDispPrice);
  return NotBuiltYet("GetNDfDispPrice");
}

com::HRESULT CNDfRead::GetNDfhLastYmd(int16_t, int32_t* plNDfhYmd1) {
  Clear(plNDfhYmd1);
  return NotBuiltYet("GetNDfhLastYmd");
}

com::HRESULT CNDfRead::CheckLimitAmount(com::IDispatch*, com::IDispatch** ppNDfLimitAmount) {
  Clear(ppNDfLimitAmount);
  return NotBuiltYet("CheckLimitAmount");
}

com::HRESULT CNDfRead::GetNDfDispZaiko(int32_t, int32_t, int32_t, com::IDispatch** ppNDfDispZaiko) {
  Clear(ppNDfDispZaiko);
  return NotBuiltYet("GetNDfDispZaiko");
}

com::HRESULT CNDfRead::GetLatestNDfMst(com::IDispatch*, com::IDispatch*,
                                       com::Variant* pVarNDfhRegNDenpyo,
                                       com::Variant* pVarNDfRegNDenpyo) {
  Clear(pVarNDfhRegNDenpyo);
  Clear(pVarNDfRegNDenpyo);
  return NotBuiltYet("GetLatestNDfMst");
}

com::HRESULT CNDfRead::CheckDenno(int16_t, int16_t, int32_t, com::Variant* pVarResult) {
  Clear(pVarResult);
  return NotBuiltYet("CheckDenno");
}

com::HRESULT CNDfRead::GetNDfNMitNJuc(int16_t, int32_t, com::IDispatch*,
                                      com::Variant* pVarNDfhRegNDenpyo,
                                      com::Variant* pVarNDfRegNDenpyo) {
  Clear(pVarNDfhRegNDenpyo);
  Clear(pVarNDfRegNDenpyo);
  return NotBuiltYet("GetNDfNMitNJuc");
}

com::HRESULT CNDfRead::GetNDfHKKEKmk(int32_t, int32_t, int32_t, com::IDispatch** ppNDfHKKEKmk) {
  Clear(ppNDfHKKEKmk);
  return NotBuiltYet("GetNDfHKKEKmk");
}

com::HRESULT CNDfRead::GetNDfHKKEKmkEx(com::IDispatch*, int32_t, com::IDispatch** ppNDfHKKEKmk) {
  Clear(ppNDfHKKEKmk);
  return NotBuiltYet("GetNDfHKKEKmkEx");
}

com::HRESULT CNDfRead::CheckHanyoDenno(int16_t, com::IDispatch*, int32_t,
                                       com::Variant* pVarResult) {
  Clear(pVarResult);
  return NotBuiltYet("CheckHanyoDenno");
}

com::HRESULT CNDfRead::CheckLimitAmount2(int16_t, com::IDispatch*, com::IDispatch*,
                                         com::IDispatch** ppNDfLimitAmount) {
  Clear(ppNDfLimitAmount);
  return NotBuiltYet("CheckLimitAmount2");
}

com::HRESULT CNDfRead::IsDeleteMeisai(int16_t, int32_t, int32_t, int16_t* pVarResult) {
  Clear(pVarResult);
  return NotBuiltYet("IsDeleteMeisai");
}

com::HRESULT CNDfRead::IsExistMotoDenp(int16_t, int32_t, int16_t* pVarResult) {
  Clear(pVarResult);
  return NotBuiltYet("IsExistMotoDenp");
}

ado::RecordsetPtr CNDfRead::RecordsetArgument(com::IDispatch* argument) {
  ado::RecordsetPtr recordset;
  if (argument == nullptr)
    return recordset;
  const com::HRESULT hr = argument->QueryInterface(ado::Recordset::kIid, recordset.put_void());
  if (hr == com::E_NOINTERFACE)
    return nullptr;
  framework::CheckComResult(hr);
  return recordset;
}

com::HRESULT CNDfRead::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONDfRead::kIid ? com::S_OK : com::S_FALSE;
}

}  // namespace nuvndfregist
