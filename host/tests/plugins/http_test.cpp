/*
 * Tests the HTTP plug-in's fetch commands against two local libsoup servers: one whose origin is
 * on the allow list, and one whose origin is not. fetch registers a request and answers its rid.
 * fetch_send answers the status, headers and final URL. fetch_read_body answers the body as text,
 * after which the rid is unknown. fetch_cancel and fetch_cancel_body reject a send or body read
 * that is still waiting. Each server records every path it is asked for, so tests can prove that a
 * refused request never reached it.
 */
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plugins/plugin_call.h"
#include "support/temporary_folder.h"
#include "shell/plugins/http_plugin.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using json = nlohmann::json;

// A stand-in broker on 127.0.0.1 and a second server on another port (an origin outside the list).
class Server {
 public:
  // Port 0 lets the system pick a free loopback port, which is read back from the server's first
  // URI so origin() can name it.
  Server() : server_(soup_server_new(nullptr, nullptr)) {
    // A null path registers handle for every path; this is the user data through which the static
    // handler reaches its instance.
    soup_server_add_handler(server_, nullptr, handle, this, nullptr);
    g_autoptr(GError) error = nullptr;
    soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error);
    EXPECT_EQ(error, nullptr);
    GSList* uris = soup_server_get_uris(server_);
    port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
    // The URI list and each GUri in it are owned by the caller, so both are released.
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  }
  ~Server() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int hits(const std::string& path) const { return static_cast<int>(std::count(seen_.begin(), seen_.end(), path)); }
  // Read when a request arrives, so a test can change the target between two fetches to the same
  // server.
  std::string redirect_target;

 private:
  // Answers by route. /echo reflects the method, the body and two request headers as JSON, with
  // status 201 and an extra header. /redirect sends a 302 to redirect_target, and /cookie sets a
  // one-hour cookie. /hang never answers, and /hang-body sends a head and one chunk but no end.
  // /binary sends bytes that are not UTF-8, and anything else gets 404.
  static void handle(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer data) {
    auto& self = *static_cast<Server*>(data);
    // Recorded before routing, so hits counts every request, including ones answered with 404.
    self.seen_.push_back(path);
    auto* headers = soup_server_message_get_response_headers(message);
    const std::string route = path;
    if (route == "/echo") {
      // The body data may be null when the request has none, so the echoed text falls back to
      // empty.
      SoupMessageBody* body = soup_server_message_get_request_body(message);
      const char* type = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Content-Type");
      const char* auth = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Authorization");
      const json echo = {{"method", soup_server_message_get_method(message)},
                         {"body", std::string(body->data ? body->data : "", body->length)},
                         {"type", type ? type : ""},
                         {"auth", auth ? auth : ""}};
      soup_message_headers_append(headers, "X-Broker", "stand-in");
      // SOUP_MEMORY_COPY is needed because each dump() result is a temporary that dies at the end
      // of this statement.
      soup_server_message_set_response(message, "application/json", SOUP_MEMORY_COPY, echo.dump().c_str(), echo.dump().size());
      soup_server_message_set_status(message, 201, "Created");
    } else if (route == "/redirect") {
      soup_message_headers_append(headers, "Location", self.redirect_target.c_str());
      soup_server_message_set_status(message, 302, nullptr);
    } else if (route == "/cookie") {
      soup_message_headers_append(headers, "Set-Cookie", "session=abc; Path=/; Max-Age=3600");
      soup_server_message_set_status(message, 204, nullptr);
    } else if (route == "/hang") {
      soup_server_message_pause(message);  // never answers
    } else if (route == "/hang-body") {
      // With chunked encoding and no closing chunk, the client gets the head and four bytes, then
      // keeps waiting for the rest.
      soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
      soup_server_message_set_status(message, 200, nullptr);
      soup_message_body_append(soup_server_message_get_response_body(message), SOUP_MEMORY_STATIC, "part", 4);
    } else if (route == "/binary") {
      // 'o' and 'k' followed by 0xFF and 0xFE, which are not valid UTF-8; static storage matches
      // SOUP_MEMORY_STATIC.
      static const char bytes[] = {'o', 'k', '\xff', '\xfe'};
      soup_server_message_set_response(message, "application/octet-stream", SOUP_MEMORY_STATIC, bytes, sizeof bytes);
      soup_server_message_set_status(message, 200, nullptr);
    } else {
      soup_server_message_set_status(message, 404, nullptr);
    }
  }

  SoupServer* server_;
  int port_ = 0;
  std::vector<std::string> seen_;
};

