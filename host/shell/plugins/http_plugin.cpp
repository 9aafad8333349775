/*
 * Carries out the page's HTTP requests through one libsoup session, limited to the allow-list.
 * fetch checks the request, lists a shared Request under a new rid and starts send; the page then
 * calls fetch_send to wait for the head and fetch_read_body for the body, each through a Slot that
 * answers whether the page asks before or after the result arrives. send follows permitted
 * redirects itself and, on the final response, settles the head and splices the whole body into
 * memory. Heap copies of the shared pointer keep a Request alive across callbacks, while requests_
 * lets commands find it until its body is taken or a timer drops it.
 */
#include "shell/plugins/http_plugin.h"

#include <libsoup/soup.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "shell/plugins/plugin_args.h"

namespace korvane::shell {
namespace {

// Also the rejection text for any operation stopped through the cancellable; see error_text.
constexpr std::string_view kCancelled = "Request cancelled";
// Hops followed per request; past this, the redirect response itself goes to the page.
constexpr int kMaxRedirects = 20;
// Inference answers can take minutes; a connection silent for longer than this is dead.
constexpr guint kIoTimeoutSeconds = 300;
// A response whose body the page never asks for is forgotten after this long.
constexpr guint kUnreadBodySeconds = 300;

// RFC 9110 token characters: methods and header names.
bool is_token(std::string_view text) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  // An empty text is no token, so an empty method or header name is refused.
  return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
    return g_ascii_isalnum(c) || kSymbols.find(c) != std::string_view::npos;
  });
}

// The three-character view includes the NUL; a value holding CR, LF or NUL is refused so it cannot
// end a header line early.
bool is_header_value(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

// One settled-once answer (the response head, or the body) and whoever waits for it.
struct Slot {
  // Empty until settled; the first settle wins and later ones are ignored.
  std::optional<Reply> reply;
  Respond waiting;

  void settle(Reply answer) {
    if (reply) return;
    reply = std::move(answer);
    // The waiter is cleared before it runs, so it is called at most once.
    if (waiting) std::exchange(waiting, nullptr)(*reply);
  }
  // Answers at once with a copy if already settled; otherwise it replaces any earlier waiter, so
  // only the latest respond is answered.
  void await(Respond respond) {
    if (reply) respond(*reply);
    else waiting = std::move(respond);
  }
};

}  // namespace

// One fetch: its method, URL, headers and body (rewritten by redirects), a cancellable shared by
// the send and the body read, and one slot each for the head and the body.
struct HttpPlugin::Request {
  HttpPlugin* owner = nullptr;
  std::uint64_t rid = 0;
  std::string method;
  package::UriPtr uri;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
  int redirects = 0;
  GCancellable* cancellable = g_cancellable_new();
  SoupMessage* message = nullptr;
  Slot head;
  Slot content;
  bool finished = false;
  guint expiry = 0;  // the timer that forgets an unread body

  ~Request() {
    g_clear_object(&message);
    g_object_unref(cancellable);
  }

  void send();
  // Rejects only the slots still open, so a head already answered keeps its answer.
  void fail(std::string_view text) {
    head.settle(reject(text));
    content.settle(reject(text));
    finish();
  }
  void finish();
};

namespace {

using RequestPtr = std::shared_ptr<HttpPlugin::Request>;

// Asynchronous callbacks keep the request alive through a heap copy of its shared pointer.
RequestPtr* hold(const RequestPtr& request) { return new RequestPtr(request); }
// Takes back the heap copy made by hold and returns a strong reference that lives until the
// callback ends.
RequestPtr release(gpointer data) {
  std::unique_ptr<RequestPtr> held(static_cast<RequestPtr*>(data));
  return *held;
}

// Headers become [name, value] pairs in received order, repeats kept; url is the last URL
// requested, after any followed redirects.
nlohmann::json response_head(SoupMessage* message, std::uint64_t rid) {
  auto headers = nlohmann::json::array();
  SoupMessageHeadersIter iter;
  soup_message_headers_iter_init(&iter, soup_message_get_response_headers(message));
  const char* name;
  const char* value;
  while (soup_message_headers_iter_next(&iter, &name, &value)) headers.push_back({name, value});
  g_autofree char* url = g_uri_to_string(soup_message_get_uri(message));
  const char* reason = soup_message_get_reason_phrase(message);
  return {{"status", soup_message_get_status(message)},
          {"statusText", reason ? reason : ""},
          {"url", url},
          {"headers", headers},
          {"rid", rid}};
}

std::string error_text(const GError* error) {
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) ? std::string(kCancelled) : std::string(error->message);
}

