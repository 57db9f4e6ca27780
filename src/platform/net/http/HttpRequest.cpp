/*
 * Builds request values: the factories fill in method, URL, body and content type, and the caller
 * adjusts the rest before sending. PostForm runs its fields through FormEncode, and both it and
 * the byte overload of Post end in the string overload of Post.
 */
#include "platform/net/http/HttpRequest.h"

namespace platform::net {

namespace {
bool StaysUnescaped(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

void AppendFormEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // The cast keeps bytes from 0x80 up positive, so that the shift below gives a table index
        // from 0 to 15. An "&" (0x26) becomes "%26".
        const auto c = static_cast<unsigned char>(ch);
        if (StaysUnescaped(c)) {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
}
}  // namespace

std::string FormEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field writes at least its "=", so a non-empty output means a field came before. Two
        // fully empty fields give "=&=".
        if (!out.empty()) {
            out.push_back('&');
        }
        AppendFormEncoded(out, name);
        out.push_back('=');
        AppendFormEncoded(out, value);
    }
    return out;
}

std::string_view MethodName(HttpMethod method) {
    return platform::engine::EnumName(method).value_or("GET");
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Head(std::string url) {
    HttpRequest request;
    request.method = HttpMethod::Head;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string_view contentType) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    // An empty type sets no header at all, rather than one with an empty value.
    if (!contentType.empty()) {
        request.headers.Set("Content-Type", std::string(contentType));
    }
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::span<const std::uint8_t> body,
                              std::string_view contentType) {
    HttpRequest request = Post(std::move(url), std::string(), contentType);
    request.SetBody(body);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    return Post(std::move(url), FormEncode(fields), "application/x-www-form-urlencoded");
}

void HttpRequest::SetBody(std::span<const std::uint8_t> bytes) {
    // The length is passed along, so zero bytes inside the data are kept.
    body.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void HttpRequest::SetBearerToken(std::string_view token) {
    // Set replaces an earlier token, so a refreshed one does not go out beside it.
    headers.Set("Authorization", "Bearer " + std::string(token));
}

}  // namespace platform::net
