// The purchase-order form's issue settings of the clerk's area: section "P5240" of the area's
// settings file in both modes of the screen, as the settings dialog keeps them and every print
// of the form and the registration read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace j5240 {

struct OrderFormSettings {
  static constexpr char kSection[] = "P5240";
  static constexpr int32_t kPrinterOutput = 3;
  static constexpr int32_t kCustomOutput = 15;
  // The printed items in the order of the dialog's check list, each with default 1.
  static constexpr std::array<const char*, 9> kItemKeys{"c_jishamei", "c_sentan",   "c_tantou",
                                                        "c_bumon",    "c_tekiyou",  "c_scode",
                                                        "c_irihako",  "c_meibikou", "c_keisho"};

  int32_t style = 0;     // "c_cmb_yousiki": 0 continuous, 1 general sheet, 2 applied paper
  int32_t codeMode = 0;  // "c_cmb_scode"
  int32_t eachTime = 0;  // "c_tsudo": a form at each registration
  int32_t output = kPrinterOutput;  // "n_output"
  int32_t destination = 1;          // "c_atesaki", no control of the dialog
  std::array<int32_t, 9> items{1, 1, 1, 1, 1, 1, 1, 1, 1};

  // The settings of the area the clerk used last; absent keys take their defaults.
  static OrderFormSettings Load();
};

// The form layouts of the styles: continuous, general sheet and applied paper.
inline constexpr int16_t kContinuousLayout = 23;
inline constexpr int16_t kSheetLayout = 25;
inline constexpr int16_t kAppliedLayout = 26;

// The form layout of a style: 0 → 23, 1 → 25, 2 → 26; any other style is the default's, 23.
int16_t OrderFormLayout(int32_t style);

// The format of the form: 7027 for the custom output, else by layout 7002, 7004 or 7011; a
// layout outside them prints as the default style's 7002 on every road.
int32_t OrderFormFormatId(int32_t effectiveOutput, int16_t layout);

}  // namespace j5240
