/*
 * Creates the controls of the order form from one table and hands them to the caller's map, which
 * owns them under their ids. The approval stamp has a class of its own and is added after the
 * table. The ids in the table have to agree with the constants in ctl, since DisplayStates and
 * FormLayout find the controls by those numbers and pass over any they do not find.
 */
#include "client/order/FormControls.h"

#include "client/slipkit/ApprovalStamp.h"
#include "client/slipkit/FormControl.h"

namespace j5240 {
namespace {

using Kind = slipkit::ControlKind;

// Form 101's controls in their tab order.
constexpr slipkit::ControlEntry kControls[] = {
    {19213, Kind::kStatic, "自動付番情報"},
    {19000, Kind::kCaption, "受　注　日"},
    {19001, Kind::kDate, ""},
    {19002, Kind::kCaption, "受注番号"},
    {19055, Kind::kField, ""},
    {19004, Kind::kCaption, "得意先コード"},
    {19056, Kind::kField, ""},
    {19006, Kind::kButton, ""},
    {19007, Kind::kCaption, "見積番号"},
    {19057, Kind::kField, ""},
    {19009, Kind::kButton, ""},
    {19044, Kind::kGroup, ""},
    {19045, Kind::kCheck, "納　期(&D)"},
    {19046, Kind::kDate, ""},
    {19047, Kind::kButton, "検索終了(&E)"},
    {19048, Kind::kButton, "登録(&S)"},
    {19049, Kind::kButton, "リセット(&R)"},
    {19013, Kind::kCaption, "先方担当者"},
    {19058, Kind::kField, ""},
    {19016, Kind::kCaption, "担当者"},
    {19059, Kind::kField, ""},
    {19018, Kind::kButton, ""},
    {19019, Kind::kCaption, ""},
    {19020, Kind::kCaption, "部　門"},
    {19060, Kind::kField, ""},
    {19022, Kind::kButton, ""},
    {19023, Kind::kCaption, ""},
    {19021, Kind::kCaption, "プロジェクト2"},
    {19064, Kind::kField, ""},
    {19025, Kind::kButton, ""},
    {19061, Kind::kCaption, ""},
    {19065, Kind::kCaption, "プロジェクト３"},
    {19068, Kind::kField, ""},
    {19066, Kind::kButton, ""},
    {19067, Kind::kCaption, ""},
    {19024, Kind::kCaption, "摘　要"},
    {19062, Kind::kField, ""},
    {19026, Kind::kButton, ""},
    {19027, Kind::kGrid, ""},
    {19010, Kind::kCaption, "直送先コード"},
    {19063, Kind::kField, ""},
    {19012, Kind::kButton, ""},
    {19029, Kind::kGrid, ""},
    {19030, Kind::kCaption, "明細数"},
    {19031, Kind::kCaption, ""},
    {19032, Kind::kCaption, " 金額合計"},
    {19033, Kind::kCaption, ""},
    {19034, Kind::kCaption, " 消費税等"},
    {19035, Kind::kCaption, ""},
    {19036, Kind::kCaption, " 税込合計"},
    {19037, Kind::kCaption, ""},
    {19038, Kind::kCaption, " 原価合計"},
    {19039, Kind::kCaption, ""},
    {19040, Kind::kCaption, " 粗利益"},
    {19041, Kind::kCaption, ""},
    {19042, Kind::kCaption, " 利益率％"},
    {19043, Kind::kCaption, ""},
    {19028, Kind::kGrid, ""},
    {19050, Kind::kCaption, " 消費税等"},
    {19051, Kind::kCombo, ""},
    {19052, Kind::kEdit, ""},
    {19054, Kind::kEdit, ""},
    {19053, Kind::kEdit, ""},
};

}  // namespace

void FormControls::Create(ui::CWnd& form, Map& controls) {
  // The table's order is the order of creation; the map sorts by id and says nothing about tabs.
  // An id listed twice would replace, and so destroy, the control made first.
  for (const slipkit::ControlEntry& c : kControls)
    controls[c.id] = slipkit::MakeFormControl(c, &form);
  auto stamp = std::make_unique<slipkit::ApprovalStamp>();
  // The window is created while the local pointer still has the concrete type, since the map holds
  // plain CWnd pointers. Users of the stamp cast back to ApprovalStamp to draw or place it.
  stamp->Create(&form, ctl::kStamp);
  controls[ctl::kStamp] = std::move(stamp);
}

}  // namespace j5240
