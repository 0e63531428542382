// Checks every query class of the module shares: its registration under both ProgIDs, its two
// interfaces, the empty text of a new or cleared object, and a failure that comes back with its
// code and error information while the stored text stays. I is the class's interface.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/win/Registry.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_test {

struct ClassIdentity {
  com::CLSID clsid;
  const char* clsidText;  // as the registration script writes it; nullptr where none is given
  const char* progId;
  const char* versionIndependentProgId;
  const char* description;
};

// Where the registration writes its class keys.
inline constexpr auto kClassesRoot = win::RegistryRoot::ClassesRoot;

// The registry keys the module's registration writes for the class: both ProgIDs with the
// description and the CLSID, the current version, and the class key with its module, threading
// model and type library. Each failure names the key.
inline void ExpectRegistered(const ClassIdentity& c) {
  using win::Registry;
  const std::string clsid = c.clsid.ToString();
  if (c.clsidText != nullptr) {
    EXPECT_EQ(clsid, c.clsidText);
  }
  const std::string classKey = "CLSID\\" + clsid;
  const std::string module = std::filesystem::path(kModulePath).lexically_normal().string();
  struct Row {
    std::string key;
    std::string name;
    std::string expected;
  };
  const std::string pid = c.progId;
  const std::string vpid = c.versionIndependentProgId;
  const Row rows[] = {
      {pid, "", c.description},
      {pid + "\\CLSID", "", clsid},
      {vpid, "", c.description},
      {vpid + "\\CLSID", "", clsid},
      {vpid + "\\CurVer", "", pid},
      {classKey, "", c.description},
      {classKey + "\\ProgID", "", pid},
      {classKey + "\\VersionIndependentProgID", "", vpid},
      {classKey + "\\InprocServer32", "", module},
      {classKey + "\\InprocServer32", "ThreadingModel", "Both"},
      {classKey + "\\TypeLib", "", "{64B4B363-A800-4DF5-9F7A-FA2ED74FDD83}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key + " " + row.name);
    EXPECT_EQ(Registry::GetString(kClassesRoot, row.key, row.name), row.expected);
  }
}

// The object answers its interface and ISupportErrorInfo (S_OK for its interface only), no
// dispatch interface, and reads "" until a text is stored.
template <class I>
void ExpectQueryObject(I* object) {
  com::ComPtr<nuvqgenhan::ISupportErrorInfo> errorInfo;
  ASSERT_EQ(object->QueryInterface(nuvqgenhan::ISupportErrorInfo::kIid, errorInfo.put_void()),
            com::S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(I::kIid), com::S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(com::IUnknown::kIid), com::S_FALSE);
  com::ComPtr<com::IDispatch> dispatch;
  EXPECT_EQ(object->QueryInterface(com::IDispatch::kIid, dispatch.put_void()), com::E_NOINTERFACE);
  std::string text = "<not read>";
  EXPECT_EQ(object->GetQueryString(&text), com::S_OK);
  EXPECT_EQ(text, "");
  EXPECT_EQ(object->GetQueryString(nullptr), com::E_POINTER);
}

// A call that fails: its code, error information naming the interface and the class, and the
// stored text as it was before the call.
template <class I>
void ExpectFailureKeepsText(I* object, const char* progId,
                            const std::function<com::HRESULT()>& call, com::HRESULT expected) {
  std::string before;
  ASSERT_EQ(object->GetQueryString(&before), com::S_OK);
  com::SetErrorInfo(std::nullopt);
  EXPECT_EQ(call(), expected);
  const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->guid, I::kIid);
  EXPECT_EQ(info->source, progId);
  EXPECT_FALSE(info->description.empty());
  std::string after;
  ASSERT_EQ(object->GetQueryString(&after), com::S_OK);
  EXPECT_EQ(after, before);
}

}  // namespace qgen_test
