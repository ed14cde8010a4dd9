// Import of rotated-traverse files into the survey model: the five sections
// (stations, shots with their sections, polylines, wall areas, information
// text), their checks and Czech error texts, and the section data derived at
// the end. Names are looked up through name indices, so the import takes time
// in proportion to the size of the file.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "R_NameIndex.h"
#include "R_TextCase.h"
#include "R_TextCodec.h"
#include "Tuvalind_File.h"
#include "Tuvalind_RotFile.h"
#include "Tuvalind_RotText.h"
#include "Tuvalind_RotValues.h"

namespace {

// Styles every imported model starts with.
constexpr int kStationStyle = 0;  // stations; areas and polylines without a colour
constexpr int kShotStyle = 1;
constexpr int kSectionStyle = 2;

// The shortest lines that can hold an entry of each section ("a 0 0 0",
// "a b", "0 0 0", "a b c d"); shorter ones fail, so they size nothing.
constexpr size_t kShortestStation = 7;
constexpr size_t kShortestShot = 3;
constexpr size_t kShortestVertex = 5;
constexpr size_t kShortestArea = 7;

// A station name in eight bytes, for checking a name against the stations
// near the last one without reading their records. A name of one to eight
// bytes, none of them zero, is its bytes with a–z made A–Z (the first in the
// lowest byte, zeros after the last), so equal keys mean equal names. Any
// other name is a hash with a zero lowest byte, which no such name has, so
// equal keys then only mean the names are worth comparing.
uint64_t StationKey(std::string_view name) {
  constexpr size_t kExact = 8;
  if (name.size() <= kExact) {
    uint64_t key = 0;
    bool zero = false;
    for (size_t i = 0; i < name.size(); ++i) {
      zero |= name[i] == '\0';
      key |= uint64_t{static_cast<unsigned char>(UpperAZ(name[i]))} << (8 * i);
    }
    if (!zero) return key;
  }
  uint64_t hash = 14695981039346656037ull;
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(UpperAZ(c))) * 1099511628211ull;
  return (hash | uint64_t{1} << 63) & ~uint64_t{0xFF};
}

inline bool IsExactStationKey(uint64_t key) { return (key & 0xFF) != 0; }

// An error of the file's content; its text is shown to the user as it is.
struct TRotError {
  std::string Text;
};

class TRotImport {
 public:
  TRotImport(TTuvaFile& model, TRotLines& lines)
      : FModel(model),
        FLines(lines),
        FStations(
            [this](int i, std::string_view name) { return IsStation(i, name, StationKey(name)); }),
        FSections([this](int i) { return std::string_view(FModel.MainSections[i].Name); }),
        FStyles([this](int i) { return std::string_view(FModel.Styles[i].Name); }) {}

  void Run();
  int Counter() const { return FLines.Counter(); }

 private:
  [[noreturn]] static void Fail(std::string text) { throw TRotError{std::move(text)}; }

  // The next data line of the current section into FLine; false at the next
  // header (left in FLine) or at the end of the text.
  bool NextDataLine() {
    FLine = FLines.Next();
    return !FLine.empty() && FLine.front() != '#';
  }
  std::string_view Token() { return NextRotToken(FLine); }
  bool RestOfLine() { return !StripRot(FLine).empty(); }

  // The next token as a number; station coordinates are kept to the millimetre.
  double Coordinate(const char* missingOrIncorrect, bool toMillimetre);
  int Station(std::string_view name, const char* missingText);
  // Whether station i has that name, whose StationKey is key: told by the
  // keys alone where they are exact.
  bool IsStation(int i, std::string_view name, uint64_t key) const {
    return FStationKeys[i] == key &&
           (IsExactStationKey(key) || SameTextAZ(FModel.MainPoints[i].Name, name));
  }
  // The station of that name and key within two places of around, or -1.
  int NearStation(int around, std::string_view name, uint64_t key) const;
  int StyleForColor(std::string_view token);
  int StyleOfColor(std::string_view token);
  int Section(std::string_view name);
  void AddDefaultStyles();

  void ReadStations();
  void ReadShots();
  void ReadPolyline();
  void ReadAreas();
  void ReadInfo();
  void DeriveSections();

  TTuvaFile& FModel;
  TRotLines& FLines;
  std::string_view FLine;              // the rest of the current line
  TNameIndex FStations;                // unique names, so the only match is also the last
  std::vector<uint64_t> FStationKeys;  // StationKey of every station's name
  TNameIndex FSections;                // the first section of a name
  TNameIndex FStyles;                  // the last style of a name
  // The station a name referred to last, and the one before the last jump:
  // a traverse that branches off comes back to where it left.
  int FLastStation = 0;
  int FOtherStation = 0;
  // The last colour token and section name read, with what they gave.
  std::string FLastColor;
  int FLastColorStyle = -1;
  std::string FLastSection;
  int FLastSectionIndex = -1;
  std::string FHeader;  // the header line to be read next
  bool FStationsRead = false;
  bool FShotsRead = false;
};

