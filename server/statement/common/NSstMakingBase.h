// CNSstMakingBase: the base of the statement server's classes (the statement making object and,
// later, the print object), over the framework's business object:
//
//   - every method runs in RunStatementMethod: the framework's frame (CBusinessObject::RunCall),
//     the caller's user context asked for afresh where the method says (RefreshCallerIdentity),
//     a refusal returned with its code and text, a COM error logged with the call context. The
//     frame votes by the rule VoteRule::AbortFailedWrites: a reading method casts no vote, it
//     leaves the transaction's outcome to its caller and the object activated with its run; a
//     writing method (registration, deletion) votes abort when it fails, so that nothing it
//     wrote before the failure stays;
//   - the run a method builds belongs to the caller that built it. A method called by another
//     account finds no run, and deactivation drops it, so an object handed from one caller to the
//     next never carries the first one's statements;
//   - the company settings and the own company's record are read once per object.
//
// State: one caller at a time (the object context serialises calls); the run state (the derived
// class's) is guarded by the run owner below.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/complus/CallScope.h"
#include "server/framework/BusinessObject.h"
#include "server/statement/common/ModuleObjects.h"
#include "server/statement/common/StatementCall.h"

namespace nsst {

class CNSstMakingBase : public framework::CBusinessObject, public CompanySettingsSource {
 public:
  // Whether a method asks for the caller's user context before it runs.
  enum class CallerIdentity { Refresh, Keep };

  // Activation stores the caller's user context; deactivation drops it and the run.
  com::HRESULT Activate() override;
  void Deactivate() override;

  // CompanySettingsSource: read from the company data component on the first call (0 when the
  // company has no settings row); a failure raises the component's code.
  int16_t IncludedTaxRecalcFlag() override;
  // The own company's record in force at `referenceDate`, read on the first call (later dates are
  // not looked at); a recordset of at most one row that the object keeps.
  const ado::Recordset& OwnCompany(int32_t referenceDate);

 protected:
  explicit CNSstMakingBase(const framework::ComponentIdentity& identity);

  // The frame of every method (see above); `body` answers the method's HRESULT.
  template <class Body>
  com::HRESULT RunStatementMethod(std::string_view method, CallerIdentity identity,
                                  complus::Access access, Body&& body);

  // The user context the object holds (from activation or the last refresh).
  const std::string& userContextText() const { return userContextText_; }
  StatementCall Call() { return {userContextText_, errorText(), *this}; }

  // Forgets the run the derived class holds.
  virtual void DropRunState() {}

 private:
  void RefreshCallerIdentity();
  // Drops the run when the caller of this call is not the one that owns it.
  void ClaimRun();

  std::string userContextText_;
  std::optional<std::string> runOwner_;  // the account whose run the object holds
  std::optional<int16_t> includedTaxRecalc_;
  ado::RecordsetPtr ownCompany_;  // null until read
  ModuleObject live_;
};

template <class Body>
com::HRESULT CNSstMakingBase::RunStatementMethod(std::string_view method, CallerIdentity identity,
                                                 complus::Access access, Body&& body) {
  return RunCall(method, access, [&]() -> com::HRESULT {
    ClaimRun();
    if (identity == CallerIdentity::Refresh)
      RefreshCallerIdentity();
    return std::forward<Body>(body)();
  });
}

}  // namespace nsst
