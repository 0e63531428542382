#include "server/monthly/ExpansionMasters.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/monthly/NMonSupport.h"

namespace nmon {
namespace {

using com::Variant;
using framework::CheckComResult;
using nuvtools::LongValue;

// The master row of `key` valid at `date`, read through the master query `queryNumber` of
// `clsid`, on its first row. E_INVALIDARG when there is none.
ado::RecordsetPtr ReadMasterRow(const com::CLSID& clsid, int32_t queryNumber,
                                std::string_view keyColumn, int32_t key, int32_t date,
                                const std::string& userContext) {
  auto master = CreateComponent<components::IMasterQuery>(clsid);
  components::QueryConditionsPtr query;
  CheckComResult(master->CreateQuery(queryNumber, query));
  if (!query)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  CheckComResult(query->Equal(std::string(keyColumn), Variant(key)));
  CheckComResult(query->SetReferenceDate(date));
  ado::RecordsetPtr rows;
  CheckComResult(master->Open(query.get(), userContext, 3, 0, 1, rows));
  if (!rows || HasNoRows(*rows)) {
    throw com::ComError(com::E_INVALIDARG, std::string(keyColumn) + " " + std::to_string(key) +
                                               " is not in its master at " + std::to_string(date));
  }
  rows->MoveFirst();
  return rows;
}

std::array<int32_t, 3> ClassIds(const ado::Recordset& partner, const framework::PartnerSide& side) {
  return {LongValue(partner, side.classColumns[0]), LongValue(partner, side.classColumns[1]),
          LongValue(partner, side.classColumns[2])};
}

}  // namespace

ado::RecordsetPtr ReadPartnerRow(const framework::PartnerSide& side, int32_t partnerId,
                                 int32_t date, const std::string& userContext) {
  return ReadMasterRow(side.masterQuery, side.masterQueryNumber, side.oldIdColumn, partnerId, date,
                       userContext);
}

PartnerKeys ReadPartnerKeys(const framework::PartnerSide& side, int32_t partnerId, int32_t date,
                            const std::string& userContext) {
  const ado::RecordsetPtr partner = ReadPartnerRow(side, partnerId, date, userContext);
  // A partner that bills itself is its own billing partner: its row is not read twice.
  const int32_t billingId = LongValue(*partner, side.billingColumn);
  const ado::RecordsetPtr billing =
      billingId == partnerId ? partner : ReadPartnerRow(side, billingId, date, userContext);
  return {LongValue(*billing, side.oldIdColumn), ClassIds(*partner, side), ClassIds(*billing, side),
          LongValue(*partner, side.employeeColumn), LongValue(*billing, side.employeeColumn)};
}

int32_t DepartmentOf(int32_t employee, int32_t date, const std::string& userContext) {
  // A partner without an employee is common and must not stop the slip: no lookup for it, and
  // so no employee rows.
  if (employee == 0)
    return 0;
  const ado::RecordsetPtr entry =
      ReadMasterRow(components::kClsidEntryEmployeeComponent, components::kQueryEntryEmployees,
                    "SEEntryEmployeeOldID", employee, date, userContext);
  return LongValue(*entry, "SEEntrySoshikiOldID");
}

}  // namespace nmon
