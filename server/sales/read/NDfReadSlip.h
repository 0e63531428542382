// Reading one stored sales-side slip (the body of GetNDenpyo): find its header among the
// current (2005) and then the past (2031) headers, its lines among the current (2004) and then
// the past (2030) lines, judge its state words (NDfReadSlipState.h), load its projects and hand
// the header and lines to the readers of its kind, which refresh their master columns as valid
// on the slip date.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "server/sales/read/NDfReadSlipState.h"

namespace nuvndfregist {

struct ReadCall;

struct ReadSlipResult {
  SlipState state;
  ado::RecordsetPtr header;  // "NDfhResult", on its first row
  ado::RecordsetPtr lines;   // "NDfID", on its first row (at EOF without lines)
};

// The slip of kind `kind`: with `oldId` not 0 the current version of that history (condition
// class 0 or 1), else the header row `id` of any condition class. Refusals (the message stored
// in the call's error text): NDFREG_E_RSCOUNT when neither table has the slip,
// NDFREG_E_CREATE_IF, NDFREG_E_CREATE_SCHEMA, NDFREG_E_HEAD_INFO and NDFREG_E_DITL_INFO as the
// readers and layouts fail, and the readers' own refusals; component and recordset failures are
// raised as COM errors.
ReadSlipResult ReadSlip(ReadCall& call, int32_t oldId, int32_t id, int16_t kind);

}  // namespace nuvndfregist
