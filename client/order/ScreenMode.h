// The two screens of the order plug-in: order-received slips (program id J5240, slip kind 80) and
// purchase orders (P5240, kind 85). The mode is chosen by the program id the host asked a template
// for last, and a document keeps it for its whole life.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace j5240 {

inline constexpr char16_t kOrderReceivedId[] = u"J5240";
inline constexpr char16_t kPurchaseOrderId[] = u"P5240";

struct ScreenMode {
  std::u16string programId;
  std::string caption;
  int16_t slipKind = 0;
  // The program number the rights are asked for (11 order received, 20 purchase order).
  int32_t rightsProgram = 0;

  bool orderReceived() const { return programId == kOrderReceivedId; }
  std::string programIdUtf8() const;

  static ScreenMode Of(std::u16string_view programId);
  // The title of the checklist print: the caption alone, or the list's own title.
  std::string ChecklistTitle(bool captionOnly) const;
};

// The program id the plug-in's templates were last asked for (J5240 until one is).
void SetCurrentProgramId(std::u16string_view programId);
std::u16string CurrentProgramId();

}  // namespace j5240
