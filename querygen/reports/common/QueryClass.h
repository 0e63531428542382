// The base of every query class of the module: the COM object answering its one query interface
// and ISupportErrorInfo, the stored text with Clear and GetQueryString, and Store, through which
// each text-building method replaces the text. The text is stored only when it was built whole;
// a failure comes back as its HRESULT with error information naming the interface and the class,
// the old text kept (QueryClass). Between calls an object holds its last text and nothing else:
// no reference to a condition recordset survives a call. A class adds only its text-building
// methods:
//
//   class CFoo : public QueryClass<CFoo, nuvqgenhan::INUVOFoo> {
//    public:
//     CFoo() : QueryClass(nuvqgenhan::kProgIdNUVOFoo) {}
//     com::HRESULT SetCondition(ado::Recordset* pCondition) override {
//       return Store([&] { return MakeFooQuery(Condition(pCondition)); });
//     }
//   };
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/common/ModuleObjects.h"
#include "querygen/reports/common/StoredQuery.h"

namespace qgen {

template <class Derived, class Interface>
class QueryClass : public com::Object<Derived, Interface, com::ISupportErrorInfo> {
 public:
  // ISupportErrorInfo: S_OK for the class's own interface, S_FALSE for every other one.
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
  explicit QueryClass(std::string_view progId) : m_query(Interface::kIid, progId) {}
  ~QueryClass() override = default;

  // build() returns the finished text: S_OK with it stored, or the failure's code with the error
  // information set and the stored text kept.
  template <class Build>
  com::HRESULT Store(Build&& build) noexcept {
    return m_query.Replace(std::forward<Build>(build));
  }

  // The reader of a call's condition recordset. It holds its own reference to the recordset for
  // the length of the call; it throws E_POINTER for a null one (inside Store, which reports it).
  static ConditionReader Condition(ado::Recordset* condition) {
    return ConditionReader(ado::RecordsetPtr(condition));
  }

 private:
  const ModuleObject m_moduleObject;  // keeps the module loaded while the object lives
  StoredQuery m_query;
};

}  // namespace qgen
