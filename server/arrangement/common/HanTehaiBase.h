// CHanTehaiBase: the base of the arrangement slip server's two business classes, the reading
// class CHanTehaiR and the writing class CHanTehaiW. It runs on the framework's one call frame
// (framework::CBusinessObject::RunCall) and adds what every method of the two needs within one
// call:
//
//   RunArrangement   the frame with the per-call reset (ResetState) before the body
//   ResetState       clears the master caches and the tax-rate periods and forgets the company
//                    settings read in an earlier call
//   masters(), taxRates()
//                    the per-call caches (ArrangementMasters.h, ArrangementTaxRates.h)
//   IsValidOrderDate, RoundingCode
//                    the company settings the writing steps ask for, read once per call
//   SetErrorText     the failing step's text, with "  file = HanTehaiBase line = <n>" under the
//                    registry value DebugMessage (framework::ErrorText)
//
// Refusals are not logged; COM errors of outside components are logged with the call context
// "呼び出しユーザーID:<caller>, モジュール名:<coclass>, メソッド名:<method>". The program lock is
// the framework's step (framework/ProgramLockStep.h).
//
// State: one caller at a time (the object serves one call at a time); nothing of one call is
// seen by the next but what the frame keeps (the caller's user context of the activation).
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string_view>
#include <utility>

#include "platform/com/HResult.h"
#include "platform/complus/CallScope.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/ArrangementMasters.h"
#include "server/arrangement/common/ArrangementTaxRates.h"
#include "server/framework/BusinessObject.h"

namespace nuvhantehai {

class CHanTehaiBase : public framework::CBusinessObject {
 public:
  // The file the DebugMessage suffix names, whichever step raised.
  static constexpr std::string_view kSourceFile = "HanTehaiBase";

  ~CHanTehaiBase() override;

  ArrangementMasters& masters() { return masters_; }
  ArrangementTaxRates& taxRates() { return taxRates_; }

  // Whether `date` is a calendar date on or after the company's start date (CompLastStartDate).
  // Without the company's settings row: the recordset layer's error.
  bool IsValidOrderDate(const ArrangementCall& call, int32_t date);
  // The tools library's rounding code of the amount of a purchase order: the company's
  // purchase-side fraction setting (CompLastHasuuWayShiire) in the partners' coding
  // (framework::PartnerRoundingCoding).
  int16_t RoundingCode(const ArrangementCall& call);

  // The running method's error text, for the framework's steps that refuse through it.
  framework::ErrorText& stepErrorText() { return errorText(); }

  // Stores `text` as the failing step's text and returns `code` for the caller to throw; a null
  // text stores nothing. `line` is the raising place's.
  com::HRESULT SetErrorText(std::optional<std::string_view> text, com::HRESULT code, int32_t line);
  // SetErrorText, then throws the code as the step's refusal.
  [[noreturn]] void Refuse(com::HRESULT code, std::string_view text,
                           std::source_location where = std::source_location::current());

 protected:
  // `identity` must outlive the object (a class constant): its module name is the coclass name
  // and its context label framework::kModuleNameLabel.
  explicit CHanTehaiBase(const framework::ComponentIdentity& identity);

  // The frame of every method: RunCall, ResetState, then `body(call)`.
  template <class Body>
  com::HRESULT RunArrangement(std::string_view method, complus::Access access, Body&& body);

 private:
  void ResetState();
  void LoadCompanySettings(const ArrangementCall& call);

  ArrangementMasters masters_;
  ArrangementTaxRates taxRates_;
  struct CompanySettings {
    int32_t startDate = 0;
    int16_t fraction = 0;
  };
  std::optional<CompanySettings> company_;  // read at the first use in a call
};

template <class Body>
com::HRESULT CHanTehaiBase::RunArrangement(std::string_view method, complus::Access access,
                                           Body&& body) {
  return RunCall(method, access, [&]() -> com::HRESULT {
    ResetState();
    const ArrangementCall call{callerContext(), *this};
    return std::forward<Body>(body)(call);
  });
}

}  // namespace nuvhantehai
