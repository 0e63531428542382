// What the register command checks on the form before the slip goes to the document: every line
// with a product carries its code, the department exists at the sales date, the sales date lies
// inside the data period and after the closing date, the signs of each line's numbers agree, the
// header totals are the sums of the lines, and a typed slip number is still free. Each refusal
// shows its message and puts the input where the clerk mends it; nothing is stored.
#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <utility>

#include "client/sales/SalesSlipRecords.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

namespace j6360 {

class InputOrder;

class SalesSlipStore;
class SlipFigures;
class SlipReferences;

// The company's date bounds of sales slips.
struct SalesDateBounds {
  int32_t dataStart = 0;  // slips dated before it lie before the data period
  int32_t closing = 0;    // slips dated on or before it are closed
};

class FormChecks {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    // The clerk's item order.
    InputOrder& order;
  };

  // The pieces of the document it uses: the slip, its figures, the boxes, the master objects
  // and the server's check of the typed slip number (1 free, 0 taken or a reported failure).
  struct Slip : slipkit::SlipPieces<SalesSlipStore> {
    const SlipFigures& figures;
    SlipReferences& references;
    std::function<int()> checkSlipNumber;
  };

  FormChecks(Context context, Slip slip);
  // Over the pieces a document hands out.
  template <class Document>
  FormChecks(Context context, Document& doc)
      : FormChecks(std::move(context),
                   Slip{doc.store(), doc.messages(), doc.figures(), doc.references(),
                        [&doc] { return doc.CheckSlipNumber(); }}) {}

  // Product codes, department, sales date and lines, in that order: false after the refusal
  // was shown.
  bool CheckBeforeDates(int32_t salesDate, bool savedSlip);
  // False after the totals refusal was shown (the caller restores the form).
  bool CheckTotals();
  // False after message 1834 (or a reported failure) with the input on the slip number.
  bool CheckSlipNumber(bool savedSlip);
  // False after message 2222 with the input on the product code of the first line priced with
  // its tax included, when the slip's tax method takes none.
  bool CheckTaxIncludedRows();

  // The rules, on the slip alone.
  // The first line with a product but no product code, -1 when none.
  static int FirstLineWithoutCode(const SalesSlip& slip);
  // 0, or the message refusing the sales date.
  static int32_t DateRefusal(int32_t salesDate, bool savedSlip, int16_t denku,
                             const SalesDateBounds& bounds);
  // 0, or the message refusing the line's numbers.
  static int32_t LineRefusal(const SalesSlipLine& line);
  // Whether the header's amount, outer-tax and inner-tax totals are the lines' sums.
  static bool TotalsAgree(const SalesSlip& slip, bool innerTaxMayDiffer);
  // Whether the typed number must be asked of the server.
  static bool SlipNumberToCheck(const SalesSlipHeader& working, const SalesSlipHeader& saved,
                                bool savedSlip);
  // The company settings' bounds; failures are thrown as com::ComError.
  static SalesDateBounds ReadDateBounds();

 private:
  bool CheckProductCodes();
  bool DepartmentExists(int32_t salesDate);
  bool CheckDates(int32_t salesDate, bool savedSlip);
  bool CheckRows();
  void Warn(int32_t message) const;
  void FocusCodeCell(int row) const;

  Context c_;
  Slip s_;
};

}  // namespace j6360
