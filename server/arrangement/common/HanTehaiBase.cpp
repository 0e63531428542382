/*
 * Holds what the steps of one call share: the master and tax-rate caches, the company settings and
 * the route by which a step reports its error. RunArrangement resets the caches and settings
 * before the body runs; the date check and the rounding code then load the settings on first need,
 * and whichever comes second reuses them.
 */
#include "server/arrangement/common/HanTehaiBase.h"

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PartnerRoundingCoding.h"

namespace nuvhantehai {

CHanTehaiBase::CHanTehaiBase(const framework::ComponentIdentity& identity)
    : CBusinessObject(identity) {}

CHanTehaiBase::~CHanTehaiBase() = default;

// The object can serve several calls, so without this a later call would answer from masters,
// rates and settings read for an earlier one.
void CHanTehaiBase::ResetState() {
  masters_.Clear();
  taxRates_.Clear();
  company_.reset();
}

void CHanTehaiBase::LoadCompanySettings(const ArrangementCall& call) {
  const auto company =
      call.Create<components::IMasterQuery>(components::kClsidCompanySettingsComponent);
  const ado::RecordsetPtr settings =
      framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
          .Open(call.userContext, 3, 3, 1);
  company_ = CompanySettings{nuvtools::LongValue(*settings, "CompLastStartDate"),
                             nuvtools::ShortValue(*settings, "CompLastHasuuWayShiire")};
}

bool CHanTehaiBase::IsValidOrderDate(const ArrangementCall& call, int32_t date) {
  // Tested first, so a date that is no calendar date is turned down without reading the settings.
  if (!nuvtools::IsValidDate(date))
    return false;
  if (!company_)
    LoadCompanySettings(call);
  return date >= company_->startDate;
}

int16_t CHanTehaiBase::RoundingCode(const ArrangementCall& call) {
  if (!company_)
    LoadCompanySettings(call);
  return framework::PartnerRoundingCoding(company_->fraction);
}

com::HRESULT CHanTehaiBase::SetErrorText(std::optional<std::string_view> text, com::HRESULT code,
                                         int32_t line) {
  return errorText().Set(text, code, kSourceFile, line);
}

// `where` is taken at the call of Refuse, so the line is the refusing step's own, while the file
// name stays kSourceFile.
void CHanTehaiBase::Refuse(com::HRESULT code, std::string_view text, std::source_location where) {
  framework::RaiseStepFrom(errorText(), code, text, kSourceFile, where);
}

}  // namespace nuvhantehai
