#include "client/shipment/StartLoads.h"

#include "client/common/AreaProfile.h"
#include "client/shipment/ServerCalls.h"
#include "client/slipkit/Components.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"

namespace j9460 {
namespace {

using slipkit::CreateComponent;

// The right number of sticky notes in the user service.
constexpr int32_t kStickyNoteRight = 12;

void Check(com::HRESULT hr) {
  com::ThrowIfFailedWithInfo(hr);
}

nuvrs::CWrapRs Required(ado::RecordsetPtr answer) {
  if (!answer)
    throw com::ComError(com::E_POINTER);
  return nuvrs::CWrapRs(std::move(answer));
}

int32_t AreaId() {
  try {
    return nuvclient::LastUsedAreaId();
  } catch (const win::ProfileError&) {
    return 0;
  }
}

}  // namespace

template <class Fn>
bool StartLoads::Guarded(Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return false;
  }
}

bool StartLoads::LoadStockCarryOverDate() {
  return Guarded([&] {
    auto stock = CreateComponent<components::IStockClosing>(components::kClsidStockClosing);
    int32_t date = 0;
    Check(stock->GetCarryOverDate(0, date));
    stockCarryOverDate_ = date;
  });
}

void StartLoads::LoadProjectClasses() {
  const CompanyDates dates = c_.companyDates();
  for (size_t k = 0; k < projectClasses_.size(); ++k) {
    projectClasses_[k].StartDate = dates.projectStart[k];
    projectClasses_[k].CheckStart = dates.projectStart[k] >= dates.earliestSlipDate ? 1 : 0;
  }
  Guarded([&] {
    auto list = CreateComponent<components::IProjectClassList>(components::kClsidProjectClassList);
    ado::RecordsetPtr answer;
    Check(list->GetClasses(1, 0, {}, {}, answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (!rows.is_record_exist())
      return;
    rows.sort("PjClassCode ASC");
    rows.first();
    // A company of fewer classes keeps the rest as they were instead of reading past the end.
    for (ProjectClassSetting& c : projectClasses_) {
      if (rows.is_eof())
        break;
      c.FillZero = nuvtools::LongValue(rows.get_value("PjClassFillZero"));
      c.CodeLen = nuvtools::ShortValue(rows.get_value("PjClassCodeLen"));
      c.ShortName.AssignUtf8(rows.get_trimmedstr("PjClassShortName"));
      rows.next();
    }
  });
}

void StartLoads::LoadUserAuthority() {
  grossProfitRight_ = 0;
  areaId_ = AreaId();
  const std::string user = ui::UserProfile::LoginUserId();
  Guarded([&] {
    auto users = CreateComponent<components::IUserMaster>(components::kClsidUserMaster);
    ado::RecordsetPtr answer;
    Check(users->GetUserAuthority(user, areaId_, &answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    // No row of the clerk's rights is no right: costs and profits stay hidden.
    if (!rows.is_record_exist())
      return;
    rows.first();
    grossProfitRight_ = nuvtools::ShortValue(rows.get_value("UserAuthorityArari"));
  });
}

bool StartLoads::HasStickyNoteRight() {
  int32_t right = 0;
  const bool asked = Guarded([&] {
    auto lookup =
        CreateComponent<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
    Check(lookup->GetRights(ui::UserProfile::LoginUserId(), kStickyNoteRight, {}, right));
  });
  return asked && (right & 1) != 0;
}

bool StartLoads::LoadTaxRates() {
  try {
    nuvrs::CWrapRs rows(fronts::TaxRateTable());
    c_.rates.Load(rows);
    return true;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return false;
  }
}

void StartLoads::LoadSalesExpansionItems() {
  constexpr std::array<int16_t, 6> kKinds = {11, 12, 13, 21, 22, 23};
  Guarded([&] {
    auto items = CreateComponent<components::IExpansionItems>(components::kClsidExpansionItems);
    ado::RecordsetPtr answer;
    Check(items->GetItems(1, 0, 0, answer));
    nuvrs::CWrapRs rows = Required(std::move(answer));
    if (!rows.is_record_exist())
      return;
    for (rows.first(); !rows.is_eof(); rows.next()) {
      const int16_t kind = nuvtools::ShortValue(rows.get_value("HanExpItemSkbn"));
      for (size_t slot = 0; slot < kKinds.size(); ++slot) {
        if (kKinds[slot] == kind) {
          itemNames_[slot] = com::text::ToUtf16(rows.get_trimmedstr("HanExpItemName"));
          break;
        }
      }
    }
  });
}

}  // namespace j9460
