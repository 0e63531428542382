// The failure of a database step. It is a com::ComError, so a business method's frame reports it
// like any other failing step; `kind()` tells the causes a caller may act on apart.
//
// Three kinds are a lost race, not a fault: the same call made again can succeed, and the retrying
// fronts make it again. They carry codes of their own and a message a clerk can read:
//   DB_E_BUSY          another session held a lock this one waited for past the busy timeout;
//   DB_E_CONFLICT      another session's change came between what this transaction read and what
//                      it would write over (a snapshot overtaken, or a deadlock broken);
//   DB_E_DISCONNECTED  the connection to the database server was lost (the server restarted or
//                      could not be reached); the session is replaced on its next call.
// A full disk is no race but still a fault a clerk can act on; it carries the system's code for
// a full disk (the code of the operating system's ERROR_DISK_FULL) and the system's text for it:
//   DB_E_DISKFULL  the database could not write (a statement, a commit) for want of disk space.
// A row whose key a unique index already holds (another session may have stored it first) is
// no race to try again but an answer the caller acts on:
//   DB_E_DUPLICATE  the row is refused; the transaction is to be rolled back.
// A number its column cannot hold (a running total that an addition would carry beyond the
// currency's range) is refused as a currency overflow is, with its code and text
// (com::Currency::kOverflowText):
//   DISP_E_OVERFLOW  nothing of the transaction is written.
// A commit in doubt is E_FAIL, never retried (a new attempt could store it twice), with the
// system's text asking the clerk to look at what is stored. A table or column the statement
// names that the database lacks means the site was set up by an earlier build: E_FAIL with the
// system's text telling the clerk that the site must be set up again, the backend's message as
// detail(). Every other kind is E_FAIL with the backend's own message.
#pragma once

#include <string>

#include "platform/com/HResult.h"

namespace database {

inline constexpr com::HRESULT DB_E_BUSY = com::MakeHResult(0x8004E100);
inline constexpr com::HRESULT DB_E_CONFLICT = com::MakeHResult(0x8004E101);
inline constexpr com::HRESULT DB_E_DISCONNECTED = com::MakeHResult(0x8004E102);
inline constexpr com::HRESULT DB_E_DUPLICATE = com::MakeHResult(0x8004E103);
inline constexpr com::HRESULT DB_E_DISKFULL = com::MakeHResult(0x80070070);

// Whether `hr` reports a lost race that a new attempt, in a new transaction, may win.
constexpr bool IsRetryable(com::HRESULT hr) {
  return hr == DB_E_BUSY || hr == DB_E_CONFLICT || hr == DB_E_DISCONNECTED;
}

enum class DatabaseErrorKind {
  NotADatabase,  // the file exists but is no database of this backend; it was not touched
  CannotOpen,    // the file or its folder cannot be opened or created
  Busy,          // another session held the lock past the busy timeout
  Conflict,      // another session's commit came between this transaction's read and its write
  Disconnected,  // the connection to the server was lost, or the server cannot be reached now
  Constraint,    // a NOT NULL or other constraint refused the row
  Duplicate,     // a primary key or unique index already holds the row's key
  DiskFull,      // no space left for the database's files
  Schema,        // a table, column or layout the catalogue does not know; a value of the wrong type
  Misuse,   // a call out of order (a statement stepped after its end, a transaction ended twice)
  InDoubt,  // the connection was lost as a commit was sent: stored or not, nothing tells the caller
  OutOfRange,  // a number beyond its column's range: a sum, or a value the backend refused
  OlderSite,   // a table or column the statement names is missing: the site is an older build's
  Other,       // any other failure the backend reports
};

class DatabaseError : public com::ComError {
 public:
  // Busy, Conflict, Disconnected, Duplicate, DiskFull, InDoubt, OutOfRange and OlderSite take
  // the clerk's message and keep `message` as detail(); every other kind has `message` as its
  // text.
  DatabaseError(DatabaseErrorKind kind, const std::string& message);

  DatabaseErrorKind kind() const { return kind_; }
  // The backend's own account of the failure (the statement, the lock), for logs and tests.
  const std::string& detail() const { return detail_; }

 private:
  DatabaseErrorKind kind_;
  std::string detail_;
};

}  // namespace database
