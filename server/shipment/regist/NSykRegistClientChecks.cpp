/*
 * Compares a client's slip with fixed ranges, calendar days and the expected kind, and throws a
 * refusal at the first value that does not fit. The slip check runs from the kind argument through
 * the passed texts and the header to the lines, so a slip with several mismatches is answered for
 * the earliest one. It changes no values, but it moves the cursors of both recordsets and rewinds
 * them at the end.
 */
#include "server/shipment/regist/NSykRegistClientChecks.h"

#include <span>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/tools/Dates.h"
#include "server/framework/RecordsetRows.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {
namespace {

using framework::TextsAreUtf8;

constexpr int16_t kLastTaxMethod = 5;
constexpr int16_t kLastLineKind = 11;
constexpr int16_t kLastInstruction = 3;

bool Holds(const ado::Recordset& rows, std::string_view column) {
  return rows.FieldIndex(column) >= 0;
}

// Both ends count: with `last` 3, the values 0 and 3 pass while -1 and 4 fail.
bool Within(int16_t value, int16_t last) {
  return value >= 0 && value <= last;
}

// Reads the header's current row without moving to it, so the caller rewinds first.
void CheckHeader(const ShipmentCall& call, int16_t kind, ado::Recordset& header) {
  if (Holds(header, "NSykhDkbn") && ShortValue(header, "NSykhDkbn") != kind)
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextDataKind);
  if (Holds(header, "NSykhYmd1") && !nuvtools::IsValidDate(LongValue(header, "NSykhYmd1")))
    call.Refuse(NSYKREG_E_INVALID_DATE, kTextBadDate);
  if (Holds(header, "NSykhTax") && !Within(ShortValue(header, "NSykhTax"), kLastTaxMethod))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextTaxMethod);
  if (!TextsAreUtf8(header))
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextBadText);
}

void CheckLines(const ShipmentCall& call, int16_t kind, ado::Recordset& lines) {
  // A negative position means the column is absent. Looking the positions up once spares a search
  // by name on each row.
  const int32_t kindField = lines.FieldIndex("NsykdDkbn");
  const int32_t lineKindField = lines.FieldIndex("NSykdMkbn");
  const int32_t instructionField = lines.FieldIndex("NsykdSiji");
  const int32_t soldField = lines.FieldIndex("NSykdEndUriDate");
  const std::vector<int32_t> texts = framework::TextFields(lines);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    // The line's values fetched once for the columns checked.
    const std::span<const com::Variant> values = lines.RowValues();
    // Call this only after testing the position: a negative one cast to size_t would become a huge
    // index far past the row.
    const auto at = [&](int32_t field) -> const com::Variant& {
      return values[static_cast<size_t>(field)];
    };
    if (kindField >= 0 && ShortValue(at(kindField)) != kind)
      call.Refuse(NSYKREG_E_DITL_INFO, kTextDataKind);
    if (lineKindField >= 0 && !Within(ShortValue(at(lineKindField)), kLastLineKind))
      call.Refuse(NSYKREG_E_DITL_INFO, kTextLineKind);
    if (instructionField >= 0 && !Within(ShortValue(at(instructionField)), kLastInstruction))
      call.Refuse(NSYKREG_E_DITL_INFO, kTextInstruction);
    if (soldField >= 0) {
      // Zero passes as no date, an exemption the header's date check does not make.
      const int32_t sold = LongValue(at(soldField));
      if (sold != 0 && !nuvtools::IsValidDate(sold))
        call.Refuse(NSYKREG_E_INVALID_DATE, kTextBadDate);
    }
    if (!TextsAreUtf8(lines, texts))
      call.Refuse(NSYKREG_E_DITL_INFO, kTextBadText);
  }
  lines.MoveFirst();
}

}  // namespace

void RequireShipmentKind(const ShipmentCall& call, int16_t kind) {
  if (kind != kShipmentSlip)
    call.Refuse(NSYKREG_E_HEAD_INFO, kTextDataKind);
}

void CheckClientSlip(const ShipmentCall& call, int16_t kind, ado::Recordset& header,
                     ado::Recordset& lines, std::initializer_list<std::string_view> texts) {
  // Comes first because header and lines are compared with `kind`, which means nothing until
  // `kind` itself is accepted.
  RequireShipmentKind(call, kind);
  CheckClientTexts(call, texts);
  header.MoveFirst();
  CheckHeader(call, kind, header);
  CheckLines(call, kind, lines);
  header.MoveFirst();
}

void CheckClientTexts(const ShipmentCall& call, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    if (!com::text::IsValidUtf8(text))
      call.Refuse(NSYKREG_E_HEAD_INFO, kTextBadText);
  }
}

}  // namespace nuvnsykregist::regist
