// The primitives: Argon2id, AES-256-GCM, strict Base64, UTF-8 helpers and the recovery code.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "protect/aead.h"
#include "protect/base64.h"
#include "protect/kdf.h"
#include "protect/random.h"
#include "protect/recovery_code.h"
#include "protect/text.h"
#include "test_support.h"

namespace korvane::protect {
namespace {

using testing::from_hex;

Key key_from_hex(std::string_view hex) {
  Bytes bytes = from_hex(hex);
  return std::move(*take_key(bytes));
}

Bytes key_bytes(const Key& key) { return Bytes(key.view().begin(), key.view().end()); }

// Expected keys computed independently (python3-argon2, hash_secret_raw, Argon2id v19,
// time cost 3, memory 65536 KiB, parallelism 1, 32 bytes).
struct DerivationCase {
  std::string password;
  std::string salt_hex;
  std::string key_hex;
};

// The cases cover an empty password, a non-ASCII UTF-8 password, a recovery-code-shaped password
// and salts of all 0x00 and all 0xFF bytes, so a change to the Argon2id parameters or to how the
// password bytes are passed alters every expected key.
TEST(DeriveKey, MatchesIndependentArgon2idVectors) {
  const DerivationCase cases[] = {
      {"password", "00000000000000000000000000000000",
       "d4f57e111a378a81e206ea41f765b3aa6645b3434d305b283ff5750473a25ce1"},
      {"", "0102030405060708090a0b0c0d0e0f10", "55582a83b3e1903a1a04b9123ad6e89babf0b0b520fed841769df701e5cc8381"},
      {"Mật khẩu ₫", "6b6f7276616e652d73616c742d303136",
       "3a0eb3d01b6cdafec9344ed62261415868f9d1245196c70396ff51d200e40e1d"},
      {"ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2", "ffffffffffffffffffffffffffffffff",
       "bb3b340d3651c1c9a58e91ea2f6d99561c3ec65ea5c31bac71d69eb629501add"},
  };
  for (const auto& c : cases) {
    const Bytes salt = from_hex(c.salt_hex);
    auto key = derive_key(c.password, SaltView(salt));
    ASSERT_TRUE(key) << key.error();
    // The password goes into the failure message so that a mismatch names its case.
    EXPECT_EQ(key_bytes(*key), from_hex(c.key_hex)) << "password '" << c.password << "'";
  }
}

// Sealed by python3-cryptography's AESGCM under this key and nonce.
constexpr std::string_view kKeyHex = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
constexpr std::string_view kNonceHex = "cafebabefacedbaddecaf888";
// 33 bytes: the 17 bytes of the expected plaintext followed by a 16-byte tag, with no nonce in
// front, since aead_decrypt takes the nonce as its own argument.
constexpr std::string_view kSealedHex = "c07381a300bc1ec226494c0df601058487c383958bbdf6cf5a240a0c2eba1f5f2c";

TEST(Aead, OpensWhatAnotherImplementationSealed) {
  const Key key = key_from_hex(kKeyHex);
  const Bytes nonce = from_hex(kNonceHex);
  auto opened = aead_decrypt(key, NonceView(nonce), from_hex(kSealedHex));
  ASSERT_TRUE(opened) << opened.error();
  EXPECT_EQ(as_text(*opened), "Korvane workspace");
  // Sealed data of 16 bytes is a tag alone, which must open to an empty plaintext rather than
  // fail.
  auto empty = aead_decrypt(key, NonceView(nonce), from_hex("fd2caa16a5832e76aa132c1453eeda7e"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// aead_encrypt appends nonce, ciphertext and tag in that order, so the output size is fixed by the
// plaintext size and the two halves can be cut apart again with first and subspan.
TEST(Aead, SealsWithAFreshNonceEachTime) {
  const Key key = key_from_hex(kKeyHex);
  const std::string plaintext = "{\"crm.contacts\":[]}";
  Bytes first, second;
  ASSERT_TRUE(aead_encrypt(key, as_bytes(plaintext), first));
  ASSERT_TRUE(aead_encrypt(key, as_bytes(plaintext), second));
  ASSERT_EQ(first.size(), kNonceSize + plaintext.size() + kTagSize);
  // The nonce prefixes are compared apart from the whole output: two seals under one key must
  // never reuse a nonce, and a difference elsewhere alone would not show that.
  EXPECT_NE(Bytes(first.begin(), first.begin() + kNonceSize), Bytes(second.begin(), second.begin() + kNonceSize));
  EXPECT_NE(first, second);
  for (const Bytes* sealed : {&first, &second}) {
    const ByteView all(*sealed);
    auto opened = aead_decrypt(key, all.first<kNonceSize>(), all.subspan(kNonceSize));
    ASSERT_TRUE(opened);
    EXPECT_EQ(as_text(*opened), plaintext);
  }
}

TEST(Aead, EmptyPlaintextSealsToTheTagAlone) {
  const Key key = key_from_hex(kKeyHex);
  Bytes sealed = {0xAA};  // sealing appends after what is there
  ASSERT_TRUE(aead_encrypt(key, {}, sealed));
  // One kept byte plus nonce plus tag: the empty plaintext adds no ciphertext bytes.
  ASSERT_EQ(sealed.size(), 1 + kNonceSize + kTagSize);
  const ByteView all(sealed);
  // subspan<1, kNonceSize> skips the kept 0xAA byte before taking the nonce.
  auto opened = aead_decrypt(key, all.subspan<1, kNonceSize>(), all.subspan(1 + kNonceSize));
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->empty());
}

TEST(Aead, AnyChangedByteOfNonceOrSealedDataIsRefused) {
  const Key key = key_from_hex(kKeyHex);
  Bytes original;
  ASSERT_TRUE(aead_encrypt(key, as_bytes("a short workspace map"), original));
  // Every position is flipped, nonce bytes included, so each part of the output is shown to be
  // covered by the tag.
  for (std::size_t at = 0; at < original.size(); ++at) {
    Bytes changed = original;
    changed[at] ^= 0x01;
    const ByteView all(changed);
    auto opened = aead_decrypt(key, all.first<kNonceSize>(), all.subspan(kNonceSize));
    ASSERT_FALSE(opened) << "byte " << at;
    // One error text for every kind of damage, so a caller cannot tell which byte changed.
    EXPECT_EQ(opened.error(), kTamperedText);
  }
  // Cut sealed data, down to less than a tag, and a wrong key, fail the same way.
  const ByteView all(original);
  // Lengths run from 0 up to one short of the full sealed part, which includes every length below
  // a tag.
  for (std::size_t length = 0; length < original.size() - kNonceSize; ++length) {
    auto opened = aead_decrypt(key, all.first<kNonceSize>(), all.subspan(kNonceSize, length));
    ASSERT_FALSE(opened) << "length " << length;
    EXPECT_EQ(opened.error(), kTamperedText);
  }
  auto wrong = aead_decrypt(key_from_hex(std::string(64, '1')), all.first<kNonceSize>(), all.subspan(kNonceSize));
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error(), kTamperedText);
}

// The cases cover zero, one and two padding characters, and the bytes 0xFB 0xFF produce the two
// non-alphanumeric symbols '+' and '/'.
TEST(Base64, WritesPaddedStandardAlphabet) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"A", "QQ=="}, {"AB", "QUI="}, {"ABC", "QUJD"}, {"\xfb\xff", "+/8="}, {"KVNBAK1\x01", "S1ZOQkFLMQE="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(as_bytes(bytes)), text);
    auto decoded = base64_decode(text);
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(as_text(*decoded), bytes);
  }
}