// Builds the clientConfig argument of fetch; headers are name-value pairs, and data null sends no
// body.
json config(const std::string& url, const std::string& method = "GET", json headers = json::array(), json data = nullptr) {
  return {{"clientConfig", {{"method", method}, {"url", url}, {"headers", headers}, {"data", data}}}};
}

class HttpTest : public testing::Test {
 protected:
  // Separate ports give other_ a different origin on the same host; only broker_'s origin is
  // allowed.
  Server broker_, other_;
  // The second argument is the cookie jar path, left empty here; HttpCookies gives a file.
  HttpPlugin http_{package::HttpAllowList(broker_.origin()), {}};
};

TEST_F(HttpTest, FetchToTheAllowedOriginRunsWithMethodHeadersAndBody) {
  const json rid = ok(http_, "fetch", config(broker_.origin() + "/echo", "POST",
                                             json::array({json::array({"Content-Type", "application/json"}), json::array({"Authorization", "Bearer t"})}),
                                             R"({"email":"a@b.c"})"));
  const json head = ok(http_, "fetch_send", {{"rid", rid}});
  EXPECT_EQ(head["status"], 201);
  EXPECT_EQ(head["statusText"], "Created");
  EXPECT_EQ(head["url"], broker_.origin() + "/echo");
  EXPECT_EQ(head["rid"], rid);
  // Response headers arrive as a list of name-value pairs, so the header set by /echo is searched
  // for as a pair.
  EXPECT_NE(std::find(head["headers"].begin(), head["headers"].end(), json::array({"X-Broker", "stand-in"})), head["headers"].end());
  // The body arrives as one JSON string holding the server's JSON text, hence the second parse.
  const json body = json::parse(ok(http_, "fetch_read_body", {{"rid", rid}}).get<std::string>());
  EXPECT_EQ(body, json({{"method", "POST"}, {"body", R"({"email":"a@b.c"})"}, {"type", "application/json"}, {"auth", "Bearer t"}}));
  // The request is gone once its body has been read.
  EXPECT_EQ(refusal(http_, "fetch_send", {{"rid", rid}}), "No request with rid " + rid.dump());
}

TEST_F(HttpTest, OtherOriginsAreRefusedBeforeAnythingIsSent) {
  const std::string port = broker_.origin().substr(broker_.origin().rfind(':'));
  // Each URL departs from the allowed origin in one way. They are another port, a host name
  // instead of the address, https instead of http, the address moved into userinfo before another
  // host, a file URL, and text that is no URL.
  for (const std::string& url : {other_.origin() + "/echo", "http://localhost" + port + "/echo",
                                 "https://127.0.0.1" + port + "/echo", "http://127.0.0.1" + port + "@evil.test/echo",
                                 std::string("file:///etc/passwd"), std::string("not a url")}) {
    EXPECT_EQ(refusal(http_, "fetch", config(url)), "URL not allowed by the HTTP scope: " + url);
  }
  // Gives any request that did get out time to reach a server before the hit counts are read.
  spin_for(50);
  EXPECT_EQ(other_.hits("/echo"), 0);
  EXPECT_EQ(broker_.hits("/echo"), 0);
}

