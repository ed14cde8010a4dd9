// Every deciphering kernel this processor runs, with one and several threads,
// and the serial enciphering loop, byte for byte against Nettle's CFB-8.
#include <gtest/gtest.h>
#include <nettle/cfb.h>

#include <random>
#include <string>
#include <vector>

#include "R_Blowfish.h"
#include "R_BlowfishAhead.h"
#include "R_BlowfishKernel.h"
#include "Tuvalind_FileKey.h"

namespace {

std::vector<uint8_t> RandomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(gen());
  return v;
}

struct TNettleCfb8 {
  blowfish_ctx Ctx;
  uint8_t Iv[8] = {};
  explicit TNettleCfb8(const std::string& key) {
    blowfish_set_key(&Ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
    blowfish_encrypt(&Ctx, 8, Iv, Iv);
  }
  std::vector<uint8_t> Run(const std::vector<uint8_t>& in, bool encipher) {
    std::vector<uint8_t> out(in.size());
    auto* f = reinterpret_cast<nettle_cipher_func*>(blowfish_encrypt);
    if (encipher)
      cfb8_encrypt(&Ctx, f, 8, Iv, in.size(), out.data(), in.data());
    else
      cfb8_decrypt(&Ctx, f, 8, Iv, in.size(), out.data(), in.data());
    return out;
  }
};

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = {BlowfishKeyBytes(kTuvaFileKey), "k",
                                                std::string(56, '\xA7'), "weak50582"};
  return keys;
}

// Around the kernels' steps (4, 8 x 4, 16 x 3 positions), the in-place
// window (16 KiB) and the share of a thread (64 KiB).
const size_t kLengths[] = {0,     1,     7,     8,     9,     15,     16,     17,     31,
                           32,    33,    47,    48,    49,    95,     96,     97,     16383,
                           16384, 16385, 65535, 65536, 65537, 131071, 131072, 131073, 200003};
constexpr size_t kLongest = 200003;

}  // namespace

TEST(BlowfishPaths, PortablePathIsAlwaysThere) {
  ASSERT_FALSE(Cfb8Paths().empty());
  EXPECT_STREQ(Cfb8Paths().back().Name, "portable");
  EXPECT_EQ(Cfb8FastestPath().Run, Cfb8Paths().front().Run);
}

// A prefix of the enciphered bytes deciphers to the prefix of the plain
// bytes, so one reference pass per key serves every length.
TEST(BlowfishPaths, EveryPathAndThreadCountDeciphersLikeNettle) {
  for (size_t k = 0; k < Keys().size(); ++k) {
    const std::string& key = Keys()[k];
    const auto enciphered = RandomBytes(kLongest, static_cast<unsigned>(k + 10));
    const auto plain = TNettleCfb8(key).Run(enciphered, false);
    for (const TCfb8Path& path : Cfb8Paths())
      for (unsigned threads : {1u, 2u, 3u})
        for (size_t n : kLengths) {
          std::vector<uint8_t> data(enciphered.begin(), enciphered.begin() + n);
          TBlowfishCfb8(key).Decipher(data.data(), n, path, threads);
          ASSERT_TRUE(std::equal(data.begin(), data.end(), plain.begin()))
              << path.Name << ", " << threads << " threads, " << n << " bytes, key " << k;
        }
  }
}

// The register carries over between pieces whatever path and cut.
TEST(BlowfishPaths, PiecesCarryTheRegister) {
  const std::string& key = Keys()[0];
  const auto enciphered = RandomBytes(kLongest, 3);
  const auto plain = TNettleCfb8(key).Run(enciphered, false);
  const size_t cuts[] = {1, 5, 8, 40, 16385, 3, 70000, 7, 100000};
  for (const TCfb8Path& path : Cfb8Paths()) {
    auto data = enciphered;
    TBlowfishCfb8 cipher(key);
    size_t at = 0;
    for (size_t cut : cuts) {
      const size_t n = std::min(cut, data.size() - at);
      cipher.Decipher(data.data() + at, n, path, 2);
      at += n;
    }
    cipher.Decipher(data.data() + at, data.size() - at, path, 2);
    EXPECT_EQ(data, plain) << path.Name;
  }
}

