#include "querygen/reports/common/IfrsSalesRows.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/HanIFRSListQCraftman.h"

namespace qgen {
namespace {

// Slips referring to a first accounting document, and to no second one, that is found among the
// current or the archived documents of standard type 1.
constexpr std::string_view kAccountingLink =
    "AND NDfhDfhID != 0 AND NDfhDfhID2 = 0 LEFT OUTER JOIN Dfh DFHCURRENT ON ( NDfhDfhID = "
    "DFHCURRENT.DfhID ) AND DFHCURRENT.DfhAccStdType = 1 LEFT OUTER JOIN OldDfh DFHOLD ON ( "
    "NDfhDfhID = DFHOLD.DfhID ) AND DFHOLD.DfhAccStdType = 1 WHERE DFHCURRENT.DfhID IS NOT NULL "
    "OR DFHOLD.DfhID IS NOT NULL ";

// The slip-class switches, in the order of the classes 0, 1, 2, 3, 4, 8, 9.
constexpr std::array<std::string_view, 7> kSlipClassSwitches{
    "sh_dispkakeproceeds", "sh_dispcashincome", "sh_dispcard",    "sh_dispothers",
    "sh_dispothers2",      "sh_dispothers3",    "sh_dispothers4",
};

}  // namespace

std::string MakeIfrsSalesRows(const ConditionReader& condition) {
  CHanIFRSListQCraftman q;
  q.SetCustomerSide(1);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.AddSlipKind(50);
  // A switch counts by its 16 bits, as the slip-class switches of this list always have.
  std::array<int16_t, 9> switches{};
  for (size_t i = 0; i < kSlipClassSwitches.size(); ++i)
    switches[i] = condition.ReadConditionLowShort(kSlipClassSwitches[i]);
  q.AddDenkuFlags(switches);
  q.BuildSelectFrom("HEAD.*, DITL.* ", {1});
  q.AddShortCompare(kConnectorAnd, kOpNotEqual, "NDfMkbn", 4);
  q.AddShortCompare(kConnectorAnd, kOpNotEqual, "NDfMkbn", 7);
  q.AddCondition(kConnectorAnd, "( ");
  q.AddCompare(kConnectorNone, kOpGreaterEqual, "NDfhYmd1",
               condition.ReadConditionNumber("sh_startdate"));
  q.AddCompare(kConnectorAnd, kOpLessEqual, "NDfhYmd1",
               condition.ReadConditionNumber("sh_enddate"));
  q.Append(") ");
  q.AddShortInList(kConnectorAnd, "NDfhKijun", {1, 2});
  q.AddCondition(kConnectorAnd, "( ");
  q.AddCompare(kConnectorNone, kOpGreater, "NDfhYmd3", condition.ReadConditionNumber("sh_enddate"));
  q.AddCompare(kConnectorOr, kOpEqual, "NDfhYmd3", 0);
  q.Append(") ");
  if (condition.ReadConditionNumber("sh_uriagedispmode") == 1)
    q.Append(kAccountingLink);
  WrapArchiveUnion(q);
  return q.GetText();
}

}  // namespace qgen
