#include "querygen/reports/DetaileList/DetailListFrame.h"

#include <algorithm>
#include <array>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/FieldRange.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/SlipQCraftman.h"
#include "querygen/builder/StatementScan.h"

namespace qgen::detail_list {
namespace {

struct RangeFields {
  std::string_view kind;
  std::string_view from;
  std::string_view to;
};

constexpr std::array<RangeFields, 3> kRangeFields{{
    {"sh_koumoku1_type", "sh_hani1from_type", "sh_hani1to_type"},
    {"sh_koumoku2_type", "sh_hani2from_type", "sh_hani2to_type"},
    {"sh_koumoku3_type", "sh_hani3from_type", "sh_hani3to_type"},
}};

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

int16_t ReadKind(const ConditionReader& condition, std::string_view field) {
  return static_cast<int16_t>(condition.ReadConditionNumber(field));
}

KeyColumns ReadKeyColumns(const CSlipQCraftman& query, const ConditionReader& condition,
                          std::string_view key1Field, std::string_view key2Field) {
  KeyColumns keys;
  keys.code1 = query.GetCodeColumn(ReadKind(condition, key1Field));
  keys.id1 = query.GetOldIdColumn(ReadKind(condition, key1Field));
  keys.code2 = query.GetCodeColumn(ReadKind(condition, key2Field));
  keys.id2 = query.GetOldIdColumn(ReadKind(condition, key2Field));
  return keys;
}

std::vector<int16_t> ConditionClasses(int32_t registType) {
  switch (registType) {
    case 0:
      return {0, 1};
    case 2:
      return {0};
    default:
      return {1};
  }
}

std::vector<int16_t> ReadConditionClasses(const ConditionReader& condition) {
  return ConditionClasses(condition.ReadConditionNumber("sh_regist_type"));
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
  if (ReadKind(condition, "sh_betumeisai_type") != key::kProduct &&
      !KeepsLineKind4Out(ReadKind(condition, "sh_goto_type"))) {
    kinds.push_back(4);
  }
  if (withTax && condition.ReadConditionShort("sh_gettaxmeisai") == 1) {
    kinds.push_back(7);
  }
  return kinds;
}

void AppendRanges(CSlipQCraftman& query, const ConditionReader& condition, int count,
                  RangeForm form) {
  for (int n = 0; n < count && n < static_cast<int>(kRangeFields.size()); ++n) {
    const RangeFields& fields = kRangeFields[n];
    const std::string column = query.GetCodeColumn(ReadKind(condition, fields.kind));
    const int16_t kind = ReadKind(condition, fields.kind);
    if (form == RangeForm::kProjectGroups && CSlipQCraftman::IsProjectGroupKind(kind) != 0) {
      const std::string classCode = CSlipQCraftman::GetProjectClassCode(kind);
      std::string to = condition.ReadConditionText(fields.to);
      std::string from = condition.ReadConditionText(fields.from);
      query.AppendCondition(1, MakeFieldProjectGroupCondition(column, classCode, from, to));
    } else {
      AppendTextRange(query, condition, column, fields.from, fields.to);
    }
  }
}

void AppendTextRange(CQCraftman& query, const ConditionReader& condition, std::string_view column,
                     std::string_view fromField, std::string_view toField) {
  std::string to = condition.ReadConditionText(toField);
  std::string from = condition.ReadConditionText(fromField);
  query.AppendCondition(1, MakeFieldTextRange(column, from, to));
}

std::string UnionOfHalves(std::string_view statement,
                          std::initializer_list<std::string_view> current,
                          std::initializer_list<std::string_view> archived) {
  std::string text = FillTableSlots(statement, current);
  text.append("UNION ALL ");
  text.append(FillTableSlots(statement, archived));
  return text;
}

}  // namespace qgen::detail_list
