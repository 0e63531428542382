// CStocktaking: the query class NUVODA.NUVOStocktaking, the stocktaking list
// (StocktakingListQuery.h) and its warning count (StocktakingWarningQuery.h).
#pragma once

#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/Stocktaking/StocktakingListQuery.h"
#include "querygen/reports/Stocktaking/StocktakingWarningQuery.h"
#include "querygen/reports/common/ListWarningClass.h"

namespace qgen {

class CStocktaking
    : public ListWarningClass<CStocktaking, nuvqgenhan::INUVOStocktaking, &MakeStocktakingListQuery,
                              &MakeStocktakingWarningQuery> {
 public:
  CStocktaking() : ListWarningClass(nuvqgenhan::kProgIdNUVOStocktaking) {}
};

}  // namespace qgen
