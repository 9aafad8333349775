/*
 * Keeps the open stores in memory, keyed by a resource id counting up from 1, and serves the
 * page's store commands against them. "load" reads a file once per name and returns the existing
 * id afterwards; the other commands find their store by rid. Every change marks the store dirty
 * and restarts a GLib timeout, so a burst of changes is written once after save_delay_ of quiet.
 * Each timeout holds a raw pointer to its Store, whose address stays fixed because unique_ptr owns
 * it.
 */
#include "shell/plugins/store_plugin.h"

#include <glib.h>

#include <algorithm>
#include <iostream>

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;

// The workspace's plain store file and the encrypted data file that replaces it. Once the
// encrypted file exists the plain one must never come back, or the workspace would sit on disk in
// clear text beside its encrypted copy.
constexpr std::string_view kPlainDataFile = "korvane-data.json";
constexpr std::string_view kEncryptedDataFile = "korvane-data.enc";

}  // namespace

StorePlugin::StorePlugin(fs::path folder, std::chrono::milliseconds save_delay)
    : folder_(std::move(folder)), save_delay_(save_delay) {}

// Removes pending timeouts, whose callbacks point into stores about to be freed; unsaved changes
// are not written here.
StorePlugin::~StorePlugin() {
  for (auto& [rid, store] : stores_) cancel_delayed_save(*store);
}

// Replaces any folder given to the constructor, so setup must run before the first load.
void StorePlugin::setup(const ShellContext& context) { folder_ = context.app->roaming_data_dir(); }

// Returns false for commands it does not know, leaving them to another plug-in; each known command
// answers through respond exactly once.
bool StorePlugin::call(std::string_view command, const nlohmann::json& json, Respond respond) {
  static constexpr std::string_view kOnStore[] = {"get",    "set",     "has",   "delete", "keys",   "values",
                                                  "entries", "length", "clear", "reset",  "save",   "reload"};
  const PluginArgs args(command, json);
  if (command == "load") {
    respond(load(args));
  } else if (command == "get_store") {
    respond(get_store(args));
  } else if (std::find(std::begin(kOnStore), std::end(kOnStore), command) != std::end(kOnStore)) {
    const auto rid = args.rid();
    if (!rid) {
      respond(reject(rid.error()));
    } else if (const auto found = stores_.find(*rid); found == stores_.end()) {
      respond(reject("No store with rid " + std::to_string(*rid)));
    } else {
      respond(on_store(command, *found->second, args));
    }
  } else {
    return false;
  }
  return true;
}

Reply StorePlugin::load(const PluginArgs& args) {
  const auto path = args.text("path");
  if (!path) return reject(path.error());
  // Names with separators and dot names are refused before any path is built, so a store cannot
  // reach outside folder_.
  if (!store::valid_store_name(*path)) return reject("A store must be a file name in the application-data folder: " + *path);
  // A name already open returns its rid and keeps the in-memory content, unsaved changes included,
  // instead of reading the file again.
  for (const auto& [rid, store] : stores_) {
    if (store->name == *path) return resolve(rid);
  }
  auto map = store::read_store_file(folder_ / *path);
  if (!map) return reject(map.error());
  // Ids are never reused, and nothing erases from stores_, so a store stays open until the plug-in
  // is destroyed.
  const auto rid = next_rid_++;
  stores_[rid] = std::make_unique<Store>(Store{this, *path, std::move(*map)});
  return resolve(rid);
}

Reply StorePlugin::get_store(const PluginArgs& args) {
  const auto path = args.text("path");
  if (!path) return reject(path.error());
  // Unlike load, this neither checks the name nor reads a file; null means the name was never
  // loaded.
  for (const auto& [rid, store] : stores_) {
    if (store->name == *path) return resolve(rid);
  }
  return resolve(nullptr);
}

