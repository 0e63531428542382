// The sample page of the statement print (format type 200): no statement, one page whose header
// and body records hold placeholders of the widest kind, so that a user can check the paper form.
// The rows written depend on the form SH_Yosi:
//
//   SH_Yosi   header rows   body rows   body fields
//   0, 3, 6   1             1, 46, 42   item lines (group A)
//   1, 4, 7   1             1, 46, 42   slip lines (group B)
//   2, 5, 8   1, 3, 3       1, 3, 3     cover and comments (group C)
//   other     none          none
//
// Failures of the layouts and the records are raised as COM errors.
#pragma once

#include <cstdint>

#include "server/statement/print/PrintState.h"

namespace nsst {

void GenerateSampleImage(PrintState& state);

// n rows of placeholders in a fresh header (body) record; HeaderCount (BodyCount) n.
void WriteSampleHeader(PrintState& state, int16_t rows);
void WriteSampleBody(PrintState& state, int16_t rows);

}  // namespace nsst
