// The statement that writes a sales slip's number on its header (NDfhDenno of the header
// NDfhID, NDfhDkbn), shared by the slip table's ISlipState::SetSlipNumber and the numbering
// table's TakeNumberForSlip. Names are constants here; values are parameters only.
#pragma once

#include <string>

namespace database {
class Dialect;
}

namespace components {

// UPDATE of the number (parameter `first`) on the header of id `first` + 1 and kind `first` + 2.
std::string SlipNumberUpdate(const database::Dialect& dialect, int first);
// The same with the number taken from `value` of the rows of `from` (a WITH clause's name), the
// header's id and kind parameters `first` and `first` + 1.
std::string SlipNumberUpdateFrom(const database::Dialect& dialect, const std::string& value,
                                 const std::string& from, int first);

}  // namespace components
