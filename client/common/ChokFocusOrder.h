// The focus order of the direct-delivery destination dialog over its own fields and those of its
// three pages: every field has a fixed position, each position can be taken out of the Tab cycle
// by its setting, and some positions exist only for a corporation or only for an individual.
//
//   -1        the corporation/individual selector
//   0 to 18   the partner page: names (0-5), postal code (6), address (7-13), telephone (14),
//             mobile (15), fax (16), web (17), e-mail (18)
//   19 to 30  the contact-person page: its grid (19-26), telephone, fax, mobile, e-mail (27-30)
//   31 to 33  the sales page: honorific, the arrival-days check box, arrival days
//   34, 35    the register and cancel buttons
#pragma once

#include <array>
#include <cstdint>

namespace nuvclient {

struct ChokFocusSettings {
  // TABSTOP00 to TABSTOP31, TABSTOP34 and TABSTOP35 of the screen's settings (1 at default).
  std::array<int32_t, 34> tabStops;
  int32_t personalityIndex = 1;  // 0 individual, 1 corporation
  int16_t partnerTakenOver = 0;  // 1 once a partner of the partner master was taken over

  ChokFocusSettings() { tabStops.fill(1); }
};

namespace chokfocus {
constexpr int32_t kSelector = -1;
constexpr int32_t kPostalCode = 6;
constexpr int32_t kPartnerLast = 18;
constexpr int32_t kPersonFirst = 19;
constexpr int32_t kPersonTel = 27;
constexpr int32_t kPersonLast = 30;
constexpr int32_t kHonorific = 31;
constexpr int32_t kArrivalCheck = 32;
constexpr int32_t kArrivalDays = 33;
constexpr int32_t kRegister = 34;
constexpr int32_t kCancel = 35;
}  // namespace chokfocus

// Whether the field at `position` (0 to 33) takes the focus by Tab.
bool IsFocusStop(const ChokFocusSettings& settings, int32_t position);

// The position Tab (direction +1) or Shift+Tab (-1) reaches from `from`.
int32_t NextFocusPosition(const ChokFocusSettings& settings, int32_t from, int32_t direction);

// The page a field lies on: 0 partner, 1 contact person, 2 sales; -1 for the dialog's own.
int32_t PageOfPosition(int32_t position);

}  // namespace nuvclient
