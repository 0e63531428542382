/*
 * Sets up the shared master access for this screen through one table of what to load.
 */
#include "client/shipment/MasterAccess.h"

#include <utility>

#include "client/common/MasterKeys.h"

namespace j9460 {

using enum nuvclient::masters::MasterKind;

// In each row the flag tells a reader (true) from a master object (false), followed by its number
// and kind. {true, 4, kMasterWarehouse} is reader 4. The rows stand in load order.
MasterAccess::MasterAccess(std::function<void(const com::ComError&)> showComError)
    : slipkit::MasterObjects({"J9460",
                              4,
                              {{false, 1, kMasterCustomer},
                               {false, 2, kMasterEmployee},
                               {true, 1, kMasterDepartment},
                               {true, 2, kMasterRemarks},
                               {true, 4, kMasterWarehouse},
                               {false, 3, kMasterProduct},
                               {false, 4, kMasterProject},
                               {true, 3, kMasterTaxRate, true, 0, 0}},
                              nullptr,
                              true,
                              std::move(showComError)}) {}

}  // namespace j9460