double TRotImport::Coordinate(const char* missingOrIncorrect, bool toMillimetre) {
  double v = 0;
  if (toMillimetre ? TakeRotCoordinate(FLine, v) : TakeRotNumber(FLine, v)) return v;
  const std::string_view token = Token();
  if (token.empty() || !ParseRotNumber(token, v)) Fail(missingOrIncorrect);
  return toMillimetre ? RoundTo(v, -3) : v;
}

// The station a name token refers to; a missing name fails with missingText.
// A traverse names its stations again close to where it listed them, so the
// neighbours of the station found last, then those of the station before the
// last jump, are tried before the index, by their keys, which lie close
// together where the records would each be a cache miss; station names are
// unique, so a neighbour of that name is the station.
int TRotImport::Station(std::string_view name, const char* missingText) {
  if (name.empty()) Fail(missingText);
  const uint64_t key = StationKey(name);
  const int near = NearStation(FLastStation, name, key);
  if (near >= 0) return FLastStation = near;
  int found = NearStation(FOtherStation, name, key);
  if (found < 0) {
    found = FStations.Find(name);
    if (found < 0) Fail("bod " + std::string(name) + " nenalezen");
  }
  FOtherStation = FLastStation;
  return FLastStation = found;
}

int TRotImport::NearStation(int around, std::string_view name, uint64_t key) const {
  const int count = static_cast<int>(FStationKeys.size());
  for (const int step : {0, 1, -1, 2, -2}) {
    const int i = around + step;
    if (i >= 0 && i < count && IsStation(i, name, key)) return i;
  }
  return -1;
}

int TRotImport::StyleForColor(std::string_view token) {
  // Areas of one kind follow one another with the same colour token; a
  // token's style never changes once it exists.
  if (token != FLastColor) {
    FLastColorStyle = StyleOfColor(token);
    FLastColor = token;
  }
  return FLastColorStyle;
}

int TRotImport::StyleOfColor(std::string_view token) {
  const int found = FStyles.Find(token);
  if (found >= 0) return found;
  const uint32_t color = RotColor(token);
  if (color == 0) Fail("neznámá barva");
  const int index = static_cast<int>(FModel.Styles.size());
  FModel.Styles.push_back({std::string(token), color, 0, 255});
  FStyles.Assign(token, index);
  return index;
}

void TRotImport::AddDefaultStyles() {
  const TModelStyle defaults[] = {{"Body polygony", 0xFFFF0000, 0, 255},
                                  {"Polygon", 0xFF000000, 0, 255},
                                  {"Sekce", 0xFF000080, 0, 255}};
  for (const TModelStyle& s : defaults) {
    FModel.Styles.push_back(s);
    FStyles.Assign(s.Name, static_cast<int>(FModel.Styles.size()) - 1);
  }
}

void TRotImport::ReadStations() {
  // A second station list would leave the shots and areas read so far
  // pointing at the wrong stations.
  if (FStationsRead) Fail("sekce SOURADNICE je duplicitní");
  FStationsRead = true;
  // Every data line is one station or ends the import, so the lines ahead
  // that can hold a station size the list and the name index.
  const size_t expected = FLines.DataLinesAhead(kShortestStation);
  auto& points = FModel.MainPoints;
  points.clear();
  points.reserve(expected);
  FStationKeys.clear();
  FStationKeys.reserve(expected);
  FStations.Reserve(expected);
  while (NextDataLine()) {
    const std::string_view name = Token();
    if (name.empty()) Fail("popis souřadnic nenalezen");
    const int index = static_cast<int>(points.size());
    if (FStations.Insert(name, index) != index)
      Fail("jméno bodu " + std::string(name) + " je duplicitní");
    TMapCoordF3d c;
    c.Y = Coordinate("souřadnice Y nenalezena nebo nekorektní", true);
    c.X = Coordinate("souřadnice X nenalezena nebo nekorektní", true);
    c.H = Coordinate("souřadnice H nenalezena nebo nekorektní", true);
    const std::string_view caption = Token();
    if (RestOfLine()) Fail("nalezeny neznámá data pro sekci SOURADNICE");
    points.push_back({c, std::string(name), std::string(caption), kStationStyle, true, false});
    FStationKeys.push_back(StationKey(name));
  }
  points.shrink_to_fit();
}

// The section of a name, made when it is new. The shots of a branch follow
// one another, and a name keeps its section once it has one.
int TRotImport::Section(std::string_view name) {
  if (name == FLastSection) return FLastSectionIndex;
  const int next = static_cast<int>(FModel.MainSections.size());
  const int index = FSections.Insert(name, next);
  if (index == next) {
    TMainSection& s = FModel.MainSections.emplace_back();
    s.Name = name;
    s.Style = kSectionStyle;
  }
  FLastSection = name;
  FLastSectionIndex = index;
  return index;
}

