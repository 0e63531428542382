// CHanTehaiWrap (NUVOSVR.NUVOHanTehaiWrap): the retrying front of the arrangement slip server,
// the class its clients call (HanTehaiWrapInterface.h). It reads and writes nothing itself and
// casts no vote: every attempt goes to a new inner object, NUVOHanTehaiW for the writing and
// numbering methods, NUVOHanTehaiR for the reading ones, through the framework's front base
// (framework::CFrontBase): TranRetryNum attempts (at least one: a call that was never tried
// must not answer success), each on a new inner object and so a transaction of its own; every
// failure is tried again, reads and refusals included.
//
// A failing inner method is taken as its COM error (its code and the error information it set)
// and, when it ends the call, reported once more with no call context.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/arrangement/HanTehaiRInterface.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/HanTehaiWrapInterface.h"
#include "server/framework/FrontBase.h"

namespace nuvhantehai {

class CHanTehaiWrap : public framework::CFrontBase<CHanTehaiWrap, INUVOHanTehaiW, INUVOHanTehaiR,
                                                   INUVOHanTehaiWrap> {
 public:
  CHanTehaiWrap();
  ~CHanTehaiWrap() override;

  static const framework::ComponentIdentity& Identity();

  // INUVOHanTehaiWrap (HanTehaiWrapInterface.h).
  com::HRESULT InsertDenpyo(int16_t nHanTehaiDkbn, com::IDispatch* pInsHanTehaiRegNDenpyo,
                            com::IDispatch* pInsHanTehaidRegNDenpyo, int16_t vbUpdateJournalNum,
                            std::string_view bstrProgramClass, int16_t nVendorType,
                            std::string_view bstrIdentity, com::IDispatch** ppRetHanTehai) override;
  com::HRESULT DeleteDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                            std::string_view bstrProgramClass, int16_t nVendorType,
                            std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) override;
  com::HRESULT UpdateDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                            com::IDispatch* pUpHanTehaiRegNDenpyo,
                            com::IDispatch* pUpHanTehaidRegNDenpyo,
                            std::string_view bstrProgramClass, int16_t nVendorType,
                            std::string_view bstrIdentity) override;
  com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) override;
  com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) override;
  com::HRESULT GetDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn, com::Variant* pDenpRight,
                         com::Variant* pDenpSts, com::Variant* pVarHanTehaiRegNDenpyo,
                         com::Variant* pVarHanTehaidRegNDenpyo) override;
  com::HRESULT GetHanTehaiLastID(int16_t nDkbn, int32_t* plHanTehaiID) override;
  com::HRESULT GetHanTehaiPrevID(int16_t nDkbn, com::IDispatch* pSiji,
                                 int32_t* plHanTehaiID) override;
  com::HRESULT GetHanTehaiNextID(int16_t nDkbn, com::IDispatch* pSiji,
                                 int32_t* plHanTehaiID) override;
  com::HRESULT GetHanTehaiLastYmd(int16_t nDkbn, int32_t* plHanTehaiYmd1) override;
  com::HRESULT GetLatestHanTehaiMst(com::IDispatch* pHanTehaiRegNDenpyo,
                                    com::IDispatch* pHanTehaidRegNDenpyo,
                                    com::Variant* pVarHanTehaiRegNDenpyo,
                                    com::Variant* pVarHanTehaidRegNDenpyo) override;
  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nHanTehaiDkbn,
                             int16_t vbApprove, int32_t lHanTehaiID,
                             const com::Variant& vUpdateTime, com::IDispatch* pHacUpdateTimeInfo,
                             std::string_view bstrUserID, std::string_view bstrComputerName,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             com::IDispatch** ppBusinessResult) override;
};

}  // namespace nuvhantehai
