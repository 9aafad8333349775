// The encrypted data file and the password backup: layout, rewrite and every refusal.
#include <gtest/gtest.h>

#include "protect/backup.h"
#include "protect/base64.h"
#include "protect/enc_file.h"
#include "protect/random.h"
#include "test_support.h"

namespace korvane::protect {
namespace {

// The same code is given to build_enc_file and to every open_with_recovery_code call below, so
// opening succeeds only when the key wrapped under it unwraps.
constexpr std::string_view kCode = "K9XS-NSGJ-WW9C-WXHX-MX6N-64PT";
// The non-ASCII name makes the byte count larger than the character count; sizes below use
// kMap.size(), which counts bytes.
constexpr std::string_view kMap = "{\"crm.contacts\":[{\"name\":\"Nguyễn\"}]}";

// A fresh random data key for each test, so no test depends on another's key.
Key new_key() { return random_key().value(); }

// The default plaintext is kMap; an empty plaintext yields a file of header and tag only, as the
// header-alone test uses.
Bytes build(const Key& key, std::string_view plaintext = kMap) {
  auto file = build_enc_file(key, kCode, as_bytes(plaintext));
  EXPECT_TRUE(file) << file.error();
  return std::move(*file);
}

// Copies the half-open range [from, to).
Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to) { return Bytes(bytes.begin() + from, bytes.begin() + to); }

TEST(EncFile, OpensWithTheRecoveryCodeOfItsCreation) {
  const Key key = new_key();
  const Bytes file = build(key);
  // Header, then ciphertext of exactly the plaintext's length, then the tag: no padding.
  ASSERT_EQ(file.size(), kEncHeaderSize + kMap.size() + kTagSize);
  // Eight magic bytes whose last byte is the version, 1 here; the refusal cases change byte 7 to
  // test other versions.
  EXPECT_EQ(as_text(slice(file, 0, 8)), std::string("KVNENC1\x01"));
  auto opened = open_with_recovery_code(file, kCode);
  ASSERT_TRUE(opened) << opened.error();
  EXPECT_EQ(as_text(opened->plaintext), kMap);
  // The recovery code yields the same data key the file was built with, not a new one.
  EXPECT_TRUE(std::ranges::equal(opened->data_key.view(), key.view()));
}

TEST(EncFile, TwoBuildsOfTheSameInputsDifferInEveryField) {
  const Key key = new_key();
  const Bytes a = build(key), b = build(key);
  // Fields at 8 (16-byte salt), 24 (12 bytes), 36 (48 bytes holding the wrapped key), 84 (12-byte
  // data nonce) and 96 (sealed data): fresh salt and nonces make each field differ even under the
  // same key.
  const std::pair<std::size_t, std::size_t> fields[] = {{8, 24}, {24, 36}, {36, 84}, {84, 96}, {96, a.size()}};
  for (const auto& [from, to] : fields) EXPECT_NE(slice(a, from, to), slice(b, from, to)) << "field at " << from;
}

TEST(EncFile, RewriteKeepsTheHeaderAndStillOpensWithTheCode) {
  const Key key = new_key();
  const Bytes original = build(key);
  auto rewritten = reencrypt_enc_file(original, key, as_bytes("{\"n\":2}"));
  ASSERT_TRUE(rewritten) << rewritten.error();
  // The part up to kEncFixedPart, magic, salt and wrapped key, is kept, so the same recovery code
  // opens the rewritten file without a new key wrap.
  EXPECT_EQ(slice(*rewritten, 0, kEncFixedPart), slice(original, 0, kEncFixedPart));
  // The data nonce between kEncFixedPart and kEncHeaderSize must be new on each rewrite.
  EXPECT_NE(slice(*rewritten, kEncFixedPart, kEncHeaderSize), slice(original, kEncFixedPart, kEncHeaderSize));
  auto opened = open_with_recovery_code(*rewritten, kCode);
  ASSERT_TRUE(opened) << opened.error();
  EXPECT_EQ(as_text(opened->plaintext), "{\"n\":2}");
}

// A header of 96 bytes with no sealed data passes parsing; opening fails in the cipher after
// the code unwrapped the key.
TEST(EncFile, HeaderAloneParsesButDoesNotOpen) {
  // Building with an empty plaintext and cutting at kEncHeaderSize drops the tag, leaving sealed
  // data shorter than a tag.
  const Bytes file = build(new_key(), "");
  const Bytes header = slice(file, 0, kEncHeaderSize);
  EXPECT_TRUE(parse_enc_file(header));
  auto opened = open_with_recovery_code(header, kCode);
  ASSERT_FALSE(opened);
  // The cipher's error rather than the code-mismatch error shows that the key was unwrapped before
  // opening failed.
  EXPECT_EQ(opened.error(), "wrong key or the data has been tampered with");
}

// what labels a failure, change turns the good file into a damaged copy, code is passed to
// opening, and text is the error expected.
struct FileRefusal {
  const char* what;
  std::function<Bytes(Bytes)> change;
  std::string code;
  std::string text;
};

// The order of cases follows the order of checks: length first, so 95 bytes of anything read as
// truncated before the magic is looked at, then magic, then the version byte, then the code, under
// which salt and wrapped-key damage also fall, then the data nonce and sealed data.
TEST(EncFile, RefusalsInTheirOrder) {
  const Bytes good = build(new_key());
  const std::string code(kCode);
  const auto set = [](std::size_t at, std::uint8_t value) {
    // The comma operator returns the changed copy; the lambda takes Bytes by value, so good stays
    // intact.
    return [=](Bytes b) { return b[at] = value, b; };
  };
  const FileRefusal cases[] = {
      {"95 bytes", [](Bytes b) { return b.resize(95), b; }, code, "encrypted file is truncated"},
      {"empty", [](Bytes) { return Bytes{}; }, code, "encrypted file is truncated"},
      {"other letters, 95 bytes", [](Bytes) { return Bytes(95, 'X'); }, code, "encrypted file is truncated"},
      {"other letters", [](Bytes b) { return b[0] = 'X', b; }, code, "not an Korvane encrypted file"},
      {"backup magic", [](Bytes b) { return b[5] = 'A', b[6] = 'K', b; }, code, "not an Korvane encrypted file"},
      {"version 2", set(7, 2), code, "unsupported encrypted-file version 2"},
      {"version 0", set(7, 0), code, "unsupported encrypted-file version 0"},
      {"version 255", set(7, 255), code, "unsupported encrypted-file version 255"},
      {"lower case code", [](Bytes b) { return b; }, "k9xs-nsgj-ww9c-wxhx-mx6n-64pt",
       "that recovery code does not match this file"},
      {"code without dashes", [](Bytes b) { return b; }, "K9XSNSGJWW9CWXHXMX6N64PT",
       "that recovery code does not match this file"},
      {"one symbol changed", [](Bytes b) { return b; }, "K9XS-NSGJ-WW9C-WXHX-MX6N-64PU",
       "that recovery code does not match this file"},
      {"code with spaces (opening does not trim)", [](Bytes b) { return b; }, " " + code,
       "that recovery code does not match this file"},
      {"changed salt", [](Bytes b) { return b[8] ^= 1, b; }, code, "that recovery code does not match this file"},
      {"changed wrapped key", [](Bytes b) { return b[40] ^= 1, b; }, code,
       "that recovery code does not match this file"},
      {"changed data nonce", [](Bytes b) { return b[84] ^= 1, b; }, code,
       "wrong key or the data has been tampered with"},
      {"changed sealed data", [](Bytes b) { return b.back() ^= 1, b; }, code,
       "wrong key or the data has been tampered with"},
      {"cut sealed data", [](Bytes b) { return b.pop_back(), b; }, code, "wrong key or the data has been tampered with"},
  };
  for (const auto& c : cases) {
    auto opened = open_with_recovery_code(c.change(good), c.code);
    ASSERT_FALSE(opened) << c.what;
    EXPECT_EQ(opened.error(), c.text) << c.what;
  }
}

// A 95-byte input is refused while parsing, before the key is used.
TEST(EncFile, RewriteRefusesWhatDoesNotParse) {
  auto rewritten = reencrypt_enc_file(Bytes(95, 0), new_key(), as_bytes("{}"));
  ASSERT_FALSE(rewritten);
  EXPECT_EQ(rewritten.error(), "encrypted file is truncated");
}

TEST(Backup, RoundTripsAndBeginsWithTheMagicInBase64) {
  auto first = encrypt_backup_text(kMap, "hunter2");
  auto second = encrypt_backup_text(kMap, "hunter2");
  ASSERT_TRUE(first && second);
  // Base64 of the first six magic bytes, "KVNBAK", as the Base64 test's last case shows.
  EXPECT_TRUE(first->starts_with("S1ZOQkFL"));
  EXPECT_NE(*first, *second);  // new salt and nonce each time
  for (const auto* text : {&*first, &*second}) {
    auto opened = decrypt_backup_text(*text, "hunter2");
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(*opened, kMap);
  }
  auto bytes = base64_decode(*first);
  ASSERT_TRUE(bytes);
  // A 36-byte fixed part, then ciphertext of the map's length, then the tag.
  EXPECT_EQ(bytes->size(), 36 + kMap.size() + kTagSize);
}

TEST(Backup, PasswordIsTakenExactly) {
  // Only the empty password is refused; a single space is a valid password and is not trimmed.
  EXPECT_EQ(encrypt_backup_text(kMap, "").error(), "a password is required to encrypt the backup");
  auto text = encrypt_backup_text(kMap, " ");
  ASSERT_TRUE(text);
  EXPECT_EQ(*decrypt_backup_text(*text, " "), kMap);
  // On decryption an empty or different password gives the wrong-password error, not the
  // password-required one.
  for (const char* other : {"", "  ", "x"}) {
    EXPECT_EQ(decrypt_backup_text(*text, other).error(), "wrong password for this backup") << "'" << other << "'";
  }
}

TEST(Backup, DecryptRefusals) {
  auto made = encrypt_backup(as_bytes(kMap), "pw");
  ASSERT_TRUE(made);
  const Bytes good = *made;
  const std::string text = base64_encode(good);
  const auto changed = [&](std::size_t at, std::uint8_t value) {
    Bytes b = good;
    b[at] = value;
    return base64_encode(b);
  };
  auto not_utf8 = encrypt_backup(as_bytes("{\"a\":\"\xff\"}"), "pw");
  auto padded = encrypt_backup_text("{ }", "pw");  // 55 bytes: the text ends in "=="
  ASSERT_TRUE(not_utf8 && padded && padded->ends_with("=="));
  const std::pair<std::string, std::string> cases[] = {
      {text.substr(0, 40) + "\n" + text.substr(40), "this file is not an Korvane encrypted backup"},
      {padded->substr(0, padded->size() - 2), "this file is not an Korvane encrypted backup"},
      {std::string(kMap), "this file is not an Korvane encrypted backup"},
      {"", "not an Korvane encrypted backup"},
      {base64_encode(Bytes(good.begin(), good.begin() + 35)), "not an Korvane encrypted backup"},
      {changed(3, 'E'), "not an Korvane encrypted backup"},
      {changed(7, 2), "unsupported backup version 2"},
      {changed(30, good[30] ^ 1), "wrong password for this backup"},
      {changed(good.size() - 1, good.back() ^ 1), "wrong password for this backup"},
      {base64_encode(*not_utf8), "backup is not valid UTF-8: invalid byte sequence of 1 byte at index 6"},
  };
  for (const auto& [input, expected] : cases) {
    auto opened = decrypt_backup_text(input, "pw");
    ASSERT_FALSE(opened) << input;
    EXPECT_EQ(opened.error(), expected) << input;
  }
}

// Backup text is trimmed at both ends, unlike the recovery code, which opening takes exactly.
TEST(Backup, SurroundingWhiteSpaceIsTrimmed) {
  auto text = encrypt_backup_text(kMap, "pw");
  ASSERT_TRUE(text);
  for (const std::string& wrapped : {"  " + *text + "  ", *text + "\n", "\t" + *text + "\r\n"}) {
    auto opened = decrypt_backup_text(wrapped, "pw");
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(*opened, kMap);
  }
}

}  // namespace
}  // namespace korvane::protect
