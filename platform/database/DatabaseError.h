// The failure of a database step. It is a com::ComError (E_FAIL), so a business method's frame
// reports it like any other failing step; `kind()` tells the causes a caller may act on apart.
#pragma once

#include <string>

#include "platform/com/HResult.h"

namespace database {

enum class DatabaseErrorKind {
  NotADatabase,  // the file exists but is no database of this backend; it was not touched
  CannotOpen,    // the file or its folder cannot be opened or created
  Busy,          // another session held the lock past the busy timeout
  Constraint,    // a key or NOT NULL constraint refused the row
  Schema,        // a table, column or layout the catalogue does not know; a value of the wrong type
  Misuse,  // a call out of order (a statement stepped after its end, a transaction ended twice)
  Other,   // any other failure the backend reports
};

class DatabaseError : public com::ComError {
 public:
  DatabaseError(DatabaseErrorKind kind, const std::string& message)
      : com::ComError(com::E_FAIL, message), kind_(kind) {}

  DatabaseErrorKind kind() const { return kind_; }

 private:
  DatabaseErrorKind kind_;
};

}  // namespace database
