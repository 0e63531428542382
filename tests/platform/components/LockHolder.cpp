// A second process for the lock tests. Run with NUVO_HOME set to the test's home (where the
// components module is registered):
//   components_lock_holder program <program id> <user key> [shared]
//   components_lock_holder record <table> <record id> <program id> <computer name>
// It takes the lock through the registered component, prints "held <number>" (or "busy"), then
// reads lines from standard input: "release" releases the lock and prints "released"; end of
// input ends the process without releasing (the test may also kill it).
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace {

int Fail(const std::string& what) {
  std::cout << "failed " << what << std::endl;
  return 2;
}

template <class Release>
int HoldUntilTold(int32_t number, Release&& release) {
  std::cout << "held " << number << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "release") {
      std::cout << (com::SUCCEEDED(release(number)) ? "released" : "failed release") << std::endl;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "program" && (argc == 4 || argc == 5)) {
    const std::string text = argc == 5 ? components::kShareWithSavers : "";
    com::ComPtr<components::IProgramLockService> locks;
    if (com::FAILED(com::CreateInstance(components::kClsidProgramLockService, locks)))
      return Fail("create");
    com::Variant info;
    com::Variant number;
    int16_t answer = 0;
    if (com::FAILED(locks->RequestLock(std::stoi(argv[3]), argv[2], text, info, number, answer)))
      return Fail("request");
    if (answer != -1) {
      std::cout << "busy" << std::endl;
      return 1;
    }
    return HoldUntilTold(number.i4(), [&](int32_t n) { return locks->ReleaseLock(n); });
  }
  if (mode == "record" && argc == 6) {
    com::ComPtr<components::IRecordLockService> locks;
    if (com::FAILED(com::CreateInstance(components::kClsidRecordLockService, locks)))
      return Fail("create");
    com::Variant info;
    com::Variant number;
    int16_t result = 0;
    if (com::FAILED(
            locks->LockRecord(argv[2], std::stoi(argv[3]), argv[4], argv[5], info, number, result)))
      return Fail("request");
    if (result == 0) {
      std::cout << "busy" << std::endl;
      return 1;
    }
    return HoldUntilTold(number.i4(), [&](int32_t n) { return locks->UnlockRecord(n); });
  }
  std::cerr << "usage: components_lock_holder program <id> <key> | record <table> <id> <program> "
               "<computer>\n";
  return 64;
}
