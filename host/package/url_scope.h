// The URL scopes: the HTTP allow-list (the broker's API origin, any path) and the schemes the
// opener may hand to the system.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct _GUri GUri;

namespace korvane::package {

// Scheme, host and port of an http or https address, as the HTTP client will connect to it:
// lower-case scheme and host, the scheme's default port filled in.
struct Origin {
  std::string scheme;
  std::string host;
  int port = 0;
  bool operator==(const Origin&) const = default;
};

struct UriUnref {
  void operator()(GUri* uri) const;
};
using UriPtr = std::unique_ptr<GUri, UriUnref>;

// The parse that the HTTP client itself uses, so the check and the request see the same address.
// `url` may be relative to `base` (a redirect's Location). Empty when the text does not give an
// absolute http(s) address.
UriPtr parse_http_url(std::string_view url, GUri* base = nullptr);

std::optional<Origin> origin_of(GUri* uri);

class HttpAllowList {
 public:
  // Exactly one origin, given as "scheme://host[:port]" with nothing after it. Plain http is
  // accepted only for a loopback host (127.0.0.1, localhost, [::1]); any other text gives an
  // allow-list that admits nothing.
  explicit HttpAllowList(std::string_view origin);

  // The allow-list built into this program: the broker's API origin.
  static const HttpAllowList& broker();

  bool allows(GUri* uri) const;
  bool allows(std::string_view url) const;

 private:
  std::optional<Origin> origin_;
};

// The opener's URL scope: "mailto:*", "tel:*", "http://*", "https://*".
bool opener_url_allowed(std::string_view url);

}  // namespace korvane::package
