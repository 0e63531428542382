// The frame every query class of the stock, rate, price and set-parts reports shares: the COM
// object answering its one query interface and ISupportErrorInfo, the stored text with Clear and
// GetQueryString, and Store, through which each text-building method replaces the text (the text
// is stored only when it was built whole; a failure comes back as its HRESULT with error
// information, the old text kept). A class adds only its text-building methods:
//
//   class CFoo : public QueryClassFrame<CFoo, nuvqgenhan::INUVOFoo> {
//    public:
//     CFoo() : QueryClassFrame(nuvqgenhan::kProgIdNUVOFoo) {}
//     HRESULT SetCondition(ado::Recordset* c) override { return Store([&] { return Make(c); }); }
//   };
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

template <class Derived, class Interface>
class QueryClassFrame : public com::Object<Derived, Interface, com::ISupportErrorInfo> {
 public:
  // ISupportErrorInfo: S_OK for the class's own interface, S_FALSE for every other one.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override {
    return iid == Interface::kIid ? com::S_OK : com::S_FALSE;
  }
  com::HRESULT Clear() override {
    m_query.Clear();
    return com::S_OK;
  }
  com::HRESULT GetQueryString(std::string* pbstrQuery) override {
    return m_query.CopyTo(pbstrQuery);
  }

 protected:
  // source names the class in the error information of a failure (its ProgID).
  explicit QueryClassFrame(std::string_view source) : m_query(Interface::kIid, source) {}
  ~QueryClassFrame() override = default;

  // S_OK with build()'s text stored; on a failure its code, the old text kept.
  template <class Build>
  com::HRESULT Store(Build&& build) noexcept {
    return m_query.Replace(std::forward<Build>(build));
  }

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
