// The model file's document bytes, read in pieces and deciphered ahead.
#include "Tuvalind_FileBytes.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "M_Xml.h"
#include "R_SafeFile.h"
#include "R_TextCodec.h"

namespace {

constexpr size_t kPieceBytes = 1 << 20;
// Bytes of the previous piece kept before the current one.
constexpr size_t kKeep = 2;
// Bytes after a piece that may be looked at: the NUL after the last byte
// read, and the rest of a word read there.
constexpr size_t kSlack = 8;

// Names as the XML reader takes them: a letter or "_", then letters, digits,
// "_", "." and "-".
constexpr bool NameStart(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
constexpr bool NamePart(int c) {
  return NameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// What each byte is to a value, looked up once per byte: most values are
// plain ASCII without references, and those need neither the UTF-8 repair
// nor the decoding of references afterwards.
enum TValueByte : uint8_t { vPlain, vStop, vBreak, vHigh, vAmp };
constexpr std::array<uint8_t, 256> kValueByte = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0x80; c < 256; ++c) t[c] = vHigh;
  t['\0'] = t['"'] = t['<'] = t['>'] = vStop;
  t['\r'] = t['\n'] = vBreak;
  t['&'] = vAmp;
  return t;
}();
constexpr std::array<bool, 256> kNamePart = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = NamePart(c);
  return t;
}();

}  // namespace

TDocumentBytes::TDocumentBytes(int fd, TBlowfishCfb8* cipher, int64_t size,
                               const TFileProgress& progress)
    : Fd(fd),
      Cipher(cipher),
      Size(size),
      Progress(progress),
      Buf(new char[kKeep + kPieceBytes + kSlack]()),
      NextBuf(new char[kKeep + kPieceBytes + kSlack]()),
      Begin(kKeep),
      Cur(kKeep),
      End(kKeep) {
  // A file of one piece has nothing to decipher ahead.
  if (cipher && size > static_cast<int64_t>(kPieceBytes)) {
    Ahead.emplace(*cipher);
    Enciphered.reset(new char[kPieceBytes]);
    NextEnciphered.reset(new char[kPieceBytes]);
  }
}

bool TDocumentBytes::Rewind() {
  if (Ahead) Ahead->Finish();
  return lseek(Fd, 0, SEEK_SET) == 0;
}

void TDocumentBytes::Restart() {
  if (Ahead) Ahead->Finish();
  Begin = Cur = End = kKeep;
  Buf[End] = '\0';
  PassStart = Done;
  Primed = false;
  AtEnd = false;
}

bool TDocumentBytes::SkipName(std::string_view name) {
  const size_t n = name.size();
  if (End - Cur <= n || std::memcmp(Buf.get() + Cur, name.data(), n) != 0 ||
      kNamePart[static_cast<unsigned char>(Buf[Cur + n])])
    return false;
  Cur += n;
  return true;
}

bool TDocumentBytes::TakePlainElement(std::string_view& name, std::string_view& text) {
  const char* const p = Buf.get();
  size_t i = Cur;
  if (i == End || !NameStart(static_cast<unsigned char>(p[i]))) return false;
  const size_t nameAt = i;
  while (kNamePart[static_cast<unsigned char>(p[++i])]) {
  }
  if (i >= End || p[i] != '>') return false;
  const size_t nameSize = i - nameAt;
  const size_t textAt = ++i;
  while (kValueByte[static_cast<unsigned char>(p[i])] == vPlain) ++i;
  if (i >= End || End - i < nameSize + 3 || p[i] != '<' || p[i + 1] != '/' ||
      p[i + 2 + nameSize] != '>' || std::memcmp(p + i + 2, p + nameAt, nameSize) != 0)
    return false;
  name = std::string_view(p + nameAt, nameSize);
  text = std::string_view(p + textAt, i - textAt);
  Cur = i + nameSize + 3;
  return true;
}

