#include "client/order/MasterAccess.h"

#include <utility>

namespace j5240 {

MasterAccess::MasterAccess(Context context)
    : slipkit::MasterObjects({std::move(context.programId),
                              5,
                              {{false, 1, context.orderReceived ? 67 : 68},
                               {false, 2, 74},
                               {true, 1, 88},
                               {true, 2, 6},
                               {true, 4, 51},
                               {false, 3, 62},
                               {true, 3, 1, true, 0, 0},
                               {false, 4, 102},
                               {false, 5, 67}},
                              std::move(context.dataStartDate),
                              false,
                              std::move(context.showComError)}) {}

}  // namespace j5240
