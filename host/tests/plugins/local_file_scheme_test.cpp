/*
 * Loads a page of the korvane scheme in a real WebKit view and fetches korvane-asset URLs from
 * that page's scripts. The view's context also has the local-file scheme registered for a prepared
 * home folder. The suite builds its files once, among them names that need encoding, a file
 * outside home with a link to it, a named pipe, a PNG, an 8 MiB PDF and a text file holding
 * script. run calls an async JavaScript function and spins until its result comes back as JSON.
 * fetch wraps run to report status, type and body.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <fstream>

#include "plugins/plugin_call.h"
#include "support/temporary_folder.h"
#include "shell/local_file_scheme.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using json = nlohmann::json;

// A page of the application origin (korvane://app) in a real web view fetches local files.
class LocalFileScheme : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    // Held by pointer in a static so the folder lives across all tests; TearDownTestSuite deletes
    // it after releasing the view.
    folder_ = new TemporaryFolder("/var/tmp");
    base_ = folder_->path();
    home_ = base_ / "home";
    fs::create_directories(home_ / "Pictures");
    // A space, a '#' and a '%' must survive encodeURIComponent and the scheme's decoding for this
    // file to be found.
    std::ofstream(home_ / "Pictures" / "notes # 1%.txt") << "hello from home";
    std::ofstream(base_ / "outside.txt") << "secret";
    std::ofstream(home_ / "script.txt") << "window.ran = true;";
    // The link's own path lies inside home, but its target does not, so the scheme must refuse it.
    fs::create_symlink(base_ / "outside.txt", home_ / "link-out.txt");
    // A named pipe is neither a regular file nor a folder; the refusal test expects 403 for it.
    ASSERT_EQ(mkfifo((home_ / "pipe").c_str(), 0600), 0);
    // A 3 by 2 image with alpha; the image test reads its natural width, 3, back.
    g_autoptr(GdkPixbuf) image = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 3, 2);
    gdk_pixbuf_fill(image, 0x3366ccff);
    ASSERT_TRUE(gdk_pixbuf_save(image, (home_ / "Pictures" / "photo.png").c_str(), "png", nullptr, nullptr));
    // 8 << 20 is 8,388,608 bytes, and the test checks that the page receives every one.
    std::ofstream(home_ / "large.pdf") << std::string(8 << 20, 'x');

    WebKitWebContext* context = webkit_web_context_new();
    register_local_file_scheme(context, home_);
    webkit_web_context_register_uri_scheme(
        context, "korvane",
        [](WebKitURISchemeRequest* request, gpointer) {
          static const char page[] = "<html><body>app</body></html>";
          g_autoptr(GInputStream) body = g_memory_input_stream_new_from_data(page, -1, nullptr);
          // sizeof page counts the terminating null, so one is taken off the stream length.
          webkit_uri_scheme_request_finish(request, body, sizeof page - 1, "text/html");
        },
        nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "korvane");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "korvane");
    view_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    // ref_sink takes a real reference to the floating view; g_clear_object in teardown drops it.
    g_object_ref_sink(view_);
    webkit_web_view_load_uri(view_, "korvane://app/index.html");
    ASSERT_TRUE(spin_until([] { return !webkit_web_view_is_loading(view_); }));
  }
  static void TearDownTestSuite() {
    g_clear_object(&view_);
    delete folder_;
  }

  // Runs `body` in the page with `path` as an argument and answers its JSON result.
  static json run(const char* body, const std::string& path) {
    // The path is a named argument of the function, so the script reads it as a variable and the
    // path is never quoted into the source.
    GVariantDict args;
    g_variant_dict_init(&args, nullptr);
    g_variant_dict_insert(&args, "path", "s", path.c_str());
    std::optional<json> result;
    webkit_web_view_call_async_javascript_function(
        view_, body, -1, g_variant_dict_end(&args), nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* done, gpointer data) {
          g_autoptr(GError) error = nullptr;
          g_autoptr(JSCValue) value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), done, &error);
          // When there is no value, the error message or "no value" becomes the result, so a
          // failing call shows up in the comparison.
          g_autofree char* text = value ? jsc_value_to_json(value, 0) : nullptr;
          *static_cast<std::optional<json>*>(data) = text ? json::parse(text) : json(error ? error->message : "no value");
        },
        &result);
    EXPECT_TRUE(spin_until([&] { return result.has_value(); }));
    return result.value_or(json());
  }

  static json fetch(const std::string& path) {
    // The text is returned only when it is under 100 characters, so the 8 MiB body is reported by
    // its length alone.
    return run("const response = await fetch('korvane-asset://localhost/' + encodeURIComponent(path));"
               "const text = await response.text();"
               "return {status: response.status, type: response.headers.get('content-type'), length: text.length,"
               "        text: text.length < 100 ? text : ''};",
               path);
  }

  static inline TemporaryFolder* folder_ = nullptr;
  static inline fs::path base_, home_;
  static inline WebKitWebView* view_ = nullptr;
};

TEST_F(LocalFileScheme, ServesFilesOfTheHomeFolderWithTheirType) {
  const json text = fetch((home_ / "Pictures" / "notes # 1%.txt").string());
  EXPECT_EQ(text["status"], 200);
  EXPECT_EQ(text["type"], "text/plain");
  EXPECT_EQ(text["text"], "hello from home");
  // A path through ".." that resolves back into Pictures is still served.
  EXPECT_EQ(fetch((home_ / "Pictures" / ".." / "Pictures" / "notes # 1%.txt").string())["status"], 200);

  const json large = fetch((home_ / "large.pdf").string());
  EXPECT_EQ(large["type"], "application/pdf");
  EXPECT_EQ(large["length"], 8 << 20);

  const json width = run("return await new Promise((done) => { const image = new Image();"
                         "image.onload = () => done(image.naturalWidth); image.onerror = () => done(-1);"
                         "image.src = 'korvane-asset://localhost/' + encodeURIComponent(path); });",
                         (home_ / "Pictures" / "photo.png").string());
  EXPECT_EQ(width, 3);

  // No sniffing: a text file is never run as a script.
  const json ran = run("return await new Promise((done) => { const script = document.createElement('script');"
                       "script.onload = () => done(window.ran === true); script.onerror = () => done('refused');"
                       "script.src = 'korvane-asset://localhost/' + encodeURIComponent(path); document.body.append(script); });",
                       (home_ / "script.txt").string());
  // onerror answers "refused"; onload would answer whether window.ran had been set.
  EXPECT_EQ(ran, "refused");
}

TEST_F(LocalFileScheme, RefusesWhatLiesOutsideTheScope) {
  struct Case {
    std::string path;
    int status;
  };
  // A missing file answers 404 and a relative path 400; everything else here is a file that exists
  // outside the scope, a folder or a pipe, and answers 403.
  const Case cases[] = {
      {(base_ / "outside.txt").string(), 403},
      {(home_ / ".." / "outside.txt").string(), 403},
      {(home_ / "link-out.txt").string(), 403},
      {"/etc/hostname", 403},
      {(home_ / "Pictures").string(), 403},
      {(home_ / "pipe").string(), 403},
      {(home_ / "missing.png").string(), 404},
      {"Pictures/photo.png", 400},
  };
  for (const auto& c : cases) {
    const json answer = fetch(c.path);
    EXPECT_EQ(answer["status"], c.status) << c.path;
    // No answer may carry the outside file's content, whatever its status.
    EXPECT_EQ(answer["text"].get<std::string>().find("secret"), std::string::npos);
  }
  // A host other than localhost answers 400, even for a file that localhost serves.
  const json other_host = run("return (await fetch('korvane-asset://evil/' + encodeURIComponent(path))).status;",
                              (home_ / "Pictures" / "photo.png").string());
  EXPECT_EQ(other_host, 400);
}

}  // namespace
}  // namespace korvane::shell
