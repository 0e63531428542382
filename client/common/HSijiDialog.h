// The dialogs of the condition store (NuvoHSijiIo.h): the conditions, one line per item (its
// name and its value, typed), with the output chosen below (画面, プレビュー, 印刷); or the display
// items, one check box per item. OK takes the lines as the items' new values, in their types;
// a value that is not of its item's type keeps the item's old value.
#pragma once

#include <memory>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class HSijiDialog : public ui::CNUVODialog {
 public:
  enum class Mode { kConditions, kDisplayItems };

  HSijiDialog(ui::CWnd* parent, Mode mode, ado::Recordset& items, ado::Recordset& output);

  // After IDOK: the items and the output settings as the clerk left them.
  ado::RecordsetPtr Conditions() const { return items_; }
  ado::RecordsetPtr Output() const { return output_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  Mode mode_;
  ado::RecordsetPtr items_;
  ado::RecordsetPtr output_;
  std::vector<std::unique_ptr<ui::CStatic>> names_;
  std::vector<std::unique_ptr<ui::CEdit>> values_;
  std::vector<std::unique_ptr<ui::CButton>> checks_;
  ui::CStatic outputCaption_;
  std::vector<std::unique_ptr<ui::CButton>> outputs_;
  ui::CButton ok_;
  ui::CButton cancel_;
};

}  // namespace nuvclient