void TRotImport::ReadShots() {
  if (FShotsRead) Fail("sekce VEKTORY je duplicitní");
  FShotsRead = true;
  auto& lines = FModel.MainLines;
  lines.clear();
  lines.reserve(FLines.DataLinesAhead(kShortestShot));
  while (NextDataLine()) {
    TMainLine l;
    l.A = Station(Token(), "popis vektorů nenalezen");
    l.B = Station(Token(), "druhý bod vektoru nezadán");
    const std::string_view section = Token();
    if (!section.empty()) l.Section = Section(section);
    if (RestOfLine()) Fail("nalezena neznámá data");
    l.Style = kShotStyle;
    l.Visible = true;
    lines.push_back(l);
  }
  lines.shrink_to_fit();
}

void TRotImport::ReadPolyline() {
  FModel.Polylines.emplace_back();
  const std::string_view color = Token();
  const int style = color.empty() ? kStationStyle : StyleForColor(color);
  TPolyline& pl = FModel.Polylines.back();
  pl.Style = style;
  pl.Visible = true;
  pl.Coords.reserve(FLines.DataLinesAhead(kShortestVertex));
  while (NextDataLine()) {
    TMapCoordF3d c;
    c.Y = Coordinate("souřadnice Y nenalezena nebo nekorektní", false);
    c.X = Coordinate("souřadnice X nenalezena nebo nekorektní", false);
    c.H = Coordinate("souřadnice H nenalezena nebo nekorektní", false);
    pl.Coords.push_back(c);
  }
  pl.Coords.shrink_to_fit();
}

void TRotImport::ReadAreas() {
  FModel.SkinAreas.reserve(FModel.SkinAreas.size() + FLines.DataLinesAhead(kShortestArea));
  while (NextDataLine()) {
    TSkinArea a;
    a.A = Station(Token(), "popis polygonu nenalezen");
    a.B = Station(Token(), "druhý bod polygonu nezadán");
    a.C = Station(Token(), "třetí bod polygonu nezadán");
    a.D = Station(Token(), "čtvrtý bod polygonu nezadán");
    const std::string_view color = Token();
    a.Style = color.empty() ? kStationStyle : StyleForColor(color);
    a.Visible = true;
    FModel.SkinAreas.push_back(a);
  }
}

void TRotImport::ReadInfo() {
  while (NextDataLine()) {
    FModel.Info += Token();
    FModel.Info += "\r\n";
  }
}

void TRotImport::Run() {
  AddDefaultStyles();
  FLine = FLines.Next();
  for (;;) {
    if (Token() != "#") Fail("# nenalezen");
    const std::string_view keyword = Token();
    if (SameTextAZ(keyword, "SOURADNICE")) {
      ReadStations();
    } else if (SameTextAZ(keyword, "VEKTORY")) {
      ReadShots();
    } else if (keyword == "POLYLINE") {
      ReadPolyline();
    } else if (keyword == "POLYGON") {
      ReadAreas();
    } else if (keyword == "INFO") {
      ReadInfo();
    } else {
      // A keyword that names no section consumes nothing: the rest of its
      // header line must start the next header, wherever the line stands.
      continue;
    }
    // A header with nothing but comments after it, ending a section, is not
    // read: the file is complete. Looking ahead may take the next block of
    // the file, so the header is kept first.
    FHeader = FLine;
    if (FLines.AtEnd()) break;
    FLine = FHeader;
  }
  FModel.RecalcSections();
}

// Reads the lines into a model emptied first, so that what was in it before
// cannot mix with the survey read. Every failure of reading (for want of
// memory, too) becomes the returned text, with the line reached so far.
std::string ReadRot(TTuvaFile& model, TRotLines& lines, int& ErrorLine) {
  ErrorLine = 0;
  model.Clear();
  TRotImport import(model, lines);
  try {
    import.Run();
  } catch (const TRotError& e) {
    ErrorLine = import.Counter();
    return e.Text;
  } catch (const TRotReadError&) {
    throw;
  } catch (const std::exception& e) {
    ErrorLine = import.Counter();
    return e.what();
  }
  model.Changed = true;
  return {};
}

}  // namespace

std::string TTuvaFile::ImportRot(const std::string& FileName, int& ErrorLine) {
  ErrorLine = 0;
  const std::string unreadable = "chyba při čtení souboru " + FileName;
  try {
    TRotFileText text;
    std::string reason;
    if (!text.Open(FileName, reason)) return unreadable;
    TRotLines lines(text, text.Census());
    return ReadRot(*this, lines, ErrorLine);
  } catch (const TRotReadError&) {
    ErrorLine = 0;
    return unreadable;
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::string TTuvaFile::ImportRotText(std::string_view bytes, int& ErrorLine) {
  ErrorLine = 0;
  try {
    const std::string text = DecodeTextBytes(std::string(bytes));
    TRotLines lines(text);
    return ReadRot(*this, lines, ErrorLine);
  } catch (const std::exception& e) {
    return e.what();
  }
}