TEST_F(HttpTest, RefusesMalformedMethodsAndHeaders) {
  const std::string url = broker_.origin() + "/echo";
  EXPECT_EQ(refusal(http_, "fetch", config(url, "GET /x HTTP/1.1\r\n")), "Invalid HTTP method: GET /x HTTP/1.1\r\n");
  // A CR LF in a value and a space in a name are both refused; the message names only the header,
  // not its value.
  EXPECT_EQ(refusal(http_, "fetch", config(url, "GET", json::array({json::array({"X-A", "v\r\nInjected: 1"})}))), "Invalid HTTP header: X-A");
  EXPECT_EQ(refusal(http_, "fetch", config(url, "GET", json::array({json::array({"Bad Name", "v"})}))), "Invalid HTTP header: Bad Name");
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyWithinTheOrigin) {
  // A redirect to a path of the same origin is followed, so the head reports the final URL and its
  // 201.
  broker_.redirect_target = "/echo";
  json rid = ok(http_, "fetch", config(broker_.origin() + "/redirect"));
  json head = ok(http_, "fetch_send", {{"rid", rid}});
  EXPECT_EQ(head["status"], 201);
  EXPECT_EQ(head["url"], broker_.origin() + "/echo");

  // A redirect to the other origin is not followed: the 302 itself is answered, and other_ never
  // sees the request.
  broker_.redirect_target = other_.origin() + "/echo";
  rid = ok(http_, "fetch", config(broker_.origin() + "/redirect"));
  head = ok(http_, "fetch_send", {{"rid", rid}});
  EXPECT_EQ(head["status"], 302) << "the redirect itself is the answer";
  EXPECT_EQ(other_.hits("/echo"), 0);
}

TEST_F(HttpTest, CancelRejectsWhatIsWaiting) {
  json rid = ok(http_, "fetch", config(broker_.origin() + "/hang"));
  std::optional<Reply> sent;
  // Sent with call rather than ok, so the test keeps running while the send waits on /hang.
  http_.call("fetch_send", {{"rid", rid}}, [&](Reply reply) { sent = reply; });
  // The cancel comes only once the server holds the request, so it is the in-flight send that gets
  // rejected.
  ASSERT_TRUE(spin_until([&] { return broker_.hits("/hang") == 1; }));
  // The waiting send is rejected before fetch_cancel returns, which is why sent is checked without
  // spinning.
  EXPECT_EQ(ok(http_, "fetch_cancel", {{"rid", rid}}), json());
  ASSERT_TRUE(sent.has_value());
  EXPECT_FALSE(sent->ok);
  EXPECT_EQ(json::parse(sent->json), "Request cancelled");

  // The head arrived; the body never ends until the page stops reading it.
  rid = ok(http_, "fetch", config(broker_.origin() + "/hang-body"));
  EXPECT_EQ(ok(http_, "fetch_send", {{"rid", rid}})["status"], 200);
  std::optional<Reply> body;
  http_.call("fetch_read_body", {{"rid", rid}}, [&](Reply reply) { body = reply; });
  // The body read must still be waiting after this spin, since /hang-body never ends.
  spin_for(50);
  EXPECT_FALSE(body.has_value());
  ok(http_, "fetch_cancel_body", {{"rid", rid}});
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(json::parse(body->json), "Request cancelled");
}

TEST_F(HttpTest, ConnectionFailureRejectsWithTheNetworkError) {
  // Nothing is expected to listen on port 1; the failure surfaces as a rejection of fetch_send,
  // not of fetch.
  HttpPlugin http{package::HttpAllowList("http://127.0.0.1:1"), {}};
  const json rid = ok(http, "fetch", config("http://127.0.0.1:1/x"));
  EXPECT_FALSE(refusal(http, "fetch_send", {{"rid", rid}}).empty());
}

TEST_F(HttpTest, BodyBytesThatAreNotUtf8StillArriveAsText) {
  const json rid = ok(http_, "fetch", config(broker_.origin() + "/binary"));
  ok(http_, "fetch_send", {{"rid", rid}});
  // Each byte that is not UTF-8 comes back as U+FFFD, encoded as EF BF BD.
  EXPECT_EQ(ok(http_, "fetch_read_body", {{"rid", rid}}), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(HttpCookies, JarIsKeptInItsFile) {
  const TemporaryFolder folder;
  const fs::path jar = folder.path() / "local" / ".cookies";
  Server broker;
  {
    // The block ends the plug-in's lifetime before the jar file is read.
    HttpPlugin http{package::HttpAllowList(broker.origin()), jar};
    json rid = ok(http, "fetch", config(broker.origin() + "/cookie"));
    ok(http, "fetch_send", {{"rid", rid}});
    http.shutdown();
  }
  std::ifstream in(jar);
  std::stringstream text;
  text << in.rdbuf();
  // Looks for the cookie's name and value separated by a tab, the field separator of the text jar.
  EXPECT_NE(text.str().find("session\tabc"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace korvane::shell
