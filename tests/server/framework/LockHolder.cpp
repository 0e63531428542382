// A second process for the cross-process lock test: takes the program lock for an account,
// says "locked", waits for a line on its standard input, releases the lock and says "released".
// Usage: framework_lock_holder <account> <program id>   (NUVO_HOME names the shared home)
#include <cstdio>
#include <iostream>
#include <string>

#include "server/framework/ProgramLock.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: framework_lock_holder <account> <program id>\n";
    return 2;
  }
  framework::CProgramLock lock;
  lock.SetOwner(argv[1], argv[2]);
  if (!lock.Lock()) {
    std::cout << "refused" << std::endl;
    return 1;
  }
  std::cout << "locked" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  lock.Unlock();
  std::cout << "released" << std::endl;
  return 0;
}
