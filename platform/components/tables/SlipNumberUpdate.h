// The statement that writes a slip's number on its header (NDfhDenno of the sales header NDfhID,
// NDfhDkbn; NSykhDenno of the shipment header NSykhID, NSykhDkbn for kind 25; HanTehaiDenno of the
// arrangement header HanTehaiID, HanTehaiDkbn for kind 86), shared by the
// slip table's ISlipState::SetSlipNumber and the numbering table's TakeNumberForSlip. Names are
// constants here; values are parameters only.
#pragma once

#include <cstdint>
#include <string>

namespace database {
class Dialect;
}

namespace components {

inline constexpr int16_t kShipmentSlipKind = 25;
inline constexpr int16_t kArrangementSlipKind = 86;

// UPDATE of the number (parameter `first`) on the header of id `first` + 1 and kind `first` + 2,
// in the header table of slips of `slipKind` (the kind parameter only compares).
std::string SlipNumberUpdate(const database::Dialect& dialect, int16_t slipKind, int first);
// The same with the number taken from `value` of the rows of `from` (a WITH clause's name), the
// header's id and kind parameters `first` and `first` + 1.
std::string SlipNumberUpdateFrom(const database::Dialect& dialect, int16_t slipKind,
                                 const std::string& value, const std::string& from, int first);
// The number column of the header table of slips of `slipKind`.
std::string SlipNumberColumn(int16_t slipKind);

}  // namespace components
