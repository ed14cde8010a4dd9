// The rotated-traverse writer. The import builds its styles as it meets
// colour tokens, so the areas and polylines are written in an order that
// makes it create them again at the same indices, each under a token whose
// colour is the style's colour.
#include "Tuvalind_FileExportRot.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "R_TextCase.h"
#include "Tuvalind_RotValues.h"

namespace {

const char kCrLf[] = "\r\n";

// The styles every import starts with.
struct TDefaultStyle {
  const char* Name;
  uint32_t Color;
};
constexpr TDefaultStyle kDefaultStyles[] = {
    {"Body polygony", 0xFFFF0000}, {"Polygon", 0xFF000000}, {"Sekce", 0xFF000080}};

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string HexColour(uint32_t color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(color));
  return buf;
}

// A token as the import reads it back: quoted when it is empty, holds a
// space or another blank, or starts with a character the reader takes for a
// quote, a header or a comment. Nothing can hold a line break, nor a quote in
// a token that needs quoting.
std::optional<std::string> Token(std::string_view text) {
  if (text.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
  bool quote = text.empty() || text[0] == '"' || text[0] == '#' || text[0] == '/';
  for (char c : text) quote = quote || IsBlank(c);
  if (!quote) return std::string(text);
  if (text.find('"') != std::string_view::npos) return std::nullopt;
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// Plain decimal notation, the shortest that reads back as the same double:
// other traverse tools may not read exponents. The widest double (a 309-digit
// integer, or a subnormal with 323 zeros after the point) fits the buffer.
bool AppendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) return false;
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (r.ec != std::errc()) return false;
  out.append(buf, r.ptr);
  return true;
}

class TRotWriter {
 public:
  TRotWriter(const TTuvaFile& file, std::string& out) : F(file), Out(out) {
    for (const TDefaultStyle& d : kDefaultStyles) ImportStyles.push_back(UpperTextAZ(d.Name));
    StyleTokens.resize(F.Styles.size());
  }

  std::string Run() {
    Out.clear();
    if (std::string e = Stations(); !e.empty()) return e;
    if (std::string e = Shots(); !e.empty()) return e;
    if (std::string e = AreasAndPolylines(); !e.empty()) return e;
    if (std::string e = Info(); !e.empty()) return e;
    // The reader stops at a header with nothing but comments after it, so
    // the last section (an empty polyline, say) would be lost. A closing
    // header that carries nothing ends the file instead; it also makes an
    // empty model a readable file.
    Out += "# INFO";
    Out += kCrLf;
    return {};
  }

 private:
  static std::string Entry(const char* kind, size_t i, const char* what) {
    return std::string(kind) + "(" + std::to_string(i) + ") " + what;
  }

  bool PutToken(std::string_view text, bool first = false) {
    const auto t = Token(text);
    if (!t) return false;
    if (!first) Out += ' ';
    Out += *t;
    return true;
  }

  bool PutCoord(const TMapCoordF3d& c) {
    for (double v : {c.Y, c.X, c.H}) {
      Out += ' ';
      if (!AppendNumber(Out, v)) return false;
    }
    return true;
  }

  bool ValidPoint(int i) const { return i >= 0 && static_cast<size_t>(i) < F.MainPoints.size(); }

  std::string Stations() {
    if (F.MainPoints.empty()) return {};
    Out += "# SOURADNICE";
    Out += kCrLf;
    for (size_t i = 0; i < F.MainPoints.size(); ++i) {
      const TMainPoint& p = F.MainPoints[i];
      if (p.Name.empty() || !PutToken(p.Name, true)) return Entry("station", i, "name");
      if (!PutCoord(p.Coord)) return Entry("station", i, "coordinates");
      if (!p.Caption.empty() && !PutToken(p.Caption)) return Entry("station", i, "caption");
      Out += kCrLf;
    }
    return {};
  }

  // The import takes the first section of a name, and creates sections in
  // the order shots first name them.
  std::string Shots() {
    if (F.MainLines.empty()) return {};
    Out += "# VEKTORY";
    Out += kCrLf;
    for (size_t i = 0; i < F.MainLines.size(); ++i) {
      const TMainLine& l = F.MainLines[i];
      if (!ValidPoint(l.A) || !ValidPoint(l.B)) return Entry("shot", i, "stations");
      PutToken(F.MainPoints[l.A].Name, true);
      PutToken(F.MainPoints[l.B].Name);
      if (l.Section >= 0) {
        if (static_cast<size_t>(l.Section) >= F.MainSections.size())
          return Entry("shot", i, "section");
        const std::string& name = F.MainSections[l.Section].Name;
        if (name.empty() || !PutToken(name)) return Entry("shot", i, "section name");
      }
      Out += kCrLf;
    }
    return {};
  }

  // A style the import already knows under a token, or one it gets for free
  // (no style, or one of its own defaults).
  bool Known(int s) const { return s < 0 || !StyleTokens[s].empty() || (s < 3 && IsDefault(s)); }

