/*
 * Decides which http and https addresses the program may reach, and which URLs the opener may hand
 * on. parse_http_url parses with the same flags the HTTP client uses. origin_of reduces a parsed
 * address to a lower-case scheme and host plus a filled-in port. HttpAllowList compares that
 * origin with the single origin it was built from. opener_url_allowed stands apart and checks only
 * the scheme and, for web addresses, the presence of a host.
 */
#include "package/url_scope.h"

#include <glib.h>


namespace korvane::package {
namespace {

// The flags the HTTP client parses with: paths and queries stay encoded, the scheme is
// normalised (a default port becomes "none"); the host is decoded and IDN-normalised.
constexpr auto kHttpFlags = static_cast<GUriFlags>(G_URI_FLAGS_HAS_PASSWORD | G_URI_FLAGS_ENCODED_PATH |
                                                   G_URI_FLAGS_ENCODED_QUERY | G_URI_FLAGS_ENCODED_FRAGMENT |
                                                   G_URI_FLAGS_SCHEME_NORMALIZE);

std::string lower(std::string_view text) {
  g_autofree char* folded = g_ascii_strdown(text.data(), static_cast<gssize>(text.size()));
  return folded;
}

// GLib gives an IPv6 literal's host without its brackets, which is why "::1" is compared here.
bool is_loopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }

std::optional<Origin> allow_list_origin(std::string_view text) {
  const UriPtr uri = parse_http_url(text);
  if (!uri) return std::nullopt;
  const char* path = g_uri_get_path(uri.get());
  const bool bare = (!path || !*path || std::string_view(path) == "/") && !g_uri_get_query(uri.get()) &&
                    !g_uri_get_fragment(uri.get()) && !g_uri_get_userinfo(uri.get());
  auto origin = origin_of(uri.get());
  if (!bare || !origin) return std::nullopt;
  if (origin->scheme == "http" && !is_loopback(origin->host)) return std::nullopt;
  return origin;
}

}  // namespace

void UriUnref::operator()(GUri* uri) const { g_uri_unref(uri); }

UriPtr parse_http_url(std::string_view url, GUri* base) {
  const std::string text(url);
  UriPtr uri(g_uri_parse_relative(base, text.c_str(), kHttpFlags, nullptr));
  if (!uri) return nullptr;
  const std::string scheme = lower(g_uri_get_scheme(uri.get()));
  const char* host = g_uri_get_host(uri.get());
  if ((scheme != "http" && scheme != "https") || !host || !*host) return nullptr;
  return uri;
}

std::optional<Origin> origin_of(GUri* uri) {
  if (!uri || !g_uri_get_host(uri)) return std::nullopt;
  Origin origin{lower(g_uri_get_scheme(uri)), lower(g_uri_get_host(uri)), g_uri_get_port(uri)};
  if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
  if (origin.port <= 0) origin.port = origin.scheme == "https" ? 443 : 80;
  return origin;
}

HttpAllowList::HttpAllowList(std::string_view origin) : origin_(allow_list_origin(origin)) {}

const HttpAllowList& HttpAllowList::broker() {
  static const HttpAllowList list(KORVANE_BROKER_ORIGIN);
  return list;
}

bool HttpAllowList::allows(GUri* uri) const {
  const auto origin = origin_of(uri);
  // An allow-list built from unacceptable text holds no origin and so refuses every address.
  return origin_ && origin && *origin == *origin_;
}

bool HttpAllowList::allows(std::string_view url) const {
  const UriPtr uri = parse_http_url(url);
  return uri && allows(uri.get());
}

bool opener_url_allowed(std::string_view url) {
  const std::string text(url);
  UriPtr uri(g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr));
  if (!uri) return false;
  const std::string scheme = lower(g_uri_get_scheme(uri.get()));
  // This parse uses no flags, unlike parse_http_url; mailto and tel pass whatever follows the
  // colon.
  if (scheme == "mailto" || scheme == "tel") return true;
  // "http://*" and "https://*": an address with an authority, not "http:path".
  const char* host = g_uri_get_host(uri.get());
  return (scheme == "http" || scheme == "https") && host && *host;
}

}  // namespace korvane::package
