/*
 * Turns a program id into one of three screens and answers from that screen what differs between
 * them. Of fixes the screen once, and the other methods switch on it without reading the id again.
 * Each switch names kOther and falls out to a neutral value, so a new Screen value needs a case in
 * each of them.
 */
#include "client/checklist/ChecklistProgram.h"

#include "platform/com/Text.h"

namespace j6361 {

// The id must match exactly, including upper case; any other id is kept as given with the screen
// kOther.
ChecklistProgram ChecklistProgram::Of(std::u16string_view programId) {
  ChecklistProgram program{std::u16string(programId), Screen::kOther};
  if (programId == kSalesId)
    program.screen = Screen::kSales;
  else if (programId == kPurchaseId)
    program.screen = Screen::kPurchase;
  else if (programId == kShipmentId)
    program.screen = Screen::kShipment;
  return program;
}

std::string ChecklistProgram::programIdUtf8() const {
  return com::text::FromUtf16(programId);
}

int16_t ChecklistProgram::slipKind() const {
  switch (screen) {
    case Screen::kSales:
      return 50;
    case Screen::kPurchase:
      return 10;
    case Screen::kShipment:
      return 30;
    case Screen::kOther:
      break;
  }
  return 0;
}

int32_t ChecklistProgram::rightsModule() const {
  switch (screen) {
    case Screen::kSales:
      return 12;
    case Screen::kPurchase:
      return 21;
    case Screen::kShipment:
      return 23;
    case Screen::kOther:
      break;
  }
  return 0;
}

std::string ChecklistProgram::caption() const {
  switch (screen) {
    case Screen::kSales:
      return "売上伝票チェックリスト";
    case Screen::kPurchase:
      return "仕入伝票チェックリスト";
    case Screen::kShipment:
      return "出荷伝票チェックリスト";
    case Screen::kOther:
      break;
  }
  return {};
}

// Purchase slips share the general layout with unknown programs; only sales and shipment slips
// have their own.
std::string_view ChecklistProgram::listLayout() const {
  switch (screen) {
    case Screen::kShipment:
      return "IDR_TBL_LIST_P9461";
    case Screen::kSales:
      return "IDR_TBL_LIST_J6361";
    case Screen::kPurchase:
    case Screen::kOther:
      break;
  }
  return "IDR_TBL_LIST";
}

std::string_view ChecklistProgram::periodLabel() const {
  switch (screen) {
    case Screen::kSales:
      return "売上年月日(&D):";
    case Screen::kPurchase:
      return "仕入年月日(&D):";
    case Screen::kShipment:
      return "出荷年月日(&D):";
    case Screen::kOther:
      break;
  }
  return "";
}

// CDownView::LayoutGrid computes the same widths in whole numbers, for example 141 * w / 2 for
// 70.5, so a change here has to be made there too.
double ChecklistProgram::widthInCharacters() const {
  switch (screen) {
    case Screen::kSales:
      return 70.5;
    case Screen::kPurchase:
      return 60.5;
    case Screen::kShipment:
      return 62;
    case Screen::kOther:
      break;
  }
  return 0;
}

// The method matters for purchase slips alone: 1 opens P6370, any other value P6360.
std::u16string ChecklistProgram::entryScreen(int16_t method) const {
  switch (screen) {
    case Screen::kSales:
      return u"J6360";
    case Screen::kPurchase:
      return method == 1 ? u"P6370" : u"P6360";
    case Screen::kShipment:
      return u"P9460";
    case Screen::kOther:
      break;
  }
  return {};
}

}  // namespace j6361