TEST(BlowfishPaths, EncipheringMatchesNettle) {
  for (size_t k = 0; k < Keys().size(); ++k) {
    const std::string& key = Keys()[k];
    const auto plain = RandomBytes(70001, static_cast<unsigned>(k + 20));
    const auto expected = TNettleCfb8(key).Run(plain, true);
    for (size_t n : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{70001}}) {
      std::vector<uint8_t> data(plain.begin(), plain.begin() + n);
      TBlowfishCfb8(key).Encipher(data.data(), n);
      ASSERT_TRUE(std::equal(data.begin(), data.end(), expected.begin())) << n << ", key " << k;
    }
  }
}

// Pieces deciphered ahead on the second thread, of sizes around its parts.
TEST(BlowfishPaths, DecipheringAheadMatchesNettle) {
  const std::string& key = Keys()[0];
  const auto enciphered = RandomBytes(3 * 65536 + 200003, 6);
  const auto plain = TNettleCfb8(key).Run(enciphered, false);
  auto data = enciphered;
  TBlowfishCfb8 cipher(key);
  TDecipherAhead ahead(cipher);
  const size_t pieces[] = {1, 7, 65536, 65537, 3, 65536 + 8, 100000, 65535};
  size_t at = 0;
  for (size_t n : pieces) {
    ahead.Start(data.data() + at, n);
    at += n;
  }
  ahead.Start(data.data() + at, data.size() - at);
  ahead.Finish();
  EXPECT_EQ(data, plain);
}

// Parts deciphered from enciphered bytes that stay as they are into another
// buffer: the first eight positions take the history given, never the bytes
// that happen to lie before the input.
TEST(BlowfishPaths, PartsIntoAnotherBufferDecipherLikeNettle) {
  const std::string& key = Keys()[0];
  const auto enciphered = RandomBytes(kLongest, 8);
  const auto plain = TNettleCfb8(key).Run(enciphered, false);
  // The register, then the enciphered bytes: the eight bytes before a
  // position of the stream start at the position's index here.
  std::vector<uint8_t> before(8);
  TBlowfishCfb8(key).StartPiece(enciphered.data(), enciphered.size(), before.data());
  before.insert(before.end(), enciphered.begin(), enciphered.end());
  for (const TCfb8Path& path : Cfb8Paths())
    for (size_t at : {size_t{0}, size_t{5}, size_t{8}, size_t{16384}})
      for (size_t n : kLengths) {
        if (at + n > kLongest) continue;
        std::vector<uint8_t> in(8, 0xEE);
        in.insert(in.end(), enciphered.begin() + at, enciphered.begin() + at + n);
        std::vector<uint8_t> out(n);
        const uint8_t* history = &before[at];
        TBlowfishCfb8(key).DecipherPart(path, history, in.data() + 8, out.data(), n);
        ASSERT_TRUE(std::equal(out.begin(), out.end(), plain.begin() + at))
            << path.Name << ", from " << at << ", " << n << " bytes";
        ASSERT_TRUE(std::equal(in.begin() + 8, in.end(), enciphered.begin() + at));
      }
}

// Pieces deciphered ahead from a copy of the enciphered bytes into another
// buffer, which is how the model file is read.
TEST(BlowfishPaths, DecipheringAheadIntoAnotherBufferMatchesNettle) {
  const std::string& key = Keys()[1];
  const auto enciphered = RandomBytes(3 * 65536 + 200003, 9);
  const auto plain = TNettleCfb8(key).Run(enciphered, false);
  std::vector<uint8_t> out(enciphered.size());
  TBlowfishCfb8 cipher(key);
  TDecipherAhead ahead(cipher);
  const size_t pieces[] = {1, 7, 65536, 65537, 3, 65536 + 8, 100000, 65535};
  size_t at = 0;
  for (size_t n : pieces) {
    ahead.Start(enciphered.data() + at, out.data() + at, n);
    at += n;
  }
  ahead.Start(enciphered.data() + at, out.data() + at, enciphered.size() - at);
  ahead.Finish();
  EXPECT_EQ(out, plain);
}
