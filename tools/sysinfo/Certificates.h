// The maker's root certificates in the system's certificate store (/etc/ssl/certs): which of the
// three thumbprints of the tool's settings (SHA-1, hexadecimal) belong to a certificate there.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sysdoc {

// The SHA-1 fingerprints, in capital hexadecimal, of every certificate in the PEM files of
// `folder`.
std::set<std::string> CertificateFingerprints(const std::string& folder);

// "\tNuv for SaaS Certificate#n installed.\r\n" for each thumbprint n (1 to 3) found; nullopt
// when none is found (an empty thumbprint is never found).
std::optional<std::string> CertificateLines(const std::vector<std::string>& thumbprints,
                                            const std::set<std::string>& fingerprints);

}  // namespace sysdoc
