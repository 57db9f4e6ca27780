// wss:// connections: TLS 1.2 or later, the peer's certificate verified against the system's
// trust store (plus WebSocketOptions::caFile) and the URL's host, and SNI for host names.

#include <openssl/ssl.h>

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/net/ws/WebSocketSessionImpl.h"

namespace platform::net::internal {
namespace {

namespace ssl = asio::ssl;

struct TlsTraits {
    using Stream = websocket::stream<beast::ssl_stream<WsTcpStream>>;

    struct Holder {
        explicit Holder(std::unique_ptr<ssl::context> tlsContext)
            : context(std::move(tlsContext)), stream(IoContext(), *context) {}
        std::unique_ptr<ssl::context> context;  // before the stream, which uses it
        Stream stream;
        Stream& Get() { return stream; }
    };

    template <class Done>
    static void Secure(Holder& holder, const WebSocketUrl& url, Done done) {
        auto& tlsStream = holder.stream.next_layer();
        beast::error_code ec;
        asio::ip::make_address(url.host, ec);
        if (ec) {
            // SNI carries names only, never address literals.
            SSL_set_tlsext_host_name(tlsStream.native_handle(), url.host.c_str());
        }
        tlsStream.set_verify_mode(ssl::verify_peer);
        tlsStream.set_verify_callback(ssl::host_name_verification(url.host));
        tlsStream.async_handshake(ssl::stream_base::client, std::move(done));
    }
};

}  // namespace

std::shared_ptr<WebSocketSession> MakeTlsWebSocketSession(WebSocketHandlersPtr handlers,
                                                          const WebSocketOptions& options) {
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    context->set_verify_mode(ssl::verify_peer);
    beast::error_code ec;
    context->set_default_verify_paths(ec);
    if (!options.caFile.empty()) {
        context->load_verify_file(options.caFile, ec);
        if (ec) {
            return nullptr;
        }
    }
    return std::make_shared<BasicWebSocketSession<TlsTraits>>(
        std::move(handlers), options, std::make_unique<TlsTraits::Holder>(std::move(context)));
}

}  // namespace platform::net::internal
