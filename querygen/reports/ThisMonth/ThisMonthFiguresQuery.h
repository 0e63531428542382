// This month's figures text: for every master of the key (ThisMonthKeys.h), the monthly totals of
// five periods side by side and, on the sales side, the budget beside them.
//
//   period                       word (Arari, JyunUri)   monthly totals        budget
//   this month                   Tohgetsu (Togen)        = sh_endym            = sh_endym
//   previous month               Zengetsu (Zengen)       = sh_beforemonth      -
//   same month a year earlier    Dohgetsu (Dogen)        = sh_endymex          -
//   this year to this month      Tohnen                  sh_startym .. endym   the same
//   last year to the same month  Zennen                  sh_startymex .. endymex -
//
// Measures: Suryo (NMonXuris, NYsnXuris), Kingaku (NMonXurig, net of the inner tax when
// sh_intaxout is 1; NYsnXurig), Arari (NMonXuria, NYsnXuria), JyunUri (NMonXurij), Uchizei
// (NMonXuriz).
//
//   sales form (nKkbn 2):   <outer head> FROM ( <monthly columns> FROM ( <base rows> ) NMON_MST
//                           GROUP BY <master> ) NMON FULL JOIN ( <budget columns> FROM (
//                           <budget base rows> ) NYSN_MST GROUP BY <master> ) NYSN ON <master>
//                           WHERE <a figure is not 0> ORDER BY NMonMstCode
//   purchase form (0):      the same without the budget, each column for account kind 0
//                           (Shiire) or 1 (Igai)
//   any other nKkbn:        the base rows alone
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_inquiry, sh_endmasterdate, the side's switch, sh_endym, sh_beforemonth, sh_endymex,
// sh_startym, sh_startymex, sh_intaxout, and (not for key 26) sh_inquiryoldid and, when that is
// 0, sh_inquirycode; on the sales side the last two again for the budget.
std::string MakeThisMonthFiguresQuery(int16_t side, const ConditionReader& condition);

}  // namespace qgen
