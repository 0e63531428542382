// The dialogs of the condition store (NuvoHSijiIo.h): the conditions, one line per item (its
// name and its value, typed), with the output chosen below (画面, プレビュー, 印刷); or the display
// items, one check box per item (by the form's captions, two a line, when a form is given). OK
// takes the lines as the items' new values, in their types; a value that is not of its item's type
// keeps the item's old value. A value the store's check refuses keeps the dialog open on its line
// with the refusal shown, nothing taken. F8 on a code line opens its master's reference window; the
// code chosen there fills the line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/ConditionForm.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class HSijiDialog : public ui::CNUVODialog {
 public:
  enum class Mode { kConditions, kDisplayItems };

  // The refusal text of a typed value of item `key`, empty when it may be taken.
  using ItemCheck = std::function<std::string(std::string_view key, const com::Variant& typed)>;

  // With a `form` the conditions (or the display items) show as its lines (ConditionForm.h)
  // rather than by their keys.
  HSijiDialog(ui::CWnd* parent, Mode mode, ado::Recordset& items, ado::Recordset& output,
              ConditionForm form = {}, ItemCheck check = {});

  // After IDOK: the items and the output settings as the clerk left them.
  ado::RecordsetPtr Conditions() const { return items_; }
  ado::RecordsetPtr Output() const { return output_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;
  bool PreTranslateMessage(ui::MSG* msg) override;

 private:
  // One line of the form: its caption and the control of its kind.
  struct FormLine {
    const ConditionFormItem* item = nullptr;
    std::unique_ptr<ui::CStatic> label;
    std::unique_ptr<ui::CEdit> edit;
    std::unique_ptr<CNuvDateTimeCtrl> date;
    std::unique_ptr<ui::CComboBox> choice;
    std::unique_ptr<ui::CButton> check;
    ui::CWnd* control() const;
  };
  void CreateFormLines(std::vector<std::vector<ui::CWnd*>>& rows, int32_t& id);
  void ShowFormValues();
  // The form's values into the items; false (the line focused, its refusal shown) when the
  // check refuses one.
  bool TakeFormValues();
  void TakeOutput();
  // The master line `line` refers to now (its choice's value), null when none.
  const ConditionReference* ReferenceOf(const FormLine& line) const;
  // F8 on `line`: its reference window, or the box that there is nothing to show.
  void OpenReference(FormLine& line);
  ui::LRESULT OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnReferenceClosed(ui::WPARAM wParam, ui::LPARAM lParam);
  FormLine* LineOf(ui::HWND window);

  Mode mode_;
  ConditionForm form_;
  std::vector<FormLine> lines_;
  ado::RecordsetPtr items_;
  ado::RecordsetPtr output_;
  ItemCheck check_;
  std::vector<std::unique_ptr<ui::CStatic>> names_;
  std::vector<std::unique_ptr<ui::CEdit>> values_;
  std::vector<std::unique_ptr<ui::CButton>> checks_;
  ui::CStatic outputCaption_;
  std::vector<std::unique_ptr<ui::CButton>> outputs_;
  ui::CButton ok_;
  ui::CButton cancel_;
  std::unique_ptr<CNUVOMaster2> master_;
  int32_t masterKind_ = 0;
};

}  // namespace nuvclient
