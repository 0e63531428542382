// The network section of the report: the adapters, numbered from 1, with their hardware and IP
// addresses and gateways, then each group of proxy settings.
//
//   \t1. eth0 (Type:Ethernet)
//   \t     MAC Address: 52-54-00-12-34-56
//   \t     IP Address: 192.168.1.10 Mask: 255.255.255.0
//   \t     Gateway: 192.168.1.1
//
//   \t(environment proxy)
//   \tProxy Server: http=proxy:8080
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sysdoc {

struct IpAddress {
  std::string address;
  std::string mask;
};

struct NetworkAdapter {
  std::string description;
  std::string typeName;  // AdapterTypeName / LinuxAdapterTypeName
  std::vector<uint8_t> hardwareAddress;
  std::vector<IpAddress> addresses;
  std::vector<std::string> gateways;
};

// One source of proxy settings, written under "\t(" title ")".
struct ProxySettings {
  std::string title;
  std::optional<std::string> autoConfigUrl;
  std::optional<std::string> proxy;
  std::optional<std::string> bypass;
};

struct NetworkFacts {
  // 0: the adapters were listed; 232: there are none; another code: listing failed with it.
  int32_t error = 0;
  bool allocationFailed = false;
  std::vector<NetworkAdapter> adapters;
  std::vector<ProxySettings> proxies;
};

// The adapter type names of the Windows adapter list, by its type number.
std::string AdapterTypeName(int32_t type);
// The same names for a Linux interface, by its hardware type (ARPHRD_*): 1 Ethernet, 772 the
// loopback, 512 PPP, a wireless interface WirelessLAN; any other "Unknown type <number>".
std::string LinuxAdapterTypeName(int32_t hardwareType, bool wireless);

std::string NetworkAdaptersText(const NetworkFacts& network);

}  // namespace sysdoc