TEST(Base64, RefusesEverythingButCanonicalPaddedText) {
  for (const char* text : {
           "QR==",      // non-zero trailing bits
           "QUJ=",      // non-zero trailing bits
           "QQ",        // padding missing
           "QQ=",       // padding short
           "QQ===",     // padding too long
           "QUJD====",  // padding after a full group
           "AA==AA==",  // padding inside
           "=",         // padding alone
           "QU JD",     // white space inside
           "QUJD\n",    // line break (callers trim the ends)
           "Q\nQ==",    // line break inside
           "QUI-",      // URL-safe alphabet
           "QUI_",      // URL-safe alphabet
           "QUJ\x80",   // not ASCII
       }) {
    // Each refusal carries a message, so callers can always show a reason.
    auto decoded = base64_decode(text);
    ASSERT_FALSE(decoded) << text;
    EXPECT_FALSE(decoded.error().empty());
  }
}

// "QUJ" plus one byte makes a full group that needs no padding, so any of the 64 symbols is
// accepted; '=' is refused because "QUJ=" leaves non-zero trailing bits, which keeps the count at
// exactly 64.
TEST(Base64, AcceptsOnlyTheSixtyFourSymbols) {
  int accepted = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text = std::string("QUJ") + static_cast<char>(byte);
    if (base64_decode(text)) ++accepted;
  }
  EXPECT_EQ(accepted, 64);
}

