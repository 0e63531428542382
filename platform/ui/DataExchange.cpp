/*
 * Moves values between variables and dialog controls in the direction m_bSaveAndValidate gives:
 * the DDX functions write to the control when it is false and read from it when it is true. They
 * find the control through CDataExchange::Control, which remembers it as the one a failure belongs
 * to. The DDV functions check a value only while saving. A bad value leaves the whole exchange
 * through the exception Fail throws, so later pairs do not run.
 */
#include "platform/ui/DataExchange.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>

#include <charconv>
#include <cstdio>
#include <limits>

#include "platform/com/Text.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/Wnd.h"

namespace ui {
namespace {

// Leading and trailing blanks are allowed around a number, as the Windows conversion allows.
std::optional<int64_t> ParseInteger(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos)
    return std::nullopt;
  size_t end = text.find_last_not_of(" \t") + 1;
  // from_chars does not accept a plus sign, so it is stepped over: " +42 " is parsed from the 4 up
  // to the last digit.
  if (text[begin] == '+')
    ++begin;
  int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
  // Parsing must reach the last non-blank, so "12a" is refused, as is a number too large for
  // int64_t.
  if (ec != std::errc() || ptr != text.data() + end)
    return std::nullopt;
  return value;
}

template <class Int>
void ExchangeInteger(CDataExchange* dx, int32_t id, Int& value) {
  CWnd& control = dx->Control(id);
  if (!dx->m_bSaveAndValidate) {
    control.SetWindowText(std::to_string(value));
    return;
  }
  const auto parsed = ParseInteger(control.GetWindowText());
  // The number is read as 64 bits so that the target's range can be tested before the cast: 40000
  // fails for an int16_t. Fail does not return, so the assignment below sees only a number in
  // range.
  if (!parsed || *parsed < std::numeric_limits<Int>::min() ||
      *parsed > std::numeric_limits<Int>::max())
    dx->Fail("整数を入力してください。");
  value = static_cast<Int>(*parsed);
}

}  // namespace

CWnd& CDataExchange::Control(int32_t id) {
  CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
  if (control == nullptr)
    throw std::logic_error("data exchange: no control " + std::to_string(id));
  // Fail focuses this control, so a DDV check must follow the DDX call of its own value before
  // another control is looked up.
  last_ = control;
  return *control;
}

void CDataExchange::Fail(const std::string& message) {
  if (m_pDlgWnd != nullptr)
    m_pDlgWnd->MessageBox(message, {}, MB_OK | MB_ICONEXCLAMATION);
  if (last_ != nullptr)
    last_->SetFocus();
  throw Failure{};
}

void DDX_Text(CDataExchange* dx, int32_t id, std::string& value) {
  CWnd& control = dx->Control(id);
  if (dx->m_bSaveAndValidate) {
    value = control.GetWindowText();
  } else {
    control.SetWindowText(value);
  }
}

void DDX_Text(CDataExchange* dx, int32_t id, int32_t& value) {
  ExchangeInteger(dx, id, value);
}

void DDX_Text(CDataExchange* dx, int32_t id, int16_t& value) {
  ExchangeInteger(dx, id, value);
}

void DDX_Check(CDataExchange* dx, int32_t id, int32_t& value) {
  auto* button = qobject_cast<QAbstractButton*>(dx->Control(id).widget());
  if (button == nullptr)
    return;
  if (dx->m_bSaveAndValidate) {
    value = button->isChecked() ? 1 : 0;
  } else {
    button->setChecked(value != 0);
  }
}

void DDX_Radio(CDataExchange* dx, int32_t id, int32_t& value) {
  CWnd& first = dx->Control(id);
  CWnd* parent = first.GetParent();
  if (parent == nullptr)
    return;
  // The group: the first button and the radio buttons that follow it among its siblings.
  std::vector<QRadioButton*> group;
  bool inGroup = false;
  for (CWnd* sibling : parent->GetChildren()) {
    if (sibling == &first)
      inGroup = true;
    if (!inGroup)
      continue;
    auto* radio = qobject_cast<QRadioButton*>(sibling->widget());
    // The first sibling that is not a radio button ends the group, so two groups in one parent
    // need another control between them. If the first control is itself not a radio button, the
    // group is empty and saving gives -1.
    if (radio == nullptr)
      break;
    group.push_back(radio);
  }
  if (dx->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < group.size(); ++i) {
      if (group[i]->isChecked())
        value = static_cast<int32_t>(i);
    }
    return;
  }
  for (size_t i = 0; i < group.size(); ++i)
    group[i]->setChecked(static_cast<int32_t>(i) == value);
}

void DDX_CBIndex(CDataExchange* dx, int32_t id, int32_t& value) {
  auto* combo = qobject_cast<QComboBox*>(dx->Control(id).widget());
  if (combo == nullptr)
    return;
  if (dx->m_bSaveAndValidate) {
    value = combo->currentIndex();
  } else {
    combo->setCurrentIndex(value);
  }
}

void DDX_CBString(CDataExchange* dx, int32_t id, std::string& value) {
  auto* combo = qobject_cast<QComboBox*>(dx->Control(id).widget());
  if (combo == nullptr)
    return;
  if (dx->m_bSaveAndValidate) {
    value = detail::FromQString(combo->currentText());
  } else if (combo->isEditable()) {
    combo->setEditText(detail::ToQString(value));
  } else {
    // A text that is not in the list gives -1 from findText, which clears the selection.
    combo->setCurrentIndex(combo->findText(detail::ToQString(value)));
  }
}

void DDV_MaxChars(CDataExchange* dx, const std::string& value, int32_t maxChars) {
  if (!dx->m_bSaveAndValidate)
    return;
  // A character outside the basic multilingual plane takes two UTF-16 units and so counts as two.
  if (static_cast<int64_t>(com::text::Utf16Length(value)) > maxChars) {
    char message[96];
    std::snprintf(message, sizeof message, "%d 文字以内で入力してください。", maxChars);
    dx->Fail(message);
  }
}

void DDV_MinMaxInt(CDataExchange* dx, int32_t value, int32_t minValue, int32_t maxValue) {
  if (!dx->m_bSaveAndValidate)
    return;
  if (value < minValue || value > maxValue) {
    char message[128];
    std::snprintf(message, sizeof message, "%d から %d までの整数を入力してください。", minValue,
                  maxValue);
    dx->Fail(message);
  }
}

}  // namespace ui
