/*
 * Builds the SELECT TOP 1 statements that step from one slip to its neighbour in four slip
 * families. Three of the entry functions create their family's builder and pass it, with a
 * constant table of column names, to one shared template; the fourth writes its joins and
 * conditions straight onto a plain CQCraftman. The template prepares the builder, adds the common
 * conditions, requests joins, adds the conditions that depend on them and ends with the ordering.
 * Each builder is a local of one call, so nothing carries over between calls except the constant
 * column tables.
 */
#include "querygen/reports/SlipRegist/NextPrevFamilyQueries.h"

#include <optional>
#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NJucQCraftman.h"
#include "querygen/builder/NMitQCraftman.h"
#include "querygen/builder/NSykQCraftman.h"
#include "querygen/reports/SlipRegist/NextPrevBlocks.h"

namespace qgen {

namespace {

// The columns of one family; the condition fields carry the column's name, with "T" and "F" for
// the two bounds of a range.
struct FamilyColumns {
  std::string_view referenceDate;  // each master joined at the slip's own date
  std::string_view selectList;
  std::string_view classField;
  // Serves three purposes: it is passed twice to NextPrevKeyStep, as condition field and as
  // column, and once more to NextPrevOrdering, so the step and the sort cannot drift apart.
  std::string_view key;
  std::string_view date;
  // The upper bound stands before the lower one here and in the two ranges below. Every member is
  // a std::string_view, so a table that lists two names in the wrong order still compiles and only
  // shows up as a wrong statement.
  std::string_view dateTo;
  std::string_view dateFrom;
  std::string_view number;
  std::string_view numberTo;
  std::string_view numberFrom;
  // A column of the detail table, unlike the neighbouring header columns: NJucd beside NJuch, for
  // example.
  std::string_view lineText;
  std::string_view inputDate;
  std::string_view inputDateTo;
  std::string_view inputDateFrom;
  std::string_view inputUser;
  std::string_view approvalDate;
  std::string_view approvalField;
  // Handed to both the party name join and the party name condition, which must look at the same
  // field to agree on whether the join is needed.
  std::string_view partyNameField;
};

// Shared by every kind of this family. What separates kind 80 from 85 is chosen in
// MakeNJucNextPrevQuery, not here.
constexpr FamilyColumns kOrderColumns{"HEAD.NJuchYmd1",
                                      "TOP 1 NJuchID AS NJuchID ",
                                      "NJuchConditionClass",
                                      "NJuchID",
                                      "NJuchYmd1",
                                      "NJuchYmd1T",
                                      "NJuchYmd1F",
                                      "NJuchDenno",
                                      "NJuchDennoT",
                                      "NJuchDennoF",
                                      "NJucdMei",
                                      "NJuchInputDate",
                                      "NJuchInputDateT",
                                      "NJuchInputDateF",
                                      "NJuchInputUserID",
                                      "NJuchCheckDate",
                                      "NJuchApprovalType",
                                      "NJuchTmei"};
constexpr FamilyColumns kEstimateColumns{"HEAD.NMithYmd1",
                                         "TOP 1 NMithID AS NMithID ",
                                         "NMithConditionClass",
                                         "NMithID",
                                         "NMithYmd1",
                                         "NMithYmd1T",
                                         "NMithYmd1F",
                                         "NMithDenno",
                                         "NMithDennoT",
                                         "NMithDennoF",
                                         "NMitdMei",
                                         "NMithInputDate",
                                         "NMithInputDateT",
                                         "NMithInputDateF",
                                         "NMithInputUserID",
                                         "NMithCheckDate",
                                         "NMithApprovalType",
                                         "NMithTmei"};
constexpr FamilyColumns kShipmentColumns{"HEAD.NSykhYmd1",
                                         "TOP 1 NSykhID AS NSykhID ",
                                         "NSykhConditionClass",
                                         "NSykhID",
                                         "NSykhYmd1",
                                         "NSykhYmd1T",
                                         "NSykhYmd1F",
                                         "NSykhDenno",
                                         "NSykhDennoT",
                                         "NSykhDennoF",
                                         "NSykdMei",
                                         "NSykhInputDate",
                                         "NSykhInputDateT",
                                         "NSykhInputDateF",
                                         "NSykhInputUserID",
                                         "NSykhCheckDate",
                                         "NSykhApprovalType",
                                         "NSykhTmei"};

// Keeps a purchase-order line unless the slip's NJuchKamoku is 3 and the line's quantity is 0.
void AppendPurchaseOrderGroup(CQCraftman& q) {
  // The brackets are required because AND binds tighter than OR in SQL: without them a line with a
  // quantity would pass whatever the other conditions say. With NJuchKamoku 3 and quantity 0 both
  // halves are false and the line drops out; 3 with quantity 5, or 1 with quantity 0, stays. A
  // NULL quantity under NJuchKamoku 3 is unknown and drops out too.
  q.AppendCondition(1, "( ");
  // No connector, since this is the first term inside the bracket.
  q.AddQualifiedShortCompare(kConnectorNone, kOpNotEqual, "HEAD", "NJuchKamoku", 3);
  q.AddQualifiedShortCompare(kConnectorOr, kOpNotEqual, "DITL", "NJucdSuryo", 0);
  q.Append(") ");
}

// Builder is one of the header-and-detail family builders; side is the party side, none for a
// kind without party conditions.
template <class Builder>
std::string HeaderDetailQuery(Builder& q, const FamilyColumns& f, const ConditionReader& condition,
                              int16_t kind, int32_t next, std::optional<PartySide> side,
                              bool purchaseOrder) {
  // Must come before BuildJoinCatalogue, which takes the reference date when it is built.
  q.SetStdDateColumn(f.referenceDate);
  q.BuildJoinCatalogue();
  q.AddSlipKind(kind);
  // The classes are read ahead of the select list because BuildSelectFrom needs them as an
  // argument.
  const std::vector<int16_t> classes = ReadConditionClasses(condition, f.classField);
  q.BuildSelectFrom(f.selectList, classes);

  // From here to the approval filter the conditions are the same for every family; only the column
  // names differ.
  NextPrevKeyStep(q, condition, f.key, f.key, next);
  NextPrevSlipDateRange(q, condition, f.date, f.dateTo, f.dateFrom);
  NextPrevSlipNumberRange(q, condition, f.number, f.numberTo, f.numberFrom);
  NextPrevLineTextMatch(q, condition, f.lineText);
  NextPrevInputDateRange(q, condition, f.inputDate, f.inputDateTo, f.inputDateFrom);
  NextPrevInputUserMatch(q, condition, f.inputUser);
  NextPrevApprovalFilter(q, condition, f.approvalDate, f.approvalField);

  // The joins are requested first and the conditions that name their tables follow, in matching
  // pairs. A condition added without its join would refer to a table the statement does not
  // contain.
  NextPrevProductCodeJoin(q, condition, 39);
  // An empty side skips the joins here and the conditions below. Both blocks need the test,
  // because dereferencing an empty optional is undefined.
  if (side) {
    NextPrevPartyCodeJoin(q, condition, *side);
    NextPrevPartyNameJoin(q, condition, *side, f.partyNameField);
  }

  // Must use the same side and name field as the joins above.
  if (side) {
    NextPrevPartyCodeCondition(q, condition, *side);
    NextPrevPartyNameCondition(q, condition, *side, f.partyNameField);
  }
  if (purchaseOrder)
    AppendPurchaseOrderGroup(q);
  NextPrevProductCodeCondition(q, condition, "DITL_NSMSM_SCD", "NSmsmScd");

  // TOP 1 without an order may return any matching row, so the sort has to run in the direction of
  // the key step: away from the current slip, nearest first.
  NextPrevOrdering(q, f.key, next);
  return q.GetText();
}

}  // namespace

std::string MakeNJucNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next) {
  // Left empty for a kind other than 80 and 85, which makes the template skip all four party
  // calls. The kind itself is still passed on to AddSlipKind.
  std::optional<PartySide> side;
  if (kind == 80)
    side = PartySide::kCustomer;
  else if (kind == 85)
    side = PartySide::kSupplier;
  CNJucQCraftman q;
  // Kind 85 has two effects: the supplier side chosen above and, through the last argument, the
  // purchase-order line group.
  return HeaderDetailQuery(q, kOrderColumns, condition, kind, next, side, kind == 85);
}

