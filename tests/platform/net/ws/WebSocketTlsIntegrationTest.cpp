// wss against a local TLS WebSocket server whose certificates are made here: the client must
// verify the chain and the host name, and send the host name (SNI).

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/ws/NetIo.h"
#include "platform/net/ws/WebSocket.h"

namespace platform::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

// Each call makes a new key pair, so the CA and the server never share one, and every call to
// Server replaces the server's key.
Key MakeKey() {
    return Key(EVP_EC_gen("P-256"));
}

// The text in value is parsed by OpenSSL's own extension syntax, with the issuer and the
// certificate supplied as context. X509_add_ext puts a copy at the end of the list (position -1),
// which is why the local extension is freed here.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for key, signed by issuerKey (itself when issuer is null).
Cert MakeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
              const char* subjectAltName, long serial) {
    Cert cert(X509_new());
    // The version field counts from zero, so 2 means X.509 v3, the version that allows the
    // extensions added below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from one hour before now until one hour after it: the offsets are seconds relative to
    // the current time.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key);
    // This is the certificate's own name object, not a copy, so the entry added to it changes the
    // certificate directly.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // The subject must be filled in before this point: for a self-signed certificate the issuer
    // name is copied from that same subject.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    // Chain verification accepts an issuer only when it is marked as a CA and may sign
    // certificates, so the root needs both extensions. A leaf gets the subject alternative names
    // instead; subjectAltName is not read for a root, and the fixture passes null there.
    if (issuer == nullptr) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_subject_alt_name, subjectAltName);
    }
    // Signing comes last because the signature covers every field and extension set above; a later
    // change would make it invalid.
    X509_sign(cert.get(), issuerKey, EVP_sha256());
    return cert;
}

std::string Pem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    // data points into the BIO's own buffer, so the text is copied into the string before the BIO
    // is freed.
    long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

std::string Pem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher and no passphrase are given, so the key is written unencrypted and TlsServer can
    // load it without a password callback.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

// Accepts TLS WebSocket connections on the client's io context, greets with "hello" and
// records the server name each client asked for.
class TlsServer {
public:
    // Port 0 lets the system choose a free port, which Port() reports afterwards. The chain handed
    // in by the fixture holds the server certificate alone, so a client can complete it only with
    // the root from its own CA file.
    TlsServer(const std::string& certPem, const std::string& keyPem)
        : _context(ssl::context::tls_server),
          _acceptor(internal::IoContext(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        _context.use_certificate_chain(asio::buffer(certPem));
        _context.use_private_key(asio::buffer(keyPem), ssl::context::pem);
        SSL_CTX_set_tlsext_servername_callback(_context.native_handle(), &TlsServer::OnServerName);
        // OpenSSL keeps this raw pointer for later handshakes, so the server must stay at one
        // address; the fixture holds it through a unique_ptr.
        SSL_CTX_set_tlsext_servername_arg(_context.native_handle(), this);
        Accept();
    }
    // An accept cancelled by this close ends with an error, and its handler then returns before it
    // uses the server object.
    ~TlsServer() { _acceptor.close(); }

    int Port() const { return _acceptor.local_endpoint().port(); }
    const std::vector<std::string>& ServerNames() const { return _serverNames; }

private:
    using Stream = websocket::stream<beast::ssl_stream<tcp::socket>>;

    static int OnServerName(SSL* ssl, int*, void* arg) {
        // Called for every handshake; the name is null when the client sent none.
        const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
        // One entry is added per handshake, in order of arrival, even when the client later
        // rejects the certificate.
        static_cast<TlsServer*>(arg)->_serverNames.emplace_back(name ? name : "(none)");
        return SSL_TLSEXT_ERR_OK;
    }

    // Handles one connection per call and calls itself again after each success, so that Greeted
    // can connect several times to one server. An error ends the chain of accepts.
    void Accept() {
        _acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            // The stream is owned by the handlers alone: each step captures the shared pointer,
            // and when a step fails or the greeting has been written, the last copy goes and the
            // connection closes.
            auto ws = std::make_shared<Stream>(std::move(socket), _context);
            ws->next_layer().async_handshake(ssl::stream_base::server, [ws](beast::error_code e) {
                if (e) {
                    return;
                }
                ws->async_accept([ws](beast::error_code error) {
                    if (error) {
                        return;
                    }
                    ws->text(true);
                    // The buffer passed to async_write only refers to the text, which must outlive
                    // the operation; a static string does.
                    static const std::string hello = "hello";
                    ws->async_write(asio::buffer(hello), [ws](beast::error_code, std::size_t) {});
                });
            });
            // Accepting goes on at once, without waiting for the handshake started above.
            Accept();
        });
    }

    ssl::context _context;
    tcp::acceptor _acceptor;
    std::vector<std::string> _serverNames;
};