void on_body(GObject* source, GAsyncResult* result, gpointer data) {
  const RequestPtr request = release(data);
  g_autoptr(GError) error = nullptr;
  g_output_stream_splice_finish(G_OUTPUT_STREAM(source), result, &error);
  if (error) return request->fail(error_text(error));
  // Stealing needs a closed stream, which the CLOSE_TARGET flag of the splice ensured.
  g_autoptr(GBytes) bytes = g_memory_output_stream_steal_as_bytes(G_MEMORY_OUTPUT_STREAM(source));
  gsize size = 0;
  const auto* text = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  // The length comes from GBytes rather than from a terminator, so NUL bytes survive; a null
  // pointer for an empty body gives an empty string.
  request->content.settle(resolve(std::string(text ? text : "", size)));
  request->finish();
}

// A redirect is followed only within the allow-list; any other answers the page as it is.
package::UriPtr permitted_redirect(const HttpPlugin::Request& request, const package::HttpAllowList& allow_list) {
  const guint status = soup_message_get_status(request.message);
  const char* location = soup_message_headers_get_one(soup_message_get_response_headers(request.message), "Location");
  const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  // Only these five statuses with a Location header are followed; after 20 hops the redirect
  // response itself answers the page.
  if (!redirect || !location || request.redirects >= kMaxRedirects) return nullptr;
  // The Location is parsed with the URL just requested as its base.
  auto next = package::parse_http_url(location, soup_message_get_uri(request.message));
  return next && allow_list.allows(next.get()) ? std::move(next) : nullptr;
}

}  // namespace

void HttpPlugin::Request::finish() {
  // Reached from both fail and on_body; only the first call arms the timer.
  if (finished) return;
  finished = true;
  // Still listed: nobody has taken the body yet. Forget it after a while if nobody does.
  const auto listed = owner->requests_.find(rid);
  // After fetch_read_body or shutdown the entry is gone, so no timer is needed.
  if (listed == owner->requests_.end()) return;
  // The timer owns its own heap copy of the pointer, freed by the destroy notify whether the timer
  // fires or is removed.
  expiry = g_timeout_add_seconds_full(
      G_PRIORITY_DEFAULT, kUnreadBodySeconds,
      [](gpointer data) {
        const RequestPtr& request = *static_cast<RequestPtr*>(data);
        // Zeroed first so nothing later removes a source that is already ending.
        request->expiry = 0;
        request->owner->requests_.erase(request->rid);
        return G_SOURCE_REMOVE;
      },
      hold(listed->second), [](gpointer data) { delete static_cast<RequestPtr*>(data); });
}

void HttpPlugin::Request::send() {
  // A redirect calls send again, so the previous message is released before the next one is built.
  g_clear_object(&message);
  message = soup_message_new_from_uri(method.c_str(), uri.get());
  // libsoup's own redirects are off so that each hop passes through permitted_redirect and the
  // allow-list.
  soup_message_add_flags(message, SOUP_MESSAGE_NO_REDIRECT);
  SoupMessageHeaders* out = soup_message_get_request_headers(message);
  for (const auto& [name, value] : headers) soup_message_headers_append(out, name.c_str(), value.c_str());
  if (body) {
    g_autoptr(GBytes) bytes = g_bytes_new(body->data(), body->size());
    soup_message_set_request_body_from_bytes(message, nullptr, bytes);
  }
  soup_session_send_async(
      owner->session_, message, G_PRIORITY_DEFAULT, cancellable,
      [](GObject* session, GAsyncResult* result, gpointer data) {
        const RequestPtr request = release(data);
        g_autoptr(GError) error = nullptr;
        g_autoptr(GInputStream) stream = soup_session_send_finish(SOUP_SESSION(session), result, &error);
        if (!stream) return request->fail(error_text(error));

        if (auto next = permitted_redirect(*request, request->owner->allow_list_)) {
          const guint status = soup_message_get_status(request->message);
          // As browsers do: 303 turns anything but HEAD into GET; 301 and 302 turn POST into GET.
          if ((status == 303 && request->method != "HEAD") || ((status == 301 || status == 302) && request->method == "POST")) {
            request->method = "GET";
            request->body.reset();
            std::erase_if(request->headers, [](const auto& header) {
              return g_ascii_strcasecmp(header.first.c_str(), "Content-Type") == 0;
            });
          }
          request->uri = std::move(next);
          request->redirects++;
          return request->send();
        }

        // The head settles before the body is read, so fetch_send can answer while the body is
        // still arriving.
        request->head.settle(resolve(response_head(request->message, request->rid)));
        // The body is read at once, so an unread answer never holds a connection.
        GOutputStream* sink = g_memory_output_stream_new_resizable();
        g_output_stream_splice_async(
            sink, stream,
            static_cast<GOutputStreamSpliceFlags>(G_OUTPUT_STREAM_SPLICE_CLOSE_SOURCE | G_OUTPUT_STREAM_SPLICE_CLOSE_TARGET),
            G_PRIORITY_DEFAULT, request->cancellable, on_body, hold(request));
        g_object_unref(sink);
      },
      hold(owner->requests_.at(rid)));
}

