#pragma once

#include <filesystem>

namespace fivefold::test {

/// Writes "key.pem" and "certificate.pem" into `folder`: a certificate for 127.0.0.1, signed by itself.
void writeSelfSignedCertificate(const std::filesystem::path& folder);

}  // namespace fivefold::test
