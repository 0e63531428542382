/*
 * Registers a customer by writing linked rows to several master tables inside one transaction.
 * RegisterCustomer checks the start date and opens the transaction; Write checks the rows and the
 * code, then stores or looks up the partner, adds the contact person beneath it, writes the
 * customer with the partner's names and contact repeated, and last the Hojo1 row that ties the two
 * together. That order matters, because each step needs ids from the steps before it. The other
 * methods only read.
 */
#include "platform/components/registration/MasterRegistrationComponent.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/components/masters/PartnerVersions.h"
#include "platform/components/query/Stamp.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"
#include "platform/tools/Dates.h"
#include "platform/tools/TextValues.h"

namespace components {
namespace {

using com::Variant;
using Overrides = std::initializer_list<std::pair<std::string_view, Variant>>;

// The end day of a period that has no end. Dates are yyyymmdd integers, so they compare in
// calendar order and this one comes after every other day.
constexpr int32_t kOpenEnd = 99991231;
// The master kind of a customer's record by its history id.
constexpr int16_t kCustomerKind = 8;
// The partner group whose contact data is closed to others.
constexpr std::string_view kClosedContactGroup = "130";

// NULL and empty both read as 0, which the code below takes to mean that no id is given.
int32_t IntOf(const Variant& v) {
  return v.IsNull() || v.IsEmpty() ? 0 : v.ToI4();
}

// The given one-row recordset on its row; a missing or empty row is refused.
ado::Recordset& RowOf(ado::Recordset* rows, std::string_view what) {
  if (rows == nullptr || (rows->IsBOF() && rows->IsEOF()))
    ThrowFailure(com::E_INVALIDARG, "The " + std::string(what) + " row is missing");
  // InsertRow and the readers of single fields take the current row, so the cursor has to stand on
  // it before the recordset is passed on. Further rows are ignored.
  rows->MoveFirst();
  return *rows;
}

// One above the highest number stored: 41 gives 42, and an empty table, whose MAX is NULL, gives
// 1. The number is not reserved, so a second call answers the same until a row with it is
// inserted. Table and column become part of the statement text, so pass only names fixed in the
// code.
int32_t NextOldId(database::Session& session, std::string_view table, std::string_view column) {
  database::Statement max =
      session.Prepare("SELECT MAX(" + std::string(column) + ") FROM " + std::string(table));
  // MAX without grouping yields exactly one row even on an empty table, so there is a row to read
  // after this step.
  max.Step();
  return max.Get(0).IsNull() ? 1 : max.Get(0).ToI4() + 1;
}

// Writes one row of `table`: the fields of `given` (each must be a column of the table) with
// `overrides` over them. Answers the id the database gave, 0 for a table without one.
int32_t InsertRow(database::Session& session, std::string_view table, ado::Recordset* given,
                  Overrides overrides) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  const database::TableDefinition& definition = catalogue.Table(table);
  ado::RecordsetPtr row = catalogue.EmptyRecordset(definition);
  row->AddNew();
  // Without given fields the row is made of the overrides alone, as for Hojo1.
  if (given != nullptr) {
    for (int32_t f = 0; f < given->FieldCount(); ++f) {
      const std::string& name = given->Field(f).name;
      // An unknown field is refused, where RowWriter would ignore it: a misspelt name would
      // otherwise lose its value without notice.
      if (definition.FindColumn(name) == nullptr)
        ThrowFailure(com::E_INVALIDARG, name + " is no column of " + std::string(table));
      row->SetValue(name, given->GetValue(f));
    }
  }
  // Set after the given fields, so that ids and periods worked out here win over whatever the
  // caller's row holds for them.
  for (const auto& [column, value] : overrides)
    row->SetValue(column, value);
  row->Update();
  // A table without an id column has nothing to generate, so its row goes in as it stands.
  const bool numbered = !definition.identity.empty();
  const auto ids = database::TableWriter(session, definition)
                       .Insert(*row, numbered ? database::TableWriter::Ids::Generate
                                              : database::TableWriter::Ids::Keep);
  return ids.empty() ? 0 : ids.front();
}

// The versions of a customer code, latest end first.
ado::RecordsetPtr CodeVersions(database::Session& session, const std::string& code) {
  database::TableQuery versions(database::SchemaCatalogue::Instance().Table("NTmsm"));
  // Both callers look at the first row only, so this order is what makes it the latest version.
  versions.Where("NTmsmTcd", Variant(code)).OrderBy("NTmsmRealEndDate", true);
  return versions.Open(session);
}

// The names and contact of the customer's partner that the customer row repeats.
struct PartnerFacts {
  // The partner's history id (MatchOldID), not the id of its row; the contact person and the Hojo1
  // row refer to it.
  int32_t oldId = 0;
  Variant lastName, firstName, personality;
  Variant zip, prefecture, city, street, building, tel, fax, email;
};

// Serves a stored contact as well as one just handed in; `contact` must stand on its row.
void ReadContact(ado::Recordset& contact, PartnerFacts& facts) {
  facts.zip = contact.GetValue("ContactZipCode");
  facts.prefecture = contact.GetValue("ContactAdoj");
  facts.city = contact.GetValue("ContactTav");
  facts.street = contact.GetValue("ContactAddress");
  facts.building = contact.GetValue("ContactBuilding");
  facts.tel = contact.GetValue("ContactTel");
  facts.fax = contact.GetValue("ContactFax");
  facts.email = contact.GetValue("ContactEMail");
}

// A shared partner chosen from the partner master: linked as it stands.
PartnerFacts SharedPartner(database::Session& session, int32_t matchId) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  database::TableQuery query(catalogue.Table("Match"));
  query.Where("MatchID", Variant(matchId));
  ado::RecordsetPtr match = query.Open(session);
  if (match->IsBOF() && match->IsEOF())
    ThrowFailure(com::E_INVALIDARG, "The shared partner " + std::to_string(matchId) +
                                        " is no longer in the partner master");
  match->MoveFirst();
  PartnerFacts facts;
  facts.oldId = IntOf(match->GetValue("MatchOldID"));
  facts.lastName = match->GetValue("MatchPersonLastName");
  facts.firstName = match->GetValue("MatchPerson1stName");
  facts.personality = match->GetValue("MatchPersonality");
  // For this group the names are still repeated on the customer, but the contact values stay
  // empty.
  if (nuvtools::StringValue(match->GetValue("MatchMainGroupCode")) == kClosedContactGroup)
    return facts;
  database::TableQuery contacts(catalogue.Table("Contact"));
  // A missing contact id is looked up as 0. When no contact is found the partner is linked all the
  // same, with the contact values left empty.
  contacts.Where("ContactID", Variant(IntOf(match->GetValue("MatchContactID"))));
  ado::RecordsetPtr contact = contacts.Open(session);
  if (!(contact->IsBOF() && contact->IsEOF())) {
    contact->MoveFirst();
    ReadContact(*contact, facts);
  }
  return facts;
}

