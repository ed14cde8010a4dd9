// The model file's document written from the model, element by element, in
// the XML document's one layout: CR LF line ends, two spaces of indentation
// per level, "<Name/>" for an element without value and children.
#include "Tuvalind_FileWriter.h"

#include <cstdio>

#include "M_Xml.h"
#include "R_FloatText.h"
#include "R_Locale.h"

namespace {

// A piece is sent only from Close, once Buf has reached this size, so a piece may run past it by
// whatever was written since the previous Close (the 4096 bytes reserved beyond it cover a typical
// entry).
constexpr size_t kPieceBytes = 256 << 10;

// Gathers the document's text in Buf and hands it to Sink in pieces; once Sink refuses a piece,
// Stopped makes every list loop return before its next entry, and Run's last Flush then reports
// false.
class TDocumentWriter {
 public:
  TDocumentWriter(const TTuvaFile& f, const TDocumentSink& sink) : F(f), Sink(sink) {
    Buf.reserve(kPieceBytes + 4096);
    // Total counts the entries of the six lists; Done rises by one per written entry, so the sink
    // sees progress from 0 to Total (Info is not counted).
    Total = static_cast<int64_t>(f.Styles.size() + f.MainPoints.size() + f.MainSections.size() +
                                 f.MainLines.size() + f.SkinAreas.size() + f.Polylines.size());
  }

  bool Run() {
    Buf += "<?xml version=\"1.0\"?>\r\n<Tuvalind>\r\n";
    Text(1, "Info", F.Info);
    Styles();
    Points();
    Sections();
    Lines();
    Areas();
    Polylines();
    Buf += "</Tuvalind>\r\n";
    // The tail is sent even when shorter than a piece; after a stop it is not sent at all.
    return Flush();
  }

 private:
  void Indent(int level) { Buf.append(static_cast<size_t>(level) * 2, ' '); }
  void Open(int level, const char* name, const char* attributes = "") {
    Indent(level);
    Buf += '<';
    Buf += name;
    Buf += attributes;
    Buf += ">\r\n";
  }
  // Closes an element; at level 2 that is one entry of the model done.
  void Close(int level, const char* name) {
    // Done is raised before the flush below, so the piece sent here already counts this entry.
    if (level == 2) ++Done;
    Indent(level);
    Buf += "</";
    Buf += name;
    Buf += ">\r\n";
    // Flushing only at a closing tag keeps each piece ending at a line end; the failure is kept in
    // Stopped because the element writers return nothing.
    if (Buf.size() >= kPieceBytes && !Flush()) Stopped = true;
  }
  // An element with a value that needs no escaping (numbers, colours).
  void Plain(int level, const char* name, std::string_view value) {
    Indent(level);
    Buf += '<';
    Buf += name;
    Buf += '>';
    Buf += value;
    Buf += "</";
    Buf += name;
    Buf += ">\r\n";
  }
  void Text(int level, const char* name, std::string_view value) {
    // Only here is the value escaped; Plain appends its value as given.
    Plain(level, name, EncodeEntities(value));
  }
  void Integer(int level, const char* name, int64_t value) {
    Plain(level, name, std::to_string(value));
  }
  // Coordinates are written as plain values, in the user's decimal separator.
  void Coord(int level, const TMapCoordF3d& c) {
    // The separator follows the user's locale, say "12,5" instead of "12.5"; ParseModelNumber
    // reads either back.
    const char sep = DecimalSeparator();
    Plain(level, "Y", FloatToStrGeneral(c.Y, sep));
    Plain(level, "X", FloatToStrGeneral(c.X, sep));
    Plain(level, "H", FloatToStrGeneral(c.H, sep));
  }
  template <typename T>
  const std::string& NameOf(const std::vector<T>& list, int i) {
    // An index out of range, such as -1, gives the empty name, which Plain writes as "<A></A>",
    // not "<A/>".
    static const std::string none;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[i].Name : none;
  }
  void StyleRef(int level, int style) {
    // A style index out of range writes no Style element at all.
    if (style >= 0 && static_cast<size_t>(style) < F.Styles.size())
      Text(level, "Style", F.Styles[style].Name);
  }
  void Visible(int level, bool visible) {
    // Only a hidden entry gets the element; ParseModelVisible takes a missing one as visible.
    if (!visible) Plain(level, "Visible", "False");
  }
  bool Flush() {
    if (Stopped) return false;
    if (!Buf.empty() && !Sink(Buf, Done, Total)) return false;
    Buf.clear();
    return true;
  }

