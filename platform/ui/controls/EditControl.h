// The maker's edit field: one line of text with an input kind, limits, decimals, zero fill and
// an input-method mode.
//
// Input kind (a bit set; 0 takes any character):
//   0x0001 digits               0x0002 capital letters        0x0004 small letters
//   0x0020 ASCII symbols        0x0100 a decimal number (sign, digits, a point)
//   0x0800 any text             0x1000 a number: sign, digits and Decimals decimals, at most
//                                      Limit(4) digit positions before the point
//   0x4000 half-width katakana
// The kinds the screens give: 1 digit codes, 4096 quantities and amounts, 256 rates, 2048 free
// text, 4097 and 16423 header items, 0 to reset.
// Limits: Limit(1) characters (UTF-16 units; 0 none), Limit(4) digit positions of a number,
// MaxBytes bytes of the Japanese code page (0 none). Format: when not empty, position i of the
// text may hold at most the digit at position i of the format ("7": one digit 0 to 7).
// FillZero: when the input ends, a text of digits shorter than Limit(1) is filled with leading
// zeros to that length. A key that would break a rule is refused (the text stays as it was).
// ImeMode: 1 input method off; 2, 3, 4 on (hiragana, full-width katakana, half-width
// katakana); 0 reset (on).
#pragma once

#include "platform/ui/EventSink.h"
#include "platform/ui/controls/MakerControls.h"

namespace ui {

class INuvEditControl : public IMakerControl {
 public:
  enum Dispid : int32_t {
    kInputKind = 2,
    kFormat = 4,
    kFillZero = 5,
    kLimit = 6,
    kDecimals = 7,
    kImeMode = 10,
    kAlignment = 15,
    kMaxBytes = 16,
    kSetSel = 19,
  };
  enum InputKindBits : int32_t {
    kDigits = 0x0001,
    kUpper = 0x0002,
    kLower = 0x0004,
    kSymbols = 0x0020,
    kDecimal = 0x0100,
    kAnyText = 0x0800,
    kNumber = 0x1000,
    kHalfKana = 0x4000,
  };
  enum LimitKind : int16_t { kLimitLength = 1, kLimitDigits = 4 };

  virtual int32_t GetInputKind() const = 0;
  virtual void SetInputKind(int32_t kind) = 0;
  virtual std::string GetFormat() const = 0;
  virtual void SetFormat(std::string_view format) = 0;
  virtual bool GetFillZero() const = 0;
  virtual void SetFillZero(bool on) = 0;
  // Other kinds are kept and have no effect.
  virtual int32_t GetLimit(int16_t kind) const = 0;
  virtual void SetLimit(int16_t kind, int32_t value) = 0;
  virtual int32_t GetDecimals() const = 0;
  virtual void SetDecimals(int32_t decimals) = 0;
  virtual int32_t GetImeMode() const = 0;
  virtual void SetImeMode(int32_t mode) = 0;
  // 0 left, 1 right, 2 centre: where the text stands in the field (the numeric header editor
  // of the slip forms is right-aligned).
  virtual int32_t GetAlignment() const = 0;
  virtual void SetAlignment(int32_t alignment) = 0;
  virtual int32_t GetMaxBytes() const = 0;
  virtual void SetMaxBytes(int32_t bytes) = 0;
  // Selects characters [start, end) in UTF-16 units; (0, -1) selects all.
  virtual void SetSel(int32_t start, int32_t end) = 0;
};

struct EditEvents {
  using FocusGained = ControlEvent<1>;
  // After the input ended (zero fill done).
  using FocusLost = ControlEvent<2>;
  // Every key pressed: virtual key, shift state (1 Shift, 2 Ctrl, 4 Alt), 0.
  using KeyDown = ControlEvent<4, int32_t, int32_t, int32_t>;
};

}  // namespace ui
