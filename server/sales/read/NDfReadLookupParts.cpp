/*
 * Turns a recordset pointer into a reference, refusing a null one first.
 */
#include "server/sales/read/NDfReadLookupParts.h"

#include <optional>

#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {

ado::Recordset& Required(const ado::RecordsetPtr& argument) {
  if (!argument)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // The reference only borrows: the argument's owner must keep the recordset alive while it is
  // used.
  return *argument;
}

}  // namespace nuvndfregist
