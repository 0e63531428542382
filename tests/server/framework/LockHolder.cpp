// A second process for the cross-process lock test: takes the program lock alone, as a master
// deletion does (savers share it), says "locked", waits for a line on its standard input,
// releases the lock and says "released".
// Usage: framework_lock_holder <account> <program id>   (NUVO_HOME names the shared home)
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: framework_lock_holder <account> <program id>\n";
    return 2;
  }
  com::ComPtr<components::IProgramLockService> locks;
  com::Variant info;
  com::Variant number;
  int16_t answer = 0;
  if (com::FAILED(com::CreateInstance(components::kClsidProgramLockService, locks)) ||
      com::FAILED(locks->RequestLock(static_cast<int32_t>(std::string(argv[1]).size()), argv[2],
                                     components::kHoldAlone, info, number, answer)) ||
      answer != -1) {
    std::cout << "refused" << std::endl;
    return 1;
  }
  std::cout << "locked" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  locks->ReleaseLock(number.ToI4());
  std::cout << "released" << std::endl;
  return 0;
}