size_t TDocumentBytes::ReadPiece(char* to) {
  size_t got = 0;
  while (got < kPieceBytes) {
    const long n = ReadSome(Fd, to + got, kPieceBytes - got);
    if (n < 0) {
      if (FileError.empty()) FileError = std::strerror(errno);
      break;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

// The next piece becomes the current one, its first bytes preceded by the
// last two of the piece before (the parser steps back over at most two).
// The piece after it is read while the next one may still be in work (into
// the place of the one just parsed, or beside the enciphered bytes in work
// when deciphering ahead), and is then deciphered ahead while the parser
// works: the second core need not wait for the reading.
bool TDocumentBytes::Refill() {
  if (AtEnd) return false;
  auto* const next = reinterpret_cast<uint8_t*>(NextBuf.get() + kKeep);
  if (!Primed) {
    Primed = true;
    NextGot = ReadPiece(Ahead ? Enciphered.get() : NextBuf.get() + kKeep);
    if (Ahead) Ahead->Start(reinterpret_cast<const uint8_t*>(Enciphered.get()), next, NextGot);
  }
  const size_t keep = std::min<size_t>(kKeep, End - Begin);
  std::memcpy(NextBuf.get() + kKeep - keep, Buf.get() + End - keep, keep);
  const size_t got = NextGot;
  NextGot = got > 0 ? ReadPiece(Ahead ? NextEnciphered.get() : Buf.get() + kKeep) : 0;
  if (Ahead)
    Ahead->Finish();
  else if (Cipher)
    Cipher->Decipher(next, got);
  Buf.swap(NextBuf);
  Begin = kKeep - keep;
  Cur = kKeep;
  End = kKeep + got;
  // A NUL after the last byte stops every scan of names and texts, so that
  // they need not test for the end at each byte.
  Buf[End] = '\0';
  Done += static_cast<int64_t>(got);
  if (Progress && got > 0) Progress(std::min(Done, Size), Size);
  if (got == 0) {
    AtEnd = true;
    return false;
  }
  if (Ahead && NextGot > 0) {
    Ahead->Start(reinterpret_cast<const uint8_t*>(NextEnciphered.get()),
                 reinterpret_cast<uint8_t*>(NextBuf.get() + kKeep), NextGot);
    Enciphered.swap(NextEnciphered);
  }
  return true;
}

void TDocumentBytes::ReadName(std::string& name) {
  name.clear();
  int c = NextNonSpace();
  if (c < 0) return;
  if (!NameStart(c)) {
    Back();
    return;
  }
  // Mostly the whole name lies in the buffer.
  size_t i = Cur;
  while (kNamePart[static_cast<unsigned char>(Buf[i])]) ++i;
  if (i < End) {
    name.assign(Buf.get() + Cur - 1, i - Cur + 1);
    Cur = i;
    return;
  }
  do {
    name += static_cast<char>(c);
    c = Get();
  } while (c >= 0 && NamePart(c));
  if (c >= 0) Back();
}

// value == nullptr: the value is only passed over.
void TDocumentBytes::ReadValue(std::string* value) {
  if (value) value->clear();
  bool high = false, amp = false;
  for (;;) {
    const char* p = Buf.get();
    size_t i = Cur;
    while (i < End) {
      const uint8_t kind = kValueByte[static_cast<unsigned char>(p[i])];
      if (kind == vPlain) {
        ++i;
        continue;
      }
      if (kind == vStop) {
        if (value) value->append(p + Cur, i - Cur);
        Cur = i;
        goto done;
      }
      if (kind == vBreak) {
        // A raw line break inside a value is dropped.
        if (value) value->append(p + Cur, i - Cur);
        Cur = i + 1;
      }
      high |= kind == vHigh;
      amp |= kind == vAmp;
      ++i;
    }
    if (value) value->append(p + Cur, End - Cur);
    Cur = End;
    if (!Refill()) break;
  }
done:
  if (!value) return;
  if (high && !IsValidUtf8(*value)) {
    std::string fixed;
    size_t pos = 0;
    while (pos < value->size()) AppendUtf8(fixed, NextUtf8(*value, pos));
    value->swap(fixed);
  }
  if (amp) *value = DecodeEntities(*value);
}
