#include "client/shipment/MasterAccess.h"

#include <utility>

namespace j9460 {

MasterAccess::MasterAccess(std::function<void(const com::ComError&)> showComError)
    : slipkit::MasterObjects({"J9460",
                              4,
                              {{false, 1, 67},
                               {false, 2, 74},
                               {true, 1, 88},
                               {true, 2, 6},
                               {true, 4, 51},
                               {false, 3, 62},
                               {false, 4, 102},
                               {true, 3, 1, true, 0, 0}},
                              nullptr,
                              true,
                              std::move(showComError)}) {}

}  // namespace j9460
