// The master lookups of the import's transfer pass: a code of a line looked up in its master at
// the slip's date, through the master objects and readers of the run and the sales slip front.
//
// Every lookup answers one of: found (its ids stored in the results), not found ("D"), not usable
// ("I"), or failed ("F", a COM error of a call). A failure to create the sales slip front is not a
// line's fault: it is thrown (com::ComError) to the pass.
//
// What the lines ask alike is read once a pass: the answers of the masters, the readers, the
// front's partner terms and the tax codes are kept by what was asked (master, code, date) until
// the next pass (ForgetPassReads), so every line of a pass reads the masters as its first look
// found them. Nothing the pass stores changes them: a slip moves no master row and no partner
// term the import takes. A failed call keeps nothing.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ScreenInterfaces.h"

namespace nuvndfregist {
class INUVONDfRegistWrap;
}  // namespace nuvndfregist

namespace nuvclient {
class CNUVOMaster2;
}

namespace transfer {

// Outcomes as check codes of the rejected line.
enum LookupOutcome : int32_t {
  kLookupFound = -1,
  kLookupNotFound = 2,   // "D"
  kLookupFailed = 3,     // "F"
  kLookupNotUsable = 5,  // "I"
};

struct LookupResults {
  int32_t customerOldId = 0;
  int32_t customerId = 0;
  int32_t supplierOldId = 0;
  int32_t supplierId = 0;
  int32_t productOldId = 0;
  int32_t productId = 0;
  int32_t employeeOldId = 0;
  int32_t departmentOldId = 0;
  int32_t warehouseOldId = 0;
  std::array<int32_t, 3> projectIds{};
  int32_t productExpansionH = 0;
  int32_t productExpansionS = 0;
  // The customer the partner query found (a direct-delivery destination).
  int32_t queryCustomerOldId = 0;
  int32_t accountOldId = 0;
  int16_t customerTax = 0;
  int16_t customerRounding = 0;
  int16_t productKind = 0;
  int16_t productStockKind = 0;
};

// A column that a row may lack reads as 0.
int32_t LongOr0(const ado::Recordset& row, std::string_view column);
int16_t ShortOr0(const ado::Recordset& row, std::string_view column);

// One row of the run's tax-rate table.
struct TaxRateRow {
  int16_t kind = 0;
  com::Currency rate;
  std::string name;
  int32_t startDate = 0;
  int32_t endDate = 0;
  int16_t reducedFlag = 0;
  com::Currency reducedRate;
};

// The tax rates of the sales slip front, rows of rate 0 left out. ComError (E_FAIL) when the
// front cannot be created; a failing call ends the load with the rows read until then.
std::vector<TaxRateRow> LoadTaxRateTable();

class MasterLookup {
 public:
  // Opens the masters of the program id: products, customers, suppliers, employees, projects and
  // their readers (departments, warehouses, tax rates). ComError when a master cannot be loaded.
  explicit MasterLookup(std::string_view programId);
  ~MasterLookup();
  MasterLookup(const MasterLookup&) = delete;
  MasterLookup& operator=(const MasterLookup&) = delete;

  int32_t Product(std::string_view code, int32_t date);
  int32_t Employee(std::string_view code, int32_t date);
  int32_t Department(std::string_view code, int32_t date);
  int32_t Warehouse(std::string_view code, int32_t date);
  int32_t TaxRate(std::string_view code);
  // Level 0 to 2; an empty code clears that level's id and passes.
  int32_t Project(int32_t level, std::string_view code);
  // The partner in its master, then whether it may be used for the slip kind at the date.
  int32_t Customer(std::string_view code, int32_t date, int16_t slipKind);
  int32_t Supplier(std::string_view code, int32_t date, int16_t slipKind);
  // The partner query: a customer code at the date (its old id kept as the query's customer);
  // with the terms as well, a supplier's or customer's code and then the sales slip front.
  int32_t QueryCustomer(std::string_view code, int32_t date);
  int32_t QueryPartner(std::string_view code, int32_t date, int16_t slipKind, bool supplier);

  // The master record of a product or customer code at the date, or null (COM errors thrown).
  ado::RecordsetPtr ProductRecord(std::string_view code, int32_t date) {
    return MasterRow(*products_, code, date);
  }
  ado::RecordsetPtr CustomerRecord(std::string_view code, int32_t date) {
    return MasterRow(*customers_, code, date);
  }
  ado::RecordsetPtr SupplierRecord(std::string_view code, int32_t date) {
    return MasterRow(*suppliers_, code, date);
  }
  ado::RecordsetPtr AccountRecord(std::string_view code, int32_t date) {
    return MasterRow(*accounts_, code, date);
  }
  // The tax-code row of a code (with "TaxRateRate"), or null.
  ado::RecordsetPtr TaxCodeRow(std::string_view code);
  // The sales slip front's answer for a partner (old id) at the date: 0 usable, else a refusal.
  // ComError (E_FAIL) when the front cannot be created; other COM errors are "F".
  int32_t PartnerTerms(int32_t partnerOldId, int32_t date, int16_t slipKind, bool customer);

  LookupResults& results() { return results_; }
  void ClearResults() { results_ = {}; }
  // A new pass: nothing kept stays.
  void ForgetPassReads() { passReads_.clear(); }

 private:
  // What a kept answer was asked: the master (or reader, or the front's terms of a slip kind and
  // partner side), the code and the date.
  using ReadKey = std::tuple<const void*, int32_t, std::string, int32_t>;
  // The answer kept for `key`, else `read()`'s, kept; null answers (none found) are kept too.
  // Each caller gets a cursor of its own, at the first row.
  template <class Read>
  ado::RecordsetPtr Kept(std::map<ReadKey, ado::RecordsetPtr>& kept, ReadKey key, Read read);
  // The row of the code in the master or reader, or null.
  ado::RecordsetPtr MasterRow(nuvclient::CNUVOMaster2& master, std::string_view code, int32_t date);
  ado::RecordsetPtr ReaderRow(components::IMasterReader& reader, std::string_view code,
                              int32_t date);
  int32_t Partner(nuvclient::CNUVOMaster2& master, std::string_view oldIdColumn,
                  std::string_view code, int32_t date, int16_t slipKind, bool customer);
  // The sales slip front the partners' terms are asked of, made at the first question.
  nuvndfregist::INUVONDfRegistWrap& SalesFront();

  std::unique_ptr<nuvclient::CNUVOMaster2> products_;
  std::unique_ptr<nuvclient::CNUVOMaster2> customers_;
  std::unique_ptr<nuvclient::CNUVOMaster2> suppliers_;
  std::unique_ptr<nuvclient::CNUVOMaster2> employees_;
  std::unique_ptr<nuvclient::CNUVOMaster2> projects_;
  std::unique_ptr<nuvclient::CNUVOMaster2> accounts_;
  components::MasterReaderPtr departments_;
  components::MasterReaderPtr warehouses_;
  components::MasterReaderPtr taxRates_;
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> salesFront_;
  LookupResults results_;
  std::map<ReadKey, ado::RecordsetPtr> passReads_;
};

}  // namespace transfer
