// The base of a stock query class whose interface is a list and its warning count, each over the
// report's two condition recordsets (SetCondition, SetConditionWarnning), and each the text of one
// builder function. A warning builder that takes the first recordset alone never reads the second,
// which may then be null. The class adds only its constructor:
//
//   class CStockFoo : public ListWarningClass<CStockFoo, nuvqgenhan::INUVOStockFoo,
//                                             &MakeStockFooQuery, &MakeStockFooWarningQuery> {
//    public:
//     CStockFoo() : ListWarningClass(nuvqgenhan::kProgIdNUVOStockFoo) {}
//   };
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

template <class Derived, class Interface, auto MakeList, auto MakeWarning>
class ListWarningClass : public QueryClass<Derived, Interface> {
  using Base = QueryClass<Derived, Interface>;

 public:
  com::HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) override {
    return this->Store(
        [&] { return MakeList(Base::Condition(pCondition), Base::Condition(pCondition2)); });
  }
  com::HRESULT SetConditionWarnning(ado::Recordset* pCondition,
                                    ado::Recordset* pCondition2) override {
    if constexpr (std::is_invocable_r_v<std::string, decltype(MakeWarning),
                                        const ConditionReader&>) {
      return this->Store([&] { return MakeWarning(Base::Condition(pCondition)); });
    } else {
      return this->Store(
          [&] { return MakeWarning(Base::Condition(pCondition), Base::Condition(pCondition2)); });
    }
  }

 protected:
  explicit ListWarningClass(std::string_view progId) : Base(progId) {}
  ~ListWarningClass() override = default;
};

}  // namespace qgen
