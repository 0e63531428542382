/*
 * Assembles one SQL statement as a growing string, together with the small state that steers it.
 * Text enters m_query raw through Append, or as a condition through AppendCondition and
 * AddCondition, which put a connector in front. Both condition paths share m_where, so they can be
 * mixed and still write a single automatic WHERE. Init clears the text and the flag together, so
 * that the next statement opens with its own WHERE.
 */
#include "querygen/builder/QCraftman.h"

#include "platform/tools/TextNormalizer.h"
#include "querygen/builder/StatementScan.h"

namespace qgen {

CQCraftman::CQCraftman() {
  Init();
}

CQCraftman::~CQCraftman() = default;

void CQCraftman::Init() {
  m_where = 0;
  m_customerSide = 0;
  m_ocdSide = 0;
  m_query.clear();
}

// The result is the number alone: after SetStdDateColumn it is 0, and the column expression is not
// handed back.
int32_t CQCraftman::SetStdDate(int32_t date) {
  const int32_t previous = m_stdDate;
  m_stdDate = date;
  m_stdDateText = Format("%ld", date);
  return previous;
}

void CQCraftman::SetStdDateColumn(std::string_view expression) {
  m_stdDate = 0;
  m_stdDateText = expression;
}

int32_t CQCraftman::SetCustomerSide(int32_t side) {
  const int32_t previous = m_customerSide;
  m_customerSide = side;
  return previous;
}

int32_t CQCraftman::SetOcdSide(int32_t side) {
  const int32_t previous = m_ocdSide;
  m_ocdSide = side;
  return previous;
}

void CQCraftman::Append(std::string_view text) {
  m_query.append(text);
}

void CQCraftman::ReplaceText(std::string text) {
  m_query = std::move(text);
}

std::string CQCraftman::MakeConnector(int32_t kind) {
  switch (kind) {
    case kConnectorAnd:
      return "AND ";
    case kConnectorOr:
      return "OR ";
    case kConnectorWhere:
      return "WHERE ";
    case kConnectorOn:
      return "ON ";
    case kConnectorWhereOrAnd:
    case kConnectorWhereOrOr:
      if (m_where == 0) {
        m_where = 1;
        return "WHERE ";
      }
      return kind == kConnectorWhereOrAnd ? "AND " : "OR ";
    default:
      return "";
  }
}

void CQCraftman::AppendCondition(int32_t isAnd, std::string_view condition) {
  if (condition.empty())
    return;
  if (m_where == 0) {
    m_query.append("WHERE ");
    m_where = 1;
  } else {
    m_query.append(isAnd != 0 ? "AND " : "OR ");
  }
  m_query.append(condition);
}

void CQCraftman::AddCondition(int32_t kind, std::string_view condition) {
  // Tested before MakeConnector runs, because that call may set the WHERE flag; a skipped
  // condition would otherwise use up the WHERE, and the next one would start with AND.
  if (condition.empty())
    return;
  m_query.append(MakeConnector(kind));
  m_query.append(condition);
}

void CQCraftman::AddConditionFormat(int32_t kind, std::string_view statementTemplate,
                                    std::initializer_list<std::string_view> tables) {
  AddCondition(kind, FillTableSlots(statementTemplate, tables));
}

std::string CQCraftman::JoinConditions(std::string_view first, std::string_view second,
                                       std::string_view third) {
  std::string result;
  std::string_view separator;
  // The separator stays empty until a condition has been written, so an empty first part leaves no
  // leading AND.
  for (const std::string_view condition : {first, second, third}) {
    if (condition.empty())
      continue;
    result.append(separator);
    result.append(condition);
    separator = "AND ";
  }
  return result;
}

std::string CQCraftman::QualifyColumn(std::string_view alias, std::string_view column) {
  return Format("%s.%s", alias, column);
}

// Entries must be packed from the front, since the scan ends at the first -1. With {4, 7, -1, -1},
// index 9 goes into slot 2 and returns 2, while index 7 returns -1.
int16_t CQCraftman::AddUniqueIndex(std::span<int16_t> list, int16_t index) {
  for (size_t slot = 0; slot < list.size(); ++slot) {
    if (list[slot] == index)
      return -1;
    if (list[slot] == -1) {
      list[slot] = index;
      return static_cast<int16_t>(slot);
    }
  }
  return -1;
}

std::string CQCraftman::NormalizeText(std::string_view text, int16_t mode) {
  if (text.empty())
    return {};
  std::string converted(text);
  nuvtools::ConvertText(converted, mode);
  return converted;
}

int32_t CQCraftman::IsBlankText(std::string* text) {
  if (text == nullptr)
    return 1;
  nuvtools::NormalizeInPlace(*text, nuvtools::kNormalizeTrim);
  return NormalizeText(*text, nuvtools::kConvertQuotedValue).empty() ? 1 : 0;
}

int32_t CQCraftman::AreBothBlank(std::string* from, std::string* to) {
  return IsBlankText(from) != 0 && IsBlankText(to) != 0 ? 1 : 0;
}

}  // namespace qgen
