/*
 * Checks how settings are read from the registry: a value of the right type is returned, and an
 * absent one gives the caller's default. Server settings are read from a key passed by the caller,
 * while program switches are looked up in a subkey of the client key named after the program. The
 * tests write values with Registry and read them back through nuvtools.
 */
#include "platform/tools/RegistrySettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/com/HResult.h"
#include "platform/win/Registry.h"
#include "support/TempHome.h"

namespace {

using win::Registry;
using win::RegistryRoot;

constexpr auto kMachine = RegistryRoot::LocalMachine;
constexpr const char* kServer = "SOFTWARE\\Nuv\\NUVO\\SERVER";
constexpr const char* kClient = "SOFTWARE\\Nuv\\NUVO\\CLIENT";

// The test framework makes a new fixture, and with it a new home_, for each test.
class RegistrySettings : public ::testing::Test {
 protected:
  nuvo_test::TempHome home_;
};

TEST_F(RegistrySettings, DwordFallsBackToTheDefaultWhenAbsentOrNotADword) {
  EXPECT_EQ(nuvtools::RegistryDword(kMachine, kServer, "TranRetryNum", 5), 5u);

  Registry::SetDword(kMachine, kServer, "TranRetryNum", 12);
  EXPECT_EQ(nuvtools::RegistryDword(kMachine, kServer, "TranRetryNum", 5), 12u);
  EXPECT_EQ(nuvtools::RegistryDword(kMachine, kServer, "tranretrynum", 5), 12u)
      << "names compare ignoring case";

  Registry::SetDword(kMachine, kServer, "Zero", 0);
  EXPECT_EQ(nuvtools::RegistryDword(kMachine, kServer, "Zero", 5), 0u) << "a stored 0 is kept";

  // A text is not converted even when it holds digits: the result is the default 5 and not 12.
  Registry::SetString(kMachine, kServer, "Text", "12");
  EXPECT_EQ(nuvtools::RegistryDword(kMachine, kServer, "Text", 5), 5u);
}

TEST_F(RegistrySettings, ProgramSwitchReadsTheProgramsSubkeyOfTheClientKey) {
  // Absent: the caller's default (-1 at every call site).
  EXPECT_EQ(nuvtools::ProgramSwitch("J6360", "J6361", -1), -1);

  Registry::SetDword(kMachine, std::string(kClient) + "\\J6360", "J6361", 0);
  EXPECT_EQ(nuvtools::ProgramSwitch("J6360", "J6361", -1), 0);
  Registry::SetDword(kMachine, std::string(kClient) + "\\J6360", "J6361", 0xFFFFFFFF);
  // The default is 0 here, so the -1 can only come from the stored 0xFFFFFFFF.
  EXPECT_EQ(nuvtools::ProgramSwitch("J6360", "J6361", 0), -1) << "read as a signed value";

  // Another program's switch and the same name elsewhere are not consulted.
  EXPECT_EQ(nuvtools::ProgramSwitch("J5240", "J6361", 7), 7);
  // The same name under the server key must not be found; only the write below the client key two
  // lines on changes the answer to 1.
  Registry::SetDword(kMachine, kServer, "100", 1);
  EXPECT_EQ(nuvtools::ProgramSwitch("A", "100", 0), 0);
  Registry::SetDword(kMachine, std::string(kClient) + "\\A", "100", 1);
  EXPECT_EQ(nuvtools::ProgramSwitch("A", "100", 0), 1);

  // An empty code reads the client key itself.
  Registry::SetDword(kMachine, kClient, "Flag", 3);
  EXPECT_EQ(nuvtools::ProgramSwitch("", "Flag", 0), 3);
}

TEST_F(RegistrySettings, CorruptStoreIsReportedAsAComError) {
  // Writes directly to the store's file, not through Registry, to leave content it cannot read.
  // The lookup must then throw and not hide the damage behind the default 5.
  std::ofstream(Registry::FilePath()) << "\"A\"=dword:1\n";
  try {
    nuvtools::RegistryDword(kMachine, kServer, "TranRetryNum", 5);
    ADD_FAILURE() << "no exception";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.hr(), com::REGDB_E_READREGDB);
  }
}

}  // namespace
