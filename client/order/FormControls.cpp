#include "client/order/FormControls.h"

#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StaticCaption.h"
#include "client/common/StaticEx.h"
#include "client/slipkit/ApprovalStamp.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Static.h"

namespace j5240 {
namespace {

enum class Kind { kStatic, kCaption, kField, kDate, kButton, kGrid, kGroup, kCheck, kCombo, kEdit };

struct Control {
  int32_t id;
  Kind kind;
  const char* text;
};

// Form 101's controls in their tab order.
constexpr Control kControls[] = {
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

std::unique_ptr<ui::CWnd> Make(const Control& c, ui::CWnd* parent) {
  const ui::CRect none{};
  switch (c.kind) {
    case Kind::kStatic: {
      auto w = std::make_unique<ui::CStatic>();
      w->Create(c.text, ui::SS_LEFT, none, parent, c.id);
      return w;
    }
    case Kind::kCaption: {
      auto w = std::make_unique<nuvclient::CStaticCaption>();
      w->Create(c.text, ui::SS_LEFT, none, parent, c.id);
      return w;
    }
    case Kind::kField: {
      // Never typed into: entering a field lays a floating editor over it.
      auto w = std::make_unique<nuvclient::CStaticEx>();
      w->Create(ui::ES_READONLY, none, parent, c.id);
      return w;
    }
    case Kind::kDate: {
      auto w = std::make_unique<nuvclient::CNuvDateTimeCtrl>();
      w->Create("", 0, none, parent, c.id);
      return w;
    }
    case Kind::kButton: {
      auto w = std::make_unique<nuvclient::CNuvButton>();
      w->Create(c.text, 0, none, parent, c.id);
      return w;
    }
    case Kind::kGrid: {
      auto w = std::make_unique<nuvclient::CNuvTbl2>();
      w->Create("", 0, none, parent, c.id);
      return w;
    }
    case Kind::kGroup: {
      auto w = std::make_unique<ui::CButton>();
      w->Create(c.text, ui::BS_GROUPBOX, none, parent, c.id);
      return w;
    }
    case Kind::kCheck: {
      auto w = std::make_unique<ui::CButton>();
      w->Create(c.text, ui::BS_AUTOCHECKBOX, none, parent, c.id);
      return w;
    }
    case Kind::kCombo: {
      auto w = std::make_unique<ui::CComboBox>();
      w->Create(ui::CBS_DROPDOWNLIST, none, parent, c.id);
      return w;
    }
    case Kind::kEdit: {
      auto w = std::make_unique<nuvclient::CNuvEdit>();
      w->Create("", 0, none, parent, c.id);
      return w;
    }
  }
  return nullptr;
}

}  // namespace

void FormControls::Create(ui::CWnd& form, Map& controls) {
  for (const Control& c : kControls)
    controls[c.id] = Make(c, &form);
  auto stamp = std::make_unique<slipkit::ApprovalStamp>();
  stamp->Create(&form, ctl::kStamp);
  controls[ctl::kStamp] = std::move(stamp);
}

}  // namespace j5240