// A new partner with its contact; both start with the customer.
PartnerFacts NewPartner(database::Session& session, ado::Recordset& partner,
                        ado::Recordset& contact, int32_t startDate) {
  // The contact goes first because the partner row stores its id.
  const int32_t contactId = InsertRow(session, "Contact", &contact, {});
  PartnerFacts facts;
  // Taken before the insert, since the row and the returned facts both need it.
  facts.oldId = NextOldId(session, "Match", "MatchOldID");
  InsertRow(session, "Match", &partner,
            {{"MatchContactID", Variant(contactId)},
             {"MatchOldID", Variant(facts.oldId)},
             {"MatchStartDate", Variant(startDate)},
             {"MatchEndDate", Variant(kOpenEnd)},
             {"MatchRealStartDate", Variant(startDate)},
             {"MatchRealEndDate", Variant(kOpenEnd)}});
  // The facts come from the rows handed in; nothing is read back from the database.
  facts.lastName = partner.GetValue("MatchPersonLastName");
  facts.firstName = partner.GetValue("MatchPerson1stName");
  facts.personality = partner.GetValue("MatchPersonality");
  ReadContact(contact, facts);
  return facts;
}

// The contact person of a corporation: its contact, extension and partner row under the
// destination's partner.
void NewContactPerson(database::Session& session, ado::Recordset& partner,
                      ado::Recordset& extension, ado::Recordset& contact, int32_t parentOldId,
                      int32_t startDate) {
  // Contact and extension are stored first, as the partner row below holds the ids of both.
  const int32_t contactId = InsertRow(session, "Contact", &contact, {});
  const int32_t extensionId = InsertRow(session, "MatchEx", &extension, {});
  // The history id is worked out while the overrides are built, which is after the destination's
  // partner was stored: if a new partner took 42, this person gets 43. The parent is named by its
  // history id, so the link does not depend on one row of that partner.
  InsertRow(session, "Match", &partner,
            {{"MatchContactID", Variant(contactId)},
             {"MatchMatchExID", Variant(extensionId)},
             {"MatchParentID", Variant(parentOldId)},
             {"MatchOldID", Variant(NextOldId(session, "Match", "MatchOldID"))},
             {"MatchStartDate", Variant(startDate)},
             {"MatchEndDate", Variant(kOpenEnd)},
             {"MatchRealStartDate", Variant(startDate)},
             {"MatchRealEndDate", Variant(kOpenEnd)}});
}

