// Import of processed Survex files into the survey model. The file has no
// station records of its own: a station is a position, named by the labels at
// that position, and legs run between positions. The items are read in the
// file's order into stations, shots, sections and polylines; names, walls,
// coordinates and the information text are settled at the end, when every
// label of every position is known.
#include "Tuvalind_Survex3d.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iterator>
#include <new>
#include <unordered_map>
#include <vector>

#include "R_NameIndex.h"
#include "R_SafeFile.h"
#include "R_TextCodec.h"
#include "Tuvalind_Survex3dItems.h"
#include "Tuvalind_Survex3dNames.h"
#include "Tuvalind_Survex3dPlace.h"
#include "Tuvalind_Survex3dStations.h"
#include "Tuvalind_Survex3dWalls.h"

namespace {

constexpr int kStationStyle = 0;
constexpr int kShotStyle = 1;
constexpr int kSectionStyle = 2;
const TModelStyle kStyles[] = {{"Body polygony", 0xFFFF0000, 0, 255},
                               {"Polygon", 0xFF000000, 0, 255},
                               {"Sekce", 0xFF000080, 0, 255}};
// Named like the colours of rotated-traverse files, so an export reads back the same.
const TModelStyle kSurfaceStyle{"GREEN", 0xFF008000, 0, 255};
const TModelStyle kWallStyle{"SILVER", 0xFFC0C0C0, 0, 255};

constexpr const char* kEntranceCaption = "vchod";
constexpr const char* kFixedCaption = "pevný bod";
constexpr const char* kCrLf = "\r\n";

// A shot whose section follows from its stations' names, settled at the end.
constexpr int kSectionFromNames = -2;

double Metres(int32_t cm) { return cm / 100.0; }

// The survey of a station name: the name without its last component.
std::string_view PrefixOf(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
}

std::string TextOf(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Cp1250ToUtf8(bytes);
}

// The file's timestamp for the information text: Unix seconds written as
// "@seconds" as a UTC date and time, anything else as it is.
std::string DateText(const std::string& timestamp) {
  if (timestamp.size() > 1 && timestamp[0] == '@') {
    long long seconds = 0;
    const char* end = timestamp.data() + timestamp.size();
    const auto r = std::from_chars(timestamp.data() + 1, end, seconds);
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    if (r.ec == std::errc() && r.ptr == end && gmtime_r(&t, &tm)) {
      char buf[64];
      if (std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S UTC", &tm)) return buf;
    }
  }
  return TextOf(timestamp);
}

class TSvx3dImport {
 public:
  TSvx3dImport(TTuvaFile& model, std::string_view bytes, const std::string& fileName)
      : FModel(model),
        FBytes(bytes),
        FFileName(fileName),
        FBudget(bytes.size()),
        FSections([this](int i) { return std::string_view(FModel.MainSections[i].Name); }) {}

  void Run();

 private:
  void MakeStations();
  int NextStation();
  int SectionOf(std::string_view survey);
  void OnLabel(const TSvx3dItem& item, int station);
  // stations: the stations the leg asked for, its end last.
  void OnLine(const TSvx3dItem& item, const int* stations, int count);
  void OnXSect(const TSvx3dItem& item);
  int StyleOf(const TModelStyle& style, int& index);

  void SettleSectionsFromNames();
  void SettleSectionNames();
  std::vector<TSvx3dXSect> ResolveXSects() const;
  void SetCaptions();
  void WriteInfo(const std::string& placementNote);

  TTuvaFile& FModel;
  std::string_view FBytes;
  const std::string& FFileName;
  TSvx3dHeader FHeader;
  TNameBudget FBudget;
  // The station of each request of the traverse (TStationRequests), in order.
  std::vector<int32_t> FAsked;
  size_t FNextAsked = 0;
  TNameIndex FSections;
  std::vector<uint32_t> FStationFlags;  // the flags of all labels of each station
  // Names of stations that have a better one, for cross-sections that use them.
  std::vector<std::pair<std::string, int>> FAliases;
  struct TRawXSect {
    std::string Name;
    int32_t Left = 0, Right = 0;
    bool Last = false;
    size_t Offset = 0;
  };
  std::vector<TRawXSect> FXSects;
  // Where the traverse stands: the position of the last MOVE or LINE, and
  // the station of the last underground leg's end.
  TStationRequests FRequests;
  int32_t FX = 0, FY = 0, FZ = 0;
  int FStation = -1;
  // The label the last leg was read with and its section.
  uint64_t FLegLabel = ~uint64_t{0};
  int FLegSection = -1;
  int FSurfaceLine = -1;  // the polyline a surface leg from here continues, or -1
  int FSurfaceStyle = -1;
  int FWallStyle = -1;
};

// The stations of all positions the traverse asks for, found in a pass of
// their own over the file and made in the order of their first request.
void TSvx3dImport::MakeStations() {
  TSvx3dReader reader(FBytes);
  TSvx3dHeader header;
  reader.ReadHeader(header);
  std::vector<TCmPoint> positions;
  FAsked = ResolveStations(reader, FBytes.size(), positions);
  FModel.MainPoints.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    TMainPoint& p = FModel.MainPoints[i];
    p.Coord = {Metres(positions[i].X), Metres(positions[i].Y), Metres(positions[i].Z)};
    p.Style = kStationStyle;
  }
  FStationFlags.assign(positions.size(), 0);
}

// The station of the next request, the one a few requests on fetched ahead.
int TSvx3dImport::NextStation() {
  if (FNextAsked + kFetchAhead < FAsked.size()) {
    const int32_t later = FAsked[FNextAsked + kFetchAhead];
    __builtin_prefetch(&FModel.MainPoints[later].Name);
    __builtin_prefetch(&FStationFlags[later]);
  }
  return FAsked[FNextAsked++];
}

int TSvx3dImport::SectionOf(std::string_view survey) {
  if (survey.empty()) return kSectionFromNames;
  const int found = FSections.Find(survey);
  if (found >= 0) return found;
  FBudget.Take(survey.size());
  const int index = static_cast<int>(FModel.MainSections.size());
  FModel.MainSections.push_back({std::string(survey), {}, 0, kSectionStyle});
  FSections.Insert(survey, index);
  return index;
}

int TSvx3dImport::StyleOf(const TModelStyle& style, int& index) {
  if (index < 0) {
    index = static_cast<int>(FModel.Styles.size());
    FModel.Styles.push_back(style);
  }
  return index;
}

void TSvx3dImport::OnLabel(const TSvx3dItem& item, int station) {
  FStationFlags[station] |= item.Flags;
  std::string& name = FModel.MainPoints[station].Name;
  if (name == item.Label) return;
  FBudget.Take(item.Label.size());
  if (name.empty()) {
    name = item.Label;
  } else if (BetterStationName(item.Label, name)) {
    FAliases.emplace_back(std::move(name), station);
    name = item.Label;
  } else {
    FAliases.emplace_back(std::string(item.Label), station);
  }
}

void TSvx3dImport::OnLine(const TSvx3dItem& item, const int* stations, int count) {
  if (item.Flags & kSvxLegSurface) {
    // A surface leg continues the polyline of the surface leg before it.
    if (FSurfaceLine < 0) {
      FSurfaceLine = static_cast<int>(FModel.Polylines.size());
      TPolyline line;
      line.Style = StyleOf(kSurfaceStyle, FSurfaceStyle);
      line.Coords.push_back({Metres(FX), Metres(FY), Metres(FZ)});
      FModel.Polylines.push_back(std::move(line));
    }
    FModel.Polylines[FSurfaceLine].Coords.push_back(
        {Metres(item.X), Metres(item.Y), Metres(item.Z)});
  } else {
    FSurfaceLine = -1;
    if (item.LabelVersion != FLegLabel) {
      FLegLabel = item.LabelVersion;
      FLegSection = SectionOf(item.Label);
    }
    // A leg that continues the one before it starts at that one's station.
    const int from = count == 2 ? stations[0] : FStation;
    FStation = stations[count - 1];
    TMainLine shot;
    shot.A = from;
    shot.B = FStation;
    shot.Section = FLegSection;
    shot.Style = kShotStyle;
    FModel.MainLines.push_back(shot);
  }
  FX = item.X;
  FY = item.Y;
  FZ = item.Z;
}

void TSvx3dImport::OnXSect(const TSvx3dItem& item) {
  FBudget.Take(item.Label.size());
  // An omitted width is negative; the wall then runs along the traverse.
  FXSects.push_back({std::string(item.Label), std::max(item.L, 0), std::max(item.R, 0),
                     (item.Flags & kSvxXSectLast) != 0, item.Offset});
}

void TSvx3dImport::SettleSectionsFromNames() {
  for (TMainLine& shot : FModel.MainLines) {
    if (shot.Section != kSectionFromNames) continue;
    std::string_view survey = PrefixOf(FModel.MainPoints[shot.B].Name);
    if (survey.empty()) survey = PrefixOf(FModel.MainPoints[shot.A].Name);
    shot.Section = survey.empty() ? -1 : SectionOf(survey);
  }
}

// Section names as UTF-8: a text that is not is read as Windows-1250, which
// may make it equal to another name; the later one then gets "~2", "~3" ...
void TSvx3dImport::SettleSectionNames() {
  TNameIndex names([this](int i) { return std::string_view(FModel.MainSections[i].Name); });
  for (size_t i = 0; i < FModel.MainSections.size(); ++i) {
    std::string& name = FModel.MainSections[i].Name;
    if (!IsValidUtf8(name)) name = Cp1250ToUtf8(name);
    const std::string base = name;
    for (int n = 2; names.Insert(name, static_cast<int>(i)) != static_cast<int>(i); ++n)
      name = base + "~" + std::to_string(n);
  }
}

// The cross-sections with their stations, found by any name the file gave them.
std::vector<TSvx3dXSect> TSvx3dImport::ResolveXSects() const {
  std::vector<TSvx3dXSect> resolved;
  if (FXSects.empty()) return resolved;
  std::unordered_map<std::string_view, int> byName;
  for (size_t i = 0; i < FModel.MainPoints.size(); ++i)
    if (!FModel.MainPoints[i].Name.empty())
      byName.emplace(FModel.MainPoints[i].Name, static_cast<int>(i));
  for (const auto& [name, station] : FAliases) byName.emplace(name, station);
  resolved.reserve(FXSects.size());
  for (const TRawXSect& x : FXSects) {
    const auto it = byName.find(x.Name);
    if (it == byName.end())
      throw TSvx3dError{"průřez u neznámého bodu " + TextOf(x.Name), x.Offset};
    resolved.push_back({it->second, Metres(x.Left), Metres(x.Right), x.Last});
  }
  return resolved;
}

void TSvx3dImport::SetCaptions() {
  for (size_t i = 0; i < FStationFlags.size(); ++i) {
    const bool entrance = FStationFlags[i] & kSvxStationEntrance;
    const bool fixed = FStationFlags[i] & kSvxStationFixed;
    std::string& caption = FModel.MainPoints[i].Caption;
    if (entrance) caption = kEntranceCaption;
    if (entrance && fixed) caption += ", ";
    if (fixed) caption += kFixedCaption;
  }
}

void TSvx3dImport::WriteInfo(const std::string& placementNote) {
  std::string& info = FModel.Info;
  if (!FHeader.Title.empty()) info += "Název: " + TextOf(FHeader.Title) + kCrLf;
  const size_t slash = FFileName.find_last_of('/');
  info +=
      "Soubor: " + TextOf(slash == std::string::npos ? FFileName : FFileName.substr(slash + 1)) +
      kCrLf;
  if (!FHeader.Timestamp.empty()) info += "Datum: " + DateText(FHeader.Timestamp) + kCrLf;
  if (!FHeader.CoordSystem.empty())
    info += "Souřadnicový systém: " + TextOf(FHeader.CoordSystem) + kCrLf;
  if (!placementNote.empty()) info += placementNote + kCrLf;
}

void TSvx3dImport::Run() {
  TSvx3dReader reader(FBytes);
  reader.ReadHeader(FHeader);
  MakeStations();
  FModel.Styles.assign(std::begin(kStyles), std::end(kStyles));
  TSvx3dItem item;
  while (reader.Next(item)) {
    // The same requests as in the first pass, so the stations come in order.
    int stations[2] = {-1, -1};
    int count = 0;
    FRequests.Visit(item, [&](int32_t, int32_t, int32_t) { stations[count++] = NextStation(); });
    switch (item.Kind) {
      case TSvx3dKind::Move:
        FX = item.X;
        FY = item.Y;
        FZ = item.Z;
        FSurfaceLine = -1;
        break;
      case TSvx3dKind::Line:
        OnLine(item, stations, count);
        break;
      case TSvx3dKind::Label:
        // An anonymous station asks for none: it is named, if at all, by its legs.
        if (count > 0) OnLabel(item, stations[0]);
        break;
      case TSvx3dKind::XSect:
        OnXSect(item);
        break;
    }
  }
  const std::vector<TSvx3dXSect> xsects = ResolveXSects();
  SettleSectionsFromNames();
  SettleSectionNames();
  std::vector<bool> named(FModel.MainPoints.size());
  for (size_t i = 0; i < named.size(); ++i) named[i] = !FModel.MainPoints[i].Name.empty();
  TStationNames names(FModel, FBudget);
  names.NameAll(named);
  SetCaptions();
  if (!xsects.empty()) AddSurvex3dWalls(FModel, xsects, StyleOf(kWallStyle, FWallStyle), names);
  WriteInfo(PlaceSurvex3dPoints(FModel, FHeader.CoordSystem, FHeader.ExtendedElevation));
  FModel.RecalcSections();
  FModel.Changed = true;
}

std::string ErrorText(const std::string& fileName, const TSvx3dError& e) {
  std::string text = fileName + ": " + e.Text;
  if (e.Offset != std::string_view::npos) text += " (bajt " + std::to_string(e.Offset) + ")";
  return text;
}

}  // namespace

std::string ImportSurvex3dBytes(TTuvaFile& model, std::string_view bytes,
                                const std::string& fileName) {
  try {
    TSvx3dImport(model, bytes, fileName).Run();
  } catch (const TSvx3dError& e) {
    return ErrorText(fileName, e);
  } catch (const std::bad_alloc&) {
    return fileName + ": nedostatek paměti";
  }
  return std::string();
}

std::string ImportSurvex3d(TTuvaFile& model, const std::string& fileName) {
  std::string bytes, error;
  if (!ReadWholeFile(fileName, bytes, error))
    return fileName + ": soubor nelze přečíst (" + error + ")";
  return ImportSurvex3dBytes(model, bytes, fileName);
}
