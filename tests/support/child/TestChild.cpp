// The second process of the tests that need two processes over one site (NUVO_HOME inherited).
// It talks with the test through its standard input and output, a line at a time, so the test
// waits on it and never on time.
//
//   nuvo_test_child hold-write
//       begins a writing transaction, runs a statement (taking the write lock), says "holding",
//       waits for a line, commits, says "released".
//   nuvo_test_child take-numbers <caller> <count>
//       creates the sales slip registering class, says "ready", waits for a line (the start
//       barrier), takes <count> sales slip numbers of class 5 one call each, saying each number
//       as it gets it, then "done". A failed call says "failed <hr>".
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

int HoldWrite() {
  auto session = database::Database::ThreadSession();
  database::Transaction transaction(*session, database::TransactionMode::Write);
  session->Execute("UPDATE NDen SET NDenReserve = NDenReserve WHERE NDenDkbn = -1");
  std::cout << "holding" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  transaction.Commit();
  std::cout << "released" << std::endl;
  return 0;
}

int TakeNumbers(const std::string& caller, int count) {
  complus::testing::SetCallerAccountName(caller);
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  if (com::FAILED(com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist)) || !regist) {
    std::cout << "cannot create" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  for (int i = 0; i < count; ++i) {
    int32_t number = 0;
    const com::HRESULT hr = regist->GetNDenno(50, 5, -1, &number);
    if (com::FAILED(hr)) {
      std::cout << "failed " << hr << std::endl;
      return 1;
    }
    std::cout << number << '\n';
  }
  std::cout << "done" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "hold-write" && argc == 2)
    return HoldWrite();
  if (command == "take-numbers" && argc == 4)
    return TakeNumbers(argv[2], std::stoi(argv[3]));
  std::cerr << "usage: nuvo_test_child hold-write | take-numbers <caller> <count>\n";
  return 2;
}
