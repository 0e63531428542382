/*
 * Edits private one-row copies of the items and the output settings, so the caller's recordsets
 * keep their values. OnCreateControls builds either the lines of the form or one control per
 * field, OnInitDialog fills them from the copies, and OnOK checks and stores them back before
 * closing. F8 on an edit line opens a reference window, whose answer returns as a message and is
 * matched to its line by the edit's window handle.
 */
#include "client/common/HSijiDialog.h"

#include "client/common/MasterKeys.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "platform/com/Text.h"
#include "platform/tools/Dates.h"
#include "platform/ui/DataExchange.h"

namespace nuvclient {
namespace {

constexpr int32_t kFirstId = 1100;
using masters::kByCode;
constexpr int32_t kNothingToShow = 1795;  // "no master to refer to"

constexpr int32_t kOutputGroupId = 1099;
// The output destinations the dialog offers, by their "s_output" value.
constexpr struct {
  int32_t value;
  const char* caption;
} kOutputs[] = {{0, "画面(&V)"}, {1, "プレビュー(&P)"}, {2, "印刷(&R)"}};

// A copy of the one-row recordset `rows` (the dialog edits the copy), with the items of `form`
// it lacks added as 0 or empty.
ado::RecordsetPtr Copy(ado::Recordset& rows, const ConditionForm& form = {}) {
  // The fields of the source come first and the added items after them, so the index of a source
  // field is the same in the copy.
  std::vector<ado::FieldInfo> fields;
  for (int32_t f = 0; f < rows.FieldCount(); ++f)
    fields.push_back(rows.Field(f));
  std::vector<com::Variant> added;
  for (const ConditionFormItem& item : form) {
    if (rows.FieldIndex(item.key) >= 0)
      continue;
    const bool text = item.kind == ConditionFormItem::Kind::kText;
    if (item.kind == ConditionFormItem::Kind::kCheck) {
      // A switch starts as the screen shows it without the item.
      fields.push_back({item.key, ado::adSmallInt, 2});
      added.push_back(com::Variant(item.initial));
      continue;
    }
    fields.push_back({item.key, text ? ado::adVarWChar : ado::adInteger, text ? 64 : 4});
    // A choice starts on its first value, which the form makes the one the screen reads when
    // the item is missing.
    const int32_t first = item.choices.empty() ? 0 : item.choices.front().first;
    added.push_back(text ? com::Variant(std::string()) : com::Variant(first));
  }
  ado::RecordsetPtr copy = ado::MakeRecordset(fields);
  // This moves the cursor of the caller's recordset too, although its values are only read.
  rows.MoveFirst();
  std::vector<com::Variant> values;
  if (!rows.IsEOF())
    values.assign(rows.RowValues().begin(), rows.RowValues().end());
  // An empty source still yields a row when the form adds items: its own fields are left as empty
  // variants and the added defaults follow. An empty source with nothing added gives a copy
  // without a row, and the code below checks IsEOF for that case.
  if (!rows.IsEOF() || !added.empty()) {
    values.resize(static_cast<size_t>(rows.FieldCount()));
    values.insert(values.end(), added.begin(), added.end());
    copy->AppendRow(values);
  }
  copy->MoveFirst();
  return copy;
}

// A value that cannot be converted to an integer counts as 0.
int32_t NumberOf(const com::Variant& value) {
  com::Variant number;
  return com::SUCCEEDED(value.ChangeType(com::VT_I4, number)) ? number.i4() : 0;
}

}  // namespace

HSijiDialog::HSijiDialog(ui::CWnd* parent, Mode mode, ado::Recordset& items, ado::Recordset& output,
                         ConditionForm form, ItemCheck check)
    : ui::CNUVODialog(0, parent),
      mode_(mode),
      form_(std::move(form)),
      items_(Copy(items, form_)),
      output_(Copy(output)),
      check_(std::move(check)) {
  // OpenReference starts the exchange that these two messages finish, one with a chosen row and
  // the other without.
  OnMessage(components::kMsgReferenceChosen, &HSijiDialog::OnReferenceChosen);
  OnMessage(components::kMsgReferenceClosed, &HSijiDialog::OnReferenceClosed);
}

ui::CWnd* HSijiDialog::FormLine::control() const {
  // A line holds exactly one of these controls, so the order of the tests does not matter. The
  // label is not counted.
  if (check)
    return check.get();
  if (date)
    return date.get();
  if (choice)
    return choice.get();
  return edit.get();
}

void HSijiDialog::CreateFormLines(std::vector<std::vector<ui::CWnd*>>& rows, int32_t& id) {
  using Kind = ConditionFormItem::Kind;
  for (const ConditionFormItem& item : form_) {
    FormLine line;
    // The line points into form_, so form_ must not be changed or resized once the lines exist.
    line.item = &item;
    if (item.kind == Kind::kCheck) {
      // The switches stand two a line, each its own caption.
      line.check = std::make_unique<ui::CButton>();
      line.check->Create(item.caption, ui::BS_AUTOCHECKBOX, {}, this, id++);
      // A row is shared only when the line just before is also a switch that stands alone. Three
      // switches in a row give {A, B} and {C}, and a text line between two switches puts them on
      // separate rows.
      if (!rows.empty() && rows.back().size() == 1 && !lines_.empty() && lines_.back().check)
        rows.back().push_back(line.check.get());
      else
        rows.push_back({line.check.get()});
      lines_.push_back(std::move(line));
      continue;
    }
    line.label = std::make_unique<ui::CStatic>();
    line.label->Create(item.caption, ui::SS_LEFT, {}, this, id++);
    const uint32_t style = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP;
    if (item.kind == Kind::kDate) {
      line.date = std::make_unique<CNuvDateTimeCtrl>();
      line.date->Create("", style, {}, this, id++);
      line.date->put_DateStyle(2);
      line.date->SetRange(1, CNuvDateTimeCtrl::kHighestDate);
    } else if (item.kind == Kind::kChoice) {
      line.choice = std::make_unique<ui::CComboBox>();
      line.choice->Create(style | ui::CBS_DROPDOWNLIST, {}, this, id++);
      // The value travels as item data, while ShowFormValues selects by position. The list must
      // therefore keep the order of the choices, and a sorting style would break that match.
      for (const auto& [value, caption] : item.choices)
        line.choice->SetItemData(line.choice->AddString(caption), value);
    } else {
      line.edit = std::make_unique<ui::CEdit>();
      line.edit->Create(ui::ES_LEFT, {}, this, id++);
    }
    // The rows keep plain pointers to the controls. Moving the line into lines_ moves only the
    // owning pointers, so these stay valid.
    rows.push_back({line.label.get(), line.control()});
    lines_.push_back(std::move(line));
  }
}

void HSijiDialog::ShowFormValues() {
  items_->MoveFirst();
  if (items_->IsEOF())
    return;
  for (FormLine& line : lines_) {
    const com::Variant value = items_->GetValue(line.item->key);
    if (line.check) {
      // Only a stored 1 ticks a switch of the form. TakeFormValues writes back 1 or 0.
      line.check->SetCheck(NumberOf(value) == 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    } else if (line.date) {
      const int32_t date = NumberOf(value);
      // A stored number that is no valid date is shown as 0.
      line.date->put_Date(nuvtools::IsValidDate(date) ? date : 0);
    } else if (line.choice) {
      const int32_t stored = NumberOf(value);
      for (int32_t i = 0; i < static_cast<int32_t>(line.item->choices.size()); ++i) {
        if (line.item->choices[static_cast<size_t>(i)].first == stored)
          line.choice->SetCurSel(i);
      }
      // A stored value that is not among the choices falls back to the first one. With choices 1
      // and 2 and a stored 9, the line shows choice 1, and OK then stores 1.
      if (line.choice->GetCurSel() < 0 && !line.item->choices.empty())
        line.choice->SetCurSel(0);
    } else {
      line.edit->SetWindowText(ValueText(value));
    }
  }
}

bool HSijiDialog::TakeFormValues() {
  items_->MoveFirst();
  // Without a row there is nowhere to store the values, so this counts as success and the dialog
  // may close.
  if (items_->IsEOF())
    return true;
  for (FormLine& line : lines_) {
    com::Variant typed;
    if (line.check) {
      typed = com::Variant(static_cast<int16_t>(line.check->GetCheck() == ui::BST_CHECKED ? 1 : 0));
    } else if (line.date) {
      typed = com::Variant(line.date->get_Date());
    } else if (line.choice) {
      const int32_t index = line.choice->GetCurSel();
      typed = com::Variant(index < 0 ? int32_t{0}
                                     : static_cast<int32_t>(line.choice->GetItemData(index)));
    } else {
      typed = com::Variant(line.edit->GetWindowText());
    }
    // The check sees the value in the type its control gives: a small integer for a switch, the
    // number of a date or choice, or the typed text. Without a check nothing is refused. After a
    // refusal the next OK starts again from the first line, so lines already stored are simply
    // taken anew.
    if (const std::string refusal = check_ ? check_(line.item->key, typed) : std::string();
        !refusal.empty()) {
      MessageBox(refusal, {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      line.control()->SetFocus();
      return false;
    }
    const int32_t field = items_->FieldIndex(line.item->key);
    const com::Variant old = items_->GetValue(field);
    // Stored in the item's type; a text that is none keeps the old value.
    try {
      items_->SetValue(field, typed);
    } catch (const std::exception&) {
      items_->SetValue(field, old);
    }
  }
  return true;
}

void HSijiDialog::OnCreateControls() {
  std::vector<std::vector<ui::CWnd*>> rows;
  int32_t id = kFirstId;
  if (!form_.empty())
    CreateFormLines(rows, id);
  // Without a form, control f belongs to field f. OnInitDialog and OnOK index checks_ and values_
  // by field number, so each field must get exactly one entry, in field order.
  for (int32_t f = 0; f < items_->FieldCount() && form_.empty(); ++f) {
    const std::string& name = items_->Field(f).name;
    if (mode_ == Mode::kDisplayItems) {
      auto check = std::make_unique<ui::CButton>();
      check->Create(name, ui::BS_AUTOCHECKBOX, {}, this, id++);
      rows.push_back({check.get()});
      checks_.push_back(std::move(check));
      continue;
    }
    auto label = std::make_unique<ui::CStatic>();
    // A key is shown as it is, so an ampersand in it must not become a shortcut mark. The captions
    // of a form are created without this style.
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
    // outputs_ runs parallel to kOutputs. OnInitDialog and TakeOutput rely on the same index in
    // both.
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
  ShowFormValues();
  for (int32_t f = 0; f < items_->FieldCount() && !items_->IsEOF() && form_.empty(); ++f) {
    const com::Variant value = items_->GetValue(f);
    if (mode_ == Mode::kDisplayItems) {
      com::Variant on;
      const bool checked = com::SUCCEEDED(value.ChangeType(com::VT_I4, on)) && on.i4() != 0;
      checks_[static_cast<size_t>(f)]->SetCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    } else {
      values_[static_cast<size_t>(f)]->SetWindowText(ValueText(value));
    }
  }
  if (mode_ == Mode::kDisplayItems && !lines_.empty()) {
    lines_.front().control()->SetFocus();
    // False tells the dialog manager that the focus has already been set. With true it would move
    // the focus to its own first control.
    return false;
  }
  if (mode_ == Mode::kConditions) {
    // プレビュー is ticked when the output settings have no "s_output", no row or no number there. A
    // stored number outside 0 to 2 ticks none of the buttons.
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
    if (!lines_.empty()) {
      lines_.front().control()->SetFocus();
      return false;
    }
    if (!values_.empty()) {
      values_.front()->SetFocus();
      return false;
    }
  }
  return true;
}

void HSijiDialog::OnOK() {
  if (!form_.empty()) {
    // A refused value leaves the dialog open. TakeFormValues has already shown the message and
    // moved the focus.
    if (!TakeFormValues())
      return;
    items_->Update();
    TakeOutput();
    EndDialog(ui::IDOK);
    return;
  }
  items_->MoveFirst();
  // All texts are checked before the first one is stored, so a refusal here leaves the items as
  // they were. Display items are only ticks and skip the check when there is no form.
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
  // With no row the loop stores nothing, and the dialog still closes with IDOK.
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
  TakeOutput();
  EndDialog(ui::IDOK);
}

void HSijiDialog::TakeOutput() {
  if (mode_ == Mode::kConditions && output_->FieldIndex("s_output") >= 0 && !output_->IsEOF()) {
    // When no button is ticked, the stored output value stays as it is.
    for (size_t i = 0; i < outputs_.size(); ++i) {
      if (outputs_[i]->GetCheck() == ui::BST_CHECKED)
        output_->SetValue("s_output", com::Variant(kOutputs[i].value));
    }
    output_->Update();
  }
}

bool HSijiDialog::PreTranslateMessage(ui::MSG* msg) {
  // VK_F1 + 7 is F8. It is caught before the edit field receives it, and only when the line has a
  // reference at this moment. Otherwise the key goes on to the base class.
  if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_F1 + 7) {
    if (FormLine* line = LineOf(msg->hwnd); line != nullptr && ReferenceOf(*line) != nullptr) {
      OpenReference(*line);
      return true;
    }
  }
  return ui::CNUVODialog::PreTranslateMessage(msg);
}

HSijiDialog::FormLine* HSijiDialog::LineOf(ui::HWND window) {
  for (FormLine& line : lines_) {
    // Only edit lines can match. The null test keeps a missing window from matching an edit that
    // has no window yet.
    if (line.edit && !ui::IsNull(window) && line.edit->GetSafeHwnd() == window)
      return &line;
  }
  return nullptr;
}

const ConditionReference* HSijiDialog::ReferenceOf(const FormLine& line) const {
  const std::vector<ConditionReference>& references = line.item->references;
  if (references.empty())
    return nullptr;
  // Without a referenceBy the first reference holds for the line at all times. Otherwise the
  // choice line with that key decides: if its selected value is 2, the reference whose "when" is 2
  // applies. No selection or no match gives null, and F8 then does nothing special.
  if (line.item->referenceBy.empty())
    return &references.front();
  for (const FormLine& by : lines_) {
    if (!by.choice || by.item->key != line.item->referenceBy)
      continue;
    const int32_t index = by.choice->GetCurSel();
    if (index < 0)
      return nullptr;
    const auto chosen = static_cast<int32_t>(by.choice->GetItemData(index));
    for (const ConditionReference& reference : references) {
      if (reference.when == chosen)
        return &reference;
    }
  }
  return nullptr;
}

void HSijiDialog::OpenReference(FormLine& line) {
  // The caller has made sure that the line has a reference, since the pointer is used below
  // without a test.
  const ConditionReference* reference = ReferenceOf(line);
  try {
    if (!master_)
      master_ = std::make_unique<CNUVOMaster2>(GetProgramId());
    // The loaded master is kept between calls and loaded again only when the kind changes.
    // masterKind_ is set after LoadMaster returns, so a load that throws is tried again on the
    // next F8.
    if (masterKind_ != reference->kind) {
      master_->LoadMaster(reference->kind, 0, 0);
      masterKind_ = reference->kind;
    }
    master_->ClearRefWndFilter();
    const std::string typed = line.edit->GetWindowText();
    // The window takes the keyboard; its choice or its close gives it back to the line.
    if (master_->OpenRefWnd(kByCode, com::Variant(typed.empty() ? std::string("-1") : typed), 0,
                            GetSafeHwnd(), line.edit->GetSafeHwnd()) == 0)
      return;
    MessageBox(CUtility::LoadMessageText(kNothingToShow), {}, ui::MB_OK | ui::MB_ICONINFORMATION);
  } catch (const std::exception& error) {
    MessageBox(error.what(), {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  }
  line.edit->SetFocus();
}

ui::LRESULT HSijiDialog::OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam) {
  // Attach takes over the reference carried in lParam. It comes before the line is looked up so
  // that the row is released on the early return as well.
  const auto row = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  FormLine* line = LineOf(ui::HwndFromParam(wParam));
  if (line == nullptr)
    return 0;
  // The reference is worked out again from the present choice, so it can be null even though the
  // window was opened with one.
  const ConditionReference* reference = ReferenceOf(*line);
  try {
    if (row && !row->IsEOF() && reference != nullptr)
      line->edit->SetWindowText(
          com::text::TrimRightBlanks(row->GetValue(reference->column).ToText()));
  } catch (const std::exception& error) {
    MessageBox(error.what(), {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  }
  // The focus returns to the line even when reading the row failed. The whole text is selected, so
  // typing replaces it.
  line->edit->SetFocus();
  line->edit->SetSel(0, -1);
  return 0;
}

ui::LRESULT HSijiDialog::OnReferenceClosed(ui::WPARAM wParam, ui::LPARAM) {
  if (FormLine* line = LineOf(ui::HwndFromParam(wParam)))
    line->edit->SetFocus();
  return 0;
}

}  // namespace nuvclient
