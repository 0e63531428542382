// The frame the customer- and supplier-side header refreshes share (NDfReadLatestCustomer.h,
// NDfReadLatestSupplier.h): each row of the client's header becomes one row of the layout
// "NDfhResult", the client's values copied and the side's partner, person in charge, department,
// statement date and projects looked up again as valid on the slip date NDfhYmd1.
//
// The partner is current when it has a row at the slip date whose periods hold
// (CheckPartnerPeriods), on the kind that bills its billing partner too, and, when the side asks
// for an arrival date, on that date as well. A partner that is not current keeps the client's
// party columns but for the code NDfhNTmsmTcd, which becomes empty. The arrival date and the
// direct-delivery destination are each side's own.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/com/HResult.h"

#include "server/sales/common/SalesPartners.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadPartyColumns.h"

namespace nuvndfregist {

struct ReadCall;

namespace latest {

class PartnerHeaderRefresh {
 public:
  // Creates the side's partner lookup, the employee reader, the department master and the
  // statement reader, in that order; NDFREG_E_CREATE_IF when one cannot be created.
  PartnerHeaderRefresh(ReadCall& call, const HeaderParty& party);
  virtual ~PartnerHeaderRefresh();
  PartnerHeaderRefresh(const PartnerHeaderRefresh&) = delete;
  PartnerHeaderRefresh& operator=(const PartnerHeaderRefresh&) = delete;

  // Appends one row to `result` per row of `header`, from its first, and answers S_OK.
  com::HRESULT RefreshAll(ado::Recordset& result, ado::Recordset& header);

 protected:
  // Checks the client's row before its result row is added, and answers the second date the
  // partner and the staff must hold on, if any. None by default.
  virtual std::optional<int32_t> ArrivalDate(const ado::Recordset& header);
  // Whether a partner current on the slip date is also current on the arrival date.
  virtual bool HoldsOnArrival(const ado::Recordset& partner, int32_t arrival);
  // NDfhTekOldID, NDfhCykOldID and the destination columns (both delivery-day columns included).
  virtual void WriteDestination(ado::Recordset& result, const ado::Recordset& header, int32_t date,
                                std::optional<int32_t> arrival) = 0;

  ReadCall& call_;
  PartnerLookup partners_;

 private:
  void RefreshRow(ado::Recordset& result, const ado::Recordset& header);
  bool IsCurrent(const ado::Recordset& partner, int16_t kind, int32_t date,
                 std::optional<int32_t> arrival);
  void WriteParty(ado::Recordset& result, const ado::Recordset& header,
                  const ado::Recordset* partner, int16_t kind, int32_t date);
  bool BillsThroughAnother(const ado::Recordset& partner) const;

  const HeaderParty& party_;
  HeaderComponents components_;
};

}  // namespace latest
}  // namespace nuvndfregist
