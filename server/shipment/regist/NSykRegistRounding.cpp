/*
 * Finds the fraction setting that applies to a customer and fits a quantity to another line's
 * decimal places. The setting may take two reads, the customer and then its billing customer, both
 * for the same date.
 */
#include "server/shipment/regist/NSykRegistRounding.h"

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/tools/Rounding.h"
#include "server/framework/ComFailure.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

// A call that succeeds but yields no recordset is raised as E_POINTER, so callers may dereference
// the result untested. An empty recordset is returned as it is and means no row at that date.
ado::RecordsetPtr ReadCustomer(components::ICustomerLookup& customers, int32_t id, int32_t date) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(customers.ReadCustomer(id, date, rows));
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

}  // namespace

int16_t GetCustomerRounding(const ShipmentCall& call, int32_t customerId, int32_t date) {
  const auto customers =
      call.Create<components::ICustomerLookup>(components::kClsidCustomerLookupComponent);
  const ado::RecordsetPtr customer = ReadCustomer(*customers, customerId, date);
  if (customer->IsEOF())
    return 0;
  const int32_t billing = Long(*customer, "NTmsmOcdOldID");
  // A customer that bills itself already has the setting in the row at hand, which saves the
  // second read.
  if (Long(*customer, "NTmsmOldID") == billing)
    return Short(*customer, "NTmsmHasu");
  const ado::RecordsetPtr billed = ReadCustomer(*customers, billing, date);
  return billed->IsEOF() ? Short(*customer, "NTmsmHasu") : Short(*billed, "NTmsmHasu");
}

com::Currency ConvertQuantityDigits(com::Currency quantity, int16_t sourceDigits,
                                    int16_t targetDigits) {
  // Most lines keep the digits of the line they ship from: nothing to round.
  if (sourceDigits >= 0 && targetDigits >= sourceDigits)
    return quantity;
  // The precision code of the target's places: 8, 7, 6 for 0, 1, 2 places, 5 for any other.
  const int code = targetDigits == 0 ? 8 : targetDigits == 1 ? 7 : targetDigits == 2 ? 6 : 5;
  // Reached when places are lost or the source's digits are negative. Example: 1.25 from 2 places
  // to 1 takes code 7 and gives 1.3, and -1.25 gives -1.3.
  return nuvtools::ConvertQuantityPrecision(quantity, sourceDigits, targetDigits, code);
}

}  // namespace nuvnsykregist::regist
