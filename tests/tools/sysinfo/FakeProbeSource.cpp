#include "tests/tools/sysinfo/FakeProbeSource.h"

namespace sysdoc_test {
namespace {

NetworkFacts ScriptedNetwork() {
  NetworkFacts network;
  NetworkAdapter loopback;
  loopback.description = "lo";
  loopback.typeName = LinuxAdapterTypeName(772, false);
  loopback.hardwareAddress = {0, 0, 0, 0, 0, 0};
  loopback.addresses = {{"127.0.0.1", "255.0.0.0"}};
  NetworkAdapter ethernet;
  ethernet.description = "eth0";
  ethernet.typeName = LinuxAdapterTypeName(1, false);
  ethernet.hardwareAddress = {0x52, 0x54, 0x00, 0x12, 0xab, 0xcd};
  ethernet.addresses = {{"192.168.1.10", "255.255.255.0"}};
  ethernet.gateways = {"192.168.1.1"};
  network.adapters = {loopback, ethernet};
  ProxySettings proxy;
  proxy.title = "environment proxy";
  proxy.proxy = "http=http://proxy.example:8080";
  proxy.bypass = "localhost,.example";
  network.proxies = {proxy};
  return network;
}

std::vector<DriveFacts> ScriptedDrives() {
  DriveFacts root{"/", DriveKind::kFixed, true, "ext4", DiskSpace{102400000, 52428800}};
  DriveFacts usb{"/media/usb", DriveKind::kRemovable, true, "vfat", DiskSpace{1048576, 1536}};
  DriveFacts share{"/mnt/share", DriveKind::kRemote, true, "nfs4", std::nullopt};
  DriveFacts run{"/run", DriveKind::kRamDisk, true, "tmpfs", DiskSpace{1638400, 1637376}};
  DriveFacts cdrom{"/media/cdrom", DriveKind::kCdrom, true, "iso9660", std::nullopt};
  return {root, usb, share, run, cdrom};
}

FileVersionList ScriptedFileVersions() {
  FileVersionList list;
  FileVersionEntry own;
  own.name = "libNuvoComponents.so";
  own.time = {2024, 3, 29, 18, 5, 9};
  own.version = FileVersionInfo{{1, 0, 0, 0}, "1.0.0", std::nullopt};
  FileVersionEntry sqlite;
  sqlite.name = "libsqlite3.so.0";
  sqlite.time = {2023, 11, 2, 7, 0, 0};
  sqlite.version = FileVersionInfo{{3, 40, 1, 0}, "libsqlite3-0 3.40.1-2+deb12u1", std::nullopt};
  FileVersionEntry missing;
  missing.name = "libNuvHelp.so";
  missing.found = false;
  FileVersionEntry unversioned;
  unversioned.name = "libpq.so.5";
  unversioned.time = {2024, 2, 10, 12, 30, 45};
  list.files = {own, sqlite, missing, unversioned};
  return list;
}

std::vector<UpdateRecord> ScriptedUpdates() {
  return {
      {2024, 3, 20, 10, 0, 0, "tzdata 2024a-0+deb12u1", 2},
      {2024, 3, 31, 9, 15, 0, "openssl 3.0.13-1~deb12u1", 2},
      {2024, 3, 31, 9, 14, 0, "libssl3 3.0.13-1~deb12u1", 2},
      {2024, 3, 31, 9, 16, 0, "postgresql-15 15.6-0+deb12u1", 4},
  };
}

}  // namespace

FakeProbeSource::FakeProbeSource() {
  os = {6, 1, 0, 2, ""};
  computerName = "nuvo-pc01";
  oem = OemInformation{"Nuvo Computers", "NV-100"};
  date = {"2024年4月1日", "09:00:00"};
  processors = {4, {0, 1}};
  memory = MemoryStatus{37, 8589934592ull, 10737418240ull, 0};
  osName = "Debian GNU/Linux 12 (bookworm) 64bit (kernel 6.1.0-18-amd64)";
  inputMethods = InputMethodGroup{"IM", "\t*QT_IM_MODULE=fcitx\r\n\t XMODIFIERS=@im=ibus\r\n"};
  locale = {"日本", ".", "Locale=ja_JP.UTF-8"};
  codePages = "\tANSI Code Page:UTF-8(ja_JP.UTF-8)\r\n";
  screen = ScreenInfo{1920, 1080, 96, 24};
  keyboard = KeyboardFacts{0, 0, "jp106"};
  video = {{"Intel Corporation UHD Graphics 630", "i915 6.1.0-18-amd64"}};
  network = ScriptedNetwork();
  drives = ScriptedDrives();
  printers = std::vector<Printer>{{"Office", "ipp://printer.example/ipp/print", true},
                                  {"PDF", "cups-pdf:/", false}};
  environment = {{"TMP", "/tmp"}, {"PATH", "/usr/local/bin:/usr/bin:/bin"}};
  commonPath = "/opt/nuvo/lib/";
  fileVersions = ScriptedFileVersions();
  dataAccess = "\tSQLite Version:3.40.1\r\n\tlibpq Version:15.6";
  logon = LogonAccount{"nuvo-pc01", "yamada"};
  admin = false;
  groups = LocalGroups{"", true, {"yamada", "users"}};
  databaseClient = "\tDatabase=/home/yamada/.nuvo/nuvo.db\r\n";
  databaseServers = "/home/yamada/.nuvo/nuvo.db(RegInfo):\r\n\tSQLite - 3.40.1\r\n\r\n";
  registry[{RegistryHive::LocalMachine, "Software\\Nuv"}] =
      "\t   NUVO\\\r\n\t      CLIENT\\\r\n\t        HOME = \"/home/yamada/.nuvo/\"\r\n";
  products[{ProductProbe::kOwnProduct, 0}] = "\r\nNUVO 販売管理：\r\n\tVer.1.0 Rev.0\r\n";
  programs = std::vector<ProgramRecord>{
      {"zlib1g", "v1:1.2.13.dfsg-1"}, {"libc6", "v2.36-9+deb12u4"}, {"libc6", "v2.36-9+deb12u4"}};
  processes = std::vector<ProcessEntry>{
      {"/usr/sbin/cron", "", 2, "", 1},
      {"/usr/lib/systemd/systemd-journald", "systemd-journald.service", 0, "", 1},
      {"/usr/sbin/cron", "", 2, "", 1},
  };
  updates = ScriptedUpdates();
}

}  // namespace sysdoc_test
