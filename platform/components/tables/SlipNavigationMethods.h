// The navigation methods of a slip table component (the last slip of a kind, the slips before or
// after the slip of a condition row), as a base the component lists among its interfaces.
// `Interface` is the table's navigation interface; `Derived` names its `kInfo` and reads the rows,
// for which it makes this base a friend:
//
//   static ado::RecordsetPtr LastSlips(int16_t kind);
//   static ado::RecordsetPtr NeighbourSlips(int16_t kind, const ado::Recordset& conditions,
//                                           bool forward);
//
// The three numbers change nothing; a condition row that is missing or has no current row answers
// E_POINTER before anything is read.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/components/ComponentCall.h"

namespace components {

template <class Derived, class Interface>
class SlipNavigationMethods : public Interface {
 public:
  HRESULT GetLastSlip(const std::string& /*userContext*/, int16_t kind, int32_t /*cursor*/,
                      int32_t /*lock*/, int32_t /*options*/, ado::RecordsetPtr& rows) override {
    rows = nullptr;
    return ComponentCall::Run(Derived::kInfo, Interface::kIid, [&] {
      rows = Derived::LastSlips(kind);
      return com::S_OK;
    });
  }
  HRESULT GetPreviousSlip(const std::string& /*userContext*/, int16_t kind,
                          ado::Recordset* conditions, int32_t /*cursor*/, int32_t /*lock*/,
                          int32_t /*options*/, ado::RecordsetPtr& rows) override {
    return Neighbours(kind, conditions, false, rows);
  }
  HRESULT GetNextSlip(const std::string& /*userContext*/, int16_t kind, ado::Recordset* conditions,
                      int32_t /*cursor*/, int32_t /*lock*/, int32_t /*options*/,
                      ado::RecordsetPtr& rows) override {
    return Neighbours(kind, conditions, true, rows);
  }

 private:
  static HRESULT Neighbours(int16_t kind, ado::Recordset* conditions, bool forward,
                            ado::RecordsetPtr& rows) {
    rows = nullptr;
    return ComponentCall::Run(Derived::kInfo, Interface::kIid, [&] {
      if (conditions == nullptr || conditions->IsBOF() || conditions->IsEOF())
        ThrowFailure(com::E_POINTER, "No navigation condition row");
      rows = Derived::NeighbourSlips(kind, *conditions, forward);
      return com::S_OK;
    });
  }
};

}  // namespace components
