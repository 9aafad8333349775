#include "protect/protect_commands.h"

namespace korvane::protect {
namespace {
Error pending() { return fail("not implemented yet"); }
}  // namespace

Status keychain_set(const std::string&, const std::string&) { return pending(); }
Expected<std::optional<std::string>> keychain_get(const std::string&) { return pending(); }
Status keychain_delete(const std::string&) { return pending(); }
Expected<std::string> backup_decrypt(const std::string&, const std::string&) { return pending(); }
Expected<std::string> backup_encrypt(const std::string&, const std::string&) { return pending(); }
Expected<std::string> enc_unlock_recovery(const AppHandle&, const std::string&) { return pending(); }
Status enc_save(const AppHandle&, const std::string&) { return pending(); }
Expected<std::string> enc_load(const AppHandle&) { return pending(); }
Expected<std::string> enc_enable(const AppHandle&, const std::string&) { return pending(); }
Expected<EncStatus> enc_status(const AppHandle&) { return pending(); }

}  // namespace korvane::protect
