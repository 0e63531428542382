// Fraction-handling settings: the small code (0 down, 1 up, 2 half up, as the partners store
// it) that framework::CCalcBaika::GetRoundMode turns into a rounding mode. It comes from the
// company for a side, or from the partner a slip is made out to (its billing partner's when it
// is billed through another).
#include "platform/com/ComPtr.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/DataInterfaces.h"
#include "platform/components/MasterInterfaces.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesQuery.h"
#include "server/sales/regist/NDfRegist.h"

namespace nuvndfregist {
namespace {

constexpr int32_t kCompanySettingsQuery = 19;

bool IsSalesSide(int16_t slipKind) {
  return slipKind == 50 || slipKind == 60 || slipKind == 80 || slipKind == 90;
}

// A partner's setting, or its billing partner's when that is another partner found at the date.
// `read` answers the partner's row (possibly none) for an id and the date.
template <class Read>
int16_t PartnerRounding(Read read, int32_t partnerId, std::string_view hasuColumn,
                        std::string_view idColumn, std::string_view billingColumn) {
  const ado::RecordsetPtr partner = read(partnerId);
  if (partner->IsEOF())
    return 0;
  const int16_t own = nuvtools::ShortValue(*partner, hasuColumn);
  const int32_t billing = nuvtools::LongValue(*partner, billingColumn);
  if (billing == nuvtools::LongValue(*partner, idColumn))
    return own;
  const ado::RecordsetPtr billed = read(billing);
  return billed->IsEOF() ? own : nuvtools::ShortValue(*billed, hasuColumn);
}

ado::RecordsetPtr Checked(ado::RecordsetPtr rows) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

}  // namespace

int16_t CNDfRegist::GetCompanyRounding(int16_t slipKind) {
  const auto company = CreateComponent<components::IMasterQuery>(
      components::kClsidCompanySettingsComponent, errorText());
  const ado::RecordsetPtr settings =
      SalesQuery::Master(*company, kCompanySettingsQuery).Open(callerContext(), 3, 3, 1);
  const int16_t stored = nuvtools::ShortValue(
      *settings, IsSalesSide(slipKind) ? "CompLastHasuuWayHanbai" : "CompLastHasuuWayShiire");
  // The company stores down and up the other way round from the partners.
  if (stored == 0)
    return 1;
  if (stored == 1)
    return 0;
  return stored;
}

int16_t CNDfRegist::GetCustomerRounding(int32_t customerOldId, int32_t date) {
  const auto customers = CreateComponent<components::ICustomerLookup>(
      components::kClsidCustomerLookupComponent, errorText());
  const auto read = [&](int32_t id) {
    ado::RecordsetPtr rows;
    framework::CheckComResult(customers->ReadCustomer(id, date, rows));
    return Checked(std::move(rows));
  };
  return PartnerRounding(read, customerOldId, "NTmsmHasu", "NTmsmOldID", "NTmsmOcdOldID");
}

int16_t CNDfRegist::GetSupplierRounding(int32_t supplierOldId, int32_t date) {
  const auto suppliers = CreateComponent<components::ISupplierLookup>(
      components::kClsidSupplierLookupComponent, errorText());
  const auto read = [&](int32_t id) {
    ado::RecordsetPtr rows;
    framework::CheckComResult(suppliers->ReadSupplier(id, date, rows));
    return Checked(std::move(rows));
  };
  return PartnerRounding(read, supplierOldId, "NRmsmHasu", "NRmsmOldID", "NRmsmOcdOldID");
}

}  // namespace nuvndfregist
