// Statements made, read back and taken back through the statement server's front
// (NUVOSVR.NUVONSstMaking), in the name of the account that runs the program, as the statement
// screens and the main job do. Each step prints what it did, or the step that failed with its
// code and the server's text, and answers 0 or 1 (the exit code of a failed command).
#pragma once

#include <cstdio>

#include "host/StatementConditions.h"

namespace host {

// Registers the statements of `run` (CalcNSstProc: a second run replaces them), then prints
// "<side> statements of <start> to <end> (closing day <day>) registered: yes" (or "none to
// register") and each party's statement as stored: carry-in, received, sales, tax, sales with tax
// and the new balance.
int MakeStatements(std::FILE* out, const StatementRun& run);

// Prints each party's stored statement of the run's period (its summary names the parties).
int PrintStoredStatements(std::FILE* out, const StatementRun& run);

// Takes back the statements of the run's side, closing day and period (DeleteNSstProc: the
// slips keep their billed marks, to be billed again by the next run) and prints
// "<side> statements of <start> to <end> (closing day <day>) taken back".
int DeleteStatements(std::FILE* out, const StatementRun& run);

}  // namespace host
