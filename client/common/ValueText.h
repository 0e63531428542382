// A cell's or field's value as the screens read it: the text a text field shows, the amount a
// number cell holds.
#pragma once

#include <string>

#include "platform/com/Variant.h"

namespace nuvclient {

// The value as text; EMPTY, NULL and a value that has no text form give "".
std::string ValueText(const com::Variant& value);

// The value as money; EMPTY, NULL and a value that has no number form give 0.
com::Currency ValueMoney(const com::Variant& value);

// An amount as the text a cell shows it in, and as the value a cell is set to.
std::string MoneyText(const com::Currency& value);
com::Variant MoneyCell(const com::Currency& value);

}  // namespace nuvclient
