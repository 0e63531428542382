/*
 * Fills the master columns of slip rows from the ids those rows carry. A header row goes through
 * one HeaderMasters object, which creates its components up front and then sets the columns group
 * by group on the target's current row. Detail lines go through a loop that settles a date for
 * each line, looks its masters up and appends one finished target row. Both paths read products
 * and warehouses through the ArrangementMasters object of the call. FillHeaderMasters needs both
 * recordsets to stand on a row, while FillDetailMasters moves through the lines itself and leaves
 * them at their end.
 */
#include "server/arrangement/read/HanTehaiReadMasters.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/ArrangementMasters.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"

namespace nuvhantehai::read {
namespace {

using com::Variant;
using framework::ComponentQuery;
using nuvtools::LongValue;

constexpr std::string_view kDefaultWarehouse = "0000";
// Indexed by the project column's number less one: HanTehaiPj1ID is looked up in class "100",
// HanTehaiPj2ID in "200", HanTehaiPj3ID in "300". The order of the entries therefore matters.
constexpr std::string_view kProjectClasses[] = {"100", "200", "300"};

// Builds the name of a numbered column: "HanTehaiPj", 2 and "Code" give "HanTehaiPj2Code".
std::string Column(std::string_view prefix, int index, std::string_view suffix) {
  return std::string(prefix) + std::to_string(index) + std::string(suffix);
}

// The header's masters, over the components created at its start.
class HeaderMasters {
 public:
  // Creates all five components before a column is set, so a creation that throws leaves the
  // target row untouched. The call is held by reference and must outlive the object.
  HeaderMasters(const ArrangementCall& call)
      : call_(call),
        departments_(
            call.Create<components::IMasterQuery>(components::kClsidDepartmentMasterComponent)),
        employees_(
            call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent)),
        products_(call.Create<components::IMasterQuery>(components::kClsidProductMasterComponent)),
        warehouses_(call.Create<components::ITableQueryFactory>(
            components::kClsidWarehouseMasterComponent)),
        projects_(call.Create<components::IMasterQuery>(components::kClsidProjectMasterComponent)) {
  }

  // One date, the source's HanTehaiYmd1, serves every lookup that takes a date; the projects are
  // read without one. Product is the only step that can end the fill. When it does, the employee
  // and department columns are already set, but the product, warehouse and project columns are
  // not, so the caller must not use the row.
  bool Fill(const ado::Recordset& source, ado::Recordset& target, MasterMode mode) {
    const int32_t date = LongValue(source, "HanTehaiYmd1");
    Employee(source, target, date);
    Department(source, target, date);
    if (!Product(source, target, date, mode))
      return false;
    Warehouse(source, target, date, mode);
    Projects(source, target);
    return true;
  }

 private:
  // Looks the employee up by its old id at the slip's date. The id goes back as it was read,
  // whether or not a row is found, and both texts start empty, so an employee without a row needs
  // no branch of its own.
  void Employee(const ado::Recordset& source, ado::Recordset& target, int32_t date) {
    const int32_t id = LongValue(source, "HanTehaiTanOldID");
    ado::RecordsetPtr rows;
    // The result code is checked first and the returned recordset itself at its first use below,
    // because the rows arrive through an out parameter.
    framework::CheckComResult(
        employees_->ReadEmployee(components::IEmployeeReader::kByOldId, id, "", date, rows));
    target.SetValue("HanTehaiTanOldID", Variant(id));
    std::string code;
    std::string name;
    if (!framework::CheckedRows(rows)->IsEOF()) {
      code = TrimmedText(*rows, "EmployeeCode");
      // The blank is added unconditionally: an employee with no first name gets the last name
      // followed by a blank, while an employee without a row gets an empty text.
      name = TrimmedText(*rows, "EmployeeLastName") + " " + TrimmedText(*rows, "Employee1stName");
    }
    target.SetValue("HanTehaiEmployeeCode", Variant(code));
    target.SetValue("HanTehaiMatch2PersonName", Variant(name));
  }

