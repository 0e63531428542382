// The shell that every small query class shares: one stored text, Clear and GetQueryString, error
// information for its one interface, and the live-object count that keeps the module loaded.
//   class CFoo : public QueryClassShell<CFoo, nuvqgenhan::INUVOFoo> { ... };
// The class adds its Set…Condition methods, each building its text and handing it to Replace,
// which stores it only when it was built whole (StoredQuery).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

template <class Derived, class Interface>
class QueryClassShell : public com::Object<Derived, Interface, com::ISupportErrorInfo> {
 public:
  // S_OK for the class's interface, S_FALSE for every other one.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override {
    return iid == Interface::kIid ? com::S_OK : com::S_FALSE;
  }
  // The stored text becomes the empty text. Cannot fail.
  com::HRESULT Clear() override {
    m_query.Clear();
    return com::S_OK;
  }
  // A copy of the stored text; E_POINTER for a null pbstrQuery.
  com::HRESULT GetQueryString(std::string* pbstrQuery) override {
    return m_query.CopyTo(pbstrQuery);
  }

 protected:
  // progId names the class in the error information of a failure.
  explicit QueryClassShell(std::string_view progId) : m_query(Interface::kIid, progId) {}
  ~QueryClassShell() override = default;

  // build() returns the finished text: S_OK with it stored, or the failure's code with the error
  // information set and the stored text kept.
  template <class Build>
  com::HRESULT Replace(Build&& build) noexcept {
    return m_query.Replace(std::forward<Build>(build));
  }

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
