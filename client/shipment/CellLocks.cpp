/*
 * Builds a row's locks in layers, each writing over the one before: tab stops, instruction,
 * layout, shipped flag or line kind, and finally the gross-profit right and the item columns. The
 * order of the steps in Compute therefore decides the result. Nothing is kept between calls.
 */
#include "client/shipment/CellLocks.h"

#include <algorithm>
#include <iterator>

namespace j9460 {
namespace {

// A key's position is its lock index, and the rest of the code uses the bare numbers: SURYO is 9,
// TANKA 11, PROJECT 22. Moving a key means changing those numbers too.
constexpr std::string_view kKeys[CellLocks::kColumns] = {
    "SHUKKA", "SCODE",  "HINMEI",     "KIKAKU", "COLOR",    "SIZE",     "SOUKO",   "IRISU",
    "HAKOSU", "SURYO",  "TANI",       "TANKA",  "GENTANKA", "BAITANKA", "URIAGE",  "GENKA",
    "BAIKA",  "ARARI",  "RIEKIRITSU", "BIKOU",  "HKAKAKU",  "NYUKA",    "PROJECT", "SITEM1",
    "SITEM2", "SITEM3", "UITEM1",     "UITEM2", "UITEM3",   "ZEIKUBUN"};

void Set(CellLocks::Locks& locks, int from, int to, int32_t value) {
  for (int i = from; i <= to; ++i)
    locks[static_cast<size_t>(i)] = value;
}

int32_t Stop(bool flag) {
  return flag ? CellLocks::kStop : CellLocks::kPass;
}

}  // namespace

int CellLocks::IndexOf(std::string_view key) {
  const auto* found = std::find(std::begin(kKeys), std::end(kKeys), key);
  return found == std::end(kKeys) ? -1 : static_cast<int>(found - std::begin(kKeys));
}

// Columns 0, 1, 9, 14 and 16 are not set here and keep the kStop that Compute's zeroed array gives
// them.
void CellLocks::FromTabStops(const Settings& s, Locks& l) {
  const auto& t = s.tabStops;
  l[2] = Stop(t[11]);
  l[6] = Stop(t[12]);
  l[7] = l[8] = Stop(t[13]);
  l[10] = Stop(t[14]);
  l[11] = Stop(t[15]);
  l[12] = l[15] = Stop(t[16]);
  l[17] = l[18] = Stop(t[18]);
  l[19] = Stop(t[19]);
  l[20] = Stop(t[20]);
  l[21] = Stop(t[21]);
  l[22] = Stop(t[28]);
  l[29] = Stop(t[38]);
  const int specs[] = {3, 4, 5, 13};
  // Tab stop 22 switches these four columns as a group: when clear they are locked, not merely
  // passed over. When set, each follows its own stop, so column 13 follows stop 26. Stop 31 does
  // the same for columns 23 to 28 with stops 32 to 37.
  for (int k = 0; k < 4; ++k)
    l[static_cast<size_t>(specs[k])] = t[22] ? Stop(t[static_cast<size_t>(23 + k)]) : kLocked;
  for (int k = 0; k < 6; ++k)
    l[static_cast<size_t>(23 + k)] = t[31] ? Stop(t[static_cast<size_t>(32 + k)]) : kLocked;
}

void CellLocks::ByInstruction(int16_t instruction, Locks& l) {
  switch (instruction) {
    case 1:
      l[0] = kStop;
      // Columns 21 and 29 are left as the tab stops set them.
      Set(l, 1, 20, kLocked);
      l[22] = kLocked;
      Set(l, 23, 28, kLocked);
      break;
    case 2:
      l[0] = kStop;
      Set(l, 1, 5, kLocked);
      l[7] = l[22] = kLocked;
      break;
    case 9:
      l[0] = kStop;
      Set(l, 1, 29, kLocked);
      break;
    default:
      break;
  }
}

void CellLocks::ByKind(const Settings& s, const ShipmentSlipLine& line, bool quantityZero,
                       Locks& l) {
  const bool shippingOther = s.orderShipping && line.NsykdSiji != 0 && line.NsykdSiji != 3;
  switch (line.NSykdMkbn) {
    case 0:
      if (quantityZero) {
        Set(l, 10, 21, kLocked);
        l[29] = kLocked;
      }
      break;
    case 1:
      Set(l, 3, 13, kLocked);
      l[21] = kLocked;
      break;
    case 2:
      Set(l, 3, 13, kLocked);
      l[15] = l[17] = l[18] = l[21] = kLocked;
      break;
    case 3:
      Set(l, 3, 21, kLocked);
      // The whole range is locked first, then single cells are opened again.
      if (!shippingOther) {
        l[14] = kStop;
        l[9] = Stop(s.tabStops[27]);
        l[19] = Stop(s.tabStops[19]);
      }
      break;
    case 4:
      Set(l, 3, 22, kLocked);
      // With order shipping, kind 4 opens cells again only for instruction 3, while kind 3 above
      // does so for instruction 0 as well.
      if (!(s.orderShipping && line.NsykdSiji != 3)) {
        if (line.NSykdSuryo != com::Currency()) {
          const bool narrow =
              (s.layout == 2 && !s.projectClass1) || (s.layout == 3 && s.projectClass1);
          for (int k = 0; k < 3; ++k)
            l[static_cast<size_t>(3 + k)] =
                narrow ? kLocked : Stop(s.tabStops[static_cast<size_t>(23 + k)]);
        }
        l[9] = kStop;
        l[8] = Stop(s.tabStops[13]);
      }
      l[29] = kLocked;
      break;
    default:
      break;
  }
}

CellLocks::Locks CellLocks::Compute(const Settings& s, const ShipmentSlipHeader& header,
                                    const ShipmentSlipLine& line, bool quantityZero) {
  Locks l{};
  if (!s.customerEntered) {
    l.fill(kLocked);
    return l;
  }
  FromTabStops(s, l);
  if (s.orderShipping && line.NsykdSiji != 0) {
    ByInstruction(line.NsykdSiji, l);
  } else {
    if (header.NSykhConditionClass == 0 && line.NSykdNJucdID != 0 && line.NsykdSiji != 0)
      ByInstruction(line.NsykdSiji, l);
    // Without shipping an order line by line, the instruction is never typed.
    l[0] = kLocked;
  }
  if (s.layout == 2) {
    for (int i : {3, 4, 5, 13, 16, 22})
      l[static_cast<size_t>(i)] = kLocked;
  } else if (s.layout == 3 && s.projectClass1) {
    for (int i : {3, 4, 5, 13, 16})
      l[static_cast<size_t>(i)] = kLocked;
  } else if (s.layout == 3) {
    l[22] = kLocked;
  }
  if (!s.wide && s.layout >= 2 && s.layout <= 4)
    Set(l, 23, 28, kLocked);
  // A line with this flag set keeps at most columns 0 and 1 open. ByKind is skipped for it, since
  // it could open cells such as 9 again.
  if (line.NSykdSumiFlg == 1)
    Set(l, 2, 29, kLocked);
  else
    ByKind(s, line, quantityZero, l);
  // Comes after FromTabStops, which would otherwise open these cost and profit columns.
  if (!s.grossProfitRight)
    l[12] = l[15] = l[17] = l[18] = kLocked;
  if (line.NSykdMkbn != 0)
    Set(l, 23, 28, kLocked);
  return l;
}

}  // namespace j9460
