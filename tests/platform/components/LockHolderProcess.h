// The second process of the lock tests (LockHolder.cpp).
#pragma once

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace nuvo_test {

class LockHolderProcess : public ChildProcess {
 public:
  explicit LockHolderProcess(const std::vector<std::string>& args)
      : ChildProcess(NUVO_LOCK_HOLDER_PATH, args) {}
};

}  // namespace nuvo_test