HttpPlugin::HttpPlugin() : HttpPlugin(package::HttpAllowList::broker(), {}) {}

HttpPlugin::HttpPlugin(package::HttpAllowList allow_list, const std::filesystem::path& cookie_jar)
    : allow_list_(std::move(allow_list)), session_(soup_session_new()) {
  // The timeout, in seconds, applies to each socket read or write, not to the whole request.
  soup_session_set_timeout(session_, kIoTimeoutSeconds);
  if (!cookie_jar.empty()) use_cookie_jar(cookie_jar);
}

HttpPlugin::~HttpPlugin() {
  shutdown();
  g_clear_object(&session_);
}

void HttpPlugin::use_cookie_jar(const std::filesystem::path& file) {
  g_mkdir_with_parents(file.parent_path().c_str(), 0700);
  // The text jar writes itself on every change, so it is on disk at exit too.
  g_autoptr(SoupCookieJar) jar = soup_cookie_jar_text_new(file.c_str(), FALSE);
  soup_session_add_feature(session_, SOUP_SESSION_FEATURE(jar));
}

void HttpPlugin::setup(const ShellContext& context) { use_cookie_jar(context.app->local_data_dir() / ".cookies"); }

void HttpPlugin::shutdown() {
  // Moving the map out empties requests_ at once, while the moved copy keeps each Request alive as
  // it is cancelled and its timer removed.
  auto requests = std::move(requests_);
  for (auto& [rid, request] : requests) {
    g_cancellable_cancel(request->cancellable);
    if (request->expiry) g_source_remove(std::exchange(request->expiry, 0));
  }
  if (session_) soup_session_abort(session_);
}

bool HttpPlugin::call(std::string_view command, const nlohmann::json& json, Respond respond) {
  const PluginArgs args(command, json);
  if (command == "fetch") {
    fetch(args.value("clientConfig"), respond);
    return true;
  }
  if (command != "fetch_send" && command != "fetch_read_body" && command != "fetch_cancel" && command != "fetch_cancel_body") {
    return false;
  }
  // Every remaining command needs a rid that is still listed; a body already taken or expired
  // rejects as unknown.
  const auto rid = args.rid();
  if (!rid) {
    respond(reject(rid.error()));
    return true;
  }
  const auto found = requests_.find(*rid);
  if (found == requests_.end()) {
    respond(reject("No request with rid " + std::to_string(*rid)));
    return true;
  }
  const RequestPtr request = found->second;
  if (command == "fetch_send") {
    request->head.await(std::move(respond));
  } else if (command == "fetch_read_body") {
    // Waits for the head first, so a body is never answered before its response.
    request->content.await([this, request, respond = std::move(respond)](Reply reply) {
      // Taking the body removes the entry and its timer, so a second fetch_read_body rejects with
      // no such rid.
      if (request->expiry) g_source_remove(std::exchange(request->expiry, 0));
      requests_.erase(request->rid);
      respond(std::move(reply));
    });
  } else {
    // Both cancel commands cancel the I/O, reject whatever still waits and resolve null; the entry
    // stays listed until read or expired.
    g_cancellable_cancel(request->cancellable);
    request->fail(kCancelled);
    respond(resolve(nullptr));
  }
  return true;
}

void HttpPlugin::fetch(const nlohmann::json& config, const Respond& respond) {
  const std::string url = PluginArgs::field(config, "url");
  auto uri = package::parse_http_url(url);
  // An unparsable URL gets the same rejection as one outside the allow-list.
  if (!uri || !allow_list_.allows(uri.get())) return respond(reject("URL not allowed by the HTTP scope: " + url));

  auto request = std::make_shared<Request>();
  request->owner = this;
  request->method = PluginArgs::field(config, "method", "GET");
  if (!is_token(request->method)) return respond(reject("Invalid HTTP method: " + request->method));
  request->uri = std::move(uri);
  if (config.contains("headers") && config["headers"].is_array()) {
    for (const auto& pair : config["headers"]) {
      // Each header must be a two-string array such as ["Accept", "text/plain"]; the first bad one
      // rejects the whole fetch before any rid is taken.
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        return respond(reject("Invalid HTTP header: " + pair.dump()));
      }
      auto name = pair[0].get<std::string>(), value = pair[1].get<std::string>();
      if (!is_token(name) || !is_header_value(value)) return respond(reject("Invalid HTTP header: " + name));
      request->headers.emplace_back(std::move(name), std::move(value));
    }
  }
  // A data field that is not a string is ignored, and the request goes without a body.
  if (config.contains("data") && config["data"].is_string()) request->body = config["data"].get<std::string>();

  // Rids start at 1 and only grow; the request is listed before send because send finds itself by
  // rid.
  request->rid = next_rid_++;
  requests_[request->rid] = request;
  request->send();
  // The rid resolves at once; network errors arrive later through fetch_send and fetch_read_body.
  respond(resolve(request->rid));
}

}  // namespace korvane::shell
