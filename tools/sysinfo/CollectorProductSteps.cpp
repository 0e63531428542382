// Steps 29 to 34 of the report: the database client and servers, the compact edition, the maker's
// registry and the product blocks.
#include "tools/sysinfo/ReportCollector.h"

#include <string>
#include <utility>

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {

void ReportCollector::WriteDatabaseClient() {
  progress_.SetProgress(T(130));
  Add("\r\nDatabase client settings\r\n");
  // The heading above is written even when there are no settings to put under it.
  if (const auto settings = probes_.GetDatabaseClientSettings()) {
    AddProbeText(*settings);
    Add("\r\n");
  }
  Write();
}

void ReportCollector::WriteDatabaseServers() {
  if (const auto servers = probes_.GetDatabaseServers(connectToDatabase_)) {
    Add("\r\nDatabase Server Information\r\n\r\n");
    AddProbeText(*servers);
    Add("\r\n");
  }
  // Runs with or without an answer, so text that is still in the chunk goes out here in both
  // cases.
  Write();
}

void ReportCollector::WriteCompactEdition() {
  if (const auto settings = probes_.GetCompactEditionSettings()) {
    Add("\r\nMicrosoft SQL Server Compact Edition Information\r\n\r\n");
    AddProbeText(*settings);
    Add("\r\n");
  } else {
    // The heading without anything under it shrinks to one empty line.
    Add("\r\n");
  }
  Write();
  // Asked for separately from the settings, so installs are reported even when the settings gave
  // nothing.
  if (const auto installs = probes_.GetCompactEditionInstalls()) {
    AddProbeText(*installs);
    Add("\r\n");
    Write();
  }
}

void ReportCollector::WriteMakerRegistry() {
  progress_.SetProgress(T(132));
  Add("\r\nNuv " + T(35) + "\r\n");
  // The order here is the order in the report: both trees of the current user, then both of the
  // local machine.
  const std::pair<RegistryHive, const char*> trees[] = {
      {RegistryHive::CurrentUser, "NUVOFC"},
      {RegistryHive::CurrentUser, "Nuv"},
      {RegistryHive::LocalMachine, "NUVOFC"},
      {RegistryHive::LocalMachine, "Nuv"},
  };
  // Becomes true with the first tree found. Text 59 is added only when all four are missing; a
  // single missing tree is passed over silently.
  bool any = false;
  for (const auto& [hive, tree] : trees) {
    const std::string key = std::string("Software\\") + tree;
    const std::optional<std::string> dump = probes_.DumpRegistry(hive, key);
    if (!dump)
      continue;
    any = true;
    // The key that was dumped also forms the heading, for example "
    // HKEY_CURRENT_USER\Software\Nuv\".
    Add(std::string("    ") +
        (hive == RegistryHive::CurrentUser ? "HKEY_CURRENT_USER\\" : "HKEY_LOCAL_MACHINE\\") + key +
        "\\\r\n");
    AddProbeText(*dump);
    Add("\r\n");
  }
  if (!any)
    Add("\t" + T(59) + "\r\n");
  Write();
}

// Gathers the blocks of one group in the order given and writes them once at the end. The index
// tells apart blocks of the same kind, and a block without an answer leaves no trace in the
// report.
void ReportCollector::WriteProductGroup(
    std::initializer_list<std::pair<ProductProbe, int32_t>> probes) {
  for (const auto& [probe, index] : probes) {
    if (const auto text = probes_.GetProductBlock(probe, index))
      AddProbeText(*text);
  }
  Write();
}

// The order of the calls is the order of the blocks in the report, and each group is written
// before the next is asked for. Moving a probe to another group therefore changes both its place
// and the moment it is written.
void ReportCollector::WriteProducts() {
  using P = ProductProbe;
  WriteProductGroup({{P::kWorkArea, 0}, {P::kWorkArea, 1}, {P::kPrefixedProducts, 0}});
  // Works like a group of 24 entries, index 0 to 23, with one Write after the last.
  for (int32_t index = 0; index < 24; ++index) {
    if (const auto text = probes_.GetProductBlock(P::kListedProduct, index))
      AddProbeText(*text);
  }
  Write();
  WriteProductGroup({{P::kSecondRootProduct, 0},
                     {P::kVersionTextFile, 0},
                     {P::kVersionTextSet, 0},
                     {P::kVersionTextSet, 1},
                     {P::kVersionTextSet, 2},
                     {P::kVersionTextSet, 3},
                     {P::kInstanceProducts, 0},
                     {P::kVersionFileList, 0}});
  WriteProductGroup({{P::kYearlyProduct, 0}});
  WriteProductGroup(
      {{P::kUserProduct, 0}, {P::kProductSeries, 0}, {P::kYearlyEditions, 0}, {P::kOwnProduct, 0}});
  WriteProductGroup({{P::kAutoUpdateProducts, 0}});
  WriteProductGroup({{P::kBackupConfigVersions, 0}});
  WriteProductGroup({{P::kAppConfigVersions, 0}});
  // These last two blocks have headings, which must appear only when there is a block; that is why
  // they do not go through WriteProductGroup.
  if (const auto shared = probes_.GetProductBlock(P::kSharedCommonProfile, 0)) {
    Add("\r\n" + T(149) + "\r\n");
    AddProbeText(*shared);
    Write();
  }
  if (const auto typeLibs = probes_.GetProductBlock(P::kTypeLibLocations, 0)) {
    Add("\r\n" + T(150) + "\r\n");
    AddProbeText(*typeLibs);
    Write();
  }
}

}  // namespace sysdoc
