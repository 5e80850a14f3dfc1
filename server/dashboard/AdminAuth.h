#pragma once

#include <string>
#include <string_view>

namespace httplib {
struct Request;
}

namespace Server {

// Who may use the dashboard: a browser that logged in with the admin token carries a random session
// key in an HttpOnly, same-site cookie (so another site's form cannot post with it); a script may send
// the token itself as "Authorization: Bearer …". Both are compared in constant time. A restart makes
// a new key, which logs every browser out. Without a token nobody is let in.
class AdminAuth {
public:
    static constexpr const char* kCookie = "mv_admin";

    explicit AdminAuth(std::string token);

    bool enabled() const { return !_token.empty(); }
    bool IsTokenRight(std::string_view given) const;
    bool IsAuthorized(const httplib::Request& req) const;
    // The Set-Cookie value that logs a browser in.
    std::string LoginCookie() const;

    // Equal texts, in a time that depends only on the length of `secret`.
    static bool ConstantTimeEquals(std::string_view given, std::string_view secret);

private:
    std::string _token;
    std::string _sessionKey;
};

}  // namespace Server
