/*
 * Answers by counting rows whether slip entries and partners have the account settings that the
 * journal link requires. Each public check first asks IsLinked about the date, and only a linked
 * date leads to the queries on the settings tables. The queries run in the calling thread's
 * session, and the object itself remembers just the last date's answer.
 */
#include "platform/vexlink/Vexlink.h"

#include <memory>
#include <string>

#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace vexlink {
namespace {

constexpr int32_t kGeneralTarget = -1;
constexpr int32_t kPartnerTarget = 1;

// The pointer is dereferenced at once, so the calling thread must have a session.
database::Session& Session() {
  return *database::Database::ThreadSession();
}

// The pattern an entry is set up under: a line's class, a header's slip class, else 0.
int32_t PatternOf(const CHKDENINFO& entry) {
  if (entry.isHeader != 0)
    return entry.slipClass != -1 ? entry.slipClass : 0;
  // The line class wins over the other class: with lineClass -1 and otherClass 3 the pattern is 3.
  if (entry.lineClass != -1)
    return entry.lineClass;
  return entry.otherClass != -1 ? entry.otherClass : 0;
}

// One matching row is enough, be it general or the partner's. Parameters are bound from 1, in the
// order of the question marks, while result columns are read from 0.
bool HasEntrySetting(const CHKDENINFO& entry) {
  database::Statement query = Session().Prepare(
      "SELECT COUNT(*) FROM HKKmkEntry WHERE HKKmkEntryKind = ? AND HKKmkEntryPattern = ? "
      "AND HKKmkEntryKmkOldID <> 0 AND ((HKKmkEntryTarget = ? AND HKKmkEntryTargetID = 0) "
      "OR (HKKmkEntryTarget = ? AND HKKmkEntryTargetID = ?))");
  query.Bind(1, com::Variant(static_cast<int16_t>(entry.slipGroup)));
  query.Bind(2, com::Variant(static_cast<int16_t>(PatternOf(entry))));
  query.Bind(3, com::Variant(static_cast<int16_t>(kGeneralTarget)));
  query.Bind(4, com::Variant(static_cast<int16_t>(kPartnerTarget)));
  query.Bind(5, com::Variant(entry.partner));
  return query.Step() && query.Get(0).ToI4() > 0;
}

}  // namespace

bool CVexlink::IsLinked(int32_t date) {
  // A remembered "not linked" counts as an answer too. Asking about another date replaces the
  // pair, so alternating dates query each time.
  if (linked_ && linked_->first == date)
    return linked_->second;
  database::Statement query = Session().Prepare(
      "SELECT COUNT(*) FROM CompTerm WHERE CompTermStartDate <= ? AND CompTermEndDate >= ? "
      "AND CompTermJournalLink = 1");
  query.Bind(1, com::Variant(date));
  query.Bind(2, com::Variant(date));
  const bool linked = query.Step() && query.Get(0).ToI4() > 0;
  linked_ = {date, linked};
  return linked;
}

void CVexlink::CheckExistanceHKKmkEntry(const std::vector<CHKDENINFO>& entries, int32_t date,
                                        std::vector<ChkDenResultEnum>& results) {
  // A longer vector is not cut down; its surplus elements keep what they held.
  if (results.size() < entries.size())
    results.resize(entries.size(), kUnchecked);
  // Asked once for the whole batch; on a linked date each entry then costs one query.
  const bool linked = IsLinked(date);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!linked)
      results[i] = kNotLinked;
    else
      results[i] = HasEntrySetting(entries[i]) ? kSetUp : kMissing;
  }
}

bool CVexlink::CheckHojoAccountH1Group(int32_t code, int32_t partner, int32_t date,
                                       int32_t /*account*/) {
  if (!IsLinked(date))
    return true;
  database::Statement query = Session().Prepare(
      "SELECT COUNT(*) FROM Hojo1 WHERE Hojo1H1GroupCode = ? AND Hojo1MasterOldID = ?");
  // The group code is compared as text, so 12 is bound as "12".
  query.Bind(1, com::Variant(std::to_string(code)));
  query.Bind(2, com::Variant(partner));
  return query.Step() && query.Get(0).ToI4() > 0;
}

}  // namespace vexlink