  void Styles() {
    if (F.Styles.empty()) return;
    Open(1, "Styles");
    for (const TModelStyle& s : F.Styles) {
      if (Stopped) return;
      Open(2, "Style");
      Text(3, "Name", s.Name);
      char color[16];
      // The colour is written as "$" and eight hex digits, say 0xFF8000 as "$00FF8000".
      std::snprintf(color, sizeof color, "$%08X", static_cast<unsigned>(s.Color));
      Plain(3, "Color", color);
      Integer(3, "Dash", s.Dash);
      // Full opacity (255) is left out.
      if (s.Alpha != 255) Integer(3, "Alpha", s.Alpha);
      Close(2, "Style");
    }
    Close(1, "Styles");
  }

  void Points() {
    if (F.MainPoints.empty()) return;
    Open(1, "MainPoints", " Coord-system=\"S-JTSK/BPV\"");
    for (const TMainPoint& p : F.MainPoints) {
      if (Stopped) return;
      Open(2, "Point");
      Text(3, "Name", p.Name);
      Coord(3, p.Coord);
      Text(3, "Caption", p.Caption);
      StyleRef(3, p.Style);
      Visible(3, p.Visible);
      Close(2, "Point");
    }
    Close(1, "MainPoints");
  }

  void Sections() {
    if (F.MainSections.empty()) return;
    Open(1, "MainSections");
    for (const TMainSection& s : F.MainSections) {
      if (Stopped) return;
      Open(2, "Section");
      Text(3, "Name", s.Name);
      Coord(3, s.Coord);
      Integer(3, "Count", s.Count);
      StyleRef(3, s.Style);
      Close(2, "Section");
    }
    Close(1, "MainSections");
  }

  void Lines() {
    if (F.MainLines.empty()) return;
    Open(1, "MainLines");
    for (const TMainLine& l : F.MainLines) {
      if (Stopped) return;
      Open(2, "Line");
      Text(3, "A", NameOf(F.MainPoints, l.A));
      Text(3, "B", NameOf(F.MainPoints, l.B));
      // A negative section index writes no element; a positive one out of range writes an empty
      // name.
      if (l.Section >= 0) Text(3, "Section", NameOf(F.MainSections, l.Section));
      StyleRef(3, l.Style);
      Visible(3, l.Visible);
      Close(2, "Line");
    }
    Close(1, "MainLines");
  }

  void Areas() {
    if (F.SkinAreas.empty()) return;
    Open(1, "SkinAreas");
    for (const TSkinArea& a : F.SkinAreas) {
      if (Stopped) return;
      Open(2, "Area");
      Text(3, "A", NameOf(F.MainPoints, a.A));
      Text(3, "B", NameOf(F.MainPoints, a.B));
      Text(3, "C", NameOf(F.MainPoints, a.C));
      Text(3, "D", NameOf(F.MainPoints, a.D));
      StyleRef(3, a.Style);
      Visible(3, a.Visible);
      Close(2, "Area");
    }
    Close(1, "SkinAreas");
  }

  void Polylines() {
    if (F.Polylines.empty()) return;
    Open(1, "Polylines");
    for (const TPolyline& pl : F.Polylines) {
      if (Stopped) return;
      const bool styled = pl.Style >= 0 && static_cast<size_t>(pl.Style) < F.Styles.size();
      // A polyline with nothing to write becomes "<Polyline/>"; as no Close runs, Done is raised
      // here, and no flush is checked.
      if (pl.Coords.empty() && !styled && pl.Visible) {
        Indent(2);
        Buf += "<Polyline/>\r\n";
        ++Done;
        continue;
      }
      Open(2, "Polyline");
      for (const TMapCoordF3d& c : pl.Coords) {
        // Closing a Coord at level 3 does not raise Done, but it may send a piece in the middle of
        // a long polyline.
        Open(3, "Coord");
        Coord(4, c);
        Close(3, "Coord");
      }
      StyleRef(3, pl.Style);
      Visible(3, pl.Visible);
      Close(2, "Polyline");
    }
    Close(1, "Polylines");
  }

  const TTuvaFile& F;
  const TDocumentSink& Sink;
  std::string Buf;
  bool Stopped = false;
  int64_t Done = 0, Total = 0;
};

}  // namespace

bool WriteModelDocument(const TTuvaFile& model, const TDocumentSink& sink) {
  return TDocumentWriter(model, sink).Run();
}
