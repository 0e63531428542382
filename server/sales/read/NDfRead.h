// CNDfRead, the COM class NUVOSVR.NUVONDfRead.1 of the sales slip server: the reader of stored
// sales-side slips and the lookups of the entry screens, each a thin forward to its step file
// (NDfReadNavigation, NDfReadNumberChecks, NDfReadPrices, NDfReadStock, NDfReadTaxRates,
// NDfReadEntryAccounts, NDfReadSourceSlips, NDfReadProductLookup, NDfReadSetProducts). Its
// interface and contracts are in NDfReadInterface.h.
//
// Every method runs in the framework's frame (framework::CBusinessObject::RunCall) as a reading
// call: it never takes the database's write lock nor waits for a writer. The caller's user
// context is required; a refusal of the body's own is published with the stored message and not
// logged; a COM error is logged with the call context "呼び出しユーザーID:…,
// コンポーネント名:NuvNDfRead, メソッド名:…". Out values are written only when the call succeeded.
//
// One object serves one call at a time: the error text and the project cache are per object
// and unguarded, as for every business object.
#pragma once

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Unknown.h"
#include "platform/complus/ObjectContext.h"
#include "server/framework/BusinessObject.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PJManager.h"
#include "server/sales/NDfReadInterface.h"

namespace nuvndfregist {

struct ReadCall;

class CNDfRead : public com::Object<CNDfRead, INUVONDfRead, com::ISupportErrorInfo>,
                 public framework::CBusinessObject {
 public:
  // The class as its COM error information and its log entries name it.
  static const framework::ComponentIdentity kIdentity;

  CNDfRead();
  ~CNDfRead() override;

  // INUVONDfRead
  com::HRESULT GetNDenpyo(int32_t lNDfhOldID, int32_t lNDfhID, int16_t nNDfhDkbn,
                          com::Variant* pNDenpRight, com::Variant* pNDenpSts,
                          com::Variant* pSiwakeSts, com::Variant* pVarNDfhRegNDenpyo,
                          com::Variant* pVarNDfRegNDenpyo) override;
  com::HRESULT GetNDfhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                            int32_t lStdDate, com::IDispatch** ppNDfhNTmsm) override;
  com::HRESULT GetNDfNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                           com::IDispatch** ppNDfNSmsm) override;
  com::HRESULT GetNDfhLastOldID(int16_t nDkbn, int32_t* plNDfhOldID) override;
  com::HRESULT GetNDfhPrevOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                int32_t* plNDfhOldID) override;
  com::HRESULT GetNDfhNextOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                int32_t* plNDfhOldID) override;
  com::HRESULT GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) override;
  com::HRESULT GetNDfDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                               com::IDispatch** ppNDfDispPrice) override;
  com::HRESULT GetNDfhLastYmd(int16_t nDkbn, int32_t* plNDfhYmd1) override;
  com::HRESULT CheckLimitAmount(com::IDispatch* pNDfhRegNDenpyo,
                                com::IDispatch** ppNDfLimitAmount) override;
  com::HRESULT GetNDfDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                               com::IDispatch** ppNDfDispZaiko) override;
  com::HRESULT GetLatestNDfMst(com::IDispatch* pNDfhRegNDenpyo, com::IDispatch* pNDfRegNDenpyo,
                               com::Variant* pVarNDfhRegNDenpyo,
                               com::Variant* pVarNDfRegNDenpyo) override;
  com::HRESULT CheckDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno,
                          com::Variant* pVarResult) override;
  com::HRESULT GetNDfNMitNJuc(int16_t nDkbn, int32_t lNDfMJno, com::IDispatch* pNDfhRegNDenpyo,
                              com::Variant* pVarNDfhRegNDenpyo,
                              com::Variant* pVarNDfRegNDenpyo) override;
  com::HRESULT GetNDfHKKEKmk(int32_t lHKKmkEntryKind, int32_t lHKKmkEntryPattern, int32_t lStdDate,
                             com::IDispatch** ppNDfHKKEKmk) override;
  com::HRESULT GetNDfHKKEKmkEx(com::IDispatch* pSiji, int32_t lStdDate,
                               com::IDispatch** ppNDfHKKEKmk) override;
  com::HRESULT CheckHanyoDenno(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo, int32_t lDenno,
                               com::Variant* pVarResult) override;
  com::HRESULT CheckLimitAmount2(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                 com::IDispatch* pNDfRegNDenpyo,
                                 com::IDispatch** ppNDfLimitAmount) override;
  com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, int32_t lNSykhID,
                              int16_t* pVarResult) override;
  com::HRESULT IsExistMotoDenp(int16_t nDkbn, int32_t lNJuchID, int16_t* pVarResult) override;

  // ISupportErrorInfo: S_OK for INUVONDfRead, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // A recordset argument of a method as its body takes it: null for a null argument or an
  // object that is no recordset (E_NOINTERFACE); any other failure of QueryInterface is raised
  // as a COM error with its code.
  static ado::RecordsetPtr RecordsetArgument(com::IDispatch* argument);

 private:
  // The frame of one method: `body(ReadCall&)` returns the method's HRESULT.
  template <class Body>
  com::HRESULT RunReader(std::string_view method, Body&& body);
  // A lookup in the frame: `out` null answers E_POINTER and runs nothing; else it is cleared,
  // `body(ReadCall&)` gives the answer, and the answer is handed out only on success.
  template <class Out, class Body>
  com::HRESULT Lookup(std::string_view method, Out* out, Body&& body);

  framework::CPJManager projects_;
};

}  // namespace nuvndfregist
