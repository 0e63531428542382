/*
 * Turns the codes of an import line into master ids and partner terms. A lookup asks its master
 * through the pass cache, copies the columns it needs into the shared results and answers with an
 * outcome code. Partners take two steps: the master row gives an old id, then the sales slip front
 * says whether that partner may be used. COM errors inside a guarded lookup become an outcome,
 * while a front or query object that cannot be created throws. Since results and cached answers
 * outlive a single call, the caller has to clear the results and forget the reads at the right
 * moments.
 */
#include "client/transfer/MasterLookup.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/HResult.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/tools/NumericValues.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace transfer {

namespace {

// The master reader's keys and kinds.
using nuvclient::masters::kByCode;
using enum nuvclient::masters::MasterKind;
// Indexed by project level: level 0 asks group "100", level 2 group "300".
constexpr std::array<const char*, 3> kProjectGroups = {"100", "200", "300"};

// Turns a failed HRESULT into an exception, so that code inside GuardedLookup needs no error paths
// of its own. In the constructor the same exception reaches the creator.
void CheckReader(com::HRESULT hr) {
  if (com::FAILED(hr))
    throw com::ComError(hr, "The master reader failed");
}

std::unique_ptr<nuvclient::CNUVOMaster2> OpenMaster(std::string_view programId, int32_t kind) {
  auto master = std::make_unique<nuvclient::CNUVOMaster2>(programId);
  master->LoadMaster(kind, 0, 0);
  return master;
}

// Unlike the masters, a reader is opened without the program id.
components::MasterReaderPtr OpenReader(int32_t kind) {
  components::MasterReaderPtr reader;
  CheckReader(com::CreateInstance(components::kClsidMasterReader, reader));
  CheckReader(reader->LoadMaster(kind, 0, 0));
  return reader;
}

// Runs one lookup: COM errors of its calls are the line's "F".
template <class Body>
int32_t GuardedLookup(Body body) {
  // Only ComError is turned into an outcome; any other exception passes through to the caller.
  try {
    return body();
  } catch (const com::ComError&) {
    return kLookupFailed;
  }
}

}  // namespace

// A missing column and a stored 0 look the same to the caller. For the old ids that is intended to
// end alike: both count as not found.
int32_t LongOr0(const ado::Recordset& row, std::string_view column) {
  return row.FieldIndex(column) < 0 ? 0 : nuvtools::LongValue(row, column);
}

int16_t ShortOr0(const ado::Recordset& row, std::string_view column) {
  return row.FieldIndex(column) < 0 ? 0 : nuvtools::ShortValue(row, column);
}

// Creating the front lies outside the try block, so that failure is thrown, while errors of the
// later reads end in a shorter table.
std::vector<TaxRateRow> LoadTaxRateTable() {
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)))
    throw com::ComError(com::E_FAIL, "The sales slip front cannot be created");
  std::vector<TaxRateRow> table;
  try {
    com::IDispatch* out = nullptr;
    CheckReader(front->GetNDfNTaxRate(&out));
    // Attach takes over the reference the call handed out, so it is released once, when rows goes
    // out of scope.
    const auto rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
    if (!rows)
      return table;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      TaxRateRow row;
      row.rate = nuvtools::AmountValue(*rows, "NTaxRateRate");
      // Decided on the standard rate alone: a row of rate 0 is left out even if it has a reduced
      // rate.
      if (row.rate == com::Currency())
        continue;
      row.kind = ShortOr0(*rows, "NTaxRateKbn");
      row.name =
          com::text::Left(com::text::TrimRightBlanks(rows->GetValue("NTaxRateMei").ToText()), 10);
      row.startDate = LongOr0(*rows, "NTaxRateStartDate");
      row.endDate = LongOr0(*rows, "NTaxRateEndDate");
      row.reducedFlag = ShortOr0(*rows, "NTaxRateReducedTaxFlg");
      // Without the column the reduced rate keeps its default value.
      if (rows->FieldIndex("NTaxRateReducedTaxRate") >= 0)
        row.reducedRate = nuvtools::AmountValue(*rows, "NTaxRateReducedTaxRate");
      // Added only once every column is read, so a failure in the middle of a row leaves no
      // half-filled entry.
      table.push_back(std::move(row));
    }
  } catch (const com::ComError&) {
    // The table keeps what was read until the failure.
  }
  return table;
}

