/*
 * Collects the fingerprints of the certificates in a folder and reports which of the first three
 * configured thumbprints are among them. The two exported functions share no state: the caller
 * hands the set made by the first to the second. Matching is plain string lookup, so both sides
 * must be capital hexadecimal without separators.
 */
#include "tools/sysinfo/Certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "tools/sysinfo/ReportText.h"

namespace sysdoc {
namespace {

// Drops separators and other characters that are not hexadecimal digits: "a1:b2 c3" becomes
// "A1B2C3".
std::string Normalised(std::string thumbprint) {
  std::erase_if(thumbprint, [](unsigned char c) { return !std::isxdigit(c); });
  std::transform(thumbprint.begin(), thumbprint.end(), thumbprint.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return thumbprint;
}

void AddFingerprints(const std::string& path, std::set<std::string>& out) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(path.c_str(), "r"), &BIO_free);
  if (!bio)
    return;
  // One file may hold several certificates. Reading stops at the first failure, which is also how
  // the end of the file shows; those already added stay.
  for (;;) {
    std::unique_ptr<X509, decltype(&X509_free)> cert(
        PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), &X509_free);
    if (!cert)
      break;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (X509_digest(cert.get(), EVP_sha1(), digest, &length) != 1)
      continue;
    std::string hex;
    for (unsigned int i = 0; i < length; ++i)
      hex += Printf("%02X", static_cast<unsigned>(digest[i]));
    out.insert(hex);
  }
}

}  // namespace

std::set<std::string> CertificateFingerprints(const std::string& folder) {
  std::set<std::string> fingerprints;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty set and no exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && (name.ends_with(".pem") || name.ends_with(".crt")))
      AddFingerprints(entry.path().string(), fingerprints);
  }
  return fingerprints;
}

std::optional<std::string> CertificateLines(const std::vector<std::string>& thumbprints,
                                            const std::set<std::string>& fingerprints) {
  std::string lines;
  // The number is the position in the settings: if only the second matches, the line says #2.
  for (size_t n = 0; n < thumbprints.size() && n < 3; ++n) {
    const std::string thumbprint = Normalised(thumbprints[n]);
    if (!thumbprint.empty() && fingerprints.contains(thumbprint))
      lines += Printf("\tNuv for SaaS Certificate#%d installed.\r\n", static_cast<int>(n + 1));
  }
  if (lines.empty())
    return std::nullopt;
  return lines;
}

}  // namespace sysdoc
