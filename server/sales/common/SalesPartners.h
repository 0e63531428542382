// A partner of either side (framework/PartnerSide.h) as valid at a date, read through the side's
// lookup component: the one way the sales slip server's steps ask for a customer or a supplier.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/framework/PartnerSide.h"

namespace framework {
class ErrorText;
}

namespace nuvndfregist {

class PartnerLookup {
 public:
  // Creates the side's lookup component; when it cannot be created the step refuses with
  // NDFREG_E_CREATE_IF (SalesComponents.h), its text stored in `errorText` as raised at `where`.
  PartnerLookup(const framework::PartnerSide& side, framework::ErrorText& errorText,
                std::source_location where = std::source_location::current());

  const framework::PartnerSide& side() const { return side_; }

  // The partner's versions valid at `date`: zero or one row, never null. A failing lookup is
  // raised as its COM error; a lookup answering no recordset as E_POINTER.
  ado::RecordsetPtr Rows(int32_t oldId, int32_t date);
  // The partner valid at `date`, on its first row; null when it has no version then (or the
  // lookup answered no recordset). A failing lookup is raised as its COM error.
  ado::RecordsetPtr At(int32_t oldId, int32_t date);
  // The partner whose code is `code` at `date`, on its first row; null when none. The code is
  // only compared, whatever it holds. A failing lookup is raised as its COM error.
  ado::RecordsetPtr AtCode(const std::string& code, int32_t date);

 private:
  // The lookup's answer as it stands (null when it gave none); a failure raised.
  ado::RecordsetPtr Read(int32_t oldId, int32_t date);

  const framework::PartnerSide& side_;
  // Exactly one is set, the side's.
  com::ComPtr<components::ICustomerLookup> customers_;
  com::ComPtr<components::ISupplierLookup> suppliers_;
};

}  // namespace nuvndfregist