class WebSocketTlsTest : public ::testing::Test {
protected:
    // Builds a root that signs itself (null issuer, its own key) and writes it as PEM for the
    // client to load. The process id in the file name keeps test processes running at the same
    // time from overwriting each other's root.
    WebSocketTlsTest() {
        loop.SetTargetFrameRate(200);
        caKey = MakeKey();
        ca = MakeCert(caKey.get(), "Test CA", nullptr, caKey.get(), nullptr, 1);
        caFile = std::filesystem::temp_directory_path() /
                 ("sio-test-ca-" + std::to_string(::getpid()) + ".pem");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a client reads it.
        std::ofstream(caFile) << Pem(ca.get());
    }
    ~WebSocketTlsTest() override { std::filesystem::remove(caFile); }

    std::unique_ptr<TlsServer> Server(const char* subjectAltName) {
        serverKey = MakeKey();
        // The common name "server" matches none of the hosts the tests open, so the outcome of the
        // host check rests on subjectAltName.
        Cert cert = MakeCert(serverKey.get(), "server", ca.get(), caKey.get(), subjectAltName, 2);
        return std::make_unique<TlsServer>(Pem(cert.get()), Pem(serverKey.get()));
    }

    // Opens url; true when the greeting arrived, false when the open failed.
    bool Greeted(const std::string& url, bool trustCa) {
        // Results of an earlier call are dropped first, so messages and closes describe this
        // attempt alone; the refusal test relies on that when it expects exactly one close.
        messages.clear();
        closes.clear();
        WebSocket::Handlers handlers;
        handlers.onMessage = [this](std::string_view data, bool) { messages.emplace_back(data); };
        handlers.onClose = [this](const WebSocketCloseInfo& info) { closes.push_back(info); };
        WebSocketOptions options;
        if (trustCa) {
            options.caFile = caFile.string();
        }
        WebSocket socket(std::move(handlers), options);
        EXPECT_TRUE(socket.Open(url));
        // Runs the loop until either a message or a close arrives. Reaching the 10.0 limit fails
        // the test instead of hanging it.
        EXPECT_TRUE(loop.RunUntil([&] { return !messages.empty() || !closes.empty(); }, 10.0));
        return !messages.empty() && messages[0] == "hello";
    }

    engine::SteadyClock clock;
    engine::Loop loop{clock};
    Key caKey;
    Cert ca;
    Key serverKey;
    std::filesystem::path caFile;
    std::vector<std::string> messages;
    std::vector<WebSocketCloseInfo> closes;
};

TEST_F(WebSocketTlsTest, OpensWhenTheChainAndTheNameCheckOutAndSendsTheName) {
    auto server = Server("DNS:localhost,IP:127.0.0.1");
    const std::string port = std::to_string(server->Port());
    EXPECT_TRUE(Greeted("wss://localhost:" + port + "/", true));
    // An address in the URL is matched against the IP entry of the certificate, not the DNS one,
    // so both entries are needed.
    EXPECT_TRUE(Greeted("wss://127.0.0.1:" + port + "/", true));
    // SNI carries the name, and nothing for an address literal.
    EXPECT_EQ(server->ServerNames(), (std::vector<std::string>{"localhost", "(none)"}));
}

// The certificate names only other.test. The first case lacks the root, so its chain cannot be
// verified; the other two trust the root and can fail only on the name, once for a DNS name and
// once for an address.
TEST_F(WebSocketTlsTest, RefusesAnUntrustedChainOrAnotherName) {
    auto server = Server("DNS:other.test");
    const std::string port = std::to_string(server->Port());
    struct Case {
        std::string url;
        bool trustCa;
    };
    for (const auto& c :
         {Case{"wss://localhost:" + port + "/", false}, Case{"wss://localhost:" + port + "/", true},
          Case{"wss://127.0.0.1:" + port + "/", true}}) {
        EXPECT_FALSE(Greeted(c.url, c.trustCa)) << c.url;
        ASSERT_EQ(closes.size(), 1u) << c.url;
        // The refusal has to come during the handshake, before the socket ever counted as open,
        // and the reason must name certificate verification rather than some other connection
        // error.
        EXPECT_FALSE(closes[0].wasOpen);
        EXPECT_NE(closes[0].reason.find("TLS handshake failed"), std::string::npos)
            << closes[0].reason;
        EXPECT_NE(closes[0].reason.find("certificate verify failed"), std::string::npos)
            << closes[0].reason;
    }
}

}  // namespace
}  // namespace platform::net
