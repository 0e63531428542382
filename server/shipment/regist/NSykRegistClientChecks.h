// The client's shipment slip held against the slip model before a road reads or writes anything.
// A value the model has no place for would be stored as it came and then counted by some steps
// and skipped by others (a product that does not exist still gets a stock row; a kind of another
// server numbers from that server's series), so it is refused, nothing written:
//
//   the slip kind     25, the one the server registers, and the header's NSykhDkbn and every
//                     line's NsykdDkbn     NSYKREG_E_HEAD_INFO (lines NSYKREG_E_DITL_INFO)
//                                          "データ区分が不正です。"
//   NSykhYmd1         a calendar day; NSykdEndUriDate one or 0
//                                          NSYKREG_E_INVALID_DATE "不正な日付が使用されています"
//   NSykhTax          0 to 5: none, per invoice, per delivery slip, per line, the methods
//                     without tax lines 4 and 5
//                                          NSYKREG_E_HEAD_INFO "消費税の計算方法が不正です。"
//   NSykdMkbn         0 to 11 (0 to 4 the priced and unpriced lines, 7 the tax lines, the others
//                     lines that carry their code and name only)
//                                          NSYKREG_E_DITL_INFO "明細の区分が不正です。"
//   NsykdSiji         0 to 3 (none, all, in part, corrected; the screen sends its 9 as 0)
//                                          NSYKREG_E_DITL_INFO "出荷の指示が不正です。"
//   texts             UTF-8: the header's and the caller's NSYKREG_E_HEAD_INFO, the lines'
//                     NSYKREG_E_DITL_INFO  "使用できない文字が含まれています。"
// A column the client's recordset does not hold is not checked (the builders refuse it). The
// products the lines name are held against the master with the other masters
// (RequireLineProducts, NSykRegistRoadSteps.h), the figures by NSykRegistFigureChecks.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The kind argument of a method: the shipment kind. Throws the refusal.
void RequireShipmentKind(const ShipmentCall& call, int16_t kind);

// Checks the slip of `kind` the client sends (header and lines, left on their first rows) and
// the texts the caller passes with it (the program class). Throws the refusal.
void CheckClientSlip(const ShipmentCall& call, int16_t kind, ado::Recordset& header,
                     ado::Recordset& lines, std::initializer_list<std::string_view> texts);

// Checks the texts a call stores (a sticky note, a program class). Throws the refusal.
void CheckClientTexts(const ShipmentCall& call, std::initializer_list<std::string_view> texts);

}  // namespace nuvnsykregist::regist
