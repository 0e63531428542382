/*
 * Assembles the shared parts of a slip statement: the SELECT start, the HEAD and DITL join, the
 * class and kind conditions, and the catalogue joins. Catalogue texts outlast a statement, while
 * the used-join marks belong to one statement and are cleared by StartSelect. The condition
 * helpers only append to the text, so they rely on an ON or WHERE clause already being open.
 */
#include "querygen/builder/SlipQCraftman.h"

#include "querygen/builder/BuilderError.h"

namespace qgen {

// The overrides are kept as a view, not copied, so the table passed in must outlive the builder.
CSlipQCraftman::CSlipQCraftman(int32_t family, std::span<const KeyColumnOverride> columnOverrides)
    : m_family(family), m_overrides(columnOverrides) {
  // The free mark is -1 because 0 is itself a catalogue index.
  m_usedJoins.fill(-1);
}

CSlipQCraftman::~CSlipQCraftman() = default;

void CSlipQCraftman::CheckIndex(int16_t index) {
  if (index < 0 || index >= kCatalogueSize) {
    // The 72 is written out in the message and must follow any change of kCatalogueSize.
    ThrowInvalidArgument(Format("join catalogue index %d is outside 0 to 72", index));
  }
}

const std::string& CSlipQCraftman::GetJoinEntry(int16_t index) const {
  CheckIndex(index);
  return m_catalogue[index];
}

void CSlipQCraftman::SetJoinEntry(int16_t index, std::string text) {
  CheckIndex(index);
  // Replacing an entry neither frees its mark nor alters a join already appended to the statement.
  m_catalogue[index] = std::move(text);
}

void CSlipQCraftman::ResetUsedJoins() {
  m_usedJoins.fill(-1);
}

void CSlipQCraftman::UseJoin(int16_t index) {
  CheckIndex(index);
  // A negative result means no new mark was made, so the text is not appended again.
  if (AddUniqueIndex(m_usedJoins, index) >= 0) {
    Append(m_catalogue[index]);
  }
}

void CSlipQCraftman::MarkJoined(int16_t index) {
  CheckIndex(index);
  AddUniqueIndex(m_usedJoins, index);
}

void CSlipQCraftman::StartSelect(std::string_view selectList) {
  ResetUsedJoins();
  ResetWhereFlag();
  ReplaceText(Format("SELECT %s", selectList));
}

void CSlipQCraftman::AppendConditionClasses(std::string_view detailColumn,
                                            std::string_view headColumn,
                                            const std::vector<int16_t>& classes) {
  if (classes.empty()) {
    // For the sales tables this gives "AND ( DITL.NDfConditionClass = 1 ) ", and the next line the
    // same test on HEAD.NDfhConditionClass.
    Append(Format("AND ( %s.%s = %d ) ", "DITL", detailColumn, 1));
    Append(Format("AND ( %s.%s = %d ) ", "HEAD", headColumn, 1));
  } else {
    AppendLevelConditions(MakeQualifiedShortInList("DITL", detailColumn, classes),
                          MakeQualifiedShortInList("HEAD", headColumn, classes));
  }
}

void CSlipQCraftman::AppendLevelConditions(std::string_view detailCondition,
                                           std::string_view headCondition) {
  Append("AND ");
  // No blank is added after the condition, so it must end in one or the next "AND " would run into
  // it.
  Append(detailCondition);
  Append("AND ");
  Append(headCondition);
}

void CSlipQCraftman::AppendSalesTablesJoin(
    const std::vector<int16_t>& conditionClasses,
    std::string (*kindCondition)(int32_t, const std::vector<int16_t>&),
    const std::vector<int16_t>& denku) {
  // Opens the ON clause that every condition below continues with "AND ", so it has to come first.
  Append(Format("ON  ( HEAD.%s = DITL.%s ) ", "NDfhID", "NDfNHedID"));
  AppendConditionClasses("NDfConditionClass", "NDfhConditionClass", conditionClasses);
  if (!GetSlipKinds().empty())
    AppendLevelConditions(kindCondition(0, GetSlipKinds()), kindCondition(1, GetSlipKinds()));
  if (!denku.empty())
    AddQualifiedShortInList(kConnectorAnd, "HEAD", "NDfhDenku", denku);
}

void CSlipQCraftman::AppendHeadDetailFrom(std::string_view head, std::string_view detail,
                                          std::string_view headKey, std::string_view detailLink) {
  Append(Format("FROM %s HEAD INNER JOIN %s DITL ", head, detail));
  Append(Format("ON  ( HEAD.%s = DITL.%s ) ", headKey, detailLink));
}

void CSlipQCraftman::AppendSlipKindLists(std::string_view detailColumn,
                                         std::string_view headColumn) {
  if (m_slipKinds.empty())
    return;
  AppendLevelConditions(MakeQualifiedShortInList("DITL", detailColumn, m_slipKinds),
                        MakeQualifiedShortInList("HEAD", headColumn, m_slipKinds));
}

const KeyColumnOverride* CSlipQCraftman::FindOverride(std::span<const KeyColumnOverride> overrides,
                                                      int16_t keyKind) {
  // The first match wins if a kind is listed twice; the pointer returned leads into the caller's
  // table.
  for (const KeyColumnOverride& o : overrides) {
    if (o.keyKind == keyKind)
      return &o;
  }
  return nullptr;
}

}  // namespace qgen
