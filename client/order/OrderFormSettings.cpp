/*
 * Reads the form's print settings from the area file and maps them to a layout and then a format
 * number. Stored values are not range-checked on loading; the two mapping functions give unknown
 * styles and layouts a default.
 */
#include "client/order/OrderFormSettings.h"

#include "client/common/AreaProfile.h"
#include "platform/win/Profile.h"

namespace j5240 {

OrderFormSettings OrderFormSettings::Load() {
  const std::string file = nuvclient::LastUsedAreaFile();
  const auto read = [&](const char* key, int32_t fallback) {
    return win::GetPrivateProfileInt(kSection, key, fallback, file);
  };
  OrderFormSettings s;
  s.style = read("c_cmb_yousiki", 0);
  s.codeMode = read("c_cmb_scode", 0);
  s.eachTime = read("c_tsudo", 0);
  s.output = read("n_output", kPrinterOutput);
  s.destination = read("c_atesaki", 1);
  // Keys and items share the index, so reordering kItemKeys changes what each item means.
  for (size_t i = 0; i < kItemKeys.size(); ++i)
    s.items[i] = read(kItemKeys[i], 1);
  return s;
}

int16_t OrderFormLayout(int32_t style) {
  switch (style) {
    case 1:
      return kSheetLayout;
    case 2:
      return kAppliedLayout;
    default:
      return kContinuousLayout;
  }
}

int32_t OrderFormFormatId(int32_t effectiveOutput, int16_t layout) {
  // The output is tested before the layout: output 15 with layout 25 gives 7027, output 3 gives
  // 7004.
  if (effectiveOutput == OrderFormSettings::kCustomOutput)
    return 7027;
  switch (layout) {
    case kSheetLayout:
      return 7004;
    case kAppliedLayout:
      return 7011;
    default:
      return 7002;
  }
}

}  // namespace j5240
