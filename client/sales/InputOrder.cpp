#include "client/sales/InputOrder.h"

#include <cstdlib>

#include "client/sales/ExtraItems.h"

namespace j6360 {
namespace {

constexpr std::string_view kColumnKeys[] = {
    "MASTER",   "SHUKKA", "SCODE", "HINMEI",     "KIKAKU", "COLOR",   "SIZE",   "PROJECT",
    "SOUKO",    "KU",     "IRISU", "HAKOSU",     "SURYO",  "TANI",    "TANKA",  "GENTANKA",
    "BAITANKA", "URIAGE", "GENKA", "BAIKA",      "SITEM1", "SITEM2",  "SITEM3", "UITEM1",
    "UITEM2",   "UITEM3", "ARARI", "RIEKIRITSU", "BIKOU",  "HKAKAKU", "NYUKA",  "ZEIKUBUN"};

// The extra items' columns stand where the grid shows them, with the schema's keys.
constexpr size_t kFirstExtraItem = 20;
static_assert([] {
  for (size_t i = 0; i < kExtraItemKeys.size(); ++i)
    if (kColumnKeys[kFirstExtraItem + i] != kExtraItemKeys[i].view())
      return false;
  return true;
}());

constexpr int kProjectIndex = 24;

int32_t Skip(int16_t setting) {
  return std::abs(setting - 1);
}

}  // namespace

std::string_view ColumnKey(int32_t code) {
  if (code < kItemFirstColumn || code > kItemLastColumn)
    return {};
  return kColumnKeys[code - kItemFirstColumn];
}

void InputOrder::ApplyInputItemSettings(const InputItemSettings& settings) {
  static constexpr int kMain[12][2] = {{2, 2},   {6, 6},   {8, 9},   {11, 11}, {12, 12}, {13, 16},
                                       {18, 19}, {20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}};
  for (size_t i = 0; i < settings.main.size(); ++i) {
    skip_[static_cast<size_t>(kMain[i][0])] = Skip(settings.main[i]);
    skip_[static_cast<size_t>(kMain[i][1])] = Skip(settings.main[i]);
  }
  static constexpr int kGroup1[4] = {3, 4, 5, 14};
  for (size_t i = 0; i < settings.group1.size(); ++i)
    skip_[static_cast<size_t>(kGroup1[i])] = settings.group1On ? Skip(settings.group1[i]) : 2;
  for (size_t i = 0; i < settings.group2.size(); ++i)
    skip_[25 + i] = settings.group2On ? Skip(settings.group2[i]) : 2;
}

void InputOrder::ApplyInstructionKind(int16_t instruction) {
  switch (instruction) {
    case 1:
      Set(1, 21, 2);
      Set(24, 30, 2);
      skip_[0] = 0;
      break;
    case 2:
      skip_[0] = 0;
      Set(1, 5, 2);
      skip_[7] = skip_[8] = skip_[24] = 2;
      break;
    case 9:
      Set(1, 30, 2);
      skip_[0] = 0;
      break;
    default:
      break;
  }
}

void InputOrder::FillSkipTable(int16_t kind, const SkipRowContext& row,
                               const InputItemSettings& settings) {
  if (row.customerEmpty) {
    skip_.fill(2);
    return;
  }
  skip_.fill(0);
  ApplyInputItemSettings(settings);
  const int16_t s = row.siji;
  const int32_t l = row.shipmentLine;
  if (row.takenOver && s != 0) {
    ApplyInstructionKind(s);
  } else if (row.conditionClass == 0 && l != 0 && s != 0) {
    if (kind != 0)
      skip_[24] = skip_[2] = skip_[1] = 2;
    else
      ApplyInstructionKind(s);
    skip_[0] = 2;
  } else if (row.conditionClass == 0 && row.orderLine != 0 && s != 0) {
    ApplyInstructionKind(s);
    skip_[0] = 2;
  } else {
    if (l != 0) {
      if (kind != 0)
        skip_[24] = skip_[2] = skip_[1] = 2;
      else
        ApplyInstructionKind(2);
    }
    skip_[0] = 2;
  }
  // The layouts of 2 and 3 lines have no room for some columns.
  const bool narrow = row.gridLines == 2 || (row.gridLines == 3 && row.project1InUse);
  if (row.gridLines == 2) {
    for (int i : {3, 4, 5, 14, 17, 24})
      skip_[static_cast<size_t>(i)] = 2;
  } else if (row.gridLines == 3) {
    if (row.project1InUse) {
      for (int i : {3, 4, 5, 14, 17})
        skip_[static_cast<size_t>(i)] = 2;
    } else {
      skip_[24] = 2;
    }
  }
  if (row.gridLines >= 2 && row.gridLines <= 4 && !row.extendedLayout)
    Set(25, 30, 2);
  ApplyKind(kind, row, settings);
  if (kind == 4 && !(row.takenOver && s != 3) && !row.quantityZero) {
    for (size_t i = 0; i < 3; ++i)
      skip_[3 + i] = narrow ? 2 : (settings.group1[i] == 0 ? 1 : 0);
    skip_[10] = 0;
    skip_[9] = settings.main[2] == 0 ? 1 : 0;
  }
  if (row.denku == 6 || row.ku == 2)
    skip_[22] = 2;
  if (!row.mayShowCost)
    skip_[13] = skip_[16] = skip_[18] = skip_[19] = 2;
  if (kind != 0)
    Set(25, 30, 2);
  if (l != 0)
    skip_[6] = 2;
}

void InputOrder::ApplyKind(int16_t kind, const SkipRowContext& row,
                           const InputItemSettings& settings) {
  switch (kind) {
    case 0:
      if (row.quantityCellZero)
        Set(11, 23, 2);
      break;
    case 1:
      Set(3, 14, 2);
      skip_[22] = 2;
      break;
    case 2:
      Set(3, 14, 2);
      skip_[16] = skip_[18] = skip_[19] = skip_[22] = 2;
      break;
    case 3:
      if (row.takenOver && row.siji != 0 && row.siji != 3) {
        Set(3, 22, 2);
        break;
      }
      Set(3, 23, 2);
      skip_[15] = 0;
      skip_[10] = settings.quantity == 0 ? 1 : 0;
      skip_[22] = 2;
      skip_[20] = settings.main[7] == 0 ? 1 : 0;
      skip_[23] = settings.main[10] == 0 ? 1 : 0;
      break;
    case 4:
      Set(3, 24, 2);
      break;
    default:
      break;
  }
}

int InputOrder::NextColumn(int index, bool projectClosed) {
  return ColumnWalk::NextColumn(index, projectClosed ? kProjectIndex : -1, kItemProductCode);
}

}  // namespace j6360
