// CHanTehaiW: the writing class NUVOSVR.NUVOHanTehaiW of the arrangement slip server, a thin
// orchestrator. Each COM method (HanTehaiWInterface.h) runs the arrangement frame around a body
// (CHanTehaiBase::RunArrangement: a writing business call, the caller's user context asked for
// afresh, the per-call reset, the body, a refusal or a COM error turned into the method's result
// with error information, and the vote). Bodies forward to the steps of their own files, handed
// what the steps share (ArrangementCall):
//
//   HanTehaiW.cpp              the frame and the six methods
//   HanTehaiWriteRoads         InsertDenpyo, UpdateDenpyo, DeleteDenpyo bodies
//   HanTehaiWriteChecks        the header's masters and the lines' rules
//   HanTehaiWriteHeaderRow     the HanTehai row to write
//   HanTehaiWriteOrders        the purchase orders, through the order slip server
//   HanTehaiWriteNumbering     GetNDenno, UpdateNDenno bodies
//   HanTehaiWriteApproval      ApproveDenpyo body and its business result
//
// State: one caller at a time; nothing is kept between calls (CHanTehaiBase).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/common/HanTehaiBase.h"

namespace nuvhantehai {

class CHanTehaiW : public com::Object<CHanTehaiW, INUVOHanTehaiW, com::ISupportErrorInfo>,
                   public CHanTehaiBase {
 public:
  CHanTehaiW();
  ~CHanTehaiW() override;
  CHanTehaiW(const CHanTehaiW&) = delete;
  CHanTehaiW& operator=(const CHanTehaiW&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVOHanTehaiW, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOHanTehaiW (HanTehaiWInterface.h).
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
  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nHanTehaiDkbn,
                             int16_t vbApprove, int32_t lHanTehaiID,
                             const com::Variant& vUpdateTime, com::IDispatch* pHacUpdateTimeInfo,
                             std::string_view bstrUserID, std::string_view bstrComputerName,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             com::IDispatch** ppBusinessResult) override;
};

}  // namespace nuvhantehai
