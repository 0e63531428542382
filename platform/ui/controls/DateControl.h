// The maker's date field: a date yyyymmdd (0: none) shown and typed in the Western form
// ("2024/04/01") or in the Japanese era form ("令和06/04/01").
//
// Typing: digits and separators; the text is read when the input ends (a navigation key, or the
// focus leaving). Accepted forms: yyyymmdd, yyyy/m/d (also with "-" or "."), m/d and mmdd (the
// year of the date shown, else this year); in the era form also an era name or letter (M, T, S,
// H, R) with the year in that era, e.g. "R6/4/1" or "R060401", and year/month/day of the era
// shown. An empty text is no date. A text that is no date, or a date outside the range, is
// refused: the field keeps the focus and its text selected, and reports nothing; when the focus
// is taken away by the mouse the field shows its last date again. Up and Down change the part
// under the caret by one (year, month or day).
//
// A calendar drops down below the field with F4, Alt+Down or the arrow at the field's right; a
// day picked there (click, or the arrow keys and Enter) becomes the date as if typed, within the
// range; Escape closes it unchanged.
//
// A from/to pair (SetPartner): when the from field takes a date after its to field's, the to
// field takes the same date; when the to field takes a date before its from field's, the from
// field takes it.
#pragma once

#include "platform/ui/EventSink.h"
#include "platform/ui/controls/MakerControls.h"

namespace ui {

class INuvDateControl : public IMakerControl {
 public:
  enum Dispid : int32_t {
    kDate = 1,
    kDateStyle = 4,
    kInputMode = 5,
    kSetPartner = 6,
    kGetRange = 8,
    kSetRange = 9,
    kSetFocusPart = 11,
    kSetOptionFlags = 12,
  };
  enum DateStyle : int32_t { kEra = 1, kWestern = 2 };
  enum Part : int32_t { kPartYear = 1, kPartMonth = 2, kPartDay = 3, kPartWhole = 4 };

  virtual int32_t GetDate() const = 0;
  // Any calendar day (the range binds the clerk's typing); 0 clears the field. A value that is
  // no calendar day is refused (false) and changes nothing.
  virtual bool SetDate(int32_t yyyymmdd) = 0;
  virtual int32_t GetDateStyle() const = 0;
  virtual void SetDateStyle(int32_t style) = 0;
  // Kept for the screens; the field has one input mode.
  virtual int32_t GetInputMode() const = 0;
  virtual void SetInputMode(int32_t mode) = 0;
  // Kind 1: this is the from field and `partner` its to field; kind 2: the other way round;
  // 0 unlinks. False for another kind or a partner that is no date field.
  virtual bool SetPartner(int32_t kind, HWND partner) = 0;
  // The dates the field accepts; false when min > max or either is no calendar day.
  virtual bool SetRange(int32_t minDate, int32_t maxDate) = 0;
  virtual bool GetRange(int32_t* minDate, int32_t* maxDate) const = 0;
  // Gives the field the focus with part `part` selected (kPartWhole: all of it); false for
  // another part.
  virtual bool SetFocusPart(int32_t part) = 0;
  // Kept for the screens.
  virtual void SetOptionFlags(int32_t flags) = 0;
};

struct DateEvents {
  using FocusGained = ControlEvent<1>;
  using FocusLost = ControlEvent<2>;
};

}  // namespace ui
