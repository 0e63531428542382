/*
 * Turns a code typed into a detail cell into the id, code and name kept on the slip line, and
 * shapes the code columns and header code formats from the company's settings. The two entry
 * methods look the code up in a master and write the line only once it is accepted; a refusal puts
 * the old cell value back through one shared helper and leaves the line as it was. The format
 * methods read settings records through components and write them to the shared code formats and
 * to the grid's column attributes. Settings without a record, and columns the layout lacks, are
 * passed over. Failed component calls are caught and shown in each method, so callers see only the
 * result.
 */
#include "client/sales/MasterCodes.h"

#include <optional>
#include <utility>

#include "client/common/ComCheck.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/sales/ExtraItems.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderValues.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/MasterLists.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipReferences.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/ProjectCodes.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/ui/controls/GridStyles.h"
#include "platform/ui/controls/MakerControls.h"

namespace j6360 {
namespace {

constexpr int32_t kAttrLength = 0;
// The two styles differ only in the lowest bit, which is set for the zero-filled one.
constexpr int32_t kCodeStyle = 0x400020;
constexpr int32_t kZeroFilledCodeStyle = 0x400021;
constexpr char kProjectGroup[] = "100";

using nuvclient::ValueText;

// The extra item columns, their item numbers, and the style and length of each count of
// decimals.
// The expansion items' numbers of the extra items, in the order of their grid keys.
constexpr int32_t kExtraItemNumbers[] = {11, 12, 13, 21, 22, 23};
// The numbers and the grid keys are paired by index, so a key added without its number stops the
// build here.
static_assert(std::size(kExtraItemNumbers) == kExtraItemKeys.size());
struct ItemFormat {
  uint32_t style;
  int32_t length;
};
// Indexed by the count of decimals, 0 to 4. The entry for four decimals is one shorter than the
// others, 12 against 13.
constexpr ItemFormat kItemFormats[] = {{ui::kMoneyFormat, 13},
                                       {ui::kMoneyFormat | ui::CSEX_DIGIT_1, 13},
                                       {ui::kMoneyFormat | ui::CSEX_DIGIT_2, 13},
                                       {ui::kMoneyFormat | ui::CSEX_DIGIT_3, 13},
                                       {ui::kMoneyFormat | ui::CSEX_DIGIT_4, 12}};

using slipkit::CreateComponent;

}  // namespace

// Pass 0 as the message when the reason has already been shown; the cell is then put back and
// marked without a second box.
void MasterCodes::RefuseCell(const char* key, int32_t row, const com::Variant& old,
                             int32_t message) {
  if (message != 0)
    p_.messages.ShowMessage(message, slipkit::kWarningBox);
  p_.grid.SetCellValue(0, key, row, old);
  p_.arithmetic.cellSteps.Mark(key, row);
}

// Ends in one of three ways: an unchanged code is accepted at once, an empty one clears the
// project, and any other is looked up. The row must exist in the slip, since its line is
// dereferenced straight away.
bool MasterCodes::EnterProjectCode(int32_t row, const com::Variant& typed,
                                   const com::Variant& old) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const std::string code = ValueText(typed);
  // Compared as text. A code left as it was never reaches the master, so the question about an
  // ended project is not asked again for it.
  if (code == ValueText(old))
    return true;
  // Id, code and name are cleared together, so the line never keeps the id of a project whose code
  // is gone.
  if (code.empty()) {
    p_.grid.SetCellValue(0, "PROJECT", row, com::Variant(""));
    line.NDfPj1ID = 0;
    line.NDfPj1Code.AssignUtf8("");
    line.NDfPj1Name.AssignUtf8("");
    return true;
  }
  try {
    nuvclient::CNUVOMaster2& master = p_.references.Master(kMasterProject);
    // Without a bound sales date the lookup gets nullopt instead of a date. The callback asks the
    // clerk about an ended project, and its yes or no goes back to the lookup, which decides
    // whether the code is taken.
    const slipkit::ProjectAnswer project = slipkit::LookUpProjectCode(
        master, code, kProjectGroup, salesDate ? std::optional(salesDate()) : std::nullopt,
        p_.slip.working().header.NDfhYmd1, [&] {
          return p_.messages.ShowMessage(slipkit::kProjectEnded,
                                         ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
        });
    if (!project.taken) {
      RefuseCell("PROJECT", row, old, project.refusal);
      return false;
    }
    line.NDfPj1ID = project.id;
    line.NDfPj1Code.AssignUtf8(project.code);
    line.NDfPj1Name.AssignUtf8(project.name);
    // The cell gets the code as the line now holds it, which comes from the lookup and may differ
    // from what was typed.
    p_.grid.SetCellValue(0, "PROJECT", row, com::Variant(line.NDfPj1Code.Utf8()));
    return true;
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
    RefuseCell("PROJECT", row, old, 0);
    return false;
  }
}

// Every code goes to the master here, an empty or unchanged one too, unlike the project cell.
bool MasterCodes::EnterWarehouseCode(int32_t row, const com::Variant& typed,
                                     const com::Variant& old) {
  const std::string code = ValueText(typed);
  try {
    com::Variant record;
    const bool found = p_.references.Master(kMasterWarehouse)
                           .GetMaster(2, com::Variant(code), salesDate ? salesDate() : 0, &record);
    // A failed search and an answer without rows both end in the same refusal, so the columns
    // below are read only from an existing row.
    const ado::RecordsetPtr rows = found ? ado::Recordset::FromVariant(record) : nullptr;
    if (!rows || NoRow(*rows)) {
      RefuseCell("SOUKO", row, old, 1756);
      return false;
    }
    SalesSlipLine& line = *p_.slip.GetRowPtr(row);
    // The id comes from the master's record, while the code is kept as typed and the cell is not
    // rewritten.
    line.NDfNEmsSoOldID = ColumnInt(*rows, "NEmsOldID");
    line.NDfNEmsCode.AssignUtf8(code);
    return true;
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
    RefuseCell("SOUKO", row, old, 0);
    return false;
  }
}

// The grid has no direct question for this, so an attribute is read and its value dropped; the
// dispatch exception means the column is absent.
bool MasterCodes::HasColumn(std::string_view key) const {
  try {
    p_.grid.GetCellAttr(0, key, kAttrLength, -1);
  } catch (const ui::COleDispatchException&) {
    return false;
  }
  return true;
}

void MasterCodes::SetColumnAttr(std::string_view key, int32_t attr, int32_t value) {
  if (HasColumn(key))
    p_.grid.SetCellAttr(0, key, attr, -1, com::Variant(value));
}

// The settings are read one after another under one handler: a failure shows its error and skips
// the rest, while formats already applied stay.
void MasterCodes::ApplyCodeFormats() {
  CodeFormats& f = p_.formats;
  const int32_t date = salesDate ? salesDate() : 0;
  try {
    const auto company =
        CreateComponent<components::ICompanyData>(components::kClsidCompanyDataComponent);
    // Each setting as a code length and whether codes are filled with zeros; none: nullopt.
    const auto read = [&](int32_t number,
                          const char* group) -> std::optional<std::pair<int, bool>> {
      ado::RecordsetPtr rows;
      nuvclient::Check(company->GetCodeSettings(0, number, group, date, rows));
      if (!rows || NoRow(*rows))
        return std::nullopt;
      rows->MoveFirst();
      return std::pair{ColumnInt(*rows, "HHistoryCodeLen"),
                       ColumnInt(*rows, "HHistoryFillZero") == 1};
    };
    if (const auto customer = read(1, "100")) {
      f.custCodeFill = customer->second;
      f.custCodeLen = customer->first;
    }
    if (const auto product = read(2, "100")) {
      SetColumnAttr("SCODE", ui::kAttrExStyle, product->second ? kZeroFilledCodeStyle : kCodeStyle);
      f.productCodeFill = product->second;
      SetColumnAttr("SCODE", kAttrLength, product->first);
      f.productCodeLen = product->first;
    }
    if (const auto employee = read(1, "130")) {
      f.empCodeFill = employee->second;
      f.empCodeLen = employee->first;
    }
    ado::RecordsetPtr departments;
    nuvclient::Check(company->GetSoshikiSettings(date, departments));
    if (departments && !NoRow(*departments)) {
      departments->MoveFirst();
      f.deptCodeLen = ColumnInt(*departments, "SHistorySoshikiCodeLen");
    }
    // Only the first of the three project classes shapes the column; when it is not in use, the
    // column keeps its attributes.
    const ProjectClass& project = p_.lists.projectClasses[0];
    if (project.inUse != 0) {
      SetColumnAttr("PROJECT", ui::kAttrExStyle,
                    project.fillZero != 0 ? kZeroFilledCodeStyle : kCodeStyle);
      SetColumnAttr("PROJECT", kAttrLength, project.codeLength);
    }
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
  }
}

// Each item is handled alone: one without a record, with unsupported decimals or without a column
// is skipped and the loop goes on.
void MasterCodes::ApplyExtraItemFormats() {
  try {
    const auto items =
        CreateComponent<components::IExpansionItems>(components::kClsidExpansionItems);
    for (size_t i = 0; i < kExtraItemKeys.size(); ++i) {
      const char* key = kExtraItemKeys[i].c_str();
      ado::RecordsetPtr rows;
      nuvclient::Check(items->GetItems(4, 0, kExtraItemNumbers[i], rows));
      if (!rows || NoRow(*rows))
        continue;
      rows->MoveFirst();
      const int32_t decimals = ColumnInt(*rows, "HanExpItemKeta");
      // Guards the table index. With 2 decimals the third entry is used, two-digit format and
      // length 13; -1 or 5 leaves the column as it is.
      if (decimals < 0 || decimals >= static_cast<int32_t>(std::size(kItemFormats)))
        continue;
      // Must come before the attribute is read below, because that read throws for a column the
      // layout lacks.
      if (!HasColumn(key))
        continue;
      // The settings' format in the grid's own flags: the cell keeps what the layout gave it
      // beside (an emptied item stays empty).
      const auto layout =
          static_cast<uint32_t>(p_.grid.GetCellAttr(0, key, ui::kAttrExStyle, -1).ToI4());
      const uint32_t style = ui::WithNumberFormat(layout, kItemFormats[decimals].style);
      p_.grid.SetCellAttr(0, key, ui::kAttrExStyle, -1, com::Variant(static_cast<int32_t>(style)));
      p_.grid.SetCellAttr(0, key, kAttrLength, -1, com::Variant(kItemFormats[decimals].length));
    }
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
  }
}

}  // namespace j6360
