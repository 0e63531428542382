/*
 * Builds the adapter and proxy section as one string, from facts gathered beforehand.
 * NetworkAdaptersText settles the adapter part first, as a single message or as numbered blocks,
 * and then appends the proxy groups whatever the listing gave. The type names are worked out
 * before that and printed as they stand. The Linux naming translates its hardware number and goes
 * through the Windows table, so both systems share one set of names.
 */
#include "tools/sysinfo/NetworkText.h"

#include "tools/sysinfo/ReportText.h"

namespace sysdoc {
namespace {

constexpr int32_t kNoData = 232;

std::string AdapterText(int32_t number, const NetworkAdapter& adapter) {
  std::string text = Printf("\t%d. %s (Type:", number, adapter.description.c_str()) +
                     adapter.typeName + ")\r\n\t     MAC Address: ";
  for (size_t i = 0; i < adapter.hardwareAddress.size(); ++i) {
    const unsigned byte = adapter.hardwareAddress[i];
    // The dash follows each byte but the last, so 52 54 00 prints as 52-54-00, and an empty
    // address prints nothing.
    text += i + 1 < adapter.hardwareAddress.size() ? Printf("%.2X-", byte) : Printf("%.2X", byte);
  }
  text += "\r\n";
  for (const IpAddress& ip : adapter.addresses)
    text += Printf("\t     IP Address: %s Mask: %s\r\n", ip.address.c_str(), ip.mask.c_str());
  text += "\t     Gateway: ";
  for (size_t i = 0; i < adapter.gateways.size(); ++i)
    text += (i > 0 ? ", " : "") + adapter.gateways[i];
  return text + "\r\n\r\n";
}

std::string ProxyText(const ProxySettings& proxy) {
  std::string text = "\t(" + proxy.title + ")\r\n";
  if (proxy.autoConfigUrl)
    text += "\tAutoConfig Url: " + *proxy.autoConfigUrl + "\r\n";
  if (proxy.proxy)
    text += "\tProxy Server: " + *proxy.proxy + "\r\n";
  if (proxy.bypass)
    text += "\tBypass Address: " + *proxy.bypass + "\r\n";
  // Looks at the server alone, so a group with just an AutoConfig Url prints both that line and
  // this one.
  if (!proxy.proxy)
    text += "\tProxy server is not set.\r\n";
  return text;
}

}  // namespace

std::string AdapterTypeName(int32_t type) {
  switch (type) {
    case 1:
      return "Other";
    case 6:
      return "Ethernet";
    case 9:
      return "Token Ring";
    case 15:
      return "FDDI";
    case 23:
      return "PPP";
    case 24:
      return "Lookback";
    case 28:
      return "Slip";
    case 71:
      return "WirelessLAN";
    default:
      return Printf("Unknown type %ld", static_cast<long>(type));
  }
}

std::string LinuxAdapterTypeName(int32_t hardwareType, bool wireless) {
  // Decided before the number, because wireless interfaces commonly report hardware type 1 and
  // would be named Ethernet.
  if (wireless)
    return AdapterTypeName(71);
  switch (hardwareType) {
    case 1:
      return AdapterTypeName(6);
    case 512:
      return AdapterTypeName(23);
    case 772:
      return AdapterTypeName(24);
    default:
      return Printf("Unknown type %ld", static_cast<long>(hardwareType));
  }
}

std::string NetworkAdaptersText(const NetworkFacts& network) {
  std::string text;
  // The allocation flag outranks the error code; adapters are printed only when neither is set.
  if (network.allocationFailed) {
    text = "memory allocation error\r\n";
  } else if (network.error == kNoData) {
    text = "\tNo network adapter installed.\r\n";
  } else if (network.error != 0) {
    text = Printf("\tGetAdaptersInfo failed with error: %d\r\n", network.error);
  } else {
    int32_t number = 0;
    for (const NetworkAdapter& adapter : network.adapters)
      text += AdapterText(++number, adapter);
  }
  for (const ProxySettings& proxy : network.proxies)
    text += ProxyText(proxy);
  return text;
}

}  // namespace sysdoc
