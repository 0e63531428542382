// The custody article detail list: the lines of the custody slips (NAzuh, NAzud) of one slip kind
// up to an end date, keyed by warehouse, a chosen key and product, with up to three ranges.
//
// Shape of the text (no archive tables, no condition classes):
//   SELECT <keys 1 to 3, header, line> FROM NAzuh HEAD INNER JOIN NAzud DITL
//     ON  ( HEAD.NAzuhID = DITL.NAzudNAzuhID ) AND <kind of DITL> AND <kind of HEAD>
//     AND ( DITL.NAzudYmd <= end ) <customer, product, warehouse joins> <key joins>
//     [WHERE <ranges>] ORDER BY ...
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

std::string MakeCustodyArticleDetailList(int16_t slipKind, const ConditionReader& condition);

}  // namespace qgen
