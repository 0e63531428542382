// The header rows text: every column of the rows of one account kind (sh_kkbn, compared as it
// is) and one month (sh_ym) that belong to one slip header: the row of all slips (data kind 0)
// and, for each master OldID the condition gives (0: not given), that master's row under its
// data kind.
//
//   field                                        data kind   field                data kind
//   sh_oldid_tms                                 10          sh_oldid_otan        52
//   sh_oldid_tkbn1 .. sh_oldid_tkbn3             31 .. 33    sh_oldid_tan         60
//   sh_oldid_okbn1 .. sh_oldid_okbn3             34 .. 36    sh_oldid_tbmn        71
//   sh_oldid_ttan                                51          sh_oldid_obmn        72
//                                                            sh_oldid_bmn         80
//
// Product rows (20, 41 to 43) are never read: a slip header names no product.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads all fifteen fields, in the order of the table above between sh_kkbn and sh_ym.
std::string MakeNMonHeaderRowsQuery(const ConditionReader& condition);

}  // namespace qgen
