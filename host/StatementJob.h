// The main job's billing statements: the sample company's billing statements of one closing
// period made and registered through the statement server, as the statement screen would, and
// each customer's new balance read back from the stored statements.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/ado/Recordset.h"

namespace host {

// The conditions of a statement run as the statement screens send them: statements of `kind`
// (2 billing, 0 payment) of May 2024 and closing day 31, every party, the normal issue with
// receipts listed, the screen's program (J7420 billing, P7420 payment), and no other user named
// (the statements are registered in the caller's name).
ado::RecordsetPtr StatementConditions(int16_t kind);

// Registers the billing statements of May 2024 (closing day 31) through NUVOSVR.NUVONSstMaking
// in the name of the account that runs the job, and prints each billed customer's statement as
// stored: carry-in, received, sales with tax and the new balance. Answers 0, or 1 after printing
// the step that failed with its code and error text. A second run replaces the statements.
int RegisterBillingStatements(std::FILE* out);

}  // namespace host