std::string MakeNMitNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next) {
  CNMitQCraftman q;
  // The plain PartySide converts to a filled optional, so the party steps run whatever the kind
  // is. The final false leaves out the purchase-order group.
  return HeaderDetailQuery(q, kEstimateColumns, condition, kind, next, PartySide::kCustomer, false);
}

std::string MakeNSykNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next) {
  CNSykQCraftman q;
  // Differs from the estimate query only in the builder and the column table.
  return HeaderDetailQuery(q, kShipmentColumns, condition, kind, next, PartySide::kCustomer, false);
}

std::string MakeHanTehaiNextPrevQuery(const ConditionReader& condition, int32_t next) {
  CQCraftman q;
  // The inner join drops arrangement slips to which no NJuch row refers. Several referring rows
  // would repeat a slip, which does no harm because only the first row is taken.
  q.Append(
      "SELECT TOP 1 HanTehaiID AS HanTehaiID FROM HanTehai INNER JOIN NJuch ON HantehaiID = "
      "NJuchNMithID ");
  {
    // Read here only to decide on the join, which has to be in the text before WHERE is written.
    // The condition itself reads the field again further down.
    std::string product = condition.ReadConditionText("NSmsmScd");
    if (CQCraftman::IsBlankText(&product) == 0) {
      // The period includes its start and excludes its end, so when one master row ends on the day
      // the next one starts, only the later row matches that day.
      q.Append(
          "INNER JOIN NSmsm ON (HanTehaiNSmsmOldID = NSmsmOldID) AND (NSmsmStartDate <= "
          "HanTehaiYmd1 AND NSmsmEndDate > HanTehaiYmd1) ");
    }
  }
  // Always written: the statement always has its WHERE, and everything after it is "AND ".
  const int32_t key = condition.ReadConditionNumber("HanTehaiID");
  // The comparison is strict so that the current slip is not found again. With ids 5, 8 and 12 and
  // the current key 8, next asks for more than 8 and previous for less than 8.
  q.AddCompare(kConnectorWhere, next != 0 ? kOpGreater : kOpLess, "HanTehaiID", key);

  const auto addRange = [&](std::string_view column, std::string_view toField,
                            std::string_view fromField) {
    // The upper bound is read first, yet AddRange takes the lower one first; keep the two orders
    // apart when editing.
    const int32_t to = condition.ReadConditionNumber(toField);
    const int32_t from = condition.ReadConditionNumber(fromField);
    q.AddRange(kConnectorAnd, column, from, to);
  };
  const auto addText = [&](std::string_view field, int32_t op, std::string_view column) {
    std::string text = condition.ReadConditionText(field);
    q.AddTextCompare(kConnectorAnd, op, column, text);
  };
  addRange("HanTehaiYmd1", "HanTehaiYmd1T", "HanTehaiYmd1F");
  addRange("HanTehaiDenno", "HanTehaiDennoT", "HanTehaiDennoF");
  // Tests the same field that decided on the NSmsm join above, so a filled product code always has
  // its table.
  addText("NSmsmScd", kOpContains, "NSmsmScd");
  addText("HanTehaiMei", kOpContains, "HanTehaiMei");
  addRange("HanTehaiInputDate", "HanTehaiInputDateT", "HanTehaiInputDateF");
  addText("HanTehaiInputUserID", kOpEqual, "HanTehaiInputUserID");

  // Has to agree with the comparison above. For ids 5, 8, 12 and 15 and key 12, previous leaves 5
  // and 8, and only the descending order puts 8 first.
  q.Append(next != 0 ? "ORDER BY HanTehaiID " : "ORDER BY HanTehaiID DESC ");
  return q.GetText();
}

}  // namespace qgen
