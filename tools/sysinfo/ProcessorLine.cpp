/*
 * Makes the processor line in layers: bit fields of the signature give family, model and stepping,
 * CpuName turns them into a name, and ProcessorLine adds the clock and the feature list. The brand
 * string wins when there is one; the vendor tables are used only without it. An empty name from a
 * table means that it has no entry, and the line is still printed. The last two functions are
 * separate arithmetic that turns timing samples into a clock in MHz.
 */
#include "tools/sysinfo/ProcessorLine.h"

#include <algorithm>

#include "tools/sysinfo/ReportText.h"

namespace sysdoc {
namespace {

// Each limit is one above the longest text kept: 100 leaves 99 characters and 250 leaves 249.
constexpr size_t kNameCapacity = 100;
constexpr size_t kLineCapacity = 250;

std::string TypeText(int32_t family) {
  return Printf("(TYPE%d)", family);
}

// Chooses a name by level-2 cache size in KB. The six sizes tested are the ones
// DecodeL2CacheDescriptor can return; -1, for no descriptor found, gives an empty name.
std::string ByL2Size(int32_t l2, const char* small, const char* middle, const char* large) {
  if (l2 == 0 || l2 == 128)
    return small;
  if (l2 == 256 || l2 == 512)
    return middle;
  if (l2 == 1024 || l2 == 2048)
    return large;
  return {};
}

std::string OverDriveName(int32_t family, int32_t model) {
  if (family == 4)
    return "DX4 OverDrive";
  if (family == 5) {
    if (model == 1 || model == 2)
      return "Pentium OverDrive";
    if (model == 3)
      return "Pentium ODP for Intel486";
    if (model == 4)
      return "MMX Pentium OverDrive";
    return " OverDrive";
  }
  if (family == 6)
    return "PentiumII OverDrive";
  return " OverDrive";
}

std::string Intel486Name(int32_t model) {
  static const char* const kNames[] = {"486DX", "486DX",  "486SX", "486DX2",
                                       "486SL", "486SX2", "486",   "Write-Back Enhanced DX2",
                                       "DX4"};
  // The range check guards the nine-entry table; a model from 9 to 15 gets the plain family name.
  return model >= 0 && model <= 8 ? kNames[model] : "486";
}

std::string IntelFamily6Name(const CpuidFacts& cpu) {
  const int32_t l2 = L2CacheSize(cpu.cacheDescriptors);
  std::string name;
  switch (cpu.Model()) {
    case 1:
      name = "Pentium Pro";
      break;
    case 3:
      name = "PentiumII";
      break;
    case 5:
    case 6:
      // These models share their numbers between product lines, so the cache size decides: 128
      // gives the first name, 512 the second, 2048 the third.
      name = ByL2Size(l2, "Celeron", "PentiumII", "PentiumII Xeon");
      break;
    case 7:
      name = ByL2Size(l2, "Celeron", "PentiumIII", "PentiumIII Xeon");
      break;
    case 8:
    case 10:
    case 11: {
      static const char* const kByBrand[] = {"Unknown", "Celeron", "PentiumIII", "PentiumIII Xeon"};
      // The brand index can be as high as 255, so it is checked before it is used as an index into
      // the four names.
      name = cpu.brandIndex <= 3 ? kByBrand[cpu.brandIndex] : "Unknown";
      break;
    }
    default:
      break;
  }
  // Leaves out both 0 (no cache) and -1 (unknown). A size of 512 appends "(512KB L2cache)", even
  // when the model gave no name.
  if (l2 >= 1)
    name += Printf("(%dKB L2cache)", l2);
  return name;
}

std::string IntelFamily15Name(uint32_t brandIndex) {
  switch (brandIndex) {
    case 1:
    case 7:
      return "Celeron";
    case 2:
    case 4:
      return "PentiumIII";
    case 3:
      return "PentiumIII Xeon";
    case 6:
      return "Mobile PentiumIII-M";
    case 8:
    case 9:
      return "Pentium4";
    case 11:
    case 14:
      return "Xeon";
    default:
      return {};
  }
}

// The tests run upward and rely on the earlier ones having returned. Model 13 is split by
// stepping: 2 gives "K6-III+", 5 gives "K6-2+", and 9 falls through to "K6 series model 13".
std::string AmdK6Name(int32_t model, int32_t stepping) {
  if (model < 5)
    return "K5";
  if (model <= 7)
    return "K6";
  if (model == 8)
    return "K6-2";
  if (model == 9)
    return "K6-III";
  if (model == 13 && stepping <= 3)
    return "K6-III+";
  if (model == 13 && stepping <= 7)
    return "K6-2+";
  return Printf("K6 series model %d", model);
}

std::string AmdName(int32_t family, int32_t model, int32_t stepping) {
  if (family == 4)
    return "Am486 or Am5x86";
  if (family == 5)
    return AmdK6Name(model, stepping);
  if (family == 6 && model < 3)
    return Printf("Athlon(model%d)", model);
  return "Athlon family";
}

std::string CyrixName(int32_t family, int32_t model) {
  if (family == 5)
    return "6x86";
  if (family == 6 && model == 0)
    return "6x86MX / M-II";
  if (family == 6 && model == 5)
    return "VIA CyrixIII";
  return TypeText(family);
}

std::string CentaurName(int32_t family, int32_t model) {
  if (family == 5) {
    if (model == 4)
      return "IDT WinChip C6";
    if (model == 8)
      return "IDT WinChip2";
    return {};
  }
  if (family == 6)
    return "VIA CyrixIII";
  return "IDT/VIA " + TypeText(family);
}

// The vendor must match exactly, because family and model numbers mean different things for each
// vendor. An unknown vendor gives an empty name.
std::string NameByVendor(const CpuidFacts& cpu) {
  const int32_t family = cpu.Family();
  const int32_t model = cpu.Model();
  if (cpu.vendor == "GenuineIntel")
    return IntelCpuName(cpu);
  if (cpu.vendor == "AuthenticAMD")
    return AmdName(family, model, cpu.Stepping());
  if (cpu.vendor == "CyrixInstead")
    return CyrixName(family, model);
  if (cpu.vendor == "CentaurHauls")
    return CentaurName(family, model);
  if (cpu.vendor == "RiseRiseRise")
    return std::string("Rise ") + (family == 5 ? (model < 8 ? "mP6" : "mP6-II") : TypeText(family));
  if (cpu.vendor == "GenuineTMx86")
    return std::string("Transmeta ") + (family == 5 ? "TM5400 family" : TypeText(family));
  return {};
}

}  // namespace

int32_t DecodeL2CacheDescriptor(uint32_t reg) {
  static const int32_t kSizes[] = {0, 128, 256, 512, 1024, 2048};
  // Takes the bytes from the highest down. For 0x7A430000 the byte 0x7A is passed over and 0x43
  // gives kSizes[3], 512. Descriptor 0x40 gives 0, which is an answer and not the same as -1.
  for (int shift = 24; shift >= 0; shift -= 8) {
    const uint32_t byte = (reg >> shift) & 0xFF;
    if (byte >= 0x40 && byte <= 0x45)
      return kSizes[byte - 0x40];
  }
  return -1;
}

int32_t L2CacheSize(const std::array<uint32_t, 4>& descriptors) {
  for (const uint32_t reg : descriptors) {
    const int32_t size = DecodeL2CacheDescriptor(reg);
    // A size of 0 also ends the search, so later registers are not looked at.
    if (size >= 0)
      return size;
  }
  return -1;
}

std::string IntelCpuName(const CpuidFacts& cpu) {
  const int32_t family = cpu.Family();
  // Checked before the family, since the type changes the name for the same numbers: signature
  // 0x1543 is type 1, family 5, model 4, and must not get the plain family 5 name.
  if (cpu.ProcessorType() == 1)
    return OverDriveName(family, cpu.Model());
  switch (family) {
    case 4:
      return Intel486Name(cpu.Model());
    case 5:
      return cpu.Model() == 4 ? "MMX Pentium" : "Pentium";
    case 6:
      return IntelFamily6Name(cpu);
    case 15:
      // The brand index table holds only for extended family 0; a later one gets an empty name.
      return cpu.ExtendedFamily() == 0 ? IntelFamily15Name(cpu.brandIndex) : std::string();
    default:
      return {};
  }
}

std::string CpuName(const CpuidFacts& cpu) {
  std::string name = cpu.ProcessorType() == 2 ? "Dual " : "";
  if (cpu.brandString) {
    const std::string& brand = *cpu.brandString;
    // A brand of blanks only finds nothing, and the minimum turns that into the string's size, so
    // substr gives "" instead of throwing.
    const size_t start = std::min(brand.find_first_not_of(' '), brand.size());
    name += brand.substr(start);
  } else {
    name += NameByVendor(cpu);
  }
  // Leaving out the first letter lets one search match "Processor" and "processor"; the second
  // covers capitals.
  if (name.find("rocessor") == std::string::npos && name.find("ROCESSOR") == std::string::npos)
    name += " processor";
  return std::string(CutToCapacity(name, kNameCapacity));
}

std::string ProcessorLine(const CpuidFacts& cpu, int64_t clockMhz) {
  const std::string name = CpuName(cpu);
  std::string line;
  if (clockMhz > 0) {
    line = Printf("%s %s (%d MHz) \r\n\t family=%d  model=%d  stepping=%d  flags=%08x",
                  cpu.vendor.c_str(), name.c_str(), static_cast<int>(clockMhz), cpu.Family(),
                  cpu.Model(), cpu.Stepping(), cpu.features);
  } else {
    line = Printf("%s %s (?? MHz) \r\n\t family=%d  model=%d  stepping=%d  flags=%08x",
                  cpu.vendor.c_str(), name.c_str(), cpu.Family(), cpu.Model(), cpu.Stepping(),
                  cpu.features);
  }
  if (cpu.extendedFlags != 0)
    line += Printf(" exflags=%08x", cpu.extendedFlags);
  // Bit 23 opens the list, so the other extensions are named only along with MMX. Flags bfebfbff
  // have bits 23, 25 and 26 set and give "MMX/SSE/SSE2"; the last two names come from the extended
  // flags.
  if ((cpu.features & (1u << 23)) != 0) {
    line += "\r\n\t MMX";
    if ((cpu.features & (1u << 25)) != 0)
      line += "/SSE";
    if ((cpu.features & (1u << 26)) != 0)
      line += "/SSE2";
    if ((cpu.extendedFlags & (1u << 31)) != 0)
      line += "/3DNow!";
    if ((cpu.extendedFlags & (1u << 30)) != 0)
      line += "/Enhanced3DNow!";
    line += " supported.";
  }
  if ((cpu.features & (1u << 18)) != 0)
    line += "\r\n\t Processer Serial Number Enabled.";
  return std::string(CutToCapacity(line, kLineCapacity));
}

std::string ProcessorLineWithoutCpuid(const std::string& modelName) {
  return std::string(CutToCapacity(modelName + " (?? MHz)", kLineCapacity));
}

uint64_t MedianOfSamples(std::vector<uint64_t> samples) {
  if (samples.empty())
    return 0;
  std::sort(samples.begin(), samples.end());
  // Index 4 is the middle of nine sorted samples. With fewer than five the largest is taken, so
  // the index stays in range.
  return samples[std::min<size_t>(4, samples.size() - 1)];
}

uint64_t ClockFromMedians(uint64_t a, uint64_t b, uint64_t c) {
  // Cycles per millisecond divided by 1000 are MHz, and the 500 added first rounds: a mean of
  // 2904600 gives 2905, and 2904400 gives 2904.
  return ((a + b + c) / 3 + 500) / 1000;
}

}  // namespace sysdoc
