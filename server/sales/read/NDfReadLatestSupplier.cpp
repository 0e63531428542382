#include "server/sales/read/NDfReadLatestSupplier.h"

#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "schemagen/columns/layouts.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadLatestPartner.h"

namespace nuvndfregist::latest {
namespace {

namespace columns = nuvschema::columns;

class SupplierHeaderRefresh : public PartnerHeaderRefresh {
 public:
  // The customer lookup, for a purchase's destination, is created after the frame's components.
  explicit SupplierHeaderRefresh(ReadCall& call)
      : PartnerHeaderRefresh(call, kSupplierParty),
        customers_(framework::kCustomerSide, call.errorText) {}

 private:
  // The client's destination; a purchase's is that of its order (NDfhNJuchID).
  void WriteDestination(ado::Recordset& result, const ado::Recordset& header, int32_t /*date*/,
                        std::optional<int32_t> /*arrival*/) override {
    CopyColumns(result, header, columns::kNDfhSupplierDestinationCopies);
    CopyColumns(result, header, columns::kNDfhDeliveryDays);
    if (ShortValue(result, "NDfhDkbn") == kPurchaseSlip)
      WriteOrderDestination(call_, customers_, result, LongValue(result, "NDfhNJuchID"));
  }

  PartnerLookup customers_;
};

}  // namespace

com::HRESULT RefreshSupplierHeader(ReadCall& call, ado::Recordset& result, ado::Recordset& header) {
  return SupplierHeaderRefresh(call).RefreshAll(result, header);
}

}  // namespace nuvndfregist::latest
