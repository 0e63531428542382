// The frame the customer- and supplier-side header readers share (NDfReadCustomerHeader.h,
// NDfReadSupplierHeader.h): each stored row becomes one row of the layout "NDfhResult" whose party
// columns come from the side's partner (NDfhLink1OldID) valid on the slip date NDfhYmd1, with the
// statement end, employee, department and project columns. The linked slips and the
// direct-delivery destination are each side's own.
#pragma once

#include <cstdint>

#include "platform/com/HResult.h"

#include "server/sales/common/SalesPartners.h"
#include "server/sales/read/NDfReadHeaderParts.h"
#include "server/sales/read/NDfReadPartyColumns.h"

namespace nuvndfregist {

struct ReadCall;

class PartnerHeaderReader {
 public:
  // Creates the side's partner lookup, the employee reader, the department master and the
  // statement reader, in that order; NDFREG_E_CREATE_IF when one cannot be created.
  PartnerHeaderReader(ReadCall& call, const HeaderParty& party, int16_t kind, int16_t mode);
  virtual ~PartnerHeaderReader();
  PartnerHeaderReader(const PartnerHeaderReader&) = delete;
  PartnerHeaderReader& operator=(const PartnerHeaderReader&) = delete;

  // Appends one result row per stored row, from the first, and answers S_OK.
  // NDFREG_E_MST_NOT_EXIST when the partner has no row valid on the slip date.
  com::HRESULT ReadAll(ado::Recordset& result, ado::Recordset& stored);

 protected:
  // The number of the slip this one was made from (NDfhNMithID), by kind; 0 without one.
  virtual int32_t SourceSlipNumber(int32_t sourceId) = 0;
  // NDfhNSykhID and NDfhNSykhDenno.
  virtual void WriteShipmentLink(ado::Recordset& result, const ado::Recordset& stored) = 0;
  // The destination columns NDfhNTmsm3Tcd, Match3 names and days, after NDfhCykOldID is copied.
  virtual void WriteDirectDelivery(ado::Recordset& result, const ado::Recordset& stored,
                                   int32_t date) = 0;

  ReadCall& call_;
  const int16_t kind_;
  PartnerLookup partners_;

 private:
  void ReadRow(ado::Recordset& result, const ado::Recordset& stored);
  void WriteParty(ado::Recordset& result, const ado::Recordset& stored, int32_t date);
  void WriteLinkedSlips(ado::Recordset& result, const ado::Recordset& stored);

  const HeaderParty& party_;
  const int16_t mode_;
  HeaderComponents components_;
};

}  // namespace nuvndfregist