  bool IsDefault(int s) const {
    const TModelStyle& st = F.Styles[s];
    return UpperTextAZ(st.Name) == UpperTextAZ(kDefaultStyles[s].Name) &&
           st.Color == kDefaultStyles[s].Color;
  }

  // The colour token for style s; empty for the import's own first style.
  // The first use of a style the import does not know creates it.
  std::optional<std::string> StyleToken(int s) {
    if (s < 0 || (s == 0 && IsDefault(0))) return std::string();
    if (!StyleTokens[s].empty()) return StyleTokens[s];
    if (s < 3 && IsDefault(s)) return StyleTokens[s] = kDefaultStyles[s].Name;
    const TModelStyle& st = F.Styles[s];
    if (st.Color == 0) return std::nullopt;
    const auto taken = [this](const std::string& name) {
      const std::string folded = UpperTextAZ(name);
      for (const std::string& n : ImportStyles)
        if (n == folded) return true;
      return false;
    };
    std::string token = st.Name;
    if (token.empty() || !Token(token) || RotColor(token) != st.Color || taken(token))
      token = HexColour(st.Color);
    ImportStyles.push_back(UpperTextAZ(token));
    return StyleTokens[s] = token;
  }

  bool ValidStyle(int s) const { return s < static_cast<int>(F.Styles.size()); }

  // Areas and polylines merged, each kind in its own order, so that the
  // styles they introduce appear in index order.
  std::string AreasAndPolylines() {
    size_t a = 0, p = 0;
    bool inPolygon = false;
    while (a < F.SkinAreas.size() || p < F.Polylines.size()) {
      const bool hasA = a < F.SkinAreas.size(), hasP = p < F.Polylines.size();
      const int sa = hasA ? F.SkinAreas[a].Style : -1;
      const int sp = hasP ? F.Polylines[p].Style : -1;
      if ((hasA && !ValidStyle(sa)) || (hasP && !ValidStyle(sp)))
        return hasA && !ValidStyle(sa) ? Entry("area", a, "style") : Entry("polyline", p, "style");
      const int next = static_cast<int>(ImportStyles.size());
      bool takeArea;
      if (hasA && Known(sa))
        takeArea = true;
      else if (hasP && Known(sp))
        takeArea = false;
      else if (hasA && sa == next)
        takeArea = true;
      else if (hasP && sp == next)
        takeArea = false;
      else
        takeArea = hasA;
      if (takeArea) {
        if (!inPolygon) {
          Out += "# POLYGON";
          Out += kCrLf;
          inPolygon = true;
        }
        if (std::string e = Area(a); !e.empty()) return e;
        ++a;
      } else {
        inPolygon = false;
        if (std::string e = Polyline(p); !e.empty()) return e;
        ++p;
      }
    }
    return {};
  }

  std::string Area(size_t i) {
    const TSkinArea& area = F.SkinAreas[i];
    const int corners[] = {area.A, area.B, area.C, area.D};
    bool first = true;
    for (int c : corners) {
      if (!ValidPoint(c)) return Entry("area", i, "corners");
      PutToken(F.MainPoints[c].Name, first);
      first = false;
    }
    const auto style = StyleToken(area.Style);
    if (!style) return Entry("area", i, "style colour");
    if (!style->empty()) PutToken(*style);
    Out += kCrLf;
    return {};
  }

  std::string Polyline(size_t i) {
    const TPolyline& pl = F.Polylines[i];
    Out += "# POLYLINE";
    const auto style = StyleToken(pl.Style);
    if (!style) return Entry("polyline", i, "style colour");
    if (!style->empty()) PutToken(*style);
    Out += kCrLf;
    for (const TMapCoordF3d& c : pl.Coords) {
      const size_t start = Out.size();
      if (!PutCoord(c)) return Entry("polyline", i, "coordinates");
      Out.erase(start, 1);  // no separator before the first number
      Out += kCrLf;
    }
    return {};
  }

  // Each line of the text is one token of the INFO section; the import ends
  // every line it reads with CR LF.
  std::string Info() {
    if (F.Info.empty()) return {};
    Out += "# INFO";
    Out += kCrLf;
    std::string_view rest = F.Info;
    size_t line = 0;
    while (!rest.empty()) {
      const size_t end = rest.find(kCrLf);
      const std::string_view text = rest.substr(0, end);
      if (!PutToken(text, true)) return Entry("info line", line, "text");
      Out += kCrLf;
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
      ++line;
    }
    return {};
  }

  const TTuvaFile& F;
  std::string& Out;
  std::vector<std::string> ImportStyles;  // names the import will hold, folded A–Z
  std::vector<std::string> StyleTokens;   // the token each model style is written as
};

}  // namespace

std::string RotText(const TTuvaFile& File, std::string& Text) {
  std::string error = TRotWriter(File, Text).Run();
  if (!error.empty()) Text.clear();
  return error.empty() ? error : "cannot be written as a rotated traverse: " + error;
}
