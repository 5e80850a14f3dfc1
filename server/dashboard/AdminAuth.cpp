/*
 * Decides who gets into the dashboard by comparing what a request carries with two secrets: the
 * token given at start and a key drawn once in the constructor. LoginCookie hands that key out and
 * IsAuthorized recognises it on later requests. There is no record per login: browsers that logged
 * in share the one key.
 */
#include "server/dashboard/AdminAuth.h"

#include "server/HttpLib.h"

#include <random>

namespace Server {
namespace {

std::string RandomKey() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    // Four random bits pick a digit, so 48 digits hold 192 bits.
    for (int i = 0; i < 48; ++i) key.push_back(kHex[device() & 15]);
    return key;
}

// The value of cookie `name` in a Cookie header, or empty.
std::string_view CookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        const auto semi = header.find(';');
        std::string_view piece = header.substr(0, semi);
        header = semi == std::string_view::npos ? std::string_view{} : header.substr(semi + 1);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        // The = must follow the name at once, so "mv_admin2=x" does not match mv_admin.
        if (piece.size() > name.size() && piece.starts_with(name) && piece[name.size()] == '=')
            return piece.substr(name.size() + 1);
    }
    return {};
}

}  // namespace

AdminAuth::AdminAuth(std::string token) : _token(std::move(token)), _sessionKey(RandomKey()) {}

bool AdminAuth::ConstantTimeEquals(std::string_view given, std::string_view secret) {
    // Every byte of the secret is looked at whatever the given text holds; volatile keeps the
    // compiler from stopping at the first difference.
    volatile unsigned char diff = given.size() == secret.size() ? 0 : 1;
    // A given text that is too short reads as zeros past its end; the length test above has
    // already marked it unequal.
    for (std::size_t i = 0; i < secret.size(); ++i)
        diff = diff | ((i < given.size() ? static_cast<unsigned char>(given[i]) : 0) ^ static_cast<unsigned char>(secret[i]));
    return diff == 0;
}

bool AdminAuth::IsTokenRight(std::string_view given) const {
    // Without the first test an empty token would equal an empty given text.
    return enabled() && ConstantTimeEquals(given, _token);
}

bool AdminAuth::IsAuthorized(const httplib::Request& req) const {
    if (!enabled()) return false;
    const std::string authorization = req.get_header_value("Authorization");
    // A bearer header settles the matter alone: with a wrong token the cookie is not tried.
    if (authorization.starts_with("Bearer ")) return IsTokenRight(std::string_view(authorization).substr(7));
    const std::string header = req.get_header_value("Cookie");
    const std::string_view cookie = CookieValue(header, kCookie);
    return !cookie.empty() && ConstantTimeEquals(cookie, _sessionKey);
}

std::string AdminAuth::LoginCookie() const {
    return std::string(kCookie) + "=" + _sessionKey + "; Path=/dashboard; HttpOnly; SameSite=Strict";
}

}  // namespace Server
