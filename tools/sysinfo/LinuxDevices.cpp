#include "tools/sysinfo/LinuxDevices.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "tools/sysinfo/LinuxFacts.h"
#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SecretMask.h"

namespace sysdoc::linux_devices {
namespace {

namespace fs = std::filesystem;
using linux_facts::ReadLine;

constexpr const char* kPciIdLists[] = {"/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids",
                                       "/usr/share/pci.ids"};

uint32_t HexValue(const std::optional<std::string>& text) {
  return text ? static_cast<uint32_t>(std::strtoul(text->c_str(), nullptr, 16)) : 0;
}

std::string KernelRelease() {
  utsname name{};
  return uname(&name) == 0 ? std::string(name.release) : std::string();
}

std::string DriverVersion(const fs::path& device) {
  std::error_code error;
  const fs::path driver = fs::read_symlink(device / "driver", error);
  if (error)
    return {};
  const std::string name = driver.filename().string();
  const std::optional<std::string> version = ReadLine("/sys/module/" + name + "/version");
  return name + " " + (version ? *version : KernelRelease());
}

std::string PciName(uint32_t vendor, uint32_t device) {
  for (const char* list : kPciIdLists) {
    if (const auto ids = linux_facts::ReadFile(list)) {
      const std::string name = linux_facts::PciDeviceName(*ids, vendor, device);
      if (!name.empty())
        return name;
    }
  }
  return Printf("%04x:%04x", vendor, device);
}

std::vector<uint8_t> HardwareAddress(const std::string& interface) {
  std::vector<uint8_t> bytes;
  const std::optional<std::string> text = ReadLine("/sys/class/net/" + interface + "/address");
  if (!text)
    return bytes;
  for (size_t at = 0; at + 1 < text->size(); at += 3)
    bytes.push_back(static_cast<uint8_t>(std::strtoul(text->substr(at, 2).c_str(), nullptr, 16)));
  return bytes;
}

std::string Dotted(const sockaddr* address) {
  char text[INET_ADDRSTRLEN] = {};
  if (address == nullptr || address->sa_family != AF_INET)
    return "0.0.0.0";
  inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  return text;
}

std::optional<std::string> Variable(const char* lower, const char* upper) {
  for (const char* name : {lower, upper}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return MaskUriPasswords(value);
  }
  return std::nullopt;
}

ProxySettings EnvironmentProxy() {
  ProxySettings proxy;
  proxy.title = "environment proxy";
  const std::optional<std::string> http = Variable("http_proxy", "HTTP_PROXY");
  const std::optional<std::string> https = Variable("https_proxy", "HTTPS_PROXY");
  if (http || https) {
    std::string text;
    if (http)
      text = "http=" + *http;
    if (https)
      text += (text.empty() ? "" : ";") + std::string("https=") + *https;
    proxy.proxy = text;
  }
  proxy.bypass = Variable("no_proxy", "NO_PROXY");
  return proxy;
}

bool IsRemovable(const std::string& source) {
  if (!source.starts_with("/dev/"))
    return false;
  std::error_code error;
  const fs::path device = fs::canonical(source, error);
  if (error)
    return false;
  fs::path block = fs::canonical("/sys/class/block" / device.filename(), error);
  if (error)
    return false;
  // A partition's removable flag is its disk's.
  if (fs::exists(block / "partition", error))
    block = block.parent_path();
  return ReadLine((block / "removable").string()).value_or("0") == "1";
}

}  // namespace

std::vector<VideoController> ReadVideoControllers() {
  std::vector<VideoController> controllers;
  std::error_code error;
  std::vector<fs::path> devices;
  for (const auto& entry : fs::directory_iterator("/sys/bus/pci/devices", error))
    devices.push_back(entry.path());
  std::sort(devices.begin(), devices.end());
  for (const fs::path& device : devices) {
    const std::optional<std::string> deviceClass = ReadLine((device / "class").string());
    if (!deviceClass || (HexValue(deviceClass) >> 16) != 0x03)
      continue;
    const uint32_t vendor = HexValue(ReadLine((device / "vendor").string()));
    const uint32_t id = HexValue(ReadLine((device / "device").string()));
    controllers.push_back({PciName(vendor, id), DriverVersion(device)});
  }
  return controllers;
}

NetworkFacts ReadNetwork() {
  NetworkFacts facts;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    facts.error = 232;
  } else {
    std::map<std::string, size_t> byName;
    const auto gateways =
        linux_facts::ParseDefaultGateways(linux_facts::ReadFile("/proc/net/route").value_or(""));
    for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
      const std::string name = a->ifa_name != nullptr ? a->ifa_name : "";
      if (name.empty())
        continue;
      auto [it, added] = byName.emplace(name, facts.adapters.size());
      if (added) {
        NetworkAdapter adapter;
        adapter.description = name;
        const bool wireless = fs::exists("/sys/class/net/" + name + "/wireless");
        const uint32_t type = static_cast<uint32_t>(std::strtoul(
            ReadLine("/sys/class/net/" + name + "/type").value_or("0").c_str(), nullptr, 10));
        adapter.typeName = LinuxAdapterTypeName(static_cast<int32_t>(type), wireless);
        adapter.hardwareAddress = HardwareAddress(name);
        if (const auto found = gateways.find(name); found != gateways.end())
          adapter.gateways = found->second;
        facts.adapters.push_back(std::move(adapter));
      }
      if (a->ifa_addr != nullptr && a->ifa_addr->sa_family == AF_INET)
        facts.adapters[it->second].addresses.push_back(
            {Dotted(a->ifa_addr), Dotted(a->ifa_netmask)});
    }
    freeifaddrs(list);
    if (facts.adapters.empty())
      facts.error = 232;
  }
  facts.proxies.push_back(EnvironmentProxy());
  return facts;
}

std::vector<DriveFacts> ReadDrives() {
  std::vector<DriveFacts> drives;
  const auto mounts =
      linux_facts::ParseMountInfo(linux_facts::ReadFile("/proc/self/mountinfo").value_or(""));
  for (const linux_facts::Mount& mount : mounts) {
    DriveFacts drive;
    drive.root = mount.mountPoint;
    drive.kind = linux_facts::KindOfMount(mount, IsRemovable(mount.source));
    if (drive.kind == DriveKind::kUnknown)
      continue;
    drive.fileSystem = mount.fileSystem;
    struct statvfs st {};
    if (statvfs(mount.mountPoint.c_str(), &st) == 0) {
      const uint64_t unit = st.f_frsize != 0 ? st.f_frsize : st.f_bsize;
      drive.space =
          DiskSpace{uint64_t{st.f_blocks} * unit / 1024, uint64_t{st.f_bavail} * unit / 1024};
    }
    drives.push_back(std::move(drive));
  }
  return drives;
}

}  // namespace sysdoc::linux_devices
