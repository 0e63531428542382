/*
 * Runs the start-up loads of the shipment screen and keeps their answers in members that the
 * screen reads later. Calls to components go through Guarded, which passes a COM error to the
 * screen's callback and hands back whether the work succeeded. The tax table has its own try
 * block, because its answer goes into the shared TaxRates object. The loads do not depend on one
 * another's results.
 */
#include "client/shipment/StartLoads.h"

#include "client/common/ComCheck.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/CompanyLookups.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/ScreenBoxes.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/UserProfile.h"

namespace j9460 {
namespace {

using slipkit::CreateComponent;

// The right number of sticky notes in the user service.
constexpr int32_t kStickyNoteRight = 12;

using nuvclient::Check;

}  // namespace

// The result tells a caller whether the lambda ran without a COM error, so a lambda should write a
// member only after its last Check.
template <class Fn>
bool StartLoads::Guarded(Fn&& fn) {
  return slipkit::ShowingComErrors(c_.showComError, std::forward<Fn>(fn));
}

bool StartLoads::LoadStockCarryOverDate() {
  return Guarded([&] {
    auto stock = CreateComponent<components::IStockClosing>(components::kClsidStockClosing);
    // Read into a local first: a failed Check leaves the member at its earlier value.
    int32_t date = 0;
    Check(stock->GetCarryOverDate(0, date));
    stockCarryOverDate_ = date;
  });
}

void StartLoads::LoadProjectClasses() {
  // The start dates come from the host and are set outside Guarded, so they hold even when reading
  // the class rows fails. With an earliest slip date of 20240401, a start of 20240401 gives
  // CheckStart 1 and one of 20230401 gives 0.
  const CompanyDates dates = c_.companyDates();
  for (size_t k = 0; k < projectClasses_.size(); ++k) {
    projectClasses_[k].StartDate = dates.projectStart[k];
    projectClasses_[k].CheckStart = dates.projectStart[k] >= dates.earliestSlipDate ? 1 : 0;
  }
  Guarded([&] {
    // A company of fewer classes keeps the rest as they were instead of reading past the end.
    const std::vector<slipkit::ProjectClassRow> rows =
        slipkit::ReadProjectClasses(projectClasses_.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      projectClasses_[k].FillZero = rows[k].fillZero;
      projectClasses_[k].CodeLen = rows[k].codeLength;
      projectClasses_[k].ShortName.AssignUtf8(rows[k].shortName);
    }
  });
}

void StartLoads::LoadUserAuthority() {
  // Cleared first, so that a failed read leaves no right over from an earlier load. The area must
  // be known before the right is asked for, since the right is read for that area.
  grossProfitRight_ = 0;
  areaId_ = slipkit::LastUsedAreaOrZero();
  Guarded([&] {
    grossProfitRight_ = slipkit::ReadGrossProfitRight(ui::UserProfile::LoginUserId(), areaId_);
  });
}

bool StartLoads::HasStickyNoteRight() {
  int32_t right = 0;
  const bool asked = Guarded([&] {
    auto lookup =
        CreateComponent<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
    Check(lookup->GetRights(ui::UserProfile::LoginUserId(), kStickyNoteRight, {}, right));
  });
  // Only bit 0 counts: a right of 3 gives true, 2 gives false.
  return asked && (right & 1) != 0;
}

bool StartLoads::LoadTaxRates() {
  try {
    nuvrs::CWrapRs rows(fronts::TaxRateTable());
    c_.rates.Load(rows);
    return true;
  } catch (const com::ComError& error) {
    // Only COM errors end here; TooManyTaxRates goes on to the caller.
    c_.showComError(error);
    return false;
  }
}

void StartLoads::LoadSalesExpansionItems() {
  // Six kinds for the six places of itemNames_; the accessor's callers rely on this order.
  constexpr std::array<int16_t, 6> kKinds = {11, 12, 13, 21, 22, 23};
  Guarded([&] { slipkit::ReadExpansionItemNames(kKinds, itemNames_); });
}

}  // namespace j9460
