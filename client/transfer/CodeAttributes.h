// What the import asks of the company's code attributes: the first date a slip may carry, and
// which codes are zero-filled to which length at a date. The document hands one to the slip-type
// object; CompanyCodeAttributes answers from the company's basic-information component.
#pragma once

#include <cstdint>

namespace transfer {

class CodeAttributes {
 public:
  virtual ~CodeAttributes() = default;
  // yyyymmdd.
  virtual int32_t FirstAllowedDate() = 0;
  // Codes of a code kind and group (the master number: 100 customers or products by kind, 130
  // employees) at a date.
  virtual bool IsZeroFilled(int32_t codeKind, int32_t group, int32_t date) = 0;
  virtual int32_t CodeLength(int32_t codeKind, int32_t group, int32_t date) = 0;
  virtual int32_t DepartmentCodeLength(int32_t date) = 0;
  // Dates show in the Western calendar (else in the Japanese era form).
  virtual bool IsWesternCalendar() { return false; }
};

}  // namespace transfer
