#include "server/statement/common/StatementLayouts.h"

#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"

namespace nsst {
namespace {

using nuvschema::FieldDefinition;

// Each field of the two condition layouts keeps the caller's value and type.
constexpr FieldDefinition Kept(std::string_view name) {
  return {name, 16, ado::adFldUpdatable | ado::adFldIsNullable, ado::adVariant};
}

constexpr FieldDefinition kConditionFields[] = {
    Kept("SH_Kikan_Start"),
    Kept("SH_Kikan_End"),
    Kept("SH_Smb"),
    Kept("SH_Code_Start"),
    Kept("SH_Code_End"),
    Kept("SH_Ocd_OldID"),
    Kept("SH_Keitai"),
    Kept("SH_Out"),
    Kept("SH_Only"),
    Kept("SH_Yosi"),
    Kept("SH_Bunrui"),
    Kept("SH_Inji0"),
    Kept("SH_Inji1"),
    Kept("SH_Inji2"),
    Kept("SH_Inji3"),
    Kept("SH_Inji4"),
    Kept("SH_Inji5"),
    Kept("SH_Inji6"),
    Kept("SH_Inji7"),
    Kept("SH_Inji8"),
    Kept("SH_Inji9"),
    Kept("SH_Inji10"),
    Kept("SH_Inji11"),
    Kept("SH_Coment_1"),
    Kept("SH_Coment_2"),
    Kept("SH_Coment_3"),
    Kept("SH_Jyoken1"),
    Kept("SH_Jyoken2"),
    Kept("SH_Jyoken3"),
    Kept("SH_Kagami"),
    Kept("SH_Hikae"),
    Kept("SH_Page"),
    Kept("SH_Kaisi"),
    Kept("SH_Shamei"),
    Kept("SH_Program"),
    Kept("SH_User"),
    // The computer name is the one optional text, read only from a fixed text field.
    {"SH_ComputerName", 64, ado::adFldUpdatable | ado::adFldIsNullable, ado::adWChar},
    Kept("sh_identity"),
    Kept("sh_vendortype"),
};

constexpr FieldDefinition kMappedConditionFields[] = {
    Kept("sh_dkbn"),
    Kept("sh_requestday"),
    Kept("sh_contangodate"),
    Kept("sh_startdate"),
    Kept("sh_enddate"),
    Kept("sh_enddateex"),
    Kept("sh_requestcode_from"),
    Kept("sh_requestcode_to"),
    Kept("sh_ocdoldid"),
    Kept("sh_paper_type"),
    Kept("sh_paper_no"),
    Kept("sh_order"),
    Kept("sh_nkn"),
    Kept("sh_stddate"),
};

}  // namespace

ado::RecordsetPtr MakeStatementLayout(std::string_view layout) {
  ado::RecordsetPtr made;
  com::HRESULT hr = com::S_OK;
  if (layout == kConditionLayout) {
    hr = nuvschema::MakeRecordsetFromDefinition(kConditionFields, made);
  } else if (layout == kMappedConditionLayout) {
    hr = nuvschema::MakeRecordsetFromDefinition(kMappedConditionFields, made);
  } else {
    hr = nuvschema::MakeEmptyRecordset(layout, made);
  }
  framework::CheckComResult(hr);
  return made;
}

}  // namespace nsst