TEST(Text, TrimsUnicodeWhiteSpaceAtTheEndsOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {" \t\r\n", ""},
      {"  ABCD-EFGH \n", "ABCD-EFGH"},
      {"\u00a0\u2003code\u3000\u2029", "code"},
      {"in side", "in side"},
      {"\u200bcode", "\u200bcode"},  // zero-width space is not white space
      {"\xff ", "\xff"},             // bytes that are not UTF-8 stay
  };
  // Only leading and trailing white space goes; the no-break, em and ideographic spaces and the
  // paragraph separator count as white space.
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trim_unicode_space(text), trimmed) << text;
}

// A NUL byte is valid UTF-8. Overlong, surrogate and out-of-range sequences are reported as one
// bad byte at their lead byte, a sequence broken in the middle by the bytes read before the break,
// and one cut at the end of input by the separate incomplete message.
TEST(Text, TellsTheFirstInvalidUtf8Sequence) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"", std::nullopt},
      {std::string("a\0b", 3), std::nullopt},
      {"Đồng ₫ 𝄞", std::nullopt},
      {"\xff", "invalid byte sequence of 1 byte at index 0"},
      {"ab\xc0\x80", "invalid byte sequence of 1 byte at index 2"},             // overlong
      {"ab\xed\xa0\x80", "invalid byte sequence of 1 byte at index 2"},         // surrogate
      {"\xf4\x90\x80\x80", "invalid byte sequence of 1 byte at index 0"},       // above U+10FFFF
      {"x\xe2\x82z", "invalid byte sequence of 2 bytes at index 1"},            // cut in the middle
      {"abc\xe2\x82", "incomplete byte sequence at index 3"},                   // cut at the end
  };
  // std::nullopt means the bytes are valid UTF-8.
  for (const auto& [bytes, fault] : cases) EXPECT_EQ(utf8_fault(as_bytes(bytes)), fault) << bytes;
}

// The alphabet has 31 symbols, leaving out I, L, O, 0 and 1, so byte 8 lands on J and 255 mod 31 =
// 7 lands on H; the symbols are written in groups of four joined by dashes.
TEST(RecoveryCode, MapsEachByteModulo31) {
  std::array<std::uint8_t, kRecoverySymbols> bytes{};
  const std::uint8_t values[] = {0, 1, 7, 8, 30, 31, 32, 61, 62, 248, 254, 255};
  std::copy(std::begin(values), std::end(values), bytes.begin());
  // 0 A, 1 B, 7 H, 8 J, 30 9, 31 A, 32 B, 61 9, 62 A, 248 A, 254 G, 255 H, then twelve zeros.
  EXPECT_EQ(recovery_code_from_bytes(bytes), "ABHJ-9AB9-AAGH-AAAA-AAAA-AAAA");
}

TEST(RecoveryCode, GeneratedCodesHaveTheShapeAndVary) {
  // Six groups of four symbols from the same 31-symbol alphabet, dashes between groups and none at
  // the ends.
  const std::regex shape("^([A-HJKMNP-Z2-9]{4}-){5}[A-HJKMNP-Z2-9]{4}$");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    auto code = generate_recovery_code();
    ASSERT_TRUE(code);
    EXPECT_TRUE(std::regex_match(*code, shape)) << *code;
    seen.insert(*code);
  }
  // With 24 random symbols a repeat among 200 codes is vanishingly unlikely, so a duplicate points
  // at the random source.
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace korvane::protect