Reply StorePlugin::on_store(std::string_view command, Store& store, const PluginArgs& args) {
  auto& map = store.map;
  if (command == "keys" || command == "values" || command == "entries") {
    auto list = nlohmann::json::array();
    // The map is ordered, so keys, values and entries all follow the order in which keys were
    // first set.
    for (const auto& [key, value] : map.items()) {
      if (command == "keys") list.push_back(key);
      else if (command == "values") list.push_back(nlohmann::json(value));
      else list.push_back(nlohmann::json::array({key, nlohmann::json(value)}));
    }
    return resolve(list);
  }
  if (command == "length") return resolve(map.size());
  if (command == "clear" || command == "reset") {
    // The plug-in keeps no default values, so a reset empties the store like a clear.
    map = store::Map::object();
    changed(store);
    return resolve(nullptr);
  }
  if (command == "save") {
    // save cancels the pending timeout and writes now; a failure leaves dirty set, so shutdown
    // tries again.
    const auto saved = save(store);
    return saved ? resolve(nullptr) : reject(saved.error());
  }
  if (command == "reload") {
    // Discards unsaved changes: the file's content replaces the map, and the pending save is
    // dropped so it cannot write them back.
    auto fresh = store::read_store_file(folder_ / store.name);
    if (!fresh) return reject(fresh.error());
    map = std::move(*fresh);
    store.dirty = false;
    cancel_delayed_save(store);
    return resolve(nullptr);
  }

  const auto key = args.text("key");
  if (!key) return reject(key.error());
  const auto found = map.find(*key);
  const bool exists = found != map.end();
  // get answers [value, true] or [null, false], which tells a stored null apart from an absent
  // key.
  if (command == "get") return resolve(nlohmann::json::array({exists ? nlohmann::json(*found) : nlohmann::json(), exists}));
  if (command == "has") return resolve(exists);
  if (command == "delete") {
    // Deleting a missing key answers false and schedules no save.
    if (exists) {
      map.erase(found);
      changed(store);
    }
    return resolve(exists);
  }
  // set: an absent value is stored as null, as the page's JSON drops undefined.
  map[*key] = args.value("value");
  changed(store);
  return resolve(nullptr);
}

void StorePlugin::changed(Store& store) {
  store.dirty = true;
  cancel_delayed_save(store);
  // Each change restarts the delay: with 100 ms, changes at 0, 50 and 90 ms give a single write at
  // about 190 ms.
  store.timer = g_timeout_add(static_cast<guint>(save_delay_.count()), on_save_delay, &store);
}

void StorePlugin::cancel_delayed_save(Store& store) {
  if (store.timer != 0) g_source_remove(store.timer);
  store.timer = 0;
}

int StorePlugin::on_save_delay(void* data) {
  auto& store = *static_cast<Store*>(data);
  // Cleared first because returning G_SOURCE_REMOVE destroys the source, and save's cancel must
  // not remove it a second time.
  store.timer = 0;
  store.owner->save_quietly(store);
  return G_SOURCE_REMOVE;
}

bool StorePlugin::superseded(const Store& store) const {
  // Checked at every save, not at load, so the plain store stops being written as soon as the
  // encrypted file appears.
  return store.name == kPlainDataFile && fs::exists(folder_ / kEncryptedDataFile);
}

Status StorePlugin::save(Store& store) {
  cancel_delayed_save(store);
  // The error keeps dirty set; an explicit save passes it on to the page as a rejection.
  if (superseded(store)) return fail(std::string(kPlainDataFile) + " is not written while the data file is encrypted");
  auto written = store::write_store_file(folder_ / store.name, store.map);
  if (written) store.dirty = false;
  return written;
}

// Saves nobody awaits: a superseded plain file is skipped, a failure goes to standard error.
void StorePlugin::save_quietly(Store& store) {
  // Returns before save, so a superseded store prints nothing and stays dirty.
  if (superseded(store)) return;
  if (const auto saved = save(store); !saved) std::cerr << "korvane: " << saved.error() << '\n';
}

void StorePlugin::shutdown() {
  for (auto& [rid, store] : stores_) {
    // Writes synchronously; a store whose save fails stays dirty and its error goes to standard
    // error.
    if (store->dirty) save_quietly(*store);
  }
}

}  // namespace korvane::shell
