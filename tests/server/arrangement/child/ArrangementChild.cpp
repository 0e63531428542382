// The second process of the arrangement number tests, over the test's site (NUVO_HOME
// inherited). It talks with the test through its standard input and output, a line at a time, so
// the test waits on it and never on time.
//
//   arrangement_test_child take-numbers <caller> <count>
//       creates the arrangement front, says "ready", waits for a line (the start barrier), takes
//       <count> arrangement numbers (kind 86, stored) one call each, saying each number as it
//       gets it, then "done". A failed call says "failed <hr>".
#include <iostream>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command != "take-numbers" || argc != 4) {
    std::cerr << "usage: arrangement_test_child take-numbers <caller> <count>\n";
    return 2;
  }
  complus::testing::SetCallerAccountName(std::string(argv[2]));
  com::ComPtr<nuvhantehai::INUVOHanTehaiWrap> front;
  if (com::FAILED(com::CreateInstance(nuvhantehai::kProgIdNUVOHanTehaiWrap, front)) || !front) {
    std::cout << "cannot create" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  const int count = std::stoi(argv[3]);
  for (int i = 0; i < count; ++i) {
    int32_t number = 0;
    const com::HRESULT hr = front->GetNDenno(86, -1, &number);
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
