/*
 * Builds refreshed header rows for one partner side, customer or supplier. RefreshAll walks the
 * client's rows and RefreshRow assembles each result row, calling virtual methods for the arrival
 * date and the destination, which the sides handle differently. IsCurrent decides whether
 * WriteParty takes the partner's master values or the client's. Dates and ids are copied into the
 * result row first and read back from it, so the steps of RefreshRow depend on their order.
 */
#include "server/sales/read/NDfReadLatestPartner.h"

#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "schemagen/columns/layouts.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLatestHeaderParts.h"
#include "server/sales/read/NDfReadLatestStaff.h"
#include "server/sales/read/NDfReadPartnerPeriods.h"

namespace nuvndfregist::latest {

namespace columns = nuvschema::columns;

// `party` is kept by reference and must outlive this object.
PartnerHeaderRefresh::PartnerHeaderRefresh(ReadCall& call, const HeaderParty& party)
    : call_(call),
      partners_(party.side, call.errorText),
      party_(party),
      components_(call.errorText) {}

PartnerHeaderRefresh::~PartnerHeaderRefresh() = default;

com::HRESULT PartnerHeaderRefresh::RefreshAll(ado::Recordset& result, ado::Recordset& header) {
  header.MoveFirst();
  const int32_t rows = header.RecordCount();
  for (int32_t i = 0; i < rows; ++i, header.MoveNext())
    RefreshRow(result, header);
  return com::S_OK;
}

// By default there is no second date, so IsCurrent does not call HoldsOnArrival.
std::optional<int32_t> PartnerHeaderRefresh::ArrivalDate(const ado::Recordset& /*header*/) {
  return std::nullopt;
}

bool PartnerHeaderRefresh::HoldsOnArrival(const ado::Recordset& /*partner*/, int32_t /*arrival*/) {
  return true;
}

void PartnerHeaderRefresh::RefreshRow(ado::Recordset& result, const ado::Recordset& header) {
  // Asked before AddNew, so that a refusal raised by an override leaves no half-filled row in the
  // result.
  const std::optional<int32_t> arrival = ArrivalDate(header);
  result.AddNew();
  CopyColumns(result, header, columns::kNDfhLatestHead);
  const int32_t date = LongValue(result, "NDfhYmd1");
  const int16_t kind = ShortValue(result, "NDfhDkbn");

  ado::RecordsetPtr partner = partners_.At(LongValue(result, "NDfhLink1OldID"), date);
  const bool current = partner && IsCurrent(*partner, kind, date, arrival);
  // A null partner tells WriteParty to keep the client's columns, whether the master had no row or
  // the row was not current.
  WriteParty(result, header, current ? partner.get() : nullptr, kind, date);
  CopyColumns(result, header, party_.absentTerms);
  WriteStatementEnd(*components_.statements, result, party_.statementSide);

  CopyColumns(result, header, columns::kNDfhLatestLink);
  RefreshPersonInCharge(call_, *components_.employees, result, date, arrival);
  // RefreshDepartment works on the result row, so the department id has to be there before it is
  // called.
  CopyColumn(result, header, "NDfhBmnOldID");
  RefreshDepartment(call_, *components_.departments, result, date, arrival);
  WriteDestination(result, header, date, arrival);
  CopyColumns(result, header, columns::kNDfhLatestMiddle);
  WriteHeaderProjects(call_, result, header);
  CopyColumns(result, header, columns::kNDfhLatestTail);
  result.Update();
}

bool PartnerHeaderRefresh::BillsThroughAnother(const ado::Recordset& partner) const {
  // Compared as stored: a billing id of another type counts as another partner.
  return !(partner.GetValue(party_.side.oldIdColumn) ==
           partner.GetValue(party_.side.billingColumn));
}

// Runs from the partner's own periods to the billing partner's and then the arrival date, stopping
// at the first that fails. If partner 12 bills through 40 on the billed kind, 40 must also have a
// row on the slip date with valid periods.
bool PartnerHeaderRefresh::IsCurrent(const ado::Recordset& partner, int16_t kind, int32_t date,
                                     std::optional<int32_t> arrival) {
  const framework::PartnerSide& side = party_.side;
  if (CheckPartnerPeriods(call_, side, partner, date) != 1)
    return false;
  if (kind == party_.billedKind && BillsThroughAnother(partner)) {
    ado::RecordsetPtr billing = partners_.At(LongValue(partner, side.billingColumn), date);
    if (!billing || CheckPartnerPeriods(call_, side, *billing, date) != 1)
      return false;
  }
  // The billing partner is not asked about the arrival date.
  return !arrival || HoldsOnArrival(partner, *arrival);
}

void PartnerHeaderRefresh::WriteParty(ado::Recordset& result, const ado::Recordset& header,
                                      const ado::Recordset* partner, int16_t kind, int32_t date) {
  if (partner == nullptr) {
    // Every party column as the client sent it, but the code.
    SetText(result, "NDfhNTmsmTcd", "");
    // Skips the first entry, the code column, which was blanked just above.
    for (const PartyColumn& column : std::span(kPartyNames).subspan(1))
      CopyColumn(result, header, column.result);
    CopyColumn(result, header, "NDfhContactAddress1");
    ForEachContactColumn(party_, [&](std::string_view column, std::string_view) {
      CopyColumn(result, header, column);
    });
    return;
  }
  CopyPartyColumns(result, *partner, kPartyNames, party_.masterColumn);
  // The three parts are joined without a separator, so "A", "" and "B" give "AB".
  SetText(result, "NDfhContactAddress1",
          TrimmedBoth(*partner, party_.address[0]) + TrimmedBoth(*partner, party_.address[1]) +
              TrimmedBoth(*partner, party_.address[2]));
  CopyPartyContact(result, *partner, party_);
  if (kind != party_.billedKind || !BillsThroughAnother(*partner))
    return;
  // Written after the partner's own contact columns so that the billing partner's terms replace
  // them. IsCurrent has already required this row; if the second lookup gave none, the partner's
  // own terms would stand.
  if (ado::RecordsetPtr billing =
          partners_.At(LongValue(*partner, party_.side.billingColumn), date))
    CopyBilledTerms(result, *billing, party_);
}

}  // namespace nuvndfregist::latest
