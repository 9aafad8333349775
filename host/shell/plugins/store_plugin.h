// The key-value store plug-in ("store"): JSON store files in the roaming application-data folder,
// loaded when the page asks for them and written after each change settles, on "save" and at exit.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "shell/plugin.h"
#include "shell/plugins/plugin_args.h"
#include "shell/plugins/store_file.h"

namespace korvane::shell {

class StorePlugin final : public Plugin {
 public:
  static constexpr std::chrono::milliseconds kSaveDelay{100};

  // The folder comes from the application at setup.
  StorePlugin() = default;
  StorePlugin(std::filesystem::path folder, std::chrono::milliseconds save_delay);
  ~StorePlugin() override;

  std::string_view name() const override { return "store"; }
  void setup(const ShellContext& context) override;
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;
  // Writes every store changed since its last save.
  void shutdown() override;

 private:
  struct Store {
    StorePlugin* owner = nullptr;
    std::string name;
    store::Map map;
    bool dirty = false;     // changed since the last save
    unsigned timer = 0;     // the pending delayed save, if any
  };

  Reply load(const PluginArgs& args);
  Reply get_store(const PluginArgs& args);
  Reply on_store(std::string_view command, Store& store, const PluginArgs& args);
  void changed(Store& store);
  void cancel_delayed_save(Store& store);
  bool superseded(const Store& store) const;
  Status save(Store& store);
  void save_quietly(Store& store);
  static int on_save_delay(void* store);

  std::filesystem::path folder_;
  std::chrono::milliseconds save_delay_ = kSaveDelay;
  std::map<std::uint64_t, std::unique_ptr<Store>> stores_;
  std::uint64_t next_rid_ = 1;
};

}  // namespace korvane::shell
