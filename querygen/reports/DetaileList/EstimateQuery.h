// The estimate detail list (NMith/NMitd, kind 90): one row per estimate line under two keys.
// An estimate is dated by its state: state 0 by NMithYmd1, any other state by NMithYmd2.
//
// Shape of the text:
//   SELECT <keys, header, masters, line, projects> FROM NMith HEAD INNER JOIN NMitd DITL
//     ON  ( HEAD.NMithID = DITL.NMitdNMithID ) AND <classes> AND <kind 90> [AND <date by state>]
//     [AND <slip number>] [AND <states>] [AND <approval>] <ten fixed joins> <key joins>
//     WHERE <line kinds> [AND <ranges>] ORDER BY ...
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeEstimateDetailList(const ConditionReader& condition);

}  // namespace qgen
