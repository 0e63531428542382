// The order-received (kind 80) and purchase-order (kind 85) detail lists over NJuch/NJucd: one
// row per slip line under two keys.
//
// Shape of the text:
//   SELECT <keys, header, masters, line> FROM NJuch HEAD INNER JOIN NJucd DITL
//     ON  ( HEAD.NJuchID = DITL.NJucdNHedID ) AND <classes> AND <kind> [AND <date>]
//     [AND <slip number>] [purchase orders: AND <order subjects>] [AND <delivery date>]
//     [AND <open lines>] [AND <approval>] <eleven fixed joins> <key joins>
//     WHERE <line kinds> [AND <ranges>] ORDER BY ...
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeReceiveDetailList(const ConditionReader& condition);
std::string MakeOrderDetailList(const ConditionReader& condition);

}  // namespace qgen
