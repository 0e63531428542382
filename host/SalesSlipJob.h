// The main job's sales slip: one slip of the sample company registered, approved and read back
// through the sales slip server's retrying front, as a clerk's screen would, and the customer's
// monthly totals it moved.
#pragma once

#include <cstdio>

namespace host {

// Registers the sample sales slip through NUVOSVR.NUVONDfRegistWrap, approves it in the name of
// the account that runs the job (a user of the company since setup), reads it back and prints its
// number, its lines and the customer's monthly sales totals of the slip's month. Answers 0, or 1
// after printing the step that failed with its code and error text. Every run adds a slip.
int RegisterSalesSlip(std::FILE* out);

}  // namespace host
