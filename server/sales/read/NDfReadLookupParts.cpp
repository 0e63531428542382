#include "server/sales/read/NDfReadLookupParts.h"

#include <optional>

#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {

ado::RecordsetPtr EmptyLayout(ReadCall& call, std::string_view layout, std::source_location where) {
  ado::RecordsetPtr empty;
  if (com::FAILED(nuvschema::MakeEmptyRecordset(layout, empty)) || !empty)
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage, where);
  return empty;
}

ado::Recordset& Required(const ado::RecordsetPtr& argument) {
  if (!argument)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return *argument;
}

}  // namespace nuvndfregist
