// Decoding of the header and the items of processed Survex files, versions 3 to 8.
#include "Tuvalind_Survex3dItems.h"

#include <charconv>

namespace {

constexpr std::string_view kMagic = "Survex 3D Image File\n";
constexpr int kOldestVersion = 3;
constexpr int kNewestVersion = 8;
// The longest version text shown in an error; anything longer is cut.
constexpr size_t kShownVersion = 16;

// Versions 3 to 7 keep the last 16 characters out of the dot-trimming codes,
// as codes 0x10 to 0x1f remove 1 to 16 characters.
constexpr size_t kTrimBeforeDots = 16;

// The version text as the error shows it: printable ASCII only, cut short.
std::string ShownVersion(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, kShownVersion)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > kShownVersion) shown += "...";
  return shown;
}

int VersionOf(std::string_view text) {
  int version = 0;
  if (text.size() < 2 || text[0] != 'v') return 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data() + 1, end, version);
  if (r.ec != std::errc() || r.ptr != end) return 0;
  return version;
}

std::string Hex(uint8_t code) {
  constexpr char kDigits[] = "0123456789abcdef";
  return std::string("0x") + kDigits[code >> 4] + kDigits[code & 0x0f];
}

}  // namespace

void TSvx3dReader::Fail(std::string text, size_t offset) const {
  throw TSvx3dError{std::move(text), offset};
}

void TSvx3dReader::Need(size_t count) const {
  if (FBytes.size() - FPos < count) Fail("soubor končí předčasně", FBytes.size());
}

uint8_t TSvx3dReader::Byte() {
  Need(1);
  return static_cast<uint8_t>(FBytes[FPos++]);
}

uint32_t TSvx3dReader::U16() {
  Need(2);
  const auto* p = reinterpret_cast<const unsigned char*>(FBytes.data() + FPos);
  FPos += 2;
  return uint32_t{p[0]} | uint32_t{p[1]} << 8;
}

