// CNSykRegist: the registering class NUVOSVR.NUVONSykRegist of the shipment slip server
// (NSykRegistInterface.h), on the shipment frame. Its steps live in files of their own, each a
// function over the call (ShipmentCall):
//
//   NSykRegistNumbering       GetNewDenno, StoreDenno: the kinds' number series
//   NSykRegistHeaderRecord    BuildHeaderRecord: the header row to write, numbered
//   NSykRegistLineBuild       BuildDetailRecordset: the lines to write
//   NSykRegistTaxLines        tax lines per rate group (shipment and order slips)
//   NSykRegistInclusiveTax    MakeInclusiveTaxLines: the tax-included adjustment lines
//   NSykRegistMasterChecks    CheckMasters and its parts
//   NSykRegistOrderChecks     CheckOrderRemain, CheckUnreflectedOrderQty
//   NSykRegistStock           UpdateStock
//   NSykRegistTableWrites     InsertHeaderRecord, InsertDetailRecords, UpdateDetailRecords
//   NSykRegistOrderSlip       the order-received slip's amounts, totals and header write-back
//   NSykRegistRounding        GetCustomerRounding, ConvertQuantityDigits
//
// The roads are short sequences of those steps: NSykRegistRoads.h (insert, update, delete, sticky
// notes), NSykRegistApproval.h, NSykRegistClose.h with NSykRegistDisposal.h; the order-received
// side of each in NSykRegistOrderOn{Insert,Update,Delete,Approval,Close} over NSykRegistOrderLines.
// Lock order: a road takes its shipment lock ("J9460", "J9460T") before the order side's
// "J5240T", and none waits for a shipment lock while it holds "J5240T".
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "server/shipment/NSykRegistInterface.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist {

class CNSykRegist : public com::Object<CNSykRegist, INUVONSykRegist, com::ISupportErrorInfo>,
                    public CNSykRegistBase {
 public:
  CNSykRegist();
  ~CNSykRegist() override;
  CNSykRegist(const CNSykRegist&) = delete;
  CNSykRegist& operator=(const CNSykRegist&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVONSykRegist, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONSykRegist (NSykRegistInterface.h).
  com::HRESULT InsertNDenpyo(int16_t nNSykhDkbn, com::IDispatch* pInsNSykhRegNDenpyo,
                             com::IDispatch* pInsNSykdRegNDenpyo, int16_t vbUpdateJournalNum,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNSykh) override;
  com::HRESULT DeleteNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                             int16_t vbIgnoreCloseType) override;
  com::HRESULT UpdateNFusen(int32_t lNSykhID, int16_t nNSykhDkbn, int16_t nNSykdEda,
                            int16_t nNSykdFusenFlag, std::string_view bstrNSykdFusenString,
                            std::string_view bstrNSykdProgramClass, int16_t nNSykdVendorType,
                            std::string_view bstrIdentity) override;
  com::HRESULT UpdateNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                             com::IDispatch* pUpNSykhRegNDenpyo, com::IDispatch* pUpNSykdRegNDenpyo,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity) override;
  com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) override;
  com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) override;
  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn, int16_t vbApprove,
                             int32_t lNSykhID, const com::Variant& vUpdateTime,
                             std::string_view bstrUserID, std::string_view bstrComputerName,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             com::IDispatch** ppBusinessResult) override;
  com::HRESULT CloseDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn, int16_t vbClose,
                           int32_t lNSykhID, int32_t lCloseDate, int16_t vbDisposal,
                           int32_t lDisposalNTmsmOldID, int32_t lDisposaDate,
                           int32_t lDisposalDenno, const com::Variant& vUpdateTime,
                           std::string_view bstrUserID, std::string_view bstrComputerName,
                           std::string_view bstrProgramClass, int16_t nVendorType,
                           com::Variant* pvarNDfh, com::IDispatch** ppBusinessResult) override;

 private:
  // Read at its first use and kept while the object lives.
  regist::TaxRateTable taxRates_;
};

}  // namespace nuvnsykregist
