/*
 * Fills in the table from which the shared base class makes and loads the screen's masters, with
 * the first partner master chosen by mode.
 */
#include "client/order/MasterAccess.h"

#include <utility>

#include "client/common/MasterKeys.h"

namespace j5240 {

using enum nuvclient::masters::MasterKind;

// Entries marked false are numbered 1 to 5 and those marked true 1 to 4; kProjectMaster and the
// reader constants must match these numbers.
MasterAccess::MasterAccess(Context context)
    : slipkit::MasterObjects(
          {std::move(context.programId),
           5,
           {{false, 1, context.orderReceived ? kMasterCustomer : kMasterSupplier},
            {false, 2, kMasterEmployee},
            {true, 1, kMasterDepartment},
            {true, 2, kMasterRemarks},
            {true, 4, kMasterWarehouse},
            {false, 3, kMasterProduct},
            {true, 3, kMasterTaxRate, true, 0, 0},
            {false, 4, kMasterProject},
            {false, 5, kMasterCustomer}},
           std::move(context.dataStartDate),
           false,
           std::move(context.showComError)}) {}

}  // namespace j5240