// Everything but the sales slip front is opened here. If one of them throws, the members already
// built are released and no object comes into being.
MasterLookup::MasterLookup(std::string_view programId)
    : products_(OpenMaster(programId, kMasterProduct)),
      customers_(OpenMaster(programId, kMasterCustomer)),
      suppliers_(OpenMaster(programId, kMasterSupplier)),
      employees_(OpenMaster(programId, kMasterEmployee)),
      projects_(OpenMaster(programId, kMasterProject)),
      accounts_(OpenMaster(programId, kMasterAccount)),
      departments_(OpenReader(kMasterDepartment)),
      warehouses_(OpenReader(kMasterWarehouse)),
      taxRates_(OpenReader(kMasterTaxRate)) {}

// Defined here because the header only forward-declares CNUVOMaster2, and unique_ptr needs the
// complete type to delete it.
MasterLookup::~MasterLookup() = default;

// If read() throws, nothing has been inserted, so the next line with the same key asks again. A
// null answer is inserted, so an unknown code is asked for once a pass. Callers get a clone
// because they move the cursor, which must not disturb the kept recordset.
template <class Read>
ado::RecordsetPtr MasterLookup::Kept(std::map<ReadKey, ado::RecordsetPtr>& kept, ReadKey key,
                                     Read read) {
  auto at = kept.find(key);
  if (at == kept.end())
    at = kept.emplace(std::move(key), read()).first;
  return at->second ? at->second->Clone() : nullptr;
}

// The master's address in the key separates equal codes of different masters, and the date
// separates versions of one record. Two lines with the same code and date cost one read.
ado::RecordsetPtr MasterLookup::MasterRow(nuvclient::CNUVOMaster2& master, std::string_view code,
                                          int32_t date) {
  return Kept(passReads_, {&master, 0, std::string(code), date}, [&]() -> ado::RecordsetPtr {
    com::Variant record;
    if (!master.GetMaster(kByCode, com::Variant(std::string(code)), date, &record))
      return nullptr;
    return ado::Recordset::FromVariant(record);
  });
}

// An empty recordset is turned into null, so callers need to test only the pointer. A failed call
// throws before anything is kept.
ado::RecordsetPtr MasterLookup::ReaderRow(components::IMasterReader& reader, std::string_view code,
                                          int32_t date) {
  return Kept(passReads_, {&reader, 0, std::string(code), date}, [&]() -> ado::RecordsetPtr {
    ado::RecordsetPtr rows;
    CheckReader(reader.GetMasterRecords(kByCode, com::Variant(std::string(code)), date,
                                        com::Variant(), &rows));
    if (!rows || rows->RecordCount() == 0)
      return nullptr;
    rows->MoveFirst();
    return rows;
  });
}

// Tax codes are asked without a date, so the key holds 0 in its place. COM errors leave this
// method as exceptions; TaxRate is the guarded way in.
ado::RecordsetPtr MasterLookup::TaxCodeRow(std::string_view code) {
  return Kept(passReads_, {taxRates_.get(), 0, std::string(code), 0}, [&]() -> ado::RecordsetPtr {
    ado::RecordsetPtr rows;
    CheckReader(taxRates_->GetMasterRecords(kByCode, com::Variant(std::string(code)), 0,
                                            com::Variant(), &rows));
    if (!rows || rows->RecordCount() == 0)
      return nullptr;
    rows->MoveFirst();
    return rows;
  });
}