uint32_t TSvx3dReader::U32() {
  Need(4);
  const auto* p = reinterpret_cast<const unsigned char*>(FBytes.data() + FPos);
  FPos += 4;
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

int32_t TSvx3dReader::I32() { return static_cast<int32_t>(U32()); }

std::string_view TSvx3dReader::Line() {
  const size_t end = FBytes.find('\n', FPos);
  if (end == std::string_view::npos) Fail("soubor končí předčasně", FBytes.size());
  const std::string_view line = FBytes.substr(FPos, end - FPos);
  FPos = end + 1;
  return line;
}

void TSvx3dReader::Skip(size_t count) {
  Need(count);
  FPos += count;
}

void TSvx3dReader::ReadHeader(TSvx3dHeader& header) {
  if (FBytes.substr(0, kMagic.size()) != kMagic)
    Fail("není to soubor Survex 3D", std::string_view::npos);
  FPos = kMagic.size();
  const size_t versionEnd = FBytes.find('\n', FPos);
  const std::string_view versionText = FBytes.substr(
      FPos, versionEnd == std::string_view::npos ? FBytes.size() - FPos : versionEnd - FPos);
  FVersion = VersionOf(versionText);
  if (FVersion < kOldestVersion || FVersion > kNewestVersion)
    Fail("nepodporovaná verze souboru Survex 3D: " + ShownVersion(versionText),
         std::string_view::npos);
  Line();
  header = TSvx3dHeader{};
  header.Version = FVersion;
  if (FVersion >= 8) {
    // Title, coordinate system and items this reader does not know, separated
    // by zero bytes.
    const std::string_view meta = Line();
    const size_t zero = meta.find('\0');
    header.Title = std::string(meta.substr(0, zero));
    if (zero != std::string_view::npos) {
      const std::string_view rest = meta.substr(zero + 1);
      header.CoordSystem = std::string(rest.substr(0, rest.find('\0')));
    }
    header.Timestamp = std::string(Line());
    header.ExtendedElevation = (Byte() & 0x80) != 0;
  } else {
    header.Title = std::string(Line());
    header.Timestamp = std::string(Line());
  }
}

void TSvx3dReader::ReadCoords(TSvx3dItem& item) {
  Need(12);
  item.X = I32();
  item.Y = I32();
  item.Z = I32();
}

// Passage dimensions: 2 bytes each (0xffff when omitted), or 4 bytes when wide.
void TSvx3dReader::ReadDims(TSvx3dItem& item, bool wide) {
  int32_t* dims[] = {&item.L, &item.R, &item.U, &item.D};
  for (int32_t* d : dims) *d = wide ? I32() : static_cast<int16_t>(U16());
}

void TSvx3dReader::ModifyLabel() {
  size_t drop = 0, add = 0;
  if (const uint8_t b = Byte(); b != 0) {
    drop = b >> 4;
    add = b & 0x0f;
  } else {
    const uint8_t d = Byte();
    drop = d != 0xff ? d : U32();
    const uint8_t a = Byte();
    add = a != 0xff ? a : U32();
  }
  if (drop > FLabel.size()) Fail("jmenovka se zkracuje o víc znaků, než má");
  if (add > FBytes.size() - FPos) Fail("jmenovka přesahuje konec souboru");
  if (drop == 0 && add == 0) return;
  FLabel.resize(FLabel.size() - drop);
  FLabel.append(FBytes.substr(FPos, add));
  FPos += add;
  ++FLabelVersion;
}

void TSvx3dReader::AppendLabel() {
  size_t length = Byte();
  if (length == 0xfe)
    length = U16() + 0xfe;
  else if (length == 0xff)
    length = U32();
  if (length > FBytes.size() - FPos) Fail("jmenovka přesahuje konec souboru");
  if (length == 0) return;
  FLabel.append(FBytes.substr(FPos, length));
  FPos += length;
  ++FLabelVersion;
}

void TSvx3dReader::Trim(size_t count) {
  if (count >= FLabel.size()) Fail("jmenovka se zkracuje o víc znaků, než má");
  FLabel.resize(FLabel.size() - count);
  ++FLabelVersion;
}

// Removes everything after the dots-th dot from the end; the dot stays.
void TSvx3dReader::TrimToDot(int dots) {
  size_t end = FLabel.size();
  for (int i = 0; i < dots; ++i) {
    const size_t dot = end == 0 ? std::string::npos : FLabel.rfind('.', end - 1);
    if (dot == std::string::npos) Fail("jmenovka se zkracuje o víc teček, než má");
    end = dot;
  }
  FLabel.resize(end + 1);
  ++FLabelVersion;
}

bool TSvx3dReader::MoveItem(TSvx3dItem& item) {
  item.Kind = TSvx3dKind::Move;
  item.Flags = 0;
  ReadCoords(item);
  FHaveFrom = true;
  return true;
}

bool TSvx3dReader::LineItem(TSvx3dItem& item, uint32_t flags, size_t at) {
  if (!FHaveFrom) Fail("úsek bez výchozího bodu", at);
  item.Kind = TSvx3dKind::Line;
  item.Flags = flags;
  ReadCoords(item);
  return true;
}

bool TSvx3dReader::LabelItem(TSvx3dItem& item, uint32_t flags) {
  item.Kind = TSvx3dKind::Label;
  item.Flags = flags;
  ReadCoords(item);
  return true;
}

bool TSvx3dReader::XSectItem(TSvx3dItem& item, uint8_t code) {
  item.Kind = TSvx3dKind::XSect;
  item.Flags = code & kSvxXSectLast;
  ReadDims(item, code >= 0x32);
  return true;
}

bool TSvx3dReader::Next(TSvx3dItem& item) {
  const bool more = FVersion >= 8 ? NextV8(item) : NextOld(item);
  if (more) {
    item.Label = FLabel;
    item.LabelVersion = FLabelVersion;
  }
  return more;
}

bool TSvx3dReader::NextV8(TSvx3dItem& item) {
  // The legs start without a style, so the first 0x00 sets the normal one and
  // only a second one ends the data.
  for (;;) {
    const size_t at = FPos;
    const uint8_t code = Byte();
    item.Offset = at;
    if (code == 0x00) {  // the normal leg style, or the end when it is set already
      if (FStyleNormal) return false;
      FStyleNormal = true;
    } else if (code <= 0x04) {  // another style of the legs that follow
      FStyleNormal = false;
    } else if (code == 0x0f) {
      return MoveItem(item);
    } else if (code >= 0x10 && code <= 0x13) {  // survey dates
      constexpr size_t kDateBytes[] = {0, 2, 3, 4};
      Skip(kDateBytes[code - 0x10]);
    } else if (code == 0x1f) {  // error of a traverse
      Skip(20);
    } else if (code >= 0x30 && code <= 0x33) {
      ModifyLabel();
      return XSectItem(item, code);
    } else if (code >= 0x40 && code <= 0x7f) {
      if ((code & 0x20) == 0) ModifyLabel();
      return LineItem(item, code & 0x1f, at);
    } else if (code >= 0x80) {
      ModifyLabel();
      return LabelItem(item, code & 0x7f);
    } else {
      Fail("neznámý kód položky " + Hex(code), at);
    }
  }
}

bool TSvx3dReader::NextOld(TSvx3dItem& item) {
  for (;;) {
    const size_t at = FPos;
    const uint8_t code = Byte();
    item.Offset = at;
    if (code == 0x00) {  // empties the label, or ends the data when it is empty
      if (FLabel.empty()) return false;
      FLabel.clear();
      ++FLabelVersion;
    } else if (code <= 0x0e) {
      if (FLabel.size() <= kTrimBeforeDots) Fail("jmenovka se zkracuje o víc znaků, než má", at);
      FLabel.resize(FLabel.size() - kTrimBeforeDots);
      TrimToDot(code);
    } else if (code == 0x0f) {
      return MoveItem(item);
    } else if (code <= 0x1f) {
      Trim(code - 0x0f);
    } else if (code == 0x20 && FVersion >= 4) {  // date: seconds, later days
      Skip(FVersion <= 6 ? 4 : 2);
    } else if (code == 0x21 && FVersion >= 4) {  // date range
      Skip(FVersion <= 6 ? 8 : 3);
    } else if (code == 0x22 && FVersion >= 6) {  // error of a traverse
      Skip(20);
    } else if (code == 0x23 && FVersion >= 7) {  // date range in days
      Skip(4);
    } else if (code == 0x24 && FVersion >= 7) {  // no date
    } else if (code >= 0x30 && code <= 0x33 && FVersion >= 5) {
      // A cross-section's label is written like a station's.
      AppendLabel();
      return XSectItem(item, code);
    } else if (code >= 0x40 && code <= 0x7f) {
      AppendLabel();
      return LabelItem(item, code & 0x3f);
    } else if (code >= 0x80 && code <= 0xbf) {
      AppendLabel();
      return LineItem(item, code & 0x3f, at);
    } else {
      Fail("neznámý kód položky " + Hex(code), at);
    }
  }
}
