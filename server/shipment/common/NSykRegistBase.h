// CNSykRegistBase: the base of the shipment server's two business classes, the reading class
// CNSykRead and the registering class CNSykRegist. It runs on the framework's one call frame
// (framework::CBusinessObject::RunCall) and adds what every method of the two needs within one
// call:
//
//   RunShipment      the frame with the per-call reset (ResetState) before the body
//   ResetState       clears the company settings, the product and warehouse caches, the
//                    customer's tax settings and the order, forgets the projects and asks for the
//                    caller number
//   company settings read at their first use in a call (NSykCompanySettings.h), and the price
//                    calculations that depend on them (NSykCalcBaika.h)
//   projects         the slip's projects (LoadSlipProjects, NSykProjects.h)
//   caches           product and warehouse rows and the customer's tax settings
//                    (NSykMasterRows.h) the steps fill and read, the order the call books
//                    (NSykOrderRows.h)
//   SetErrorText     the failing step's text, with "  file = .\NSykRegistBase.cpp line = <n>"
//                    under the registry value DebugMessage
//
// Refusals are not logged; COM errors of outside components are logged with the call context
// naming the component "NuvNSykRead" (both classes report under that name) and the method.
//
// State: one caller at a time (the object serves one call at a time); nothing of one call is
// seen by the next but what the frame keeps (the caller's user context of the activation).
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string_view>
#include <utility>

#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/complus/CallScope.h"
#include "server/framework/BusinessObject.h"
#include "server/framework/StepFailure.h"
#include "server/shipment/common/NSykCompanySettings.h"
#include "server/shipment/common/NSykMasterRows.h"
#include "server/shipment/common/NSykOrderRows.h"
#include "server/shipment/common/NSykProjects.h"
#include "server/shipment/common/ShipmentCall.h"

namespace ado {
class Recordset;
}

namespace nuvnsykregist {

class CNSykRegistBase : public framework::CBusinessObject {
 public:
  // The component name of the log's call context, for both classes.
  static constexpr std::string_view kComponentName = "NuvNSykRead";
  // The file the DebugMessage suffix names, whichever step raised.
  static constexpr std::string_view kSourcePath = ".\\NSykRegistBase.cpp";

  ~CNSykRegistBase() override;

  // ---- Company settings and price calculation (the settings read at their first use) --------
  // Reads the settings row now (LoadCompanySettings); the accessors call it while none is loaded.
  void LoadCompanySettings();
  // Whether `date` lies on or after the company's start date (signed comparison).
  bool IsOnOrAfterStartDate(int32_t date);
  int16_t GetApprovalMode();
  // The tax-rate base date setting (CompLastTaxRateBaseDateHan).
  int16_t GetTaxRateBaseSetting();
  // The company's rule for the tax-included adjustment (CompLastUriageUchizeiTax); none without a
  // settings row.
  std::optional<int16_t> GetIncludedTaxRule();
  // CCalcBaika::GetCompanyRounding: the company's fraction setting.
  int16_t GetCompanyRounding();
  // CCalcBaika::CalcAmount: CCalcBaika::CalcAmountFor under the company's fraction setting.
  // `slipKind` takes no part.
  com::Currency CalcAmount(int16_t slipKind, com::Currency quantity, com::Currency unitPrice,
                           com::Currency baseQuantity, com::Currency baseAmount);

  // ---- Projects ----------------------------------------------------------------------------
  // Loads the projects the slip names (CollectSlipProjectIds) into projects(); the slip date is
  // read from the header's first row. REQUIRES: the header has a row (else the recordset
  // layer's error). Both recordsets are left on their first rows.
  void LoadSlipProjects(ado::Recordset& header, ado::Recordset& lines, SlipFamily family);
  const ShipmentProjects& projects() const { return projects_; }

  // ---- Caches of the call ------------------------------------------------------------------
  ProductCache& products() { return products_; }
  WarehouseCache& warehouses() { return warehouses_; }
  // The customer's tax settings the header's masters check read (none before it).
  std::optional<CustomerTaxRow>& customerTax() { return customerTax_; }
  // The order the call books, as stored (regist/NSykRegistOrderBook.h).
  OrderRows& order() { return order_; }
  int32_t callerNumber() const { return callerNumber_; }

  // ---- Refusals ----------------------------------------------------------------------------
  // Stores `text` as the failing step's text and returns `code` for the caller to throw; a null
  // text stores nothing. `line` is the raising place's.
  com::HRESULT SetErrorText(std::optional<std::string_view> text, com::HRESULT code, int32_t line);
  // SetErrorText, then throws the code as the step's refusal.
  [[noreturn]] void Refuse(com::HRESULT code, std::string_view text,
                           std::source_location where = std::source_location::current());
  // The running method's error text, for the framework's steps that refuse through it (the
  // numbering series).
  using CBusinessObject::errorText;

 protected:
  // `identity` must outlive the object (a class constant); its module name must be
  // kComponentName.
  explicit CNSykRegistBase(const framework::ComponentIdentity& identity);

  // The frame of every method: RunCall, ResetState, then `body(call)`.
  template <class Body>
  com::HRESULT RunShipment(std::string_view method, complus::Access access, Body&& body);

 private:
  void ResetState();
  // The caller number of the call's user context (the caller-number component); its COM error
  // when it cannot be had.
  int32_t GetCallerNumber();
  const CompanySettingsRecord& Settings();

  CompanySettingsRecord company_;
  ProductCache products_;
  WarehouseCache warehouses_;
  std::optional<CustomerTaxRow> customerTax_;
  OrderRows order_;
  ShipmentProjects projects_;
  int32_t callerNumber_ = 0;
};

template <class Body>
com::HRESULT CNSykRegistBase::RunShipment(std::string_view method, complus::Access access,
                                          Body&& body) {
  return RunCall(method, access, [&]() -> com::HRESULT {
    ResetState();
    const ShipmentCall call{callerContext(), *this};
    return std::forward<Body>(body)(call);
  });
}

}  // namespace nuvnsykregist