// Joins the parts in the given order with nothing between them.
std::string Joined(std::initializer_list<Variant> parts) {
  std::string text;
  for (const Variant& part : parts)
    text += nuvtools::StringValue(part);
  return text;
}

// The customer row, with the names and contact it repeats and its periods; answers its
// history id.
int32_t NewCustomer(database::Session& session, ado::Recordset& customer,
                    const PartnerFacts& partner, ado::Recordset* person, int32_t chainId,
                    int32_t startDate) {
  // This number is the result of the function and also fills the links that the customer has to
  // itself, so it must be known before the row is built.
  const int32_t oldId = NextOldId(session, "NTmsm", "NTmsmOldID");
  const int32_t billing = IntOf(customer.GetValue("NTmsmOcdOldID"));
  const Variant open(kOpenEnd);
  const Variant start(startDate);
  // A code used before keeps the chain of its earlier versions; a new code starts one under its
  // own history id. With history id 57, chain 0 stores 57 in NTmsmTcdID and chain 12 stores 12.
  // All periods of the row, the three NTmsmKbn ones and the NTmsmEmp one included, run from the
  // start date without an end. Names of the contact person are empty strings when there is none.
  InsertRow(session, "NTmsm", &customer,
            {{"NTmsmOldID", Variant(oldId)},
             {"NTmsmTcdID", Variant(chainId != 0 ? chainId : oldId)},
             // A customer billed through no other bills itself.
             {"NTmsmOcdOldID", Variant(billing != 0 ? billing : oldId)},
             {"NTmsmStartDate", start},
             {"NTmsmEndDate", open},
             {"NTmsmRealStartDate", start},
             {"NTmsmRealEndDate", open},
             {"NTmsmKbnRealStartDate1", start},
             {"NTmsmKbnRealEndDate1", open},
             {"NTmsmKbnRealStartDate2", start},
             {"NTmsmKbnRealEndDate2", open},
             {"NTmsmKbnRealStartDate3", start},
             {"NTmsmKbnRealEndDate3", open},
             {"NTmsmEmpRealStartDate", start},
             {"NTmsmEmpRealEndDate", open},
             {"NTmsmPersonLastName", partner.lastName},
             {"NTmsmPerson1stName", partner.firstName},
             {"NTmsmMatchPersonality", partner.personality},
             {"NTmsmZipCode", partner.zip},
             {"NTmsmAdoj", partner.prefecture},
             {"NTmsmTav", partner.city},
             {"NTmsmAddress", Variant(Joined({partner.prefecture, partner.city, partner.street}))},
             {"NTmsmBuilding", partner.building},
             {"NTmsmTel", partner.tel},
             {"NTmsmFax", partner.fax},
             {"NTmsmEMail", partner.email},
             {"NTmsmMatchEmpPersonLastName",
              person ? person->GetValue("MatchPersonLastName") : Variant("")},
             {"NTmsmMatchEmpPerson1stName",
              person ? person->GetValue("MatchPerson1stName") : Variant("")},
             {"NTmsmUpdateTime", Variant::Date(Stamp::NowOleDate())}});
  return oldId;
}

// Borrowed pointers, used only during the call. The three person rows are all set or all null,
// which Write checks.
struct Registration {
  ado::Recordset* customer;
  ado::Recordset* partner;
  ado::Recordset* contact;
  ado::Recordset* personPartner;
  ado::Recordset* personExtension;
  ado::Recordset* personContact;
  int32_t startDate;
};

