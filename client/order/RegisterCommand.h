// The register command of the order form (the 登録 button, Alt+S from any field or cell): the
// header item left, the lines and dates checked, the slip handed to the document's queue and
// the form emptied for the next slip at once, the worker reporting the outcome later.
#pragma once

#include <cstdint>
#include <functional>

#include "client/slipkit/FormTypes.h"

namespace j5240 {

class CJ5240Doc;
class HeaderWalk;
struct OrderSlipLine;
struct ViewState;

class RegisterCommand {
 public:
  // A line with a product and no code; the registration question.
  static constexpr int32_t kLineWithoutCode = 1882, kRegisterQuestion = 1819;
  // A delivery date before the slip date (order received, purchase order).
  static constexpr int32_t kDueBeforeSlipOrder = 2253, kDueBeforeSlipPurchase = 2254;
  // Whether this update prints the purchase order again.
  static constexpr int32_t kPrintAgainQuestion = 2256;
  // A tax-included line for a supplier taxed by the slip; a department the master lacks.
  static constexpr int32_t kIncludedLineForSlipTax = 1903, kUnknownDepartment = 5138;

  struct Context {
    CJ5240Doc& doc;
    ViewState& state;
    ui::CWnd& form;
    HeaderWalk& walk;
    nuvclient::CNuvTbl2& grid;
    // The form emptied for a new slip, every block of it.
    std::function<void()> resetForNewSlip;
    // The slip number under manual numbering: typed, and no stored slip's.
    std::function<bool()> checkSlipNumber;
    // After stored slip `id` was queued: the slip beside it (a copied slip: a new one).
    std::function<void(int32_t id)> moveOnFrom;
    // The host's slip: every input closed while it is registered.
    std::function<void()> lockForm;
  };

  explicit RegisterCommand(Context context) : c_(std::move(context)) {}

  // 1 when the slip was queued (or registered), 0 when a check or the clerk stopped it.
  int RegisterSlip();
  // The message (5666 to 5672, 1808) of the first contradicting sign of `line`, else 0; the cost
  // tests are the order-received mode's only.
  static int32_t LineSignMessage(const OrderSlipLine& line, bool orderReceived);

 private:
  bool DepartmentKnown() const;
  bool CheckLines();
  bool CheckDueDate();
  // Every line's signs; false after the message, the caret on the line's product code.
  bool CheckLineSigns();
  void AskPrintAgain();

  Context c_;
};

}  // namespace j5240