// Without a row the product fields keep their earlier values, where Employee and Department set
// their id to 0. ClearResults resets them between lines.
int32_t MasterLookup::Product(std::string_view code, int32_t date) {
  return GuardedLookup([&] {
    const auto row = MasterRow(*products_, code, date);
    if (!row)
      return kLookupNotFound;
    results_.productOldId = LongOr0(*row, "NSmsmOldID");
    results_.productId = LongOr0(*row, "NSmsmID");
    results_.productKind = ShortOr0(*row, "NSmsmMkbn");
    results_.productStockKind = ShortOr0(*row, "NSmsmZkbn");
    results_.productExpansionH = LongOr0(*row, "NSmsmHExp");
    results_.productExpansionS = LongOr0(*row, "NSmsmSExp");
    // The fields are already stored at this point, so after a "not found" for old id 0 the other
    // product values are those of the row.
    return results_.productOldId == 0 ? kLookupNotFound : kLookupFound;
  });
}

int32_t MasterLookup::Employee(std::string_view code, int32_t date) {
  return GuardedLookup([&] {
    const auto row = MasterRow(*employees_, code, date);
    results_.employeeOldId = row ? LongOr0(*row, "EmployeeOldID") : 0;
    return results_.employeeOldId == 0 ? kLookupNotFound : kLookupFound;
  });
}

int32_t MasterLookup::Department(std::string_view code, int32_t date) {
  return GuardedLookup([&] {
    const auto row = ReaderRow(*departments_, code, date);
    results_.departmentOldId = row ? LongOr0(*row, "SoshikiOldID") : 0;
    return results_.departmentOldId == 0 ? kLookupNotFound : kLookupFound;
  });
}

// An empty code is answered without asking the reader and leaves the stored warehouse id as it
// was.
int32_t MasterLookup::Warehouse(std::string_view code, int32_t date) {
  if (code.empty())
    return kLookupNotFound;
  return GuardedLookup([&] {
    const auto row = ReaderRow(*warehouses_, code, date);
    results_.warehouseOldId = row ? LongOr0(*row, "NEmsOldID") : 0;
    return results_.warehouseOldId == 0 ? kLookupNotFound : kLookupFound;
  });
}

// Tests existence only and stores nothing in the results. The row stays kept, so a later
// TaxCodeRow for the same code needs no new read.
int32_t MasterLookup::TaxRate(std::string_view code) {
  return GuardedLookup([&] { return TaxCodeRow(code) ? kLookupFound : kLookupNotFound; });
}

int32_t MasterLookup::Project(int32_t level, std::string_view code) {
  // Must come first, since the level indexes both the id array and the group table.
  if (level < 0 || level > 2)
    return kLookupNotFound;
  auto& id = results_.projectIds[static_cast<size_t>(level)];
  if (code.empty()) {
    id = 0;
    return kLookupFound;
  }
  return GuardedLookup([&] {
    // The level is part of the key because the same code may exist in several groups: "A1" at
    // level 0 and at level 2 are two entries.
    const auto rows = Kept(passReads_, {projects_.get(), level, std::string(code), 0}, [&] {
      return projects_->GetMasterByGroupCode(kByCode, com::Variant(std::string(code)),
                                             kProjectGroups[static_cast<size_t>(level)], 0);
    });
    if (!rows || rows->RecordCount() == 0)
      return kLookupNotFound;
    rows->MoveFirst();
    id = LongOr0(*rows, "PjID");
    return kLookupFound;
  });
}

// Customer and Supplier share Partner; they differ in the master, the old-id column and the side
// whose ids are filled.
int32_t MasterLookup::Customer(std::string_view code, int32_t date, int16_t slipKind) {
  return Partner(*customers_, "NTmsmOldID", code, date, slipKind, true);
}

int32_t MasterLookup::Supplier(std::string_view code, int32_t date, int16_t slipKind) {
  return Partner(*suppliers_, "NRmsmOldID", code, date, slipKind, false);
}

