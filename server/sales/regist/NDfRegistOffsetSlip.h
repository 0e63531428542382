// The offset counter slip of a payment (20) or deposit (60) slip saved as a new version. The
// first offset line (NDfKu 4) of the new version makes a counter slip of the other kind for the
// line's partner; when the source slip already names a counter slip (NDfhNMithID), the new one is
// the next version of it (its number and history kept, NDfhPrevID naming it), otherwise a new
// slip made as on insert (CreateOffsetSlip, NDfRegistHeaderRow.h). Either way the source slip's
// new header then names the new counter slip. The previous counter slip is left as it is: the
// delete of the replaced source version retires it.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// `header`: the source slip's new header row (not yet written; NDfhNMithID the counter slip the
// replaced version names, or 0); `details`: its lines. Answers S_OK when nothing was made (other
// kinds, `header` untouched; no offset line, `header`'s NDfhNMithID then 0), else the
// related-data component's answer for a
// reflected counter slip, else S_OK; `header`'s NDfhNMithID then names the new counter slip
// (committed). NDFREG_E_HEAD_INFO when the named counter slip is not stored; NDFREG_E_CREATE_IF,
// NDFREG_E_CREATE_SCHEMA, NDFREG_E_GET_DENNO, NDFREG_E_MST_NOT_EXIST (no counter partner at the
// slip date) as CreateOffsetSlip; a failing record writer ends the call with its COM error.
com::HRESULT UpdateOffsetSlip(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                              ado::Recordset& details);

}  // namespace nuvndfregist::regist
