// The registry keys a query class must have after the module registered itself: both ProgIDs with
// the description and the CLSID, the current version, and the class key with its module, threading
// model and type library. Each failure names the key.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/com/Guid.h"
#include "platform/win/Registry.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_test {

inline void ExpectRegistered(const com::CLSID& clsid, const std::string& progId,
                             const std::string& versionIndependentProgId,
                             const std::string& description) {
  constexpr auto kRoot = win::RegistryRoot::ClassesRoot;
  const std::string id = clsid.ToString();
  const std::string classKey = "CLSID\\" + id;
  const std::string module = std::filesystem::path(kModulePath).lexically_normal().string();
  struct Row {
    std::string key;
    std::string name;
    std::string expected;
  };
  const Row rows[] = {
      {progId, "", description},
      {progId + "\\CLSID", "", id},
      {versionIndependentProgId, "", description},
      {versionIndependentProgId + "\\CLSID", "", id},
      {versionIndependentProgId + "\\CurVer", "", progId},
      {classKey, "", description},
      {classKey + "\\ProgID", "", progId},
      {classKey + "\\VersionIndependentProgID", "", versionIndependentProgId},
      {classKey + "\\InprocServer32", "", module},
      {classKey + "\\InprocServer32", "ThreadingModel", "Both"},
      {classKey + "\\TypeLib", "", nuvqgenhan::kLibIdNuvQGenHan.ToString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key + " " + row.name);
    EXPECT_EQ(win::Registry::GetString(kRoot, row.key, row.name), row.expected);
  }
}

}  // namespace qgen_test
