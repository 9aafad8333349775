#include "shell/bridge.h"

#include <webkit2/webkit2.h>

#include <memory>
#include <utility>

#include "shell/bridge_message.h"
#include "shell/policy.h"

namespace korvane::shell {
namespace {

constexpr char kHandlerName[] = "korvane";

// In the page: plain objects of arguments travel as they are, any other value as JSON text,
// and binary data as Base64 (a typed array would reach the host as a plain object). The reply
// is [ok, value]: the promise resolves with value, or rejects with value (a plain string),
// never with an Error object.
constexpr char kBridgeScript[] = R"JS((() => {
  const handler = window.webkit.messageHandlers.korvane;
  const base64 = (bytes) => {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  };
  const isPlainObject = (value) => value !== null && typeof value === "object" &&
    Object.getPrototypeOf(value) === Object.prototype && typeof value.toJSON !== "function";
  const message = (cmd, args) => {
    if (args instanceof ArrayBuffer) return { cmd, bytes: base64(new Uint8Array(args)) };
    if (ArrayBuffer.isView(args)) {
      return { cmd, bytes: base64(new Uint8Array(args.buffer, args.byteOffset, args.byteLength)) };
    }
    if (isPlainObject(args)) return { cmd, args };
    return { cmd, json: JSON.stringify(args) ?? "null" };
  };
  window.__KORVANE__ = {
    async invoke(cmd, args = {}) {
      // Throwing (not returning a rejected promise) keeps answers settling in the order sent.
      return handler.postMessage(message(String(cmd), args)).then(([ok, value]) => {
        if (ok) return value;
        throw value;
      });
    },
    assetUrl(path) {
      return "korvane-asset://localhost/" + encodeURIComponent(path);
    },
  };
})();)JS";

// One pending call: settles the page's promise once, whenever the answer comes.
class PendingReply {
 public:
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}
  ~PendingReply() {
    if (reply_) webkit_script_message_reply_unref(reply_);
    g_object_unref(context_);
  }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  void settle(const Reply& answer) {
    if (!reply_) return;
    const std::string json = std::string(answer.ok ? "[true," : "[false,") + answer.json + "]";
    JSCValue* value = jsc_value_new_from_json(context_, json.c_str());
    if (value) {
      webkit_script_message_reply_return_value(reply_, value);
      g_object_unref(value);
    } else {
      webkit_script_message_reply_return_error_message(reply_, "the host's answer was not JSON");
    }
    webkit_script_message_reply_unref(reply_);
    reply_ = nullptr;
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
};

struct BridgeState {
  WebKitWebView* view;
  const Router* router;
};

bool main_frame_is_app(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  return uri && is_app_origin(uri);
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                    gpointer data) {
  const auto* state = static_cast<const BridgeState*>(data);
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(message));
  const auto call = read_call(message);
  if (!call) {
    pending->settle(rejection("the call's arguments could not be read"));
    return TRUE;
  }
  // Checked on every call: a page of any other origin gets no answer but a refusal.
  state->router->route(call->name, call->args, main_frame_is_app(state->view),
                       [pending](Reply answer) { pending->settle(answer); });
  return TRUE;
}

}  // namespace

void install_bridge(WebKitUserContentManager* manager, WebKitWebView* view, const Router& router) {
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName, nullptr);
  auto* state = new BridgeState{view, &router};
  g_signal_connect_data(
      manager, (std::string("script-message-with-reply-received::") + kHandlerName).c_str(), G_CALLBACK(on_message),
      state, [](gpointer data, GClosure*) { delete static_cast<BridgeState*>(data); }, GConnectFlags(0));
  add_page_script(manager, kBridgeScript);
}

void add_page_script(WebKitUserContentManager* manager, const std::string& source) {
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

}  // namespace korvane::shell
