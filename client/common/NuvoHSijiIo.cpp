#include "client/common/NuvoHSijiIo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "client/common/HSijiDialog.h"
#include "client/common/ValueText.h"
#include "platform/com/Currency.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Interaction.h"
#include "platform/win/Profile.h"

namespace nuvclient {
namespace {

constexpr char kStoreFile[] = "NUVOHSJ.CFG";
constexpr char kDroppedDateText[] =
    "保存されていた条件の日付が正しくないため、初期値に戻しました。";

// A date item's value: none (empty, 0) or a calendar day.
constexpr char kBadDateText[] = "日付が正しくありません。";

bool IsDateValue(const com::Variant& value) {
  if (value.IsEmpty() || value.IsNull())
    return true;
  if (value.vt() == com::VT_BSTR && ValueText(value).find_first_not_of(' ') == std::string::npos)
    return true;
  com::Variant number;
  if (com::FAILED(value.ChangeType(com::VT_I4, number)))
    return false;
  return number.i4() == 0 || nuvtools::IsValidDate(number.i4());
}

// A number item's typed value: none (blank) or a whole number.
constexpr char kBadNumberText[] = "数値が正しくありません。";

bool IsNumberValue(const com::Variant& value) {
  const std::string text = ValueText(value);
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return true;
  const size_t last = text.find_last_not_of(' ');
  size_t at = first;
  if (text[at] == '-' || text[at] == '+')
    ++at;
  if (at > last)
    return false;
  for (; at <= last; ++at) {
    if (text[at] < '0' || text[at] > '9')
      return false;
  }
  return true;
}

bool SameKey(std::string_view a, std::string_view b) {
  // Item names compare as field names do, without regard to case.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsStorableId(std::string_view id) {
  if (id.empty() || id.size() > 16)
    return false;
  for (const char c : id) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-'))
      return false;
  }
  return true;
}

// A stored item: its type letter and its text.
std::string Encode(const com::Variant& value) {
  switch (value.vt()) {
    case com::VT_I2:
      return "s:" + std::to_string(value.i2());
    case com::VT_I4:
      return "l:" + std::to_string(value.i4());
    case com::VT_CY:
      return "c:" + value.cy().ToText();
    case com::VT_R8:
      return "d:" + std::to_string(value.r8());
    default:
      return "t:" + ValueText(value);
  }
}

com::Variant Decode(const std::string& stored) {
  if (stored.size() < 2 || stored[1] != ':')
    return com::Variant(stored);
  const std::string text = stored.substr(2);
  switch (stored[0]) {
    case 's':
      return com::Variant(static_cast<int16_t>(std::strtol(text.c_str(), nullptr, 10)));
    case 'l':
      return com::Variant(static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)));
    case 'c': {
      com::Currency cy;
      return com::SUCCEEDED(com::Currency::FromText(text, cy)) ? com::Variant(cy)
                                                               : com::Variant(text);
    }
    case 'd':
      return com::Variant(std::strtod(text.c_str(), nullptr));
    default:
      return com::Variant(text);
  }
}

ado::DataType TypeOf(const com::Variant& value) {
  switch (value.vt()) {
    case com::VT_I2:
      return ado::adSmallInt;
    case com::VT_I4:
      return ado::adInteger;
    case com::VT_CY:
      return ado::adCurrency;
    case com::VT_R8:
      return ado::adDouble;
    default:
      return ado::adVarWChar;
  }
}

// A one-row recordset of the items, in order.
ado::RecordsetPtr RowOf(const std::vector<std::pair<std::string, com::Variant>>& items) {
  std::vector<ado::FieldInfo> fields;
  for (const auto& [key, value] : items)
    fields.push_back(
        ado::FieldInfo{key, TypeOf(value), TypeOf(value) == ado::adVarWChar ? 1024 : 8});
  ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  std::vector<com::Variant> values;
  for (const auto& [key, value] : items)
    values.push_back(value);
  rows->AppendRow(values);
  rows->MoveFirst();
  return rows;
}

std::vector<std::pair<std::string, com::Variant>> ItemsOf(ado::Recordset& rows) {
  std::vector<std::pair<std::string, com::Variant>> items;
  if (rows.IsEOF() || rows.IsBOF())
    return items;
  for (int32_t f = 0; f < rows.FieldCount(); ++f)
    items.emplace_back(rows.Field(f).name, rows.GetValue(f));
  return items;
}

}  // namespace

CNuvoHSijiIo::CNuvoHSijiIo(std::string_view programId)
    : programId_(programId), persistent_(IsStorableId(programId)) {}

bool CNuvoHSijiIo::IsDateItem(int32_t kind, std::string_view key) const {
  return IsFormItemOf(kind, key, ConditionFormItem::Kind::kDate);
}

bool CNuvoHSijiIo::IsFormItemOf(int32_t kind, std::string_view key,
                                ConditionFormItem::Kind itemKind) const {
  return kind == kSearch && std::any_of(form_.begin(), form_.end(), [&](const auto& item) {
           return item.kind == itemKind && SameKey(item.key, key);
         });
}

