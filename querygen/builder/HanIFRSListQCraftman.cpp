#include "querygen/builder/HanIFRSListQCraftman.h"

#include "querygen/builder/KeyKindTable.h"
#include "querygen/builder/NDfQCraftman.h"

namespace qgen {
namespace {

constexpr KeyKindColumns kIfrsListColumns[] = {
    {14, "TEMPNDF.NDfBiko", "NULL"},
    {22, "TEMPNDF.NDfhYmd1", "NULL"},
    {27, {}, "NULL"},
    {47, "TEMPNDF.NDfPj1ID", {}},
    {48, "TEMPNDF.NDfPj2ID", {}},
    {49, "TEMPNDF.NDfPj3ID", {}},
    {52, "TEMPNDF.NDfhDenku", "NULL"},
    {54, "DITL_NSMSM_H2GROUP.H2GroupCode", {}},
    {55, "TEMPNDF.NDfTaxCode", "NULL"},
};

}  // namespace

CHanIFRSListQCraftman::CHanIFRSListQCraftman() : CSlipQCraftman(kFamilySales) {}

CHanIFRSListQCraftman::~CHanIFRSListQCraftman() = default;

void CHanIFRSListQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  // Entries 18, 49 and 65 to 67 stay empty; 71 and 72 keep the slip builder's texts. The product
  // (39) and the OCD customer (9) are outer joins here.
  SetJoinEntry(0, DatedEntry("INNER JOIN", "NTmsm", "HEAD_NTMSM_TCD", "TEMPNDF.NDfhLink1OldID"));
  SetJoinEntry(9, DatedEntry("LEFT OUTER JOIN", "NTmsm", "HEAD_NTMSM_NTMSM_OCD",
                             "HEAD_NTMSM_TCD.NTmsmOcdOldID"));
  SetJoinEntry(
      36, DatedEntry("LEFT OUTER JOIN", "Employee", "HEAD_EMPLOYEE_TAN", "TEMPNDF.NDfhTanOldID"));
  SetJoinEntry(
      37, DatedEntry("LEFT OUTER JOIN", "Soshiki", "HEAD_SOSHIKI_BMN", "TEMPNDF.NDfhBmnOldID"));
  SetJoinEntry(38,
               DatedEntry("LEFT OUTER JOIN", "NTmsm", "HEAD_NTMSM_CCD", "TEMPNDF.NDfhCykOldID"));
  SetJoinEntry(39,
               DatedEntry("LEFT OUTER JOIN", "NSmsm", "DITL_NSMSM_SCD", "TEMPNDF.NDfNSmsmOldID"));
  SetJoinEntry(48,
               DatedEntry("LEFT OUTER JOIN", "NEms", "DITL_NEMS_SOKO", "TEMPNDF.NDfNEmsSoOldID"));
  SetJoinEntry(68, Format("LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = TEMPNDF.%s ) ",
                          "NDfPj1ID"));
  SetJoinEntry(69, Format("LEFT OUTER JOIN Pj DITL_PJ2_CODE ON (DITL_PJ2_CODE.PjID = TEMPNDF.%s ) ",
                          "NDfPj2ID"));
  SetJoinEntry(70, Format("LEFT OUTER JOIN Pj DITL_PJ3_CODE ON (DITL_PJ3_CODE.PjID = TEMPNDF.%s ) ",
                          "NDfPj3ID"));
}

std::string CHanIFRSListQCraftman::GetCodeColumn(int16_t keyKind) const {
  const KeyKindColumns* c = FindKeyKind(kIfrsListColumns, keyKind);
  if (c != nullptr && !c->code.empty())
    return std::string(c->code);
  return CSlipQCraftman::GetCodeColumn(keyKind);
}

std::string CHanIFRSListQCraftman::GetOldIdColumn(int16_t keyKind) const {
  const KeyKindColumns* c = FindKeyKind(kIfrsListColumns, keyKind);
  if (c != nullptr && !c->oldId.empty())
    return std::string(c->oldId);
  return CSlipQCraftman::GetOldIdColumn(keyKind);
}

void CHanIFRSListQCraftman::AddDenkuFlags(const std::array<int16_t, 9>& switches) {
  static constexpr std::array<int16_t, 7> kClasses{0, 1, 2, 3, 4, 8, 9};
  for (size_t i = 0; i < kClasses.size(); ++i) {
    if (switches[i] != 0)
      m_denku.push_back(kClasses[i]);
  }
}

std::string CHanIFRSListQCraftman::MakeSlipKindCondition(int32_t onHeader,
                                                         const std::vector<int16_t>& kinds) {
  return CNDfQCraftman::MakeSlipKindCondition(onHeader, kinds);
}

const std::string& CHanIFRSListQCraftman::BuildSelectFrom(
    std::string_view selectList, const std::vector<int16_t>& conditionClasses) {
  StartSelect(selectList);
  Append("FROM %s HEAD INNER JOIN %s DITL ");
  AppendSalesTablesJoin(conditionClasses, &MakeSlipKindCondition, m_denku);
  return GetText();
}

const std::string& CHanIFRSListQCraftman::BuildSelectFromWork(
    std::string_view selectList, const std::vector<int16_t>& /*conditionClasses*/) {
  StartSelect(selectList);
  Append("FROM ");
  Append("%s TEMPNDF ");
  return GetText();
}

std::string CHanIFRSListQCraftman::MakeStockJoins(int32_t withGroup) const {
  std::string text = Format(
      "LEFT OUTER JOIN NZkkn DITL_NZKKN ON (DITL_NZKKN.NZkknNSmsmOldID = TEMPNDF.%s AND "
      "DITL_NZKKN.NZkknDkbn = 0) ",
      "NDfNSmsmOldID");
  if (StockJoinsWithGroup(withGroup)) {
    text.append(
        "LEFT OUTER JOIN H2Group DITL_NSMSM_H2GROUP ON\t( DITL_NSMSM_H2GROUP.H2GROUPCODE = "
        "DITL_NSMSM_SCD.NSmsmGroupCode ) ");
  }
  return text;
}

}  // namespace qgen
