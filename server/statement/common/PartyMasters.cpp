/*
 * Looks up one customer or supplier through its master component and turns every form of "not
 * found" into a null pointer.
 */
#include "server/statement/common/PartyMasters.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/statement/common/StatementCall.h"

namespace nsst {

ado::RecordsetPtr ReadPartyMaster(const std::string& userContext, bool customers, int32_t oldId,
                                  int32_t date) {
  ado::RecordsetPtr rows;
  if (customers) {
    auto master = CreateOutside<components::ICustomerPeriodReader>(
        components::kClsidCustomerMasterQueryComponent);
    // The id goes as an array of one element, and the same date stands as start and end, so the
    // period is a single day.
    framework::CheckComResult(
        Use(master).ReadCustomers(userContext, 1, &oldId, date, date, -1, rows));
  } else {
    auto master = CreateOutside<components::ISupplierPeriodReader>(
        components::kClsidSupplierMasterQueryComponent);
    framework::CheckComResult(
        Use(master).ReadSuppliers(userContext, 1, &oldId, date, date, -1, rows));
  }
  // A missing recordset and an empty one count alike, so a caller tests only the pointer.
  if (!rows || (rows->IsBOF() && rows->IsEOF()))
    return nullptr;
  rows->MoveFirst();
  return rows;
}

}  // namespace nsst
