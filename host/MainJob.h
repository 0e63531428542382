// The system's work as the run command does it, step by step, printing what each step did.
#pragma once

#include <cstdio>

namespace host {

// Runs every built part of the main job against the site in NUVO_HOME (set up first). Answers
// the process exit code: 0 when every step succeeded.
int RunMainJob(std::FILE* out);

}  // namespace host