// Writes the rows on the open transaction; 0 and the new history id, or 1 when the code is in
// use for the period (nothing written).
std::pair<int16_t, int32_t> Write(database::Session& session, const Registration& r) {
  // All three rows are demanded before anything is written. That includes the contact row, even
  // when a shared partner is linked and the row goes unused.
  ado::Recordset& customer = RowOf(r.customer, "customer");
  ado::Recordset& partner = RowOf(r.partner, "partner");
  ado::Recordset& contact = RowOf(r.contact, "contact");
  const bool person = r.personPartner != nullptr;
  // With a partner row but no extension, true differs from false and the call is refused; the same
  // test catches an extension or contact that comes without a partner row.
  if (person != (r.personExtension != nullptr) || person != (r.personContact != nullptr))
    ThrowFailure(com::E_INVALIDARG, "The contact person's rows come all three or none");
  const std::string code = nuvtools::StringValue(customer.GetValue("NTmsmTcd"));
  if (code.empty())
    ThrowFailure(com::E_INVALIDARG, "The customer has no code");
  ado::RecordsetPtr versions = CodeVersions(session, code);
  int32_t chainId = 0;
  if (!(versions->IsBOF() && versions->IsEOF())) {
    versions->MoveFirst();
    // Only the latest end counts, so a new version can be added after the existing ones but not
    // into a gap between them.
    const int32_t end = IntOf(versions->GetValue("NTmsmRealEndDate"));
    // The end day is already free: a version ending 20240331 allows a start on 20240331 but not on
    // 20240330. The first test is needed for a start date of 99991231, which an open end would not
    // exceed.
    if (end >= kOpenEnd || end > r.startDate)
      return {1, 0};
    chainId = IntOf(versions->GetValue("NTmsmTcdID"));
  }
  // A MatchID on the partner row picks an existing partner; without one a new partner is written
  // from the rows.
  const int32_t matchId = IntOf(partner.GetValue("MatchID"));
  const PartnerFacts facts = matchId != 0 ? SharedPartner(session, matchId)
                                          : NewPartner(session, partner, contact, r.startDate);
  if (person) {
    // RowOf leaves the person's partner row current, and NewCustomer reads the person's names from
    // it afterwards.
    NewContactPerson(session, RowOf(r.personPartner, "person"),
                     RowOf(r.personExtension, "person extension"),
                     RowOf(r.personContact, "person contact"), facts.oldId, r.startDate);
  }
  const int32_t oldId =
      NewCustomer(session, customer, facts, r.personPartner, chainId, r.startDate);
  // Both links are history ids, not row ids.
  InsertRow(session, "Hojo1", nullptr,
            {{"Hojo1H1GroupCode", customer.GetValue("NTmsmGroupCode")},
             {"Hojo1MasterOldID", Variant(oldId)},
             {"Hojo1MatchOldID", Variant(facts.oldId)}});
  return {0, oldId};
}

}  // namespace

HRESULT MasterRegistrationComponent::CheckCodePeriod(const std::string& code, int32_t /*date*/,
                                                     com::Variant* nextDate, int16_t* free) {
  *nextDate = Variant();
  *free = 1;
  return ComponentCall::Run(kInfo, IMasterRegistration::kIid, [&] {
    // Any version makes the code not free, even one that has ended; the date returned is then the
    // end of the latest version. For an end of 20240331 the answer is 20240331 and 0, and
    // RegisterCustomer takes the code again from that day on.
    ado::RecordsetPtr versions = CodeVersions(*database::Database::ThreadSession(), code);
    if (!(versions->IsBOF() && versions->IsEOF())) {
      versions->MoveFirst();
      *nextDate = Variant(IntOf(versions->GetValue("NTmsmRealEndDate")));
      *free = 0;
    }
    return com::S_OK;
  });
}

HRESULT MasterRegistrationComponent::RegisterCustomer(
    ado::Recordset* customer, ado::Recordset* partner, ado::Recordset* contact,
    ado::Recordset* personPartner, ado::Recordset* personExtension, ado::Recordset* personContact,
    int32_t startDate, const std::string& /*computerName*/, const std::string& /*programId*/,
    int32_t /*vendorType*/, com::Variant* out, int16_t* result) {
  *out = Variant();
  *result = 1;
  return ComponentCall::Run(kInfo, IMasterRegistration::kIid, [&] {
    // Checked before the transaction opens, because the date is written into every period and
    // compared with earlier ends as a plain number.
    if (!nuvtools::IsValidDate(startDate))
      ThrowFailure(com::E_INVALIDARG,
                   "The start date " + std::to_string(startDate) + " is no calendar day");
    auto session = database::Database::ThreadSession();
    database::Transaction transaction(*session);
    const auto [answer, oldId] = Write(*session, {customer, partner, contact, personPartner,
                                                  personExtension, personContact, startDate});
    // Only a complete registration is committed; a code in use, or a failure thrown by Write,
    // never gets to Commit. The new id is handed out after Commit, so the caller gets none for a
    // customer whose commit failed.
    if (answer == 0) {
      transaction.Commit();
      *out = Variant(oldId);
    }
    *result = answer;
    // A code in use is no failure: the call answers S_OK and the caller must look at `result`,
    // which is 1 then and also after a failure.
    return com::S_OK;
  });
}

HRESULT MasterRegistrationComponent::GetMasterRecord(int16_t kind, int32_t oldId, int32_t date,
                                                     ado::RecordsetPtr& rows) {
  rows = nullptr;
  // The refusal is thrown inside Run so that it comes back as an HRESULT with its text instead of
  // leaving the method as an exception.
  if (kind != kCustomerKind)
    return ComponentCall::Run(kInfo, IMasterRegistration::kIid, [&]() -> HRESULT {
      ThrowFailure(com::E_INVALIDARG, "Master kind " + std::to_string(kind) + " is not read here");
    });
  // The one history id goes in as an array of length 1, and the same day serves for both dates.
  return ReadPartnerVersions(kInfo, IMasterRegistration::kIid, kCustomerMaster, 1, &oldId, date,
                             date, rows);
}

}  // namespace components
