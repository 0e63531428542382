#include "querygen/builder/NSykQCraftman.h"

namespace qgen {
namespace {

constexpr KeyColumnOverride kOverrides[] = {
    {14, "DITL", "NSykdBiko", true},   {19, "HEAD", "NSykhYmd1", true},
    {27, "HEAD", "NSykhTekmei", true}, {47, "DITL", "NSykdPj1ID", false},
    {48, "DITL", "NSykdPj2ID", false}, {49, "DITL", "NSykdPj3ID", false},
};

}  // namespace

CNSykQCraftman::CNSykQCraftman() : CSlipQCraftman(kFamilyShipment) {}

CNSykQCraftman::~CNSykQCraftman() = default;

void CNSykQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  FillFamilyEntries({.customer = "NSykhLink1OldID",
                     .employee = "NSykhTanOldID",
                     .department = "NSykhBmnOldID",
                     .consignee = "NSykhCykOldID",
                     .product = "NSykdNSmsmOldID",
                     .warehouse = "NSykdNEmsSoOldID",
                     .projects = {"NSykdPj1ID", "NSykdPj2ID", "NSykdPj3ID"},
                     .projectCodes = {"NSykdPj1ID", "NSykdPj2ID", "NSykdPj3ID"}});
}

std::string CNSykQCraftman::GetCodeColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(kOverrides, keyKind))
    return QualifyColumn(o->alias, o->column);
  return CSlipQCraftman::GetCodeColumn(keyKind);
}

std::string CNSykQCraftman::GetIdColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(kOverrides, keyKind); o && o->nullIds)
    return "NULL";
  return CSlipQCraftman::GetIdColumn(keyKind);
}

std::string CNSykQCraftman::GetOldIdColumn(int16_t keyKind) const {
  if (const auto* o = FindOverride(kOverrides, keyKind); o && o->nullIds)
    return "NULL";
  return CSlipQCraftman::GetOldIdColumn(keyKind);
}

const std::string& CNSykQCraftman::BuildSelectFrom(std::string_view selectList,
                                                   const std::vector<int16_t>& conditionClasses) {
  StartSelect(selectList);
  AppendHeadDetailFrom("NSykh", "NSykd", "NSykhID", "NSykdNHedID");
  AppendConditionClasses("NSykdConditionClass", "NSykhConditionClass", conditionClasses);
  AppendSlipKindLists("NsykdDkbn", "NSykhDkbn");
  return GetText();
}

}  // namespace qgen