  // Queries the department master directly, not through the call's ArrangementMasters. Without a
  // row at the date the requested id stays and the code and name become empty.
  void Department(const ado::Recordset& source, ado::Recordset& target, int32_t date) {
    const int32_t id = LongValue(source, "HanTehaiBmnOldID");
    const ado::RecordsetPtr rows =
        ComponentQuery::Master(*departments_, components::kQueryDepartments)
            .ReferenceDate(date)
            .Equal("SoshikiOldID", Variant(id))
            .Open(call_.userContext, 3, 3, 1);
    const bool found = !rows->IsEOF();
    target.SetValue("HanTehaiBmnOldID", Variant(found ? LongValue(*rows, "SoshikiOldID") : id));
    target.SetValue("HanTehaiSoshikiCode",
                    Variant(found ? TrimmedText(*rows, "SoshikiCode") : std::string()));
    target.SetValue("HanTehaiSoshikiName",
                    Variant(found ? TrimmedText(*rows, "SoshikiName") : std::string()));
  }

  // A missing product is the one gap that reading mode does not accept: the method returns false
  // before it sets either column. In refresh mode the same gap keeps the requested id and gives an
  // empty code.
  bool Product(const ado::Recordset& source, ado::Recordset& target, int32_t date,
               MasterMode mode) {
    const int32_t id = LongValue(source, "HanTehaiNSmsmOldID");
    const auto product = call_.base.masters().ReadProduct(call_, *products_, id, date, true);
    if (!product && mode == MasterMode::Reading)
      return false;
    target.SetValue("HanTehaiNSmsmOldID", Variant(product ? product->NSmsmOldID : id));
    target.SetValue("HanTehaiNsmsmScd", Variant(product ? product->NSmsmScd : std::string()));
    return true;
  }

  // Ends in one of three ways. A warehouse found gives its own id and code. One that is missing in
  // reading mode is replaced by the default, id included. Otherwise the requested id stays with an
  // empty code. For example, when id 57 is gone and the default row has id 3, reading shows 3 and
  // "0000", but refresh shows 57 and an empty code.
  void Warehouse(const ado::Recordset& source, ado::Recordset& target, int32_t date,
                 MasterMode mode) {
    const int32_t id = LongValue(source, "HanTehaiNEmsSoOldID");
    // Starts as the requested id, so the paths that find no warehouse at all need not set it
    // again.
    int32_t shownId = id;
    std::string code;
    if (const auto warehouse =
            call_.base.masters().ReadWarehouse(call_, *warehouses_, id, date, true)) {
      shownId = warehouse->id;
      code = warehouse->code;
    } else if (mode == MasterMode::Reading) {
      // A stored slip whose warehouse is gone reads with the default warehouse, when there is
      // one at the slip date.
      const ado::RecordsetPtr rows = ComponentQuery::Rows(*warehouses_, database::kTableNEms)
                                         .ReferenceDate(date)
                                         .Equal("NEmsDkbn", Variant(int16_t{1}))
                                         .Equal("NEmsCode", Variant(kDefaultWarehouse))
                                         .Equal("NEmsSkbn", Variant(int16_t{41}))
                                         .Open(call_.userContext, 3, 3, 1);
      // Without a default row at the date the slip still reads, with its stored id and an empty
      // code; unlike a missing product, this does not fail the fill.
      if (!rows->IsEOF()) {
        shownId = LongValue(*rows, "NEmsOldID");
        code = TrimmedText(*rows, "NEmsCode");
      }
    }
    target.SetValue("HanTehaiNEmsSoOldID", Variant(shownId));
    target.SetValue("HanTehaiNEmsCode", Variant(code));
  }

  // Each pass handles one project. For n = 2 it reads HanTehaiPj2ID, looks that id up in class
  // "200" and sets HanTehaiPj2ID, HanTehaiPj2Code and HanTehaiPj2Name. The upper bound must match
  // the length of kProjectClasses, which is indexed without a check.
  void Projects(const ado::Recordset& source, ado::Recordset& target) {
    for (int n = 1; n <= 3; ++n) {
      const std::string idColumn = Column("HanTehaiPj", n, "ID");
      const int32_t id = LongValue(source, idColumn);
      const auto project =
          call_.base.masters().ReadProject(call_, *projects_, kProjectClasses[n - 1], id);
      target.SetValue(idColumn, Variant(id));
      target.SetValue(Column("HanTehaiPj", n, "Code"),
                      Variant(project ? project->code : std::string()));
      target.SetValue(Column("HanTehaiPj", n, "Name"),
                      Variant(project ? project->name : std::string()));
    }
  }

