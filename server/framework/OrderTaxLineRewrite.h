// An order's tax lines made anew from its lines where no slip's images keep what they were: a
// take-back that gives a raise back (OrderLineRaises.h) changes the amounts of lines another
// slip's images know as they stood. The tax lines keep their ids, so that those images still name
// them: each stored tax line of a line number made takes the made line's values where they differ
// (its id and input date stay), one of a number no longer made goes, one made of a number not
// stored is added. A tax line added joins the tax lines it stands among: where a slip's take-over
// made them (its images keep them as made, OrderLineImages.h), the added line is kept as made by
// that slip too, so that the slip's take-back takes it out with them. Runs inside the calling
// method's business call.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/DataInterfaces.h"

namespace framework {

// Writes `made` (the order's tax lines as made now, an order line layout, kind 7) over the
// stored tax lines of order `orderId`, read and written through `query` and `writer` (the order
// slip table component). A writer's failure is its COM error.
void RewriteOrderTaxLines(const std::string& userContext, components::ITableQueryFactory& query,
                          components::IRecordWriter& writer, int32_t orderId, ado::Recordset& made);

// Whether the tax lines order `orderId` holds were made by a slip's take-over (an image of a
// slip keeps one as made) rather than stored with the order.
bool SlipMadeOrderTaxLines(const std::string& userContext, components::ITableQueryFactory& query,
                           int32_t orderId);

}  // namespace framework
