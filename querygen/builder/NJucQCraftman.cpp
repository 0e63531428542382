#include "querygen/builder/NJucQCraftman.h"

namespace qgen {
namespace {

constexpr KeyColumnOverride kOverrides[] = {
    {14, "DITL", "NJucdBiko", true},   {27, "HEAD", "NJuchTekmei", true},
    {37, "HEAD", "NJuchYmd1", true},   {38, "HEAD", "NJuchYmd1", true},
    {39, "HEAD", "NJuchYmd2", true},   {47, "DITL", "NJucdPj1ID", false},
    {48, "DITL", "NJucdPj2ID", false}, {49, "DITL", "NJucdPj3ID", false},
};

}  // namespace

CNJucQCraftman::CNJucQCraftman() : CSlipQCraftman(kFamilyOrder) {}

CNJucQCraftman::~CNJucQCraftman() = default;

void CNJucQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  FillFamilyEntries({.customer = "NJuchLink1OldID",
                     .supplier = "NJuchLink1OldID",
                     .employee = "NJuchTanOldID",
                     .department = "NJuchBmnOldID",
                     .consignee = "NJuchCykOldID",
                     .product = "NJucdNSmsmOldID",
                     .warehouse = "NJucdNEmsSoOldID",
                     .projects = {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"},
                     .projectCodes = {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"}});
}

std::string CNJucQCraftman::GetCodeColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(kOverrides, keyKind))
    return QualifyColumn(o->alias, o->column);
  return CSlipQCraftman::GetCodeColumn(keyKind);
}

std::string CNJucQCraftman::GetIdColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(kOverrides, keyKind); o && o->nullIds)
    return "NULL";
  return CSlipQCraftman::GetIdColumn(keyKind);
}

std::string CNJucQCraftman::GetOldIdColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(kOverrides, keyKind); o && o->nullIds)
    return "NULL";
  return CSlipQCraftman::GetOldIdColumn(keyKind);
}

const std::string& CNJucQCraftman::BuildSelectFrom(std::string_view selectList,
                                                   const std::vector<int16_t>& conditionClasses) {
  StartSelect(selectList);
  AppendHeadDetailFrom("NJuch", "NJucd", "NJuchID", "NJucdNHedID");
  AppendConditionClasses("NJucdConditionClass", "NJuchConditionClass", conditionClasses);
  AppendSlipKindLists("NJucdDkbn", "NJuchDkbn");
  return GetText();
}

}  // namespace qgen