  const ArrangementCall& call_;
  com::ComPtr<components::IMasterQuery> departments_;
  com::ComPtr<components::IEmployeeReader> employees_;
  com::ComPtr<components::IMasterQuery> products_;
  com::ComPtr<components::ITableQueryFactory> warehouses_;
  com::ComPtr<components::IMasterQuery> projects_;
};

// Copies the current row of `source` into `target`'s current row, field by field by name.
void CopyByName(const ado::Recordset& source, ado::Recordset& target) {
  // The target's fields drive the loop, so columns that only the source has are ignored, and the
  // target's layout decides what a row contains.
  for (int32_t i = 0; i < target.FieldCount(); ++i) {
    const std::string& name = target.Field(i).name;
    // A negative index means that the source has no field of this name; it is tested first so that
    // GetValue is asked only for names that exist.
    if (source.FieldIndex(name) >= 0)
      target.SetValue(i, source.GetValue(name));
  }
}

}  // namespace

void CopyRowByName(const ado::Recordset& source, ado::Recordset& target) {
  CopyByName(source, target);
}

// The HeaderMasters object is a temporary, so its components are created anew for each header row
// and released when the call returns.
bool FillHeaderMasters(const ArrangementCall& call, const ado::Recordset& source,
                       ado::Recordset& target, MasterMode mode) {
  return HeaderMasters(call).Fill(source, target, mode);
}

// Each line is looked up at one date for all three of its masters. That date is the slip's, unless
// the line belongs to a stored slip and a stored purchase order and the slip's date is unchanged.
// The components are created once, ahead of the loop, and shared by all lines.
void FillDetailMasters(const ArrangementCall& call, ado::Recordset& lines, ado::Recordset& target,
                       int32_t slipDate, int32_t slipId) {
  const auto products =
      call.Create<components::IMasterQuery>(components::kClsidProductMasterComponent);
  const auto warehouses =
      call.Create<components::ITableQueryFactory>(components::kClsidWarehouseMasterComponent);
  const auto suppliers = call.Create<components::ISupplierPeriodReader>(
      components::kClsidSupplierMasterQueryComponent);
  ArrangementMasters& masters = call.base.masters();
  std::optional<int32_t> storedDate;  // the stored slip's date, read once it is needed

  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    int32_t date = slipDate;
    bool useCache = true;
    // A zero slip id marks a slip not stored yet, and a zero NJuchID a line without a purchase
    // order. Either one keeps slipDate, and the stored slip is not queried for it.
    if (slipId != 0 && LongValue(lines, "HanTehaidNJuchID") != 0) {
      if (!storedDate) {
        const auto slips = call.Create<components::ITableQueryFactory>(
            components::kClsidArrangementTableComponent);
        const ado::RecordsetPtr stored = ComponentQuery::Rows(*slips, database::kTableHanTehai)
                                             .Equal("HanTehaiID", Variant(slipId))
                                             .Open(call.userContext, 3, 0, 1);
        if (!stored->IsEOF())
          storedDate = LongValue(*stored, "HanTehaiYmd1");
      }
      // A stored line keeps its own purchase order's date unless the client moved the slip's.
      if (storedDate && *storedDate == slipDate) {
        date = LongValue(lines, "HanTehaidYmd1");
        // The cache is used only for lookups at the slip's own date; a line with another date is
        // read past it.
        useCache = date == slipDate;
      }
    }
    // All three lookups come before AppendRow, so one that throws leaves no partly filled row in
    // the target.
    const auto product = masters.ReadProduct(
        call, *products, LongValue(lines, "HanTehaidNSmsmOldID"), date, useCache);
    const auto warehouse = masters.ReadWarehouse(
        call, *warehouses, LongValue(lines, "HanTehaidNEmsSoOldID"), date, useCache);
    const auto supplier = masters.ReadSupplier(
        call, *suppliers, LongValue(lines, "HanTehaidLink1OldID"), date, useCache);
    ado::AppendRow(target, [&](ado::Recordset& row) {
      CopyByName(lines, row);
      // The codes and names are set after CopyByName because the line may carry older texts in the
      // same columns; in the reverse order those would overwrite the fresh ones.
      row.SetValue("HanTehaidNSmsmScd", Variant(product ? product->NSmsmScd : std::string()));
      row.SetValue("HanTehaidNEmsCode", Variant(warehouse ? warehouse->code : std::string()));
      row.SetValue("HanTehaidNRmsmRcd", Variant(supplier ? supplier->code : std::string()));
      row.SetValue("HanTehaidMatchPersonLastName",
                   Variant(supplier ? supplier->contactLastName : std::string()));
      row.SetValue("HanTehaidMatchPerson1stName",
                   Variant(supplier ? supplier->contactFirstName : std::string()));
    });
  }
}

}  // namespace nuvhantehai::read
