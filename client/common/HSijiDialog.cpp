#include "client/common/HSijiDialog.h"

#include "client/common/ValueText.h"
#include "platform/ui/DataExchange.h"

namespace nuvclient {
namespace {

constexpr int32_t kFirstId = 1100;
constexpr int32_t kOutputGroupId = 1099;
// The output destinations the dialog offers, by their "s_output" value.
constexpr struct {
  int32_t value;
  const char* caption;
} kOutputs[] = {{0, "画面(&V)"}, {1, "プレビュー(&P)"}, {2, "印刷(&R)"}};

// A copy of the one-row recordset `rows` (the dialog edits the copy).
ado::RecordsetPtr Copy(ado::Recordset& rows) {
  std::vector<ado::FieldInfo> fields;
  for (int32_t f = 0; f < rows.FieldCount(); ++f)
    fields.push_back(rows.Field(f));
  ado::RecordsetPtr copy = ado::MakeRecordset(fields);
  rows.MoveFirst();
  if (!rows.IsEOF()) {
    std::vector<com::Variant> values(rows.RowValues().begin(), rows.RowValues().end());
    copy->AppendRow(values);
  }
  copy->MoveFirst();
  return copy;
}

}  // namespace

HSijiDialog::HSijiDialog(ui::CWnd* parent, Mode mode, ado::Recordset& items, ado::Recordset& output,
                         ItemCheck check)
    : ui::CNUVODialog(0, parent),
      mode_(mode),
      items_(Copy(items)),
      output_(Copy(output)),
      check_(std::move(check)) {}

void HSijiDialog::OnCreateControls() {
  std::vector<std::vector<ui::CWnd*>> rows;
  int32_t id = kFirstId;
  for (int32_t f = 0; f < items_->FieldCount(); ++f) {
    const std::string& name = items_->Field(f).name;
    if (mode_ == Mode::kDisplayItems) {
      auto check = std::make_unique<ui::CButton>();
      check->Create(name, ui::BS_AUTOCHECKBOX, {}, this, id++);
      rows.push_back({check.get()});
      checks_.push_back(std::move(check));
      continue;
    }
    auto label = std::make_unique<ui::CStatic>();
    label->Create(name, ui::SS_LEFT | ui::SS_NOPREFIX, {}, this, id++);
    auto edit = std::make_unique<ui::CEdit>();
    edit->Create(ui::ES_LEFT, {}, this, id++);
    rows.push_back({label.get(), edit.get()});
    names_.push_back(std::move(label));
    values_.push_back(std::move(edit));
  }
  if (mode_ == Mode::kConditions) {
    outputCaption_.Create("出力先:", ui::SS_LEFT, {}, this, kOutputGroupId);
    std::vector<ui::CWnd*> line{&outputCaption_};
    for (const auto& output : kOutputs) {
      auto radio = std::make_unique<ui::CButton>();
      radio->Create(output.caption, ui::BS_AUTORADIOBUTTON, {}, this, id++);
      line.push_back(radio.get());
      outputs_.push_back(std::move(radio));
    }
    rows.push_back(line);
  }
  ok_.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
  cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
  rows.push_back({&ok_, &cancel_});
  LayoutRows(rows);
}

bool HSijiDialog::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText(mode_ == Mode::kConditions ? "条件指示" : "表示項目の指定");
  items_->MoveFirst();
  for (int32_t f = 0; f < items_->FieldCount() && !items_->IsEOF(); ++f) {
    const com::Variant value = items_->GetValue(f);
    if (mode_ == Mode::kDisplayItems) {
      com::Variant on;
      const bool checked = com::SUCCEEDED(value.ChangeType(com::VT_I4, on)) && on.i4() != 0;
      checks_[static_cast<size_t>(f)]->SetCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    } else {
      values_[static_cast<size_t>(f)]->SetWindowText(ValueText(value));
    }
  }
  if (mode_ == Mode::kConditions) {
    int32_t shown = 1;
    output_->MoveFirst();
    if (const int32_t field = output_->FieldIndex("s_output"); field >= 0 && !output_->IsEOF()) {
      com::Variant v;
      if (com::SUCCEEDED(output_->GetValue(field).ChangeType(com::VT_I4, v)))
        shown = v.i4();
    }
    for (size_t i = 0; i < outputs_.size(); ++i)
      outputs_[i]->SetCheck(kOutputs[i].value == shown ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    // The clerk starts typing in the first condition.
    if (!values_.empty()) {
      values_.front()->SetFocus();
      return false;
    }
  }
  return true;
}

void HSijiDialog::OnOK() {
  items_->MoveFirst();
  if (mode_ == Mode::kConditions && check_ && !items_->IsEOF()) {
    for (int32_t f = 0; f < items_->FieldCount(); ++f) {
      ui::CEdit& edit = *values_[static_cast<size_t>(f)];
      const std::string refusal = check_(items_->Field(f).name, com::Variant(edit.GetWindowText()));
      if (refusal.empty())
        continue;
      MessageBox(refusal, {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      edit.SetFocus();
      edit.SetSel(0, -1);
      return;
    }
  }
  for (int32_t f = 0; f < items_->FieldCount() && !items_->IsEOF(); ++f) {
    const com::Variant old = items_->GetValue(f);
    com::Variant typed;
    if (mode_ == Mode::kDisplayItems) {
      typed = com::Variant(checks_[static_cast<size_t>(f)]->GetCheck() == ui::BST_CHECKED ? 1 : 0);
    } else {
      typed = com::Variant(values_[static_cast<size_t>(f)]->GetWindowText());
    }
    // Stored in the item's type; a text that is none keeps the old value.
    try {
      items_->SetValue(f, typed);
    } catch (const std::exception&) {
      items_->SetValue(f, old);
    }
  }
  items_->Update();
  if (mode_ == Mode::kConditions && output_->FieldIndex("s_output") >= 0 && !output_->IsEOF()) {
    for (size_t i = 0; i < outputs_.size(); ++i) {
      if (outputs_[i]->GetCheck() == ui::BST_CHECKED)
        output_->SetValue("s_output", com::Variant(kOutputs[i].value));
    }
    output_->Update();
  }
  EndDialog(ui::IDOK);
}

}  // namespace nuvclient
