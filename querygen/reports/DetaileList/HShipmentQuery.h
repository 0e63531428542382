// The shipment slip detail list over NSykh/NSykd (kind 25): one row per line under two keys.
//
// Shape of the text:
//   SELECT <keys, header, masters, line, projects> FROM NSykh HEAD INNER JOIN NSykd DITL
//     ON  ( HEAD.NSykhID = DITL.NSykdNHedID ) AND <classes> AND <kind 25> [AND <date>]
//     [AND <slip number>] [AND <open lines>] [AND <approval>] <eleven fixed joins>
//     <key joins> WHERE <line kinds> [AND <ranges>] ORDER BY ...
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeHShipmentDetailList(const ConditionReader& condition);

}  // namespace qgen
