// The three screens of the checklist plug-in, chosen by program id: sales slips (J6361, slip
// kind 50), purchase slips (P6361, kind 10) and shipment slips (P9461, kind 30). Every place that
// differs between them asks the document's program of its screen; any other id gets the least
// behaviour (no kind, no rights, no caption).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace j6361 {

enum class Screen { kSales, kPurchase, kShipment, kOther };

inline constexpr char16_t kSalesId[] = u"J6361";
inline constexpr char16_t kPurchaseId[] = u"P6361";
inline constexpr char16_t kShipmentId[] = u"P9461";
// The vendor type the screens give the slip fronts with their program id.
inline constexpr int16_t kVendorType = 999;

struct ChecklistProgram {
  std::u16string programId;
  Screen screen = Screen::kOther;

  static ChecklistProgram Of(std::u16string_view programId);

  bool sales() const { return screen == Screen::kSales; }
  bool purchase() const { return screen == Screen::kPurchase; }
  bool shipment() const { return screen == Screen::kShipment; }
  std::string programIdUtf8() const;

  // The slip kind the reader and the sales slip front are asked with; 0 for another id.
  int16_t slipKind() const;
  // The program number the clerk's rights are asked for (12, 21, 23); 0 for another id.
  int32_t rightsModule() const;
  // The caption of the screen's message boxes; "" for another id.
  std::string caption() const;
  // The list grid's layout resource.
  std::string_view listLayout() const;
  // The slip-date label of the condition area.
  std::string_view periodLabel() const;
  // The list's preferred width in character widths (the detail grid's width beside it).
  double widthInCharacters() const;
  // The entry screen a slip of the list opens in; `method` is the slip's NDfhHoho (a purchase
  // slip of method 1 has a screen of its own). "" for another id.
  std::u16string entryScreen(int16_t method) const;
};

}  // namespace j6361
