// The accounting-link library: whether the journal entries a slip will post have their account
// settings. The servers fix only what they pass and how they read the answers; what decides is
// this library's, read from the database in the caller's session (and so inside its
// transaction):
//
//   - The journal link is in force on a date when an accounting term holding it (CompTerm,
//     CompTermStartDate <= date <= CompTermEndDate) has CompTermJournalLink 1. On any other date
//     nothing is posted, so nothing needs a setting: every entry answers kNotLinked and every
//     sub-account question true.
//   - Linked, an entry answers kSetUp when the account item entry settings (HKKmkEntry) hold a row
//     for its slip group (HKKmkEntryKind) and its pattern (HKKmkEntryPattern: the line class of a
//     line entry, the slip class of a header entry, 0 when the entry carries neither) that names
//     an account item (HKKmkEntryKmkOldID not 0), either the general one (target -1) or one for
//     the entry's partner (target 1, HKKmkEntryTargetID the partner); otherwise kMissing.
//   - Linked, a sub-account question answers true when the partner has a sub-account record of
//     the group code (Hojo1: Hojo1H1GroupCode the code as text, Hojo1MasterOldID the partner).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vexlink {

// One entry to check (37 bytes, packed, in the form the servers build it). -1 marks a field the
// entry does not carry.
#pragma pack(push, 1)
struct CHKDENINFO {
  int32_t slipGroup;     // 1 sales, 2 deposit, 3 purchase, 4 any other
  uint8_t isHeader;      // 1 the slip's header, 0 a line
  int32_t account;       // NDfhKamoku
  int32_t slipClass;     // NDfhDenku
  int32_t lineKind;      // NDfMkbn
  int32_t lineClass;     // NDfKu (sales and purchase slips)
  int32_t otherClass;    // NDfKu (deposit and other slips)
  int32_t product;       // NDfNSmsmOldID
  int32_t partner;       // the slip's or the offset line's partner
  int32_t revenueBasis;  // 0 from the server
};
#pragma pack(pop)
static_assert(sizeof(CHKDENINFO) == 37);

enum ChkDenResultEnum : int32_t {
  kUnchecked = 0,
  kMissing = 1,    // the entry's account setting is missing
  kNotLinked = 2,  // the date lies outside the journal link: nothing is posted
  kSetUp = 3,
};

// An object reads whether the link is in force on a date once, and answers that afterwards: a
// caller that checks the entries of one slip keeps one object for the slip.
class CVexlink {
 public:
  CVexlink() = default;

  // One answer per entry into `results` (resized to the entries when it is shorter). Database
  // failures are thrown (database::DatabaseError).
  void CheckExistanceHKKmkEntry(const std::vector<CHKDENINFO>& entries, int32_t date,
                                std::vector<ChkDenResultEnum>& results);
  // Whether the partner has a sub-account record of the group `code` at `date`; the account is
  // not consulted (the group code already names the account's sub-account group).
  bool CheckHojoAccountH1Group(int32_t code, int32_t partner, int32_t date, int32_t account);

  // Whether the journal link is in force on `date`.
  bool IsLinked(int32_t date);

 private:
  std::optional<std::pair<int32_t, bool>> linked_;  // the last date asked and its answer
};

}  // namespace vexlink
