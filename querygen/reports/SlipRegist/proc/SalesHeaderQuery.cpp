/*
 * Assembles the header query in two passes. The first writes the head with an open table slot,
 * then the code range joins, then the WHERE with its conditions; all joins must precede the first
 * condition. The second takes that text out, fills the slot, and puts it back in parentheses with
 * the order outside them. The slip kind decides which party master and which class flags take
 * part.
 */
#include "querygen/reports/SlipRegist/proc/SalesHeaderQuery.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/CodeRanges.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {
namespace {

// The %s stays in the text until FillTableSlots replaces it at the end of MakeNDfHeaderQuery.
constexpr std::string_view kHead =
    "SELECT NDfhID, NDfhDkbn, NDfhDenku, NDfhKamoku, NDfhYmd1, NDfhYmd2, NDfhDenno, "
    "NDfhLink1OldID, NDfhNMithID, NDfhNJuchID, NDfhTanmei, NDfhTanOldID, NDfhBmnOldID, "
    "NDfhCykOldID, NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, NDfhTax, NDfhBunrui, "
    "NDfhDenkun, NDfhDfhID, NDfhInputDate, NDfhInputUserID, NDfhOldID, NDfhConditionClass, "
    "NDfhPj2ID, NDfhPj3ID, NDfhRequestFlg, NDfhInt1, NDfhInt2, NDfhInt3, NDfhInt4, NDfhInt5, "
    "NDfhMoney1, NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5, NDfhChar1, NDfhChar2, "
    "NDfhChar3, NDfhCheckDate, NDfhCheckUserID, NDfhHoho, NDfhKijun, NDfhNSykhID, NDfhYmd3, "
    "NDfhDfhID2 FROM %s NDFH ";

struct ClassFlag {
  std::string_view field;
  int16_t value;
};

// The values are codes, not array positions: sh_other3 selects 8, and no switch selects 7.
constexpr std::array<ClassFlag, 9> kSlipClassFlags{{
    {"sh_kake", 0},
    {"sh_cash", 1},
    {"sh_card", 2},
    {"sh_other", 3},
    {"sh_other2", 4},
    {"sh_kari", 5},
    {"sh_keiyaku", 6},
    {"sh_other3", 8},
    {"sh_other4", 9},
}};

constexpr std::array<ClassFlag, 2> kAccountClassFlags{{
    {"sh_kamoku_shire", 0},
    {"sh_kamoku_igai", 1},
}};

// Null means the kind has no party range, so the join and the later condition must both test for
// it. The result points at a shared table that the caller does not own.
const CodeRange* PartyRange(int16_t kind) {
  switch (kind) {
    case 10:
    case 20:
      return &kSupplierCodes;
    case 50:
    case 60:
      return &kCustomerCodes;
    default:
      return nullptr;
  }
}

// Collects the codes in table order: with sh_cash and sh_kari on, the slip class table gives 1, 5.
template <size_t N>
std::vector<int16_t> ReadClassFlags(const ConditionReader& condition,
                                    const std::array<ClassFlag, N>& flags) {
  std::vector<int16_t> classes;
  for (const ClassFlag& flag : flags) {
    if (condition.ReadConditionShort(flag.field) == 1)
      classes.push_back(flag.value);
  }
  return classes;
}

}  // namespace

void MakeNDfHeaderQuery(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  ApplyReferenceDate(q, condition, "sh_enddate", "NDFH.NDfhYmd1");
  q.Append(kHead);
  const CodeRange* party = PartyRange(kind);
  if (party != nullptr)
    AddCodeRangeJoin(q, condition, *party, "NDFH", "NDfhLink1OldID");
  AddCodeRangeJoin(q, condition, kDepartmentCodes, "NDFH", "NDfhBmnOldID");
  AddCodeRangeJoin(q, condition, kStaffCodes, "NDFH", "NDfhTanOldID");

  // Opens the WHERE, so it must stay ahead of the AND conditions below; otherwise they would
  // continue the last join.
  q.AddShortCompare(qgen::kConnectorWhereOrAnd, qgen::kOpEqual, "NDfhDkbn", kind);
  if (kind == 10 || kind == 20) {
    q.AddQualifiedShortInList(qgen::kConnectorAnd, "NDFH", "NDfhKamoku",
                              ReadClassFlags(condition, kAccountClassFlags));
  }
  if (kind == 10 || kind == 50) {
    q.AddQualifiedShortInList(qgen::kConnectorAnd, "NDFH", "NDfhDenku",
                              ReadClassFlags(condition, kSlipClassFlags));
  }
  // The same sh_enddate is also the reference date of the masters, so changing the upper bound can
  // change which master rows match.
  const int32_t end = condition.ReadConditionNumber("sh_enddate");
  const int32_t start = condition.ReadConditionNumber("sh_startdate");
  q.AddRange(qgen::kConnectorAnd, "NDfhYmd1", start, end);
  AddSlipNumberRange(q, condition, "NDfhDenno");

  // The condition needs the join made above for the same range, hence the same null test.
  if (party != nullptr)
    AddCodeRangeCondition(q, condition, *party);
  AddCodeRangeCondition(q, condition, kDepartmentCodes);
  AddCodeRangeCondition(q, condition, kStaffCodes);
  q.AddQualifiedShortInList(qgen::kConnectorAnd, "NDFH", "NDfhConditionClass", {0, 1});

  // The text is copied out first because Init clears the builder before the enclosed form is
  // written.
  const std::string statement = q.GetText();
  q.Init();
  q.Append("( ");
  q.Append(qgen::FillTableSlots(statement, {"NDfh"}));
  q.Append(") ");
  q.Append("ORDER BY NDfhDenno, NDfhYmd1, NDfhID ");
}

}  // namespace qproc
