/*
 * Serves local files to the page through a custom URI scheme. The address is parsed into an
 * absolute path, checked for existence and resolved within the home path scope. Only regular files
 * are accepted, and each one is streamed with a MIME type guessed from its name. Every response,
 * refusals included, gets the same header set from headers_for. The home path is copied once at
 * registration and freed with the scheme's user data.
 */
#include "shell/local_file_scheme.h"

#include <sys/stat.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <string>

#include "package/path_scope.h"
#include "shell/policy.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;

// Every answer: its type (the header list replaces what the response would carry), no content
// sniffing, and readable by the application's own pages.
SoupMessageHeaders* headers_for(const std::string& content_type) {
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", content_type.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  // Only pages of the application origin may read these responses through fetch.
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", std::string(kAppOrigin).c_str());
  return headers;
}

void finish(WebKitURISchemeRequest* request, GInputStream* body, gint64 size, guint status, const char* reason,
            const std::string& content_type) {
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(body, size);
  webkit_uri_scheme_response_set_status(response, status, reason);
  webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers_for(content_type));
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

void refuse(WebKitURISchemeRequest* request, guint status, const char* reason) {
  // The reason phrase doubles as a plain-text body; -1 makes the stream read it up to its
  // terminator, and its length is passed as the response size.
  g_autoptr(GInputStream) body = g_memory_input_stream_new_from_data(reason, -1, nullptr);
  finish(request, body, static_cast<gint64>(std::string_view(reason).size()), status, reason, "text/plain");
}

// The absolute local path that the address names: its one path segment, percent-decoded.
std::optional<std::string> requested_path(const char* address) {
  g_autoptr(GUri) uri = g_uri_parse(address, G_URI_FLAGS_ENCODED_PATH, nullptr);
  if (!uri || g_strcmp0(g_uri_get_host(uri), "localhost") != 0) return std::nullopt;
  const char* path = g_uri_get_path(uri);
  if (!path || *path != '/') return std::nullopt;
  g_autofree char* decoded = g_uri_unescape_string(path + 1, nullptr);
  // Failed decoding or a decoded path that is not absolute ends as 400 Bad Request.
  if (!decoded || *decoded != '/') return std::nullopt;
  return std::string(decoded);
}

std::string content_type_of(const fs::path& file) {
  // The guess uses the file name only; no file data is read.
  g_autofree char* guessed = g_content_type_guess(file.filename().c_str(), nullptr, 0, nullptr);
  g_autofree char* mime = guessed ? g_content_type_get_mime_type(guessed) : nullptr;
  return mime ? mime : "application/octet-stream";
}

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto& home = *static_cast<const fs::path*>(data);
  const auto requested = requested_path(webkit_uri_scheme_request_get_uri(request));
  if (!requested) return refuse(request, 400, "Bad Request");
  std::error_code error;
  // The error_code overload does not throw; a lookup error counts as absent and gives 404.
  if (!fs::exists(*requested, error)) return refuse(request, 404, "Not Found");
  // An empty result, meaning the path is not admitted by the scope, is refused with 403 below.
  const auto file = package::resolve_in_path_scope(*requested, home);
  // Only regular files: opening a pipe or device could block or never end.
  struct stat info {};
  if (!file || ::stat(file->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return refuse(request, 403, "Forbidden");

  g_autoptr(GFile) handle = g_file_new_for_path(file->c_str());
  g_autoptr(GFileInputStream) stream = g_file_read(handle, nullptr, nullptr);
  // A file that passed every check but cannot be opened still answers 404.
  if (!stream) return refuse(request, 404, "Not Found");
  // Streamed: the web view reads the file as it needs it.
  finish(request, G_INPUT_STREAM(stream), static_cast<gint64>(info.st_size), 200, "OK", content_type_of(*file));
}

}  // namespace

void register_local_file_scheme(WebKitWebContext* context, const fs::path& home) {
  const std::string scheme(kLocalFileScheme);
  // The registration owns this copy of the home path and deletes it through the destroy notify.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer, new fs::path(home),
                                         [](gpointer data) { delete static_cast<fs::path*>(data); });
  // Fetched like https resources from the application's secure origin (PDF.js worker included).
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace korvane::shell
