// The second process of the shipment tests that need two processes over one site (NUVO_HOME
// inherited), talking with the test a line at a time so the test waits on it and never on time.
//
//   shipment_test_child take-numbers <caller> <count>
//       creates the shipment server's retrying front, says "ready", waits for a line (the start
//       barrier), takes <count> shipment slip numbers (kind 25) one call each, saying each number
//       as it gets it, then "done". A failed call says "failed <hr>".
#include <iostream>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace {

int TakeNumbers(const std::string& caller, int count) {
  complus::testing::SetCallerAccountName(caller);
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRegistWrap, front)) || !front) {
    std::cout << "cannot create" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  for (int i = 0; i < count; ++i) {
    int32_t number = 0;
    const com::HRESULT hr = front->GetNDenno(25, -1, &number);
    if (com::FAILED(hr)) {
      std::cout << "failed " << hr << std::endl;
      return 1;
    }
    std::cout << number << '\n';
  }
  std::cout << "done" << std::endl;
  database::Database::CloseThreadSession();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "take-numbers" && argc == 4)
    return TakeNumbers(argv[2], std::stoi(argv[3]));
  std::cerr << "usage: shipment_test_child take-numbers <caller> <count>\n";
  return 2;
}
