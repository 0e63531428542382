// A detail cell the clerk changed, taken into the slip by its column: texts and codes stored as
// typed, the shipment instruction, the line class and the arrival mark checked here, the product,
// quantity, cases and profit handed to the line entry, the project, warehouse and tax codes to
// their masters. A refused value is put back and the cursor asked to return to the cell (at
// once while the reference command ends the edit).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/com/Variant.h"

namespace j6360 {

class LineCalls;
class SalesSlipStore;
class InputOrder;
class LineArithmetic;
class LineEntry;
class LineTaxCode;
class MasterCodes;
class RowCells;

class CellCommit {
 public:
  enum class Outcome {
    kOther,   // a column the price and tax entries take
    kDone,    // taken (or nothing to do)
    kReturn,  // refused: the cursor is to return to the cell asked for
  };
  struct Parts : slipkit::SlipPieces<SalesSlipStore> {
    LineCalls& calls;
    nuvclient::CNuvTbl2& grid;
    RowCells& cells;
    LineArithmetic& arithmetic;
    LineEntry& entry;
    LineTaxCode& taxCode;
    InputOrder& order;
    MasterCodes& codes;
  };
  // The totals, the row count and a line's profit cells shown again.
  std::function<void()> showTotals;
  std::function<void()> showRowCount;
  std::function<void(int32_t row)> showRowProfit;

  explicit CellCommit(const Parts& parts) : p_(parts) {}

  // `editKey` is the key that ended the edit (0 for a program's commit); `shift` whether Shift
  // was held. Once the document stopped running nothing is taken (kDone).
  Outcome Commit(const std::string& key, int32_t row, const com::Variant& old,
                 const com::Variant& typed, int32_t editKey, bool shift);

  // Set when a commit came from a program, not from the clerk's key.
  bool forgetColumn = false;
  // Set when a refused instruction must keep a waiting register command from running.
  bool cancelRegister = false;
  // Set when the last commit put the old value back (with or without a return request).
  bool refused = false;
  // Set while the reference command ends the edit: a refused code makes its cell current at once,
  // since the reference of the cell follows the commit.
  bool gridRefFlag = false;
  // The cell's value before the last commit.
  com::Variant keptCellValue;

 private:
  Outcome Instruction(int32_t row, const com::Variant& old, const com::Variant& typed);
  Outcome LineClass(int32_t row, const com::Variant& old, const com::Variant& typed);
  Outcome Pieces(int32_t row, const com::Variant& old, const com::Variant& typed);
  Outcome Quantity(int32_t row, const com::Variant& old, const com::Variant& typed, int32_t editKey,
                   bool shift);
  Outcome RetailPrice(int32_t row, const com::Variant& old, const com::Variant& typed);
  Outcome Remaining(const char* key, int32_t row, const com::Variant& old,
                    const com::Variant& typed);
  Outcome MasterCode(const std::string& key, int32_t row, const com::Variant& old,
                     const com::Variant& typed);
  Outcome CodeRefused(const std::string& key, int32_t row);
  Outcome Refuse(const std::string& key, int32_t row, const com::Variant& old, bool store);
  Outcome ReturnNow(const std::string& key, int32_t row);
  bool StoreTyped(const std::string& key, int32_t row, const com::Variant& typed);

  Parts p_;
};

}  // namespace j6360
