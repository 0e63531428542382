// Steps 35 to 41 of the report: the .NET Framework, root certificates, installed programs,
// processes, features, the update history and the installation log.
#include "tools/sysinfo/ReportCollector.h"

#include <string>

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

constexpr size_t kUpdateLineWidth = 100;
constexpr size_t kLogPiece = 2048;

}  // namespace

void ReportCollector::WriteNetFramework() {
  progress_.SetProgress(T(147));
  if (!probes_.HasNetFramework())
    return;
  // The heading stays in the chunk when nothing answers: the certificates replace it when they
  // answer, and otherwise it is written alone with the next section.
  chunk_.Assign("\r\n" + T(148) + "\r\n");
  if (const auto versions = probes_.GetNetFramework()) {
    AddProbeText(*versions);
    Add("\r\n");
    Write();
  }
}

void ReportCollector::WriteCertificates() {
  const auto certificates = probes_.GetCertificates();
  if (!certificates)
    return;
  chunk_.Assign("\r\nNuv CERTIFICATES:\r\n");
  AddProbeText(*certificates);
  Write();
}

void ReportCollector::WriteInstalledPrograms() {
  const auto programs = probes_.GetInstalledPrograms();
  if (!programs)
    return;
  Add("\r\n" + T(75) + "\r\n\t");
  Add(ProgramListText(MergePrograms(*programs), "\r\n\t", kWorkBufferBytes));
  Add("\r\n");
  Write();
}

void ReportCollector::WriteProcesses() {
  const auto processes = probes_.GetProcesses();
  if (!processes)
    return;
  Add("\r\n" + T(36) + "\r\n");
  Add(ProcessLines(MergeProcesses(*processes), probes_.GetSession().remote, kWorkBufferBytes));
  Add("\r\n");
  Write();
}

void ReportCollector::WriteFeatures() {
  progress_.SetProgress(T(154));
  if (const auto features = probes_.GetWindowsFeatures()) {
    Add("\r\n" + T(155) + "\r\n");
    AddProbeText(*features);
    Add("\r\n");
  }
  Write();
}

void ReportCollector::WriteUpdateHistory() {
  progress_.SetProgress(T(156));
  std::vector<UpdateRecord> records =
      probes_.GetUpdateHistory().value_or(std::vector<UpdateRecord>{});
  SortUpdates(records);
  Add("\r\n" + T(157) + "\r\n");
  AddProbeText(UpdateHistoryText(records, kUpdateLineWidth));
  Add("\r\n");
  Write();
}

void ReportCollector::WriteInstallLog() {
  const std::optional<uint64_t> size = probes_.GetInstallLogSize();
  if (!size)
    return;
  Add("\r\n" + T(115) + "\r\n\r\n");
  Write();
  // Copied piece by piece, so the copy needs no more memory than a piece whatever the size.
  const uint64_t pieces = (*size + kLogPiece - 1) / kLogPiece;
  for (uint64_t n = 0; n < pieces; ++n) {
    std::string piece = probes_.ReadInstallLog(n * kLogPiece, kLogPiece);
    if (n + 1 == pieces) {
      while (!piece.empty() && piece.back() == '\x1A')
        piece.pop_back();
    }
    // Each piece is written as text: up to its first zero byte.
    chunk_.AppendBytes(piece.substr(0, piece.find('\0')));
    Write();
  }
}

}  // namespace sysdoc
