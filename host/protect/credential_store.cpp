/*
 * Reads, writes and removes one secret per (service, account) pair in the Secret Service through
 * libsecret's blocking calls. Each operation connects anew, searches for matching items and stops
 * when more than one matches, so every change reaches one known item. GLib objects and errors sit
 * in unique_ptr types whose deleters call the matching free or unref function, which releases them
 * on every early return.
 */
#include "protect/credential_store.h"

#include <libsecret/secret.h>

#include <memory>

#include "package/app_config.h"
#include "protect/text.h"

namespace korvane::protect {
namespace {

constexpr const char* kAppService = "com.velmora.korvane";

template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* p) const { Free(p); }
};
// Search results hold a reference to each item, so the items are unreferenced along with the list
// nodes.
void free_item_list(GList* items) { g_list_free_full(items, g_object_unref); }

using ErrorPtr = std::unique_ptr<GError, Deleter<g_error_free>>;
using ServicePtr = std::unique_ptr<SecretService, Deleter<g_object_unref>>;
using ValuePtr = std::unique_ptr<SecretValue, Deleter<secret_value_unref>>;
using TablePtr = std::unique_ptr<GHashTable, Deleter<g_hash_table_unref>>;
using ItemList = std::unique_ptr<GList, Deleter<free_item_list>>;

// Items carry the attributes "service" and "account" and nothing the lookup depends on
// besides, so entries written by other clients of the store (secret-tool) match as well.
const SecretSchema* schema() {
  static const SecretSchema value = [] {
    SecretSchema s{};
    s.name = "com.velmora.korvane.Credential";
    // The schema is used only when a new item is stored; the searches in open_entry pass no
    // schema.
    s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return &value;
}

// The bus went away, no Secret Service runs on it, or the store stays locked: the store cannot
// be reached at all. Anything else went wrong inside the store.
bool is_access_failure(const GError* error) {
  // In the libsecret domain only a locked store counts as unreachable; its other codes are
  // failures inside the store.
  if (error->domain == SECRET_ERROR) return error->code == SECRET_ERROR_IS_LOCKED;
  if (error->domain == G_IO_ERROR) {
    return error->code == G_IO_ERROR_CLOSED || error->code == G_IO_ERROR_CONNECTION_CLOSED ||
           error->code == G_IO_ERROR_BROKEN_PIPE || error->code == G_IO_ERROR_NOT_CONNECTED ||
           error->code == G_IO_ERROR_TIMED_OUT;
  }
  // Any other domain, or a D-Bus code not listed below, counts as a failure inside the store.
  if (error->domain != G_DBUS_ERROR) return false;
  switch (error->code) {
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_NO_SERVER:
    case G_DBUS_ERROR_DISCONNECTED:
    case G_DBUS_ERROR_ACCESS_DENIED:
    case G_DBUS_ERROR_NO_REPLY:
    case G_DBUS_ERROR_TIMEOUT:
    case G_DBUS_ERROR_TIMED_OUT:
    case G_DBUS_ERROR_SPAWN_FAILED:
    case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
      return true;
    default:
      return false;
  }
}

Error store_failure(const ErrorPtr& error) {
  // The remote error-name prefix is stripped from a copy, so the caller's error, which is
  // classified below, stays unchanged.
  ErrorPtr copy(g_error_copy(error.get()));
  g_dbus_error_strip_remote_error(copy.get());
  const std::string description = copy->message;
  if (is_access_failure(error.get())) return fail("Couldn't access platform secure storage: " + description);
  return fail("Platform secure storage failure: " + description);
}

Expected<ServicePtr> connect() {
  GError* raw = nullptr;
  // SECRET_SERVICE_OPEN_SESSION opens the session that loading and storing secret values later
  // rely on.
  ServicePtr service(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw));
  if (!service) {
    ErrorPtr error(raw);
    return fail("Couldn't access platform secure storage: " + std::string(error ? error->message : "no service"));
  }
  return service;
}

TablePtr attributes(const std::string& service, const std::string& account) {
  // No destroy functions are given, so dropping the table frees neither keys nor values.
  TablePtr table(g_hash_table_new(g_str_hash, g_str_equal));
  // The table borrows the strings, which outlive it.
  g_hash_table_insert(table.get(), const_cast<char*>("service"), const_cast<char*>(service.c_str()));
  g_hash_table_insert(table.get(), const_cast<char*>("account"), const_cast<char*>(account.c_str()));
  return table;
}

