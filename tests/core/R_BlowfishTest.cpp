/*
 * Checks TBlowfishCfb8 and the stream helpers against published block vectors and against Nettle.
 * It covers the key length limit of 1 to 56 bytes and how key text becomes single bytes. It checks
 * that the CFB-8 feedback loop, whose register starts as the enciphered zero block, gives Nettle's
 * bytes and carries over between calls. It covers how a damaged byte spreads and how
 * EncipherStream and DecipherStream transform a TMemoryStream from its position to its end.
 */
#include "R_Blowfish.h"

#include <gtest/gtest.h>
#include <nettle/cfb.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Tuvalind_FileKey.h"

namespace {

// Two uppercase digits per byte, high nibble first: 0xA7 gives "A7".
std::string Hex(const uint8_t* p, size_t n) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// Reads the text in pairs of digits, and a trailing single digit is ignored. std::stoi throws on a
// pair that is not hex.
std::string Unhex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

// Keeps the low eight bits of each draw, so the same seed and length always give the same bytes.
std::vector<uint8_t> RandomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(gen());
  return v;
}

// The key is taken as raw bytes. The plain hex must give at least eight bytes, since one block is
// read.
std::string EncipherBlockHex(std::string_view key, std::string_view plainHex) {
  const TBlowfishCfb8 cipher(key);
  const std::string plain = Unhex(plainHex);
  uint8_t out[8];
  cipher.EncipherBlock(reinterpret_cast<const uint8_t*>(plain.data()), out);
  return Hex(out, 8);
}

}  // namespace

