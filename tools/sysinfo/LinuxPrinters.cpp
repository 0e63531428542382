#include "tools/sysinfo/LinuxPrinters.h"

#include <cups/cups.h>

#include <string>

#include "tools/sysinfo/SecretMask.h"

namespace sysdoc::linux_printers {

std::optional<std::vector<Printer>> ReadPrinters() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
    return std::nullopt;
  std::vector<Printer> printers;
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    Printer printer;
    printer.name = dest.name != nullptr ? dest.name : "";
    if (dest.instance != nullptr)
      printer.name += std::string("/") + dest.instance;
    // Where it prints: the device, else the printer's own address. A device address may carry
    // the account of a shared printer.
    const char* where = cupsGetOption("device-uri", dest.num_options, dest.options);
    if (where == nullptr)
      where = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    printer.where = MaskUriPasswords(where != nullptr ? where : "");
    printer.isDefault = dest.is_default != 0;
    printers.push_back(std::move(printer));
  }
  cupsFreeDests(count, dests);
  return printers;
}

}  // namespace sysdoc::linux_printers