// One open entry: the connection and the items matching (service, account), at most one.
struct Entry {
  ServicePtr service;
  ItemList items;
  // open_entry leaves zero or one item in the list, so the first node is the entry; an empty GList
  // is a null pointer.
  SecretItem* item() const { return items ? SECRET_ITEM(items->data) : nullptr; }
};

Error ambiguity(const ItemList& items) {
  std::string list;
  for (GList* node = items.get(); node; node = node->next) {
    if (!list.empty()) list += ", ";
    // Each item is a D-Bus proxy; its object path names a conflicting entry, so two matches read
    // "Entry is matched by 2 credentials: [path1, path2]".
    list += g_dbus_proxy_get_object_path(G_DBUS_PROXY(node->data));
  }
  return fail("Entry is matched by " + std::to_string(g_list_length(items.get())) + " credentials: [" + list + "]");
}

Expected<Entry> open_entry(const std::string& service_name, const std::string& account, int flags) {
  auto service = connect();
  if (!service) return fail(service.error());
  GError* raw = nullptr;
  // SECRET_SEARCH_ALL returns every match, which the duplicate check needs, and
  // SECRET_SEARCH_UNLOCK asks the service to unlock locked items; read adds
  // SECRET_SEARCH_LOAD_SECRETS.
  const auto flags_all = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | flags);
  ItemList items(secret_service_search_sync(service->get(), nullptr, attributes(service_name, account).get(),
                                            flags_all, nullptr, &raw));
  // The error is tested through raw, because an empty result is also a null list.
  if (raw) return store_failure(ErrorPtr(raw));
  // More than one match is refused for reads, writes and removals alike, rather than picking one
  // of them.
  if (items && items->next) return ambiguity(items);
  return Entry{std::move(*service), std::move(items)};
}

}  // namespace

CredentialStore CredentialStore::for_app() { return CredentialStore(kAppService); }

Expected<std::optional<std::string>> CredentialStore::read(const std::string& account) const {
  auto entry = open_entry(service_, account, SECRET_SEARCH_LOAD_SECRETS);
  if (!entry) return fail(entry.error());
  if (!entry->item()) return std::optional<std::string>();
  ValuePtr value(secret_item_get_secret(entry->item()));
  // The secret is null when the search could not load it, which this message reports as a locked
  // entry.
  if (!value) return fail("Couldn't access platform secure storage: the entry stayed locked");
  gsize length = 0;
  const gchar* data = secret_value_get(value.get(), &length);
  std::string secret(data, length);
  // A secret that fails the UTF-8 check is wiped before the error returns, so its bytes do not
  // linger in this string.
  if (utf8_fault(as_bytes(secret))) {
    wipe(secret);
    return fail("Data is not UTF-8 encoded");
  }
  return std::optional<std::string>(std::move(secret));
}

Status CredentialStore::write(const std::string& account, const std::string& secret) const {
  auto entry = open_entry(service_, account, 0);
  if (!entry) return fail(entry.error());
  ValuePtr value(secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
  GError* raw = nullptr;
  // An existing match keeps its item and attributes; only the secret is replaced.
  if (entry->item()) {
    secret_item_set_secret_sync(entry->item(), value.get(), nullptr, &raw);
  } else {
    // New items go into the default collection, labelled with the product name and the account in
    // parentheses.
    const std::string label = std::string(config::kProductName) + " (" + account + ")";
    secret_service_store_sync(entry->service.get(), schema(), attributes(service_, account).get(),
                              SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr, &raw);
  }
  if (raw) return store_failure(ErrorPtr(raw));
  return {};
}

Status CredentialStore::erase(const std::string& account) const {
  auto entry = open_entry(service_, account, 0);
  if (!entry) return fail(entry.error());
  // A missing entry counts as removed, so erasing twice succeeds.
  if (!entry->item()) return {};
  GError* raw = nullptr;
  secret_item_delete_sync(entry->item(), nullptr, &raw);
  if (raw) return store_failure(ErrorPtr(raw));
  return {};
}

}  // namespace korvane::protect
