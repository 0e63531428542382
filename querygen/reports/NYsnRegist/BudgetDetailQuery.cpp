/*
 * Assembles the budget detail SELECT by appending the pieces for the data kind in SQL order, then
 * up to four code ranges and the sort. The budget condition is read first, since its data kind
 * selects the pieces and decides which ranges are allowed. An unsupported kind, or a range on a
 * master the text does not join, throws before a text is returned.
 */
#include "querygen/reports/NYsnRegist/BudgetDetailQuery.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NYsnRegist/BudgetCondition.h"
#include "querygen/reports/NYsnRegist/BudgetDetailPieces.h"

namespace qgen {

std::string MakeBudgetDetailQuery(const ConditionReader& condition) {
  CQCraftman q;
  const BudgetCondition b = ReadBudgetCondition(condition);
  // A data kind without pieces would leave the select list and the master empty.
  if (DetailPiecesOf(b.dataKind).figures.empty()) {
    ThrowInvalidArgument(CQCraftman::Format("NYsnDkbn %d has no detail list", int32_t{b.dataKind}));
  }
  const DetailKindPieces pieces = DetailPiecesOf(b.dataKind);

  q.Append("SELECT ");
  q.Append(pieces.key);
  q.Append(pieces.figures);
  q.Append("FROM ");
  q.Append(pieces.master);
  // Kind 0 has no master, so the derived table itself follows FROM.
  if (b.dataKind != 0)
    q.Append("LEFT OUTER JOIN ");
  q.AddCondition(kConnectorNone, DerivedBudgetTable(b));
  q.Append(pieces.on);
  q.Append("LEFT OUTER JOIN ");
  q.Append(
      "NYsnInfo NYSNINFO ON  ( NYsnInfoNYsnHDID = NYsnKey1 ) AND\t( NYsnInfoKkbn = NYsnKey2 ) "
      "AND\t( NYsnInfoDkbn = NYsnKey3 ) AND\t( NYsnInfoOldID = NYsnKey4 ) ");
  q.AddCondition(kConnectorNone, NameJoins(b));
  q.AddCondition(kConnectorNone, MasterFilter(b, condition));
  if (condition.ReadConditionNumber("NYsnEntry") != 0)
    q.Append("AND\t( NYSNINFO.NYsnInfoHaibunClass1 IS NULL ) ");

  // Each row holds the kind, the upper and the lower bound in that order, so range[2] is passed as
  // the start.
  static constexpr const char* kRanges[][3] = {
      {"NYsnKmk1", "NYsnHaniTo1", "NYsnHaniFrom1"},
      {"NYsnKmk2", "NYsnHaniTo2", "NYsnHaniFrom2"},
      {"NYsnKmk3", "NYsnHaniTo3", "NYsnHaniFrom3"},
      {"NYsnKmk4", "NYsnHaniTo4", "NYsnHaniFrom4"},
  };
  for (const auto& range : kRanges) {
    const int16_t rangeKind = condition.ReadConditionLowShort(range[0]);
    const std::string_view column = RangeColumn(rangeKind);
    if (column.empty())
      continue;  // its bounds are not read
    auto [from, to] = condition.ReadConditionTextRange(range[2], range[1]);
    const std::string text = CQCraftman::MakeTextRange(column, from, to);
    // The column's alias must be one the data kind's pieces join.
    if (!text.empty() && !JoinsRangeMaster(b.dataKind, rangeKind)) {
      ThrowInvalidArgument(CQCraftman::Format("%s %d is no range of NYsnDkbn %d: it never joins %s",
                                              range[0], int32_t{rangeKind}, int32_t{b.dataKind},
                                              column.substr(0, column.find('.'))));
    }
    q.AddCondition(kConnectorAnd, text);
  }

  q.Append("ORDER BY ");
  // The code comes before the month, keeping the months of one master together.
  q.Append(pieces.sort);
  q.Append("NYsnYm ");
  return q.GetText();
}

}  // namespace qgen
