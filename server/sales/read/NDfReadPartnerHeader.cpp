/*
 * Fills one result row for each stored slip row, joining the slip's own columns with master data
 * valid on the slip date. ReadAll drives the loop and ReadRow fixes the column order, calling the
 * derived reader for the source slip number, the shipment link and the delivery destination.
 * WriteParty must run before the statement end is looked up, because that step is given the result
 * row and not the stored one.
 */
#include "server/sales/read/NDfReadPartnerHeader.h"

#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "schemagen/columns/slips.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {
using com::Variant;
namespace columns = nuvschema::columns;

// Keeps a reference to party, so that object must outlive the reader. partners_ is built from the
// parameter because party_ is initialised after it.
PartnerHeaderReader::PartnerHeaderReader(ReadCall& call, const HeaderParty& party, int16_t kind,
                                         int16_t mode)
    : call_(call),
      kind_(kind),
      partners_(party.side, call.errorText),
      party_(party),
      mode_(mode),
      components_(call.errorText) {}

PartnerHeaderReader::~PartnerHeaderReader() = default;

com::HRESULT PartnerHeaderReader::ReadAll(ado::Recordset& result, ado::Recordset& stored) {
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    // The row is committed by Update only after ReadRow returns; an error raised inside ReadRow
    // ends the whole run before that.
    result.AddNew();
    ReadRow(result, stored);
    result.Update();
  }
  return com::S_OK;
}

void PartnerHeaderReader::ReadRow(ado::Recordset& result, const ado::Recordset& stored) {
  result.SetValue("NDfhResult", Variant(int32_t{0}));
  result.SetValue("NDfhPast", Variant(mode_));
  CopyColumns(result, stored, columns::kNDfhReadKeys);
  const int32_t date = LongValue(stored, "NDfhYmd1");

  WriteParty(result, stored, date);
  WriteStatementEnd(*components_.statements, result, party_.statementSide);
  WriteLinkedSlips(result, stored);
  CopyColumn(result, stored, "NDfhTanmei");
  CopyColumn(result, stored, "NDfhTanOldID");
  WriteEmployee(*components_.employees, result, LongValue(stored, "NDfhTanOldID"), date);
  CopyColumn(result, stored, "NDfhBmnOldID");
  WriteDepartment(call_, *components_.departments, result, LongValue(stored, "NDfhBmnOldID"), date);
  CopyColumn(result, stored, "NDfhTekOldID");
  CopyColumn(result, stored, "NDfhCykOldID");
  WriteDirectDelivery(result, stored, date);
  CopyColumns(result, stored, columns::kNDfhReadMiddle);
  result.SetValue("NDfhMark", Variant(int16_t{0}));
  WriteHeaderProjects(call_, result, stored);
  CopyColumns(result, stored, columns::kNDfhReadTail);
}

void PartnerHeaderReader::WriteParty(ado::Recordset& result, const ado::Recordset& stored,
                                     int32_t date) {
  const int32_t partner = LongValue(stored, "NDfhLink1OldID");
  ado::RecordsetPtr row = partners_.At(partner, date);
  // RaiseMissingPartner has to leave by exception, since row is dereferenced right after it.
  if (!row)
    RaiseMissingPartner(call_, party_.side.name, partner, date);
  CopyPartyColumns(result, *row, kPartyNames, party_.masterColumn);
  SetText(result, "NDfhContactAddress1",
          JoinedAddress(*row, party_.address[0], party_.address[1], party_.address[2]));
  CopyPartyContact(result, *row, party_);
  for (const std::string_view column : party_.absentTerms)
    result.SetValue(column, Variant(int16_t{0}));

  // On the kind that bills (a sale, a purchase) the terms are those of the partner who is billed
  // or paid; the other kinds keep the partner's own.
  if (kind_ != party_.billedKind)
    return;
  const int32_t billing = LongValue(*row, party_.side.billingColumn);
  if (billing == LongValue(*row, party_.side.oldIdColumn))
    return;
  // A billed partner without a row on the date is no error here, unlike the partner itself: the
  // terms already copied stay. For partner 15 billed through 40, row 40 supplies the terms only if
  // it is found.
  if (ado::RecordsetPtr billed = partners_.At(billing, date))
    CopyBilledTerms(result, *billed, party_);
}

void PartnerHeaderReader::WriteLinkedSlips(ado::Recordset& result, const ado::Recordset& stored) {
  CopyColumn(result, stored, "NDfhNMithID");
  result.SetValue("NDfhNMithDenno", Variant(SourceSlipNumber(LongValue(stored, "NDfhNMithID"))));
  CopyColumn(result, stored, "NDfhNJuchID");
  result.SetValue("NDfhNJuchDenno",
                  Variant(OrderSlipNumber(call_, LongValue(stored, "NDfhNJuchID"))));
  WriteShipmentLink(result, stored);
}

}  // namespace nuvndfregist