// A destination the company has but that has no version at the date may not be used ("I"); one
// it does not have at all is unknown ("D").
int32_t MasterLookup::QueryCustomer(std::string_view code, int32_t date) {
  // Cleared before anything can fail, so an id left from an earlier line is not taken for this
  // one. The query is created and asked anew on each call; its answers are not kept for the pass.
  results_.queryCustomerOldId = 0;
  com::ComPtr<components::IMasterCodeQuery> query;
  if (com::FAILED(com::CreateInstance(components::kClsidMasterCodeQueryComponent, query)))
    throw com::ComError(com::E_FAIL, "The partner query cannot be created");
  return GuardedLookup([&] {
    ado::RecordsetPtr rows;
    CheckReader(query->OpenPartner(1, 3, components::IMasterCodeQuery::kPartnerQuery,
                                   std::string(code), date, rows));
    if (!rows || rows->RecordCount() == 0)
      return kLookupNotFound;
    rows->MoveFirst();
    // Three ways: no such partner gives "D", any other code but usable gives "I", and a usable one
    // still needs an old id other than 0.
    const int32_t result = LongOr0(*rows, "NTmsmResult");
    if (result == components::kCodeNoPartner)
      return kLookupNotFound;
    if (result != components::kCodeUsable)
      return kLookupNotUsable;
    results_.queryCustomerOldId = LongOr0(*rows, "NTmsmOldID");
    return results_.queryCustomerOldId == 0 ? kLookupNotFound : kLookupFound;
  });
}

int32_t MasterLookup::QueryPartner(std::string_view code, int32_t date, int16_t slipKind,
                                   bool supplier) {
  return supplier ? Partner(*suppliers_, "NRmsmOldID", code, date, slipKind, false)
                  : Partner(*customers_, "NTmsmOldID", code, date, slipKind, true);
}

// Declared outside the lambda, the row outlives the guarded step and supplies the old id for the
// terms. An outcome other than found ends here, so the front is not asked about an unknown code.
int32_t MasterLookup::Partner(nuvclient::CNUVOMaster2& master, std::string_view oldIdColumn,
                              std::string_view code, int32_t date, int16_t slipKind,
                              bool customer) {
  ado::RecordsetPtr row;
  const int32_t found = GuardedLookup([&] {
    row = MasterRow(master, code, date);
    return row ? kLookupFound : kLookupNotFound;
  });
  if (found != kLookupFound)
    return found;
  return PartnerTerms(LongOr0(*row, oldIdColumn), date, slipKind, customer);
}

// Created at the first partner question and then reused, so a run without partners never needs it.
nuvndfregist::INUVONDfRegistWrap& MasterLookup::SalesFront() {
  if (!salesFront_ &&
      com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, salesFront_)))
    throw com::ComError(com::E_FAIL, "The sales slip front cannot be created");
  return *salesFront_;
}

int32_t MasterLookup::PartnerTerms(int32_t partnerOldId, int32_t date, int16_t slipKind,
                                   bool customer) {
  // Fetched before the guard on purpose: inside it, a front that cannot be created would be
  // reported as the line's "F" instead of being thrown.
  nuvndfregist::INUVONDfRegistWrap& front = SalesFront();
  return GuardedLookup([&] {
    // The front's terms, kept by slip kind and partner side as the master rows are.
    const auto answer = Kept(
        passReads_,
        {&results_, slipKind * 2 + (customer ? 1 : 0), std::to_string(partnerOldId), date}, [&] {
          com::IDispatch* out = nullptr;
          CheckReader(front.GetNDfhNTmsm(slipKind, partnerOldId, 0, 0, date, &out));
          return ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
        });
    if (!answer || answer->RecordCount() == 0)
      return kLookupNotFound;
    answer->MoveFirst();
    // A refusal returns before any result is written, so the ids in the results are not those of
    // the refused partner.
    if (LongOr0(*answer, "NTmsmResult") != 0)
      return kLookupNotUsable;
    (customer ? results_.customerOldId : results_.supplierOldId) = LongOr0(*answer, "NTmsmOldID");
    (customer ? results_.customerId : results_.supplierId) = LongOr0(*answer, "NTmsmTcdID");
    if ((customer ? results_.customerOldId : results_.supplierOldId) == 0)
      return kLookupNotFound;
    // Both sides write these two fields, so they hold the terms of the partner looked up last. The
    // order of customer and supplier lookups therefore matters to whoever reads them.
    results_.customerTax = ShortOr0(*answer, "NTmsmTax");
    results_.customerRounding = ShortOr0(*answer, "NTmsmHasu");
    return kLookupFound;
  });
}

}  // namespace transfer
