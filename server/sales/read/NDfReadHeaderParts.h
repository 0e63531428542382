// The pieces the header readers of a stored slip share (the customer, supplier and warehouse
// readers): the numbers of linked slips, the employee, department, statement and project columns,
// and the order header lookup. Every master is read as valid on the date given (the slip date). A
// component a lookup needs is created for it and released after it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadPartyColumns.h"

namespace ado {
class Recordset;
}
namespace components {
class IBillingStatement;
class IEmployeeReader;
class IMasterQuery;
}  // namespace components
namespace framework {
class ErrorText;
}

namespace nuvndfregist {

class PartnerLookup;
struct ReadCall;

// Each master column into its result column (a text cut to the column's width).
void CopyPairs(ado::Recordset& result, const ado::Recordset& master,
               std::span<const ColumnPair> pairs);

// The same for columns both masters fill, from the side's master column (`side` is
// &PartyColumn::customer or &PartyColumn::supplier).
void CopyPartyColumns(ado::Recordset& result, const ado::Recordset& master,
                      std::span<const PartyColumn> columns, std::string_view PartyColumn::*side);

// Every contact and term column of the party from its master row (ForEachContactColumn).
void CopyPartyContact(ado::Recordset& result, const ado::Recordset& master,
                      const HeaderParty& party);

// The terms a billing partner lends the party on the kind that bills.
void CopyBilledTerms(ado::Recordset& result, const ado::Recordset& billing,
                     const HeaderParty& party);

// Three address columns of a master row, each trimmed, joined without a separator.
std::string JoinedAddress(const ado::Recordset& master, std::string_view prefecture,
                          std::string_view city, std::string_view street);

// The partner of a slip (customer or supplier of NDfhLink1OldID) valid on the slip date. Its
// row is what the party columns are read from, so a partner without one refuses the read with
// NDFREG_E_MST_NOT_EXIST and a message naming the partner and the date, rather than reading
// past the empty answer. `partyName` is the partner's kind as the message shows it ("得意先").
[[noreturn]] void RaiseMissingPartner(ReadCall& call, std::string_view partyName,
                                      int32_t partnerOldId, int32_t date);

// The numbers of linked slips, 0 when the id is 0 or names no slip. Each opens its table query
// with the user context and 3, 3, 3 and takes the first row.
//   order-received slip (2010 NJuchDenno) and shipment slip (2043 NSykhDenno): a component that
//   cannot be created refuses with NDFREG_E_CREATE_IF;
//   sales-side slip (2005, then the past headers 2031, NDfhDenno), estimate (2013 NMithDenno)
//   and arrangement slip (2042 HanTehaiDenno): their creation is not tested, a component that
//   cannot be created fails the query as the COM error E_POINTER.
int32_t OrderSlipNumber(ReadCall& call, int32_t orderId);
int32_t ShipmentSlipNumber(ReadCall& call, int32_t shipmentId);
int32_t SalesSideSlipNumber(ReadCall& call, int32_t slipId);
int32_t EstimateSlipNumber(ReadCall& call, int32_t estimateId);
int32_t ArrangementSlipNumber(ReadCall& call, int32_t arrangementId);

// The components a party header reader or refresh asks for its staff and statement columns,
// created in this order; NDFREG_E_CREATE_IF when one cannot be created.
struct HeaderComponents {
  explicit HeaderComponents(framework::ErrorText& errorText);
  ~HeaderComponents();
  HeaderComponents(const HeaderComponents&) = delete;
  HeaderComponents& operator=(const HeaderComponents&) = delete;

  com::ComPtr<components::IEmployeeReader> employees;
  com::ComPtr<components::IMasterQuery> departments;
  com::ComPtr<components::IBillingStatement> statements;
};

// NDfhEmployeeCode and NDfhMatch2PersonName from the employee valid on `date` ("last first",
// each trimmed); both empty without one.
void WriteEmployee(components::IEmployeeReader& employees, ado::Recordset& result,
                   int32_t employeeOldId, int32_t date);
// NDfhSoshikiCode and NDfhSoshikiName from the department valid on `date` (master query 32);
// both empty without one.
void WriteDepartment(ReadCall& call, components::IMasterQuery& departments, ado::Recordset& result,
                     int32_t departmentOldId, int32_t date);
// The end date of the party's latest statement of `side` (2 billing, 0 payment), or 0.
int32_t LatestStatementEnd(components::IBillingStatement& statements, int16_t side,
                           int32_t partyOldId);
// NDfhNSstTo: LatestStatementEnd of the billing party already written in NDfhNTmsmOcdOldID.
void WriteStatementEnd(components::IBillingStatement& statements, ado::Recordset& result,
                       int16_t side);
// NDfhPj2ID/Code/Name and NDfhPj3ID/Code/Name from the call's project cache for the stored ids;
// id 0 and empty texts for an id the cache does not hold.
void WriteHeaderProjects(ReadCall& call, ado::Recordset& result, const ado::Recordset& stored);

// The order-received slip header that names a purchase slip's direct-delivery destination.
struct OrderHeader {
  int32_t date = 0;                 // NJuchYmd1
  int32_t directDeliveryOldId = 0;  // NJuchCykOldID
};
// The header of order `orderId` (query 2010, opened 3, 0, 1), or nullopt when the id is below 1
// (no component is created then) or names no order. NDFREG_E_CREATE_IF when the component
// cannot be created.
std::optional<OrderHeader> GetOrderHeader(ReadCall& call, int32_t orderId);
// The direct-delivery destination's columns NDfhNTmsm3Tcd, the two Match3 names and
// NDfhNTmsm3DeliveryDays from its customer row; empty texts and 0 without one.
void WriteDestinationColumns(ado::Recordset& result, const ado::Recordset* destination);
// A purchase delivers where its order said: the order's destination as valid on the order's date
// into NDfhCykOldID, NDfhNTmsm3Tcd and the two Match3 names. Nothing is written when the order,
// its destination or the destination's row on that date is missing.
void WriteOrderDestination(ReadCall& call, PartnerLookup& customers, ado::Recordset& result,
                           int32_t orderId);

}  // namespace nuvndfregist
