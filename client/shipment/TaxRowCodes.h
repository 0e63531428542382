// What the shipment document does to its slip before a registration or a deletion, without a
// server call: the tax rows given their representative product and tax code, the project check
// of the lines and the id array of the lines a deletion asks about.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "client/shipment/ShipmentSlip.h"
#include "platform/tools/TaxCodeRecord.h"

namespace j9460 {

// The refusal of a slip whose lines name other projects 2 or 3 than its header.
inline constexpr char kProjectMismatchText[] =
    "プロジェクトコードが不正のため、登録できません。\r\n"
    "元の状態に戻しますので、入力し直してください。";

// Each of the first `taxRows` tax rows takes the product and tax code of the used line that
// carries most of its tax (by NSykdSotozei, else by NSykdKingaku, in the row's direction; the
// lower slot on a tie), else the first product line's product and a code made for the slip's
// tax kind at the row's rate; then its code's class in `codes`.
void AssignTaxRowCodes(ShipmentSlip& slip, int taxRows,
                       std::span<const nuvtools::TaxCodeRecord> codes);

// The first line with a product whose project 2 or 3 differs from the header's; -1 when none.
int FindProjectMismatch(const ShipmentSlipBlock& block);

// The ids of line slots first to last at their places, 0 elsewhere (a slot outside 0 to 199 is
// refused, std::out_of_range).
std::array<int32_t, ShipmentSlipBlock::kLines> LineIdsOf(const ShipmentSlipBlock& block, int first,
                                                         int last);

}  // namespace j9460
