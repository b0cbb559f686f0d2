/*
 * Makes a P-256 key and a certificate signed with that same key, and writes both as PEM files,
 * which a test server can load and a test client can trust.
 */
#include "selfSignedCertificate.h"

#include <cstdio>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace fivefold::test {

// The folder must exist, as fopen makes none. Throws std::runtime_error if the objects cannot be
// made or the files cannot be written.
void writeSelfSignedCertificate(const std::filesystem::path& folder) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    if (!key || !certificate) throw std::runtime_error("cannot make a test certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until an hour ahead, so the present lies well inside.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is copied from the subject, so the name must be filled in first.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // The alternative name gives the client an IP entry to match, and CA:TRUE lets the certificate
    // act as its own root.
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        // The certificate takes a copy, so the extension is freed on each turn.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate, key, EVP_sha256());
    std::FILE* keyFile = std::fopen((folder / "key.pem").c_str(), "w");
    std::FILE* certificateFile = std::fopen((folder / "certificate.pem").c_str(), "w");
    const bool written = keyFile && certificateFile &&
                         PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr) == 1 &&
                         PEM_write_X509(certificateFile, certificate) == 1;
    // Files and objects are released before the throw below, so a failed write leaks nothing.
    if (keyFile) std::fclose(keyFile);
    if (certificateFile) std::fclose(certificateFile);
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!written) throw std::runtime_error("cannot write a test certificate");
}

}  // namespace fivefold::test
