/*
 * Fills the party and direct-delivery names of the current body row, looking in the run's caches
 * before reading a master. Both setters follow the same path: leave early if the name is not
 * wanted, write a cached name, or else read the master at the period end, write the name and cache
 * it. An early return leaves the row's field as it was.
 */
#include "server/statement/print/NameFields.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/PartyMasters.h"
#include "server/statement/making/StatementText.h"

namespace nsst {
namespace {

using com::Variant;

// These limits count characters of the master text, applied before it is written or cached.
constexpr size_t kCodeRoom = 13;
constexpr size_t kNameRoom = 129;
constexpr size_t kLastNameRoom = 40;
constexpr size_t kFirstNameRoom = 20;

ado::RecordsetPtr MasterAtPeriodEnd(const PrintState& state, const std::string& userContext,
                                    bool customers, int32_t oldId) {
  return ReadPartyMaster(userContext, customers, oldId,
                         ToLong(*state.condition.get(), "SH_Kikan_End"));
}

void WriteParty(PrintState& state, const NameCaches::Party& party) {
  state.body.set_value("PrNTmsmCode", Variant(party.code));
  state.body.set_value("PrNTmsmName2", Variant(party.name));
}

// A name part as the name buffers keep it: at most so many characters, normalised.
std::string NamePart(const ado::Recordset& master, std::string_view column, size_t room) {
  // The cut comes before normalising, so the limit applies to the text as stored in the master.
  return Normalized(com::text::Left(TextOrEmpty(master, column), room));
}

}  // namespace

void SetPartyCodeAndName(PrintState& state, const std::string& userContext, int32_t partyId,
                         int32_t partyOldId) {
  if (ToShort(*state.condition.get(), "SH_Bunrui") == 1)
    return;
  // The cache is searched by partyId, while the master is read by partyOldId; the two must belong
  // to the same party.
  if (const auto cached = state.names.parties.find(partyId); cached != state.names.parties.end()) {
    WriteParty(state, cached->second);
    return;
  }
  const bool customers = state.IsBilling();
  const ado::RecordsetPtr master = MasterAtPeriodEnd(state, userContext, customers, partyOldId);
  if (!master)
    return;
  // Builds the column names for both masters from one prefix: the ID is NTmsmTcdID for a customer
  // and NRmsmRcdID for a supplier.
  const std::string p = customers ? "NTmsm" : "NRmsm";
  NameCaches::Party party;
  party.id = ToLong(*master, p + (customers ? "TcdID" : "RcdID"));
  party.oldId = ToLong(*master, p + "OldID");
  party.code = com::text::Left(TextOrEmpty(*master, p + (customers ? "Tcd" : "Rcd")), kCodeRoom);
  party.name = com::text::Left(TextOrEmpty(*master, p + "Person1stName"), kNameRoom);
  // Written from the same struct that is cached, so a first lookup and a later hit print the same
  // text.
  WriteParty(state, party);
  // Under the master row's own ID: a row of the period end with another ID than the slip's
  // misses the cache and is asked for again.
  state.names.parties.emplace(party.id, party);
}

void SetDirectDeliveryName(PrintState& state, const std::string& userContext,
                           int32_t destinationOldId) {
  const ado::Recordset& condition = *state.condition.get();
  if (destinationOldId == 0 || Flag(condition, "SH_Inji8") == 0 ||
      Text(condition, "SH_Program") == "P7420") {
    return;
  }
  if (const auto cached = state.names.destinations.find(destinationOldId);
      cached != state.names.destinations.end()) {
    state.body.set_value("PrNChokuName", Variant(cached->second));
    return;
  }
  // Always reads the customer master, on payment statements too, unlike the party lookup above.
  const ado::RecordsetPtr master = MasterAtPeriodEnd(state, userContext, true, destinationOldId);
  if (!master)
    return;
  // At most 40 characters of the last name, a blank and 20 of the first name, counted before
  // normalising.
  const std::string name = NamePart(*master, "NTmsmPersonLastName", kLastNameRoom) + " " +
                           NamePart(*master, "NTmsmPerson1stName", kFirstNameRoom);
  state.body.set_value("PrNChokuName", Variant(name));
  state.names.destinations.emplace(ToLong(*master, "NTmsmOldID"), name);
}

}  // namespace nsst
