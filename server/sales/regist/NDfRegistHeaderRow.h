// The header row a saving road writes and the counter slip of an offset line. The client's header
// is never written as it stands: a fresh one-row NDfh recordset takes the client's columns and
// the columns the server owns (input date and user, account date, condition class, approval
// stamp, request flag, program class, vendor type), and the slip its number from the numbering
// series (NDfRegistNumbering).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// What a saving road passes on to the header it builds.
struct HeaderRowInput {
  int16_t slipKind = 0;             // the method's nNDfhDkbn
  int16_t updateJournalNumber = 0;  // vbUpdateJournalNum: a client's number moves the series
  std::string_view programClass;    // NDfhProgramClass
  int16_t vendorType = 0;           // NDfhVendorType
  int16_t approvalMode = 0;         // the company's approval mode of the slip kind
  int32_t replacedId = 0;           // the stored version an update replaces; 0 on insert
  // A number drawn from the series is left to NumberStoredHeader at the end of the save
  // (NDfhDenno 0 until then), so the series is locked for the last moment of the call only.
  bool numberAtEnd = false;
};

// The new header: one committed row of the NDfh layout built from the client header's current
// row. Class 7 keeps the client's number and input user and is always reflected; any other class
// numbered 0 or below takes the next number of its series (classes 5 and 6 then the first unused
// one from there), and a number the client chose moves the series up to it when
// `updateJournalNumber` is set. The approval stamp (NDfhCheckDate, NDfhCheckUserID) is never the
// client's: a new version keeps the stamp of the version it replaces (`replacedId`), a new slip
// gets none, whatever id its client header carries. NDFREG_E_CREATE_SCHEMA without the layout,
// NDFREG_E_GET_DENNO when numbering fails; a column the client header lacks is the recordset's COM
// error.
ado::RecordsetPtr BuildHeaderRow(const RegistCall& call, const HeaderRowInput& input,
                                 ado::Recordset& clientHeader);

// The header built with `numberAtEnd` and since stored (NDfhID set), numbered now: when its
// NDfhDenno is still 0 (the series' number was left for the end) it takes the next number of its
// series, in the recordset and in the stored row (ISlipState::SetSlipNumber).
// NDFREG_E_GET_DENNO when numbering fails, NDFREG_E_REPETITION_KEY when a class numbered by a
// series of its own finds its new number taken (CheckDuplicateKey).
// Where the call's transaction ends with this call and the database allows, the series' number
// is taken with the commit, after every other write (the series row every saver of the kind
// needs is locked for the end of the commit only), and set in `header` once it has succeeded.
void NumberStoredHeader(const RegistCall& call, const ado::RecordsetPtr& header);
// The header built with `numberAtEnd`, about to be written, numbered now where one writer holds
// the whole database (NumberBeforeHeaderWrite): it is written with its number, and
// NumberStoredHeader finds it numbered. NDFREG_E_GET_DENNO when numbering fails.
void NumberHeaderBeforeWrite(const RegistCall& call, ado::Recordset& header);

// Moves `details` to its first offset line (NDfKu 4); false when it has none.
bool FindOffsetLine(ado::Recordset& details);
// The counter slip's header, on its row with its partner (NDfhLink1OldID) and date (NDfhYmd1)
// set, takes that partner's tax setting (NDfhTax from …Tax): a supplier's when the counter slip
// pays (`counterPays`), else a customer's. NDFREG_E_MST_NOT_EXIST when the partner master has
// none at that date.
void SetCounterPartnerTax(const RegistCall& call, bool counterPays, ado::Recordset& counter);
// The counter slip's one line, on its row: of `counterKind`, line number 0, the source slip's
// partner (`header` NDfhLink1OldID) as its own, and no account on a paying slip.
void SetCounterLine(ado::Recordset& line, int16_t counterKind, bool counterPays,
                    const ado::Recordset& header);

// On a payment (20) or deposit (60) slip, the first offset line (NDfKu 4) becomes a counter slip
// of the other kind for the line's partner, written with its one line; the new header's
// NDfhNMithID then names it (committed). Answers S_OK when nothing was made (other kinds, no
// offset line), else the related-data component's answer for a reflected counter slip, else S_OK.
// The counter partner must exist at the slip date (NDFREG_E_MST_NOT_EXIST otherwise).
com::HRESULT CreateOffsetSlip(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                              ado::Recordset& details);

}  // namespace nuvndfregist::regist
