#include "shell/app_scheme.h"

#include <webkit2/webkit2.h>

#include <string>

#include "shell/policy.h"

namespace korvane::shell {
namespace {

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto* assets = static_cast<const package::AssetTable*>(data);
  auto served = package::serve_asset(*assets, webkit_uri_scheme_request_get_path(request));
  if (!served) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "the application has no entry page");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const gsize size = served->bytes.size();
  auto* bytes = new std::string(std::move(served->bytes));
  GBytes* body = g_bytes_new_with_free_func(bytes->data(), size, [](gpointer p) { delete static_cast<std::string*>(p); }, bytes);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  const std::string content_type(served->content_type);
  webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
  // The type above is the resource's; the header is what fetch() shows the page.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(body);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, package::AssetTable assets) {
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(
      context, scheme.c_str(), answer, new package::AssetTable(assets),
      [](gpointer data) { delete static_cast<package::AssetTable*>(data); });
  // A secure origin whose modules, fetches and workers load like those of an https site. Not
  // registered as local: WebKit would then treat it like file: and refuse its own workers.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace korvane::shell
