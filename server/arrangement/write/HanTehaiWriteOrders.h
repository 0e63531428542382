// The material purchase orders of an arrangement slip: each line with a required quantity is one
// purchase-order slip of the order slip server (one header, one line), registered, rewritten and
// deleted through NUVONJucRegist with kind 86 and stored as kind 85 with NJuchNMithID = the
// arrangement's id. The order slip server's objects are created inside this server's call and
// join it, so their writes commit and roll back with the arrangement's: the all-or-nothing that a
// COM+ transaction around both servers would give rests on the call's one database transaction.
//
// BuildOrderSlip fills the two rows of one line:
//
//   order header                                 order line
//   NJuchID      0, or the line's order (update)  NJucdID    the stored line's id, else 0
//   NJuchDkbn    85, NJuchDenku 0, Kamoku 3       NJucdDkbn  85
//   NJuchYmd1    the slip's date; a stored order  the product's kind, decimals, standard, colour,
//                keeps its own unless the update  size, sale items and tax rate (at the order's
//                moved the slip's date            date), or the stored line's
//   NJuchYmd2, Denno, Link1OldID  the line's      the line's tax, price, quantities, name,
//   NJuchNMithID the slip's id                    warehouse, unit, standard price
//   NJuchTanmei  the supplier's matched employee  NJucdKingaku  quantity × price, rounded by
//   Kingaku1     the line's amount                              the company's code
//   Pj2ID, Pj3ID the slip's                       NJucdBiko  "No.<number %08ld>", or the stored
//                                                            line's; Pj1-3 the slip's
//
// An order from a supplier that the line gives no number takes the next number of the purchase
// orders' series (the order slip server's GetNDenno of kind 85) before it is registered: stored
// as 0 it could not be told from an allocation from stock, which has no number, and the slip
// could not be updated.
#pragma once

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

// What every call to the order slip server passes on.
struct OrderWrite {
  std::string_view programClass;
  int16_t vendorType = 0;
  std::string_view identity;
};

// The ids of the purchase orders of slip `slipId` (kind 85, NJuchNMithID = the id).
std::set<int32_t> ReadOrderIds(const ArrangementCall& call, int32_t slipId);

// Insert: registers a purchase order for every line of `lines` with a required quantity, for the
// written header row `header`. HANTEHAI_E_DITL_INFO "注文伝票の登録・更新に失敗しました。" when the
// order slip server answers no order row; its failures travel as its COM errors.
// The ids of the orders registered are added to `registered`.
void RegisterOrders(const ArrangementCall& call, const OrderWrite& write,
                    const ado::Recordset& header, ado::Recordset& lines,
                    std::vector<int32_t>& registered);

// Update: deletes the slip's orders no line names any more, then rewrites each line's order (or
// deletes it, when the line's required quantity became 0). `header` is the stored row after
// the header's update; `dateChanged` whether the update moved the slip's date. A rewrite the
// order slip server refuses is HANTEHAI_E_DITL_INFO "注文伝票の登録・更新に失敗しました。"; its
// deletions' failures travel as its COM errors.
void RewriteOrders(const ArrangementCall& call, const OrderWrite& write,
                   const ado::Recordset& header, ado::Recordset& lines, bool dateChanged);

}  // namespace write
}  // namespace nuvhantehai
