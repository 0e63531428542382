// What the import asks of the company's code attributes: the first date a slip may carry, and
// which codes are zero-filled to which length. The document hands one to the slip-type object.
#pragma once

#include <cstdint>

namespace transfer {

class CodeAttributes {
 public:
  virtual ~CodeAttributes() = default;
  // yyyymmdd.
  virtual int32_t FirstAllowedDate() = 0;
  virtual bool IsZeroFilled(int32_t codeKind, int32_t group, int32_t key) = 0;
  virtual int32_t CodeLength(int32_t codeKind, int32_t group, int32_t key) = 0;
  // The code length of an attribute key alone.
  virtual int32_t KeyCodeLength(int32_t key) = 0;
};

}  // namespace transfer