int32_t CNuvoHSijiIo::LoadSijiData() {
  bool dropped = false;
  for (int32_t kind = 0; kind < kKinds; ++kind) {
    std::vector<std::pair<std::string, com::Variant>> items;
    bool kindDropped = false;
    if (persistent_) {
      const std::string section = programId_ + "_" + std::to_string(kind);
      for (const std::string& key : win::GetPrivateProfileKeys(section, kStoreFile)) {
        com::Variant value = Decode(win::GetPrivateProfileString(section, key, "", kStoreFile));
        if (IsDateItem(kind, key) && !IsDateValue(value)) {
          kindDropped = true;
          continue;
        }
        items.emplace_back(key, std::move(value));
      }
    }
    if (kind == kOutput && items.empty())
      items.emplace_back("s_output", com::Variant(defaultOutput_));
    data_[static_cast<size_t>(kind)] = RowOf(items);
    if (kindDropped)
      Store(kind);
    dropped = dropped || kindDropped;
  }
  if (dropped)
    ui::AfxMessageBox(kDroppedDateText, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return 0;
}

ado::RecordsetPtr& CNuvoHSijiIo::Data(int32_t kind) {
  ado::RecordsetPtr& data = data_[static_cast<size_t>(kind)];
  if (!data)
    LoadSijiData();
  return data;
}

ado::RecordsetPtr CNuvoHSijiIo::GetHSijiData(int32_t kind, int32_t* status) {
  if (status != nullptr)
    *status = ValidKind(kind) ? 0 : -1;
  if (!ValidKind(kind))
    return nullptr;
  ado::RecordsetPtr& data = Data(kind);
  data->MoveFirst();
  return data;
}

int32_t CNuvoHSijiIo::PutHSijiData(ado::Recordset* rows, int32_t kind) {
  if (!ValidKind(kind) || rows == nullptr || rows->IsEOF() || rows->IsBOF())
    return -1;
  data_[static_cast<size_t>(kind)] = RowOf(ItemsOf(*rows));
  Store(kind);
  return 0;
}

void CNuvoHSijiIo::Store(int32_t kind) {
  if (!persistent_)
    return;
  const std::string section = programId_ + "_" + std::to_string(kind);
  // The kind is written whole: items it no longer has go.
  for (const std::string& key : win::GetPrivateProfileKeys(section, kStoreFile))
    win::WritePrivateProfileString(section, key, std::nullopt, kStoreFile);
  ado::Recordset& rows = *data_[static_cast<size_t>(kind)];
  rows.MoveFirst();
  for (const auto& [key, value] : ItemsOf(rows))
    win::WritePrivateProfileString(section, key, Encode(value), kStoreFile);
}

bool CNuvoHSijiIo::GetSijiItemShort(int32_t kind, std::string_view key, int16_t* value) {
  int32_t wide = 0;
  if (!GetSijiItemlong(kind, key, &wide))
    return false;
  if (value != nullptr)
    *value = static_cast<int16_t>(wide);
  return true;
}

bool CNuvoHSijiIo::GetSijiItemlong(int32_t kind, std::string_view key, int32_t* value) {
  if (!ValidKind(kind))
    return false;
  ado::Recordset& rows = *Data(kind);
  rows.MoveFirst();
  const int32_t field = rows.FieldIndex(key);
  if (field < 0 || rows.IsEOF())
    return false;
  com::Variant number;
  if (com::FAILED(rows.GetValue(field).ChangeType(com::VT_I4, number)))
    return false;
  if (value != nullptr)
    *value = number.i4();
  return true;
}

int32_t CNuvoHSijiIo::PutItem(int32_t kind, std::string_view key, const com::Variant& value) {
  if (!ValidKind(kind) || key.empty())
    return -1;
  ado::Recordset& rows = *Data(kind);
  rows.MoveFirst();
  auto items = ItemsOf(rows);
  bool found = false;
  for (auto& [name, stored] : items) {
    if (SameKey(name, key)) {
      stored = value;
      found = true;
    }
  }
  if (!found)
    items.emplace_back(std::string(key), value);
  data_[static_cast<size_t>(kind)] = RowOf(items);
  Store(kind);
  return 0;
}

int32_t CNuvoHSijiIo::PutSijiItemShort(int32_t kind, std::string_view key, int16_t value, int32_t) {
  return PutItem(kind, key, com::Variant(value));
}

int32_t CNuvoHSijiIo::PutSijiItemlong(int32_t kind, std::string_view key, int32_t value, int32_t) {
  return PutItem(kind, key, com::Variant(value));
}

int32_t CNuvoHSijiIo::OpenDlgHSiji(ui::CWnd* parent, int32_t) {
  HSijiDialog dialog(
      parent, HSijiDialog::Mode::kConditions, *Data(kSearch), *Data(kOutput), form_,
      [this](std::string_view key, const com::Variant& typed) {
        if (IsDateItem(kSearch, key) && !IsDateValue(typed))
          return std::string(kBadDateText);
        // A slip number that is no number is refused, never dropped unsaid.
        if (IsFormItemOf(kSearch, key, ConditionFormItem::Kind::kNumber) && !IsNumberValue(typed))
          return std::string(kBadNumberText);
        return std::string();
      });
  if (dialog.DoModal() != ui::IDOK)
    return 2;
  data_[kSearch] = dialog.Conditions();
  data_[kOutput] = dialog.Output();
  Store(kSearch);
  Store(kOutput);
  return 1;
}

int32_t CNuvoHSijiIo::OpenDlgOutPut(ui::CWnd* parent) {
  HSijiDialog dialog(parent, HSijiDialog::Mode::kDisplayItems, *Data(kDisplay), *Data(kOutput),
                     displayForm_);
  if (dialog.DoModal() != ui::IDOK)
    return 2;
  data_[kDisplay] = dialog.Conditions();
  Store(kDisplay);
  return 1;
}

}  // namespace nuvclient
