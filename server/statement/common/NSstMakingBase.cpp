#include "server/statement/common/NSstMakingBase.h"

#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/statement/common/FieldReading.h"

namespace nsst {
namespace {

constexpr std::string_view kIncludedTaxRecalcColumn = "CompLastUchizeiRecalc";

}  // namespace

CNSstMakingBase::CNSstMakingBase(const framework::ComponentIdentity& identity)
    // The methods that need the caller's user context ask for it themselves and fail when it
    // cannot be had; the others work with the one the object holds. A vote would end the
    // object's activation and with it the run its methods hand each other: only a failed
    // writing method votes (abort).
    : CBusinessObject(identity, CallerContext::Optional, VoteRule::AbortFailedWrites) {}

com::HRESULT CNSstMakingBase::Activate() {
  const com::HRESULT hr = CBusinessObject::Activate();
  userContextText_ = userContext().value_or(std::string());
  return hr;
}

void CNSstMakingBase::Deactivate() {
  CBusinessObject::Deactivate();
  userContextText_.clear();
  // A pooled object goes to another caller next: nothing of this one's run may stay.
  DropRunState();
  runOwner_.reset();
}

void CNSstMakingBase::RefreshCallerIdentity() {
  userContextText_ = GetUserContext();
}

void CNSstMakingBase::ClaimRun() {
  const std::string caller = GetOriginalCallerName();
  // Before a first caller, and after a deactivation, there is no run to drop.
  if (runOwner_ && *runOwner_ != caller)
    DropRunState();
  runOwner_ = caller;
}

int16_t CNSstMakingBase::IncludedTaxRecalcFlag() {
  if (!includedTaxRecalc_) {
    auto company = CreateOutside<components::ICompanyInfo>(components::kClsidCompanyInfoComponent);
    ado::RecordsetPtr rows;
    framework::CheckComResult(Use(company).GetCompanyInfo(rows));
    // The flag is the settings row's CompLastUchizeiRecalc; an empty settings row does not
    // recompute included tax.
    int16_t flag = 0;
    if (rows && !(rows->IsBOF() && rows->IsEOF()) &&
        rows->FieldIndex(kIncludedTaxRecalcColumn) >= 0) {
      rows->MoveFirst();
      flag = Flag(*rows, kIncludedTaxRecalcColumn);
    }
    includedTaxRecalc_ = flag;
  }
  return *includedTaxRecalc_;
}

const ado::Recordset& CNSstMakingBase::OwnCompany(int32_t referenceDate) {
  if (!ownCompany_) {
    auto company = CreateOutside<components::ICompanyInfo>(components::kClsidCompanyInfoComponent);
    ado::RecordsetPtr rows;
    framework::CheckComResult(Use(company).GetOwnCompany(referenceDate, 0, 0, "", rows));
    if (!rows)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    ownCompany_ = rows;
  }
  return *ownCompany_;
}

}  // namespace nsst
