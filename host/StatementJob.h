// The main job's billing statements: the sample company's billing statements of one closing
// period made and registered through the statement server, as the statement screen would, and
// each customer's new balance read back from the stored statements.
#pragma once

#include <cstdio>

#include "platform/ado/Recordset.h"

namespace host {

// The conditions of the job's run (a SH_Keitai record) as the billing statement screen sends
// them: May 2024, closing day 31, every billing customer, the normal issue with receipts listed,
// the paper form 0.
ado::RecordsetPtr MayBillingConditions();

// Registers the billing statements of May 2024 (closing day 31) through NUVOSVR.NUVONSstMaking
// in the name of the account that runs the job, and prints each billed customer's statement as
// stored: carry-in, received, sales, tax, sales with tax and the new balance. Answers 0, or 1 after
// printing the step that failed with its code and error text. A second run replaces the statements.
int RegisterBillingStatements(std::FILE* out);

}  // namespace host
