// The one read of partner versions that the customer and supplier components share.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/PartnerMasters.h"

namespace components {

// The versions of `count` partners of `master` (MasterVersions::Read: from `ids`, holding on some
// day of fromDate..toDate), read as one call of component `info` under interface `iid`: `rows` is
// null until the call succeeds; a failure is the call's HRESULT with its error information.
com::HRESULT ReadPartnerVersions(const ComponentInfo& info, const com::IID& iid,
                                 const PartnerMaster& master, int32_t count, const int32_t* ids,
                                 int32_t fromDate, int32_t toDate, ado::RecordsetPtr& rows);

// The versions of `master` whose code is `code`, valid at `date`, read as ReadPartnerVersions
// reads.
com::HRESULT ReadPartnerByCode(const ComponentInfo& info, const com::IID& iid,
                               const PartnerMaster& master, const std::string& code, int32_t date,
                               ado::RecordsetPtr& rows);

}  // namespace components
