/*
 * Holds the state that one shipment call works on and fills it as the call needs it. ResetState
 * empties the settings, caches, order and projects and fetches the caller number before a method
 * body runs. The settings accessors go through Settings, which reads the company row on demand,
 * and CalcAmount takes its rounding from there. Steps that must stop a call do so through Refuse,
 * which stores the text and throws the code.
 */
#include "server/shipment/common/NSykRegistBase.h"

#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/shipment/common/NSykCalcBaika.h"

namespace nuvnsykregist {

CNSykRegistBase::CNSykRegistBase(const framework::ComponentIdentity& identity)
    : CBusinessObject(identity) {}

CNSykRegistBase::~CNSykRegistBase() = default;

// Runs inside the frame on each RunShipment, because GetCallerNumber needs the caller context of
// the running call. A new per-call member has to be reset here too, or the next call would see its
// old value.
void CNSykRegistBase::ResetState() {
  company_ = CompanySettingsRecord();
  products_.clear();
  warehouses_.clear();
  customerTax_.reset();
  order_ = OrderRows();
  // Every road loads the slip's projects before it reads one, so none of an earlier call is
  // ever seen.
  projects_.Clear();
  // A COM error here is thrown before the body starts, so no step runs without a caller number.
  // The projects get the same number before anything is loaded into them.
  callerNumber_ = GetCallerNumber();
  projects_.SetCallerNumber(callerNumber_);
}

int32_t CNSykRegistBase::GetCallerNumber() {
  com::ComPtr<components::IFormatInfoProvider> numbers;
  framework::CheckComResult(com::CreateInstance(components::kClsidCallerNumberComponent, numbers));
  // A creation that reports success but delivers no pointer passes the check above, so it is
  // turned into E_NOINTERFACE here instead of being dereferenced.
  if (!numbers)
    throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);
  int32_t number = 0;
  framework::CheckComResult(numbers->GetCallerNumber(callerContext(), number));
  return number;
}

// ---- Company settings and price calculation ---------------------------------------------------

void CNSykRegistBase::LoadCompanySettings() {
  company_ = ReadCompanySettings(callerContext());
}

// Reads the row only while `loaded` is false. When a read leaves it false, the next accessor tries
// again. The reference points at the member, so a later load or reset changes what it shows.
const CompanySettingsRecord& CNSykRegistBase::Settings() {
  if (!company_.loaded)
    LoadCompanySettings();
  return company_;
}

bool CNSykRegistBase::IsOnOrAfterStartDate(int32_t date) {
  // The start date itself counts as reached: a date equal to it gives true, one less gives false.
  return date >= Settings().startDate;
}

int16_t CNSykRegistBase::GetApprovalMode() {
  return Settings().approvalMode;
}

int16_t CNSykRegistBase::GetTaxRateBaseSetting() {
  return Settings().taxRateBase;
}

std::optional<int16_t> CNSykRegistBase::GetIncludedTaxRule() {
  const CompanySettingsRecord& settings = Settings();
  // The other accessors hand out the record's value even when nothing was loaded; this one lets
  // its caller tell a missing row from a stored rule.
  if (!settings.loaded)
    return std::nullopt;
  return settings.includedTax;
}

int16_t CNSykRegistBase::GetCompanyRounding() {
  return Settings().fraction;
}

com::Currency CNSykRegistBase::CalcAmount(int16_t /*slipKind*/, com::Currency quantity,
                                          com::Currency unitPrice, com::Currency baseQuantity,
                                          com::Currency baseAmount) {
  // The rounding comes from Settings, so the first calculation of a call may read the database and
  // can fail with that read's error.
  return CCalcBaika::CalcAmountFor(GetCompanyRounding(), quantity, unitPrice, baseQuantity,
                                   baseAmount);
}

// ---- Projects -----------------------------------------------------------------------------------

void CNSykRegistBase::LoadSlipProjects(ado::Recordset& header, ado::Recordset& lines,
                                       SlipFamily family) {
  const std::vector<int32_t> ids = CollectSlipProjectIds(header, lines, family);
  // Read after the ids are collected, since that step leaves the header on its first row again. A
  // NULL date reads as 0.
  const int32_t date = nuvtools::LongValue(header, SlipDateColumn(family));
  projects_.LoadProjectsByIds(callerContext(), ids, date);
}

// ---- Refusals -----------------------------------------------------------------------------------

com::HRESULT CNSykRegistBase::SetErrorText(std::optional<std::string_view> text, com::HRESULT code,
                                           int32_t line) {
  return errorText().Set(text, code, kSourcePath, line);
}

// `where` defaults to the place that calls Refuse, so the line number is the refusing step's,
// while the file named is the constant kSourcePath.
void CNSykRegistBase::Refuse(com::HRESULT code, std::string_view text, std::source_location where) {
  framework::RaiseStepFrom(errorText(), code, text, kSourcePath, where);
}

}  // namespace nuvnsykregist
