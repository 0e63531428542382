// The arrangement detail list: the lines of the purchase orders (kind 85) made from arrangement
// slips, over HanTehai (HEADH), NJuch (HEAD) and NJucd (DITL).
//
// The second key is the list kind: 50 (the arrangement's product) makes a header-level list,
// with the delivery-date and arrangement slip-number windows; any other kind a line-level list
// without them. Shape of the text (keys bare):
//   SELECT <keys, arrangement, order header, line> FROM HanTehai HEADH INNER JOIN NJuch HEAD
//     ON  ( HEADH.HanTehaiID = HEAD.NJuchNMithID ) AND ( HEAD.NJuchDkbn = 85 ) INNER JOIN NJucd
//     DITL ON  ( HEAD.NJuchID = DITL.NJucdNHedID ) AND <kind of DITL> AND <kind of HEAD>
//     [AND <date>] [50: AND <delivery date>] [50: AND <arrangement slip number>]
//     <seven fixed joins> <key joins of key 1 and the ranges> WHERE ( DITL.NJucdMkbn = 0 )
//     [AND <ranges>] ORDER BY <the builder's order>
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

std::string MakeTehaiDetailList(const ConditionReader& condition);

}  // namespace qgen
