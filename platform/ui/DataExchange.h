// Data exchange between a dialog's (or form's) members and its controls. DoDataExchange lists
// the pairs once; UpdateData(false) shows the members in the controls, UpdateData(true) reads the
// controls back, checking each value, and stops at the first bad one: it tells the user what is
// wrong, puts the focus on that control and answers false, leaving the members read so far
// changed and the others as they were.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ui {

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* window, bool saveAndValidate)
      : m_pDlgWnd(window), m_bSaveAndValidate(saveAndValidate) {}

  // The control with id `id` of the window; a missing one is a programming error
  // (std::logic_error naming the id).
  CWnd& Control(int32_t id);
  // Reports the failure of the last control named: shows `message`, focuses the control and
  // ends the exchange (throws Failure, which UpdateData catches).
  [[noreturn]] void Fail(const std::string& message);

  struct Failure {};

  CWnd* const m_pDlgWnd;
  const bool m_bSaveAndValidate;

 private:
  CWnd* last_ = nullptr;
};

void DDX_Text(CDataExchange* dx, int32_t id, std::string& value);
// Whole numbers: a text that is not one (or is out of range) fails with a message.
void DDX_Text(CDataExchange* dx, int32_t id, int32_t& value);
void DDX_Text(CDataExchange* dx, int32_t id, int16_t& value);
// Check boxes: 0 unchecked, 1 checked.
void DDX_Check(CDataExchange* dx, int32_t id, int32_t& value);
// A group of radio buttons starting at `id` (the radio buttons that follow it in the parent):
// the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* dx, int32_t id, int32_t& value);
// Combo boxes: the selected index (-1 none), or the text.
void DDX_CBIndex(CDataExchange* dx, int32_t id, int32_t& value);
void DDX_CBString(CDataExchange* dx, int32_t id, std::string& value);

// Checks while saving: at most `maxChars` characters (UTF-16 units), a number in range.
void DDV_MaxChars(CDataExchange* dx, const std::string& value, int32_t maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int32_t value, int32_t minValue, int32_t maxValue);

}  // namespace ui
