// The account item an entry setting names (the bodies of GetNDfHKKEKmk and GetNDfHKKEKmkEx):
// one row of the layout "HKKEKmkKAttribID" with the account item's attribute KmkKAttribID and its
// debit-side tax code KmkDrTaxCode, or 0 and the empty text when no setting or no account item
// exists at the reference date (no failure). The account item entry reader and the tax code
// master are created per call (NDFREG_E_CREATE_IF when one cannot be); NDFREG_E_CREATE_SCHEMA
// when the result layout cannot be made; component failures are raised as COM errors.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// The general setting (target -1, target id 0) of the entry kind and pattern at `date`.
ado::RecordsetPtr ReadEntryAccount(ReadCall& call, int32_t kind, int32_t pattern, int32_t date);

// The setting of the condition row's HKKmkEntryTarget and HKKmkEntryTargetID for its
// HKKmkEntryKind and HKKmkEntryPattern at `date`, else the general one. A missing condition
// fails as E_POINTER.
ado::RecordsetPtr ReadEntryAccountFor(ReadCall& call, const ado::RecordsetPtr& condition,
                                      int32_t date);

}  // namespace nuvndfregist
