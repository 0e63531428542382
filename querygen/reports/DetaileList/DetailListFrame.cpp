#include "querygen/reports/DetaileList/DetailListFrame.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/SlipQCraftman.h"

namespace qgen::detail_list {
namespace {

// The keys under which a line of kind 4 would stand apart from its item: product, product
// classes, line remark and projects.
bool KeepsLineKind4Out(int16_t keyKind) {
  switch (keyKind) {
    case 11:
    case 12:
    case 13:
    case 14:
    case key::kProduct:
    case 44:
    case 45:
    case 46:
      return true;
    default:
      return false;
  }
}

}  // namespace

ListKeys ReadListKeys(const CSlipQCraftman& query, const ConditionReader& condition,
                      std::string_view key1Field, std::string_view key2Field) {
  return {ReadKeyColumns(query, condition, key1Field), ReadKeyColumns(query, condition, key2Field)};
}

std::string KeySelect(const ListKeys& keys) {
  return Format(
      "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
      "'') AS Key2Code, ",
      keys.key1.id, keys.key1.code, keys.key2.id, keys.key2.code);
}

void AddApproval(CQCraftman& query, const ConditionReader& condition, std::string_view alias,
                 std::string_view column) {
  switch (condition.ReadConditionNumber("sh_approvaltype")) {
    case 1:
      query.AddQualifiedShortCompare(kConnectorAnd, kOpNotEqual, alias, column, 0);
      break;
    case 2:
      query.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, alias, column, 0);
      break;
    default:
      break;
  }
}

void AddWindow(CQCraftman& query, const ConditionReader& condition, std::string_view alias,
               std::string_view column, std::string_view fromField, std::string_view toField) {
  const int32_t to = condition.ReadConditionNumber(toField);
  const int32_t from = condition.ReadConditionNumber(fromField);
  query.AddQualifiedRange(kConnectorAnd, alias, column, from, to);
}

void UseJoins(CSlipQCraftman& query, std::initializer_list<int16_t> entries) {
  for (const int16_t entry : entries) {
    query.UseJoin(entry);
  }
}

void AppendLineKinds(CQCraftman& query, std::string_view column,
                     const std::vector<int16_t>& kinds) {
  query.AppendCondition(
      1, CQCraftman::MakeShortInList(CQCraftman::QualifyColumn("DITL", column), kinds));
}

std::vector<int16_t> ReadLineKinds(const ConditionReader& condition,
                                   std::initializer_list<int16_t> first, bool withTax) {
  std::vector<int16_t> kinds(first);
  if (condition.ReadConditionLowShort("sh_betumeisai_type") != key::kProduct &&
      !KeepsLineKind4Out(condition.ReadConditionLowShort("sh_goto_type"))) {
    kinds.push_back(4);
  }
  if (withTax && condition.ReadConditionShort("sh_gettaxmeisai") == 1) {
    kinds.push_back(7);
  }
  return kinds;
}

}  // namespace qgen::detail_list
