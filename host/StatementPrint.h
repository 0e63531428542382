// The statements of a run printed to a PDF file, as the statement screens issue them: the
// statement server's print object (NUVOSVR.NUVONSstMakingPrint) pages through the run, and the
// print engine draws each page by the site's form of the paper form into a PDF file of the
// program's page setup, under the site's print folder, without asking. The issue in the normal
// form registers each statement as it prints it, as the screen's issue does.
#pragma once

#include <cstdio>

#include "host/StatementConditions.h"

namespace host {

// Prints the run's statements and "<side> statements printed: <file>" (or that the run has
// nothing to print); answers 0, or 1 after printing the step that failed with its code and text.
// REQUIRES: the process's window layer application (ui::Application) on this thread.
int PrintStatements(std::FILE* out, const StatementRun& run);

}  // namespace host