// Eric Young's published vectors for Blowfish, 8-byte keys.
TEST(BlowfishBlock, PublishedVectors) {
  struct Case {
    const char* Key;
    const char* Plain;
    const char* Cipher;
  };
  const Case cases[] = {
      {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
      {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
      {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
      {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
      {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
      {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
      {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
  };
  // The key is turned into raw bytes here, while the plain text stays hex for EncipherBlockHex to
  // convert.
  for (const Case& c : cases)
    EXPECT_EQ(EncipherBlockHex(Unhex(c.Key), c.Plain), c.Cipher) << "key " << c.Key;
}

// The published set-key vectors: prefixes of one key from 1 byte up, so the
// shortest keys are taken as they are.
TEST(BlowfishBlock, PublishedVariableLengthKeys) {
  const std::string key = Unhex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
  const char* expected[] = {"F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3",
                            "BE1E639408640F05", "B39E44481BDB1E6E", "9457AA83B1928C0D",
                            "8BB77032F960629D", "E87A244E2CC85E82", "15750E7A4F4EC577"};
  // Key prefixes of 1 to 9 bytes, one for each expected block, all enciphering the same plain
  // block.
  for (size_t n = 1; n <= std::size(expected); ++n)
    EXPECT_EQ(EncipherBlockHex(key.substr(0, n), "FEDCBA9876543210"), expected[n - 1])
        << n << "-byte key";
}

TEST(BlowfishBlock, InitialRegisterUnderTheModelKey) {
  // Enciphering the zero block gives the initial register of the feedback loop, as TNettleCfb8
  // builds it.
  EXPECT_EQ(EncipherBlockHex(BlowfishKeyBytes(kTuvaFileKey), "0000000000000000"),
            "287C8AC3BAE6AFDD");
  EXPECT_EQ(std::strlen(kTuvaFileKey), 38u);
}

TEST(BlowfishKey, LengthLimit) {
  // Both ends of the accepted range, 56 bytes and 1 byte, construct without throwing.
  EXPECT_NO_THROW(TBlowfishCfb8(std::string(56, 'k')));
  EXPECT_NO_THROW(TBlowfishCfb8(std::string(1, 'k')));
  try {
    TBlowfishCfb8 cipher(std::string(57, 'k'));
    FAIL() << "a 57-byte key was accepted";
  } catch (const EBlowfishKey& e) {
    EXPECT_STREQ(e.what(), "TDCP_blowfish: Klíč je příliš dlouhý");
  }
  // An empty key is refused as well.
  EXPECT_THROW(TBlowfishCfb8(std::string()), EBlowfishKey);
}

// Nettle's key schedule reports "weak" keys (repeated S-box entries); such a
// key must still be taken, as must keys of every length from 1 to 56 bytes.
TEST(BlowfishKey, NoKeyOfOneToFiftySixBytesIsRefused) {
  const std::string weak = "weak50582";
  blowfish_ctx ctx;
  // Nettle's blowfish_set_key returns 0 when it reports a weak key.
  ASSERT_EQ(blowfish_set_key(&ctx, weak.size(), reinterpret_cast<const uint8_t*>(weak.data())), 0);
  std::vector<std::string> keys = {weak};
  std::mt19937 gen(7);
  // One random key per length up to the limit. The bytes may include zeros, which std::string
  // keeps.
  for (size_t len = 1; len <= kBlowfishMaxKeyBytes; ++len) {
    std::string key(len, '\0');
    for (char& c : key) c = static_cast<char>(gen());
    keys.push_back(key);
  }
  // Nine bytes span more than one block of the register. The enciphered bytes must differ and must
  // decipher back.
  const auto plain = RandomBytes(9, 4);
  for (const std::string& key : keys) {
    auto data = plain;
    TBlowfishCfb8(key).Encipher(data.data(), data.size());
    EXPECT_NE(data, plain);
    TBlowfishCfb8(key).Decipher(data.data(), data.size());
    EXPECT_EQ(data, plain) << key.size() << "-byte key";
  }
}

TEST(BlowfishKey, TextIsTakenInTheSingleBytePage) {
  EXPECT_EQ(BlowfishKeyBytes("abc"), "abc");
  // Each non-ASCII character becomes one byte, so "Klíč" gives four key bytes.
  EXPECT_EQ(BlowfishKeyBytes("Klíč"), "Kl\xED\xE8");
  // 56 characters of two UTF-8 bytes each are 56 key bytes.
  std::string czech;
  for (int i = 0; i < 56; ++i) czech += "č";
  EXPECT_NO_THROW(TBlowfishCfb8(BlowfishKeyBytes(czech)));
  // The limit counts the converted bytes: 56 characters are accepted, and 57 are refused.
  EXPECT_THROW(TBlowfishCfb8(BlowfishKeyBytes(czech + "a")), EBlowfishKey);
}

// Our feedback loop gives the bytes of Nettle's own CFB-8 with the same
// initial register.
TEST(BlowfishCfb8, MatchesNettlesCfb8) {
  const std::string key = BlowfishKeyBytes(kTuvaFileKey);
  const auto plain = RandomBytes(1000, 1);
  blowfish_ctx ctx;
  blowfish_set_key(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
  uint8_t iv[8] = {};
  // The register is enciphered in place from zeros, as the model key test above checks.
  blowfish_encrypt(&ctx, 8, iv, iv);
  std::vector<uint8_t> expected(plain.size());
  cfb8_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(blowfish_encrypt), 8, iv, plain.size(),
               expected.data(), plain.data());
  auto data = plain;
  TBlowfishCfb8(key).Encipher(data.data(), data.size());
  EXPECT_EQ(data, expected);
}

TEST(BlowfishCfb8, PiecesGiveTheSameBytesAsOnePass) {
  const auto plain = RandomBytes(5000, 2);
  auto whole = plain;
  TBlowfishCfb8("key").Encipher(whole.data(), whole.size());
  // The steps, zero-length ones included, add up to 5000. The same steps are used again for
  // deciphering.
  const size_t steps[] = {0, 1, 7, 8, 9, 3, 1000, 2, 3970};
  auto pieces = plain;
  TBlowfishCfb8 cipher("key");
  size_t pos = 0;
  for (size_t step : steps) {
    cipher.Encipher(pieces.data() + pos, step);
    pos += step;
  }
  ASSERT_EQ(pos, pieces.size());
  EXPECT_EQ(pieces, whole);
  TBlowfishCfb8 decipher("key");
  pos = 0;
  for (size_t step : steps) {
    decipher.Decipher(pieces.data() + pos, step);
    pos += step;
  }
  EXPECT_EQ(pieces, plain);
}

// One damaged enciphered byte garbles its own plain byte and the eight after
// it (while it sits in the register); everything later deciphers correctly.
TEST(BlowfishCfb8, ErrorPropagation) {
  const auto plain = RandomBytes(100, 3);
  auto data = plain;
  TBlowfishCfb8("key").Encipher(data.data(), data.size());
  const auto enciphered = data;
  // In CFB-8 a plain byte is its enciphered byte XOR a register output. The damaged byte 40
  // therefore comes back with the same single bit flipped.
  data[40] ^= 0x01;
  TBlowfishCfb8("key").Decipher(data.data(), data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    if (i == 40) {
      EXPECT_EQ(data[i], plain[i] ^ 0x01) << i;
    } else if (i < 40 || i > 48) {
      EXPECT_EQ(data[i], plain[i]) << i;
    }
  }
  // The eight bytes after the damage depend on the register that holds it.
  int garbled = 0;
  for (size_t i = 41; i <= 48; ++i) garbled += data[i] != plain[i];
  // Six of eight rather than all eight, because a garbled byte can still equal the plain byte by
  // chance.
  EXPECT_GE(garbled, 6);

  // A changed plain byte changes its enciphered byte and everything after it.
  auto changed = plain;
  changed[40] ^= 0x80;
  TBlowfishCfb8("key").Encipher(changed.data(), changed.size());
  for (size_t i = 0; i < 40; ++i) EXPECT_EQ(changed[i], enciphered[i]) << i;
  int differ = 0;
  for (size_t i = 40; i < changed.size(); ++i) differ += changed[i] != enciphered[i];
  // Bytes 40 to 99 are 60 positions, and at least 55 must differ.
  EXPECT_GE(differ, 55);
  EXPECT_NE(changed[40], enciphered[40]);
}

TEST(BlowfishStream, RoundTripsOfEverySize) {
  // After each transform the position stands at the end, and the bytes match a single call of the
  // feedback loop.
  for (size_t n : {0u, 1u, 7u, 8u, 9u, 32767u, 32768u, 32769u, 100000u}) {
    const auto plain = RandomBytes(n, static_cast<unsigned>(n));
    const std::string original(plain.begin(), plain.end());
    TMemoryStream stream(original);
    EncipherStream(kTuvaFileKey, stream);
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(n));
    EXPECT_EQ(stream.Bytes().size(), n);
    // The same bytes as one pass of the feedback loop: chunks carry the register.
    std::string expected = original;
    TBlowfishCfb8(BlowfishKeyBytes(kTuvaFileKey))
        .Encipher(reinterpret_cast<uint8_t*>(expected.data()), n);
    EXPECT_EQ(stream.Bytes(), expected) << n;
    stream.SetPosition(0);
    DecipherStream(kTuvaFileKey, stream);
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(n));
    EXPECT_EQ(stream.Bytes(), original) << n;
  }
}

TEST(BlowfishStream, TransformsFromThePositionToTheEnd) {
  TMemoryStream stream(std::string("headerBODY"));
  // Only the bytes from position 6 on are transformed, and the six header bytes stay as they were.
  stream.SetPosition(6);
  EncipherStream("key", stream);
  EXPECT_EQ(stream.Bytes().substr(0, 6), "header");
  EXPECT_NE(stream.Bytes().substr(6), "BODY");
  stream.SetPosition(6);
  DecipherStream("key", stream);
  EXPECT_EQ(stream.Bytes(), "headerBODY");
  // At the end there is nothing to change.
  EncipherStream("key", stream);
  EXPECT_EQ(stream.Bytes(), "headerBODY");
}

TEST(BlowfishStream, LongKeyLeavesTheStreamUntouched) {
  TMemoryStream stream(std::string("survey"));
  try {
    EncipherStream(std::string(57, 'k'), stream);
    FAIL() << "a 57-character key was accepted";
  } catch (const EBlowfishKey& e) {
    EXPECT_STREQ(e.what(), "TDCP_blowfish: Klíč je příliš dlouhý");
  }
  EXPECT_EQ(stream.Bytes(), "survey");
  // The key is refused before anything is written, so both the bytes and the position stay
  // unchanged.
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_THROW(DecipherStream(std::string(57, 'k'), stream), EBlowfishKey);
  // A 56-byte key at the same position is accepted.
  EXPECT_NO_THROW(DecipherStream(std::string(56, 'k'), stream));
}
