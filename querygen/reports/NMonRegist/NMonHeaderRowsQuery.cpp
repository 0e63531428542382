/*
 * Builds one SELECT on NMon by walking a table of condition fields and data kinds, adding one OR
 * term for each master given. The account kind and month tests stand outside the OR group and so
 * bind each term.
 */
#include "querygen/reports/NMonRegist/NMonHeaderRowsQuery.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

struct HeaderMaster {
  std::string_view field;
  int16_t dataKind;
};

constexpr HeaderMaster kHeaderMasters[] = {
    {"sh_oldid_tms", 10},   {"sh_oldid_tkbn1", 31}, {"sh_oldid_tkbn2", 32}, {"sh_oldid_tkbn3", 33},
    {"sh_oldid_okbn1", 34}, {"sh_oldid_okbn2", 35}, {"sh_oldid_okbn3", 36}, {"sh_oldid_ttan", 51},
    {"sh_oldid_otan", 52},  {"sh_oldid_tan", 60},   {"sh_oldid_tbmn", 71},  {"sh_oldid_obmn", 72},
    {"sh_oldid_bmn", 80},
};

}  // namespace

std::string MakeNMonHeaderRowsQuery(const ConditionReader& condition) {
  CQCraftman q;
  q.Append("SELECT * FROM NMon ");
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NMonKkbn",
                    condition.ReadConditionLowShort("sh_kkbn"));
  q.AddCondition(kConnectorAnd, "( ");
  // This term is always written, so the group is never empty and each later term can begin with
  // OR.
  q.AddShortCompare(kConnectorNone, kOpEqual, "NMonDkbn", 0);
  for (const HeaderMaster& master : kHeaderMasters) {
    if (condition.ReadConditionNumber(master.field) == 0)
      continue;
    // Kind and OldID are tested as a pair: with sh_oldid_tms 5 and sh_oldid_tan 9, a row of kind
    // 10 with OldID 9 must not match.
    q.AddCondition(kConnectorOr, "( ");
    q.AddShortCompare(kConnectorNone, kOpEqual, "NMonDkbn", master.dataKind);
    q.AddCompare(kConnectorAnd, kOpEqual, "NMonOldID", condition.ReadConditionNumber(master.field));
    q.Append(") ");
  }
  q.Append(") ");
  q.AddCompare(kConnectorAnd, kOpEqual, "NMonYm", condition.ReadConditionNumber("sh_ym"));
  return q.GetText();
}

}  // namespace qgen
