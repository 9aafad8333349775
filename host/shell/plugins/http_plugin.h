// The HTTP plug-in ("http"): the page's fetch, carried out by the host on the main loop, only
// to the origins of the allow-list. A request runs fetch -> fetch_send -> fetch_read_body; either
// cancel stops it, and whatever is still waiting rejects with "Request cancelled".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "package/url_scope.h"
#include "shell/plugin.h"

typedef struct _SoupSession SoupSession;

namespace korvane::shell {

class HttpPlugin final : public Plugin {
 public:
  // The build's allow-list (the broker's API origin); the cookie jar comes with setup.
  HttpPlugin();
  // The given allow-list; cookies kept in `cookie_jar` when it is not empty.
  HttpPlugin(package::HttpAllowList allow_list, const std::filesystem::path& cookie_jar);
  ~HttpPlugin() override;

  std::string_view name() const override { return "http"; }
  void setup(const ShellContext& context) override;
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;
  // Writes the cookie jar and drops what is still running.
  void shutdown() override;

  struct Request;

 private:
  void use_cookie_jar(const std::filesystem::path& file);
  void fetch(const nlohmann::json& args, const Respond& respond);

  package::HttpAllowList allow_list_;
  SoupSession* session_ = nullptr;
  std::map<std::uint64_t, std::shared_ptr<Request>> requests_;
  std::uint64_t next_rid_ = 1;
};

}  // namespace korvane::shell
