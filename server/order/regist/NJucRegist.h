// CNJucRegist: the registering class NUVOSVR.NUVONJucRegist of the order slip server, a thin
// orchestrator. Each COM method (NJucRegistInterface.h) runs the framework's frame around a body
// (framework::CBusinessObject::RunCall): a writing business call on the object's context, the
// caller's user context asked for afresh, the body run, a refusal or a COM error turned into the
// method's result with error information, and the vote. Bodies forward to the steps of their own
// files, handed what the steps share (OrderCall, common/OrderCall.h):
//
//   NJucRegist.cpp            the frame and the eleven methods
//   NJucRegistNumbering       GetNDenno, UpdateNDenno bodies: the numbering series of a kind
//   NJucRegistNotes           UpdateNFusen body: a line's sticky note
//   NJucRegistRounding        the rounding mode and code of a slip kind (for the line writes)
//   NJucRegistSlipRoads       InsertNDenpyo, UpdateNDenpyo bodies: a whole slip under the lock
//   NJucRegistMasterChecks    the slip date and the masters the slip names
//   NJucRegistHeaderRow       the header row to store
//   NJucRegistDetailRecords   the lines to store
//   NJucRegistRowWrites       the header and line writes, the stored lines of a replaced slip
//   NJucRegistStock           the slip's quantities applied to or reverted from the stock table
//   NJucRegistStockRun        IOrderStockRun: the stock moves of a run of orders, summed
//   NJucRegistApproval        ApproveDenpyo(2) bodies, the business result recordset
//   NJucRegistLinkedSlips     the slips made from an order slip, for a withdrawal's refusal
//   NJucRegistClose           CloseDenpyo body: closing and its withdrawal
//   NJucRegistDelete          DeleteNDenpyo(2,3) body: a slip, its lines and its stock
//
// State: one caller at a time (the object context serialises calls); nothing is kept between
// calls but a run's stock moves between GatherStock and ApplyGatheredStock (IOrderStockRun).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/com/Unknown.h"
#include "server/framework/BusinessObject.h"
#include "server/order/NJucRegistInterface.h"
#include "server/order/OrderStockRunInterface.h"

namespace nuvnjucregist {

struct OrderCall;
namespace regist {
class StockRun;
}

class CNJucRegist
    : public com::Object<CNJucRegist, INUVONJucRegist, IOrderStockRun, com::ISupportErrorInfo>,
      public framework::CBusinessObject {
 public:
  CNJucRegist();
  ~CNJucRegist() override;
  CNJucRegist(const CNJucRegist&) = delete;
  CNJucRegist& operator=(const CNJucRegist&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVONJucRegist and IOrderStockRun, S_FALSE for any other.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONJucRegist (NJucRegistInterface.h).
  com::HRESULT InsertNDenpyo(int16_t nNJuchDkbn, com::IDispatch* pInsNJuchRegNDenpyo,
                             com::IDispatch* pInsNJucdRegNDenpyo, int16_t vbUpdateJournalNum,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNJuch) override;
  com::HRESULT DeleteNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity) override;
  com::HRESULT UpdateNFusen(int32_t lNJuchID, int16_t nNJuchDkbn, int16_t nNJucdEda,
                            int16_t nNJucdFusenFlag, std::string_view bstrNJucdFusenString,
                            std::string_view bstrNJucdProgramClass, int16_t nNJucdVendorType,
                            std::string_view bstrIdentity) override;
  com::HRESULT UpdateNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                             com::IDispatch* pUpNJuchRegNDenpyo, com::IDispatch* pUpNJucdRegNDenpyo,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity) override;
  com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) override;
  com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) override;
  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbApprove,
                             int32_t lNJuchID, const com::Variant& vUpdateTime,
                             std::string_view bstrUserID) override;
  com::HRESULT DeleteNDenpyo2(int32_t lNJuchID, int16_t nNJuchDkbn,
                              std::string_view bstrProgramClass, int16_t nVendorType,
                              std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) override;
  com::HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbApprove,
                              int32_t lNJuchID, const com::Variant& vUpdateTime,
                              std::string_view bstrUserID, std::string_view bstrComputerName,
                              std::string_view bstrProgramClass, int16_t nVendorType,
                              com::IDispatch** ppBusinessResult) override;
  com::HRESULT CloseDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbClose,
                           int32_t lNJuchID, const com::Variant& vUpdateTime,
                           std::string_view bstrUserID, std::string_view bstrComputerName,
                           std::string_view bstrProgramClass, int16_t nVendorType,
                           com::IDispatch** ppBusinessResult) override;
  com::HRESULT DeleteNDenpyo3(int32_t lNJuchID, int16_t nNJuchDkbn,
                              std::string_view bstrProgramClass, int16_t nVendorType,
                              std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                              int16_t vbIgnoreCloseType) override;

  // IOrderStockRun (OrderStockRunInterface.h).
  com::HRESULT GatherStock() override;
  com::HRESULT ApplyGatheredStock() override;

 private:
  // The frame of a writing method: `body` takes the call its steps share.
  template <class Body>
  com::HRESULT RunRegist(std::string_view method, Body&& body);
  // The frame of a method answering a business result: `body(call, answer)` fills the answer,
  // whose result goes out through `ppBusinessResult` only with the call's success.
  template <class Body>
  com::HRESULT AnswerBusiness(std::string_view method, com::IDispatch** ppBusinessResult,
                              Body&& body);

  std::unique_ptr<regist::StockRun> run_;  // between GatherStock and ApplyGatheredStock
};

}  // namespace nuvnjucregist
