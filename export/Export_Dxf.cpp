// DXF writer: group codes and values on alternate lines.
#include "Export_Dxf.h"

#include <array>
#include <vector>

#include "Export_AciColor.h"
#include "Export_Text.h"

namespace {

// The enumerators index both kLayerNames and LayerAci; kLayerCount, kept last, sizes the arrays
// and is the entry count written into the LAYER table.
enum TLayer { lZamery, lBody, lPopisky, lSteny, lPolylinie, kLayerCount };
constexpr std::array<const char*, kLayerCount> kLayerNames = {"ZAMERY", "BODY", "POPISKY", "STENY",
                                                              "POLYLINIE"};
// ACI 7: black on paper, white on a dark screen.
constexpr int kDefaultAci = 7;

// Appends groups to a string the caller owns and holds by reference, so that string must outlive
// the writer.
class TDxfWriter {
 public:
  explicit TDxfWriter(std::string& out) : FOut(out) {}

  void Group(int code, std::string_view value) {
    FOut += std::to_string(code);
    FOut += '\n';
    FOut += value;
    FOut += '\n';
  }
  void Group(int code, int value) { Group(code, std::to_string(value)); }
  void Number(int code, double value) {
    FOut += std::to_string(code);
    FOut += '\n';
    AppendTrimmed(FOut, value, 3);
    FOut += '\n';
  }
  // A grid point as DXF coordinates under the codes 10 + n, 20 + n, 30 + n.
  void Point(int n, const TMapCoordF3d& p) {
    // Both plane components are negated to give the axes the header describes. For example, a
    // station at Y = 705000, X = 1050000 is written at x = -705000, y = -1050000.
    Number(10 + n, -p.Y);
    Number(20 + n, -p.X);
    Number(30 + n, p.H);
  }
  void Entity(const char* type, TLayer layer, int aci) {
    Group(0, type);
    Group(8, kLayerNames[layer]);
    // Group 62 is written only when the entity's colour differs from its layer's; otherwise the
    // entity takes the layer colour. On a layer of ACI 1, a line of ACI 1 writes no 62, while a
    // line of ACI 3 writes "62" and then "3".
    if (aci != LayerAci[layer]) Group(62, aci);
  }

  std::array<int, kLayerCount> LayerAci{};

 private:
  std::string& FOut;
};

// The ACI of an entry's style.
int StyleAci(const TTuvaFile& file, int style) {
  // A style of -1, or any index outside Styles, draws in ACI 7.
  if (style < 0 || style >= static_cast<int>(file.Styles.size())) return kDefaultAci;
  return NearestAci(file.Styles[style].Color);
}

}  // namespace

std::string DxfText(const TExportSurvey& survey) {
  const TTuvaFile& file = survey.File;
  const TExportSelection& sel = survey.Selection;
  auto aciOf = [&file](int style) { return StyleAci(file, style); };
  std::string out;
  TDxfWriter w(out);

  std::array<int, kLayerCount>& layerAci = w.LayerAci;
  // These layer colours must be settled before the first Entity call, since Entity compares each
  // entry against them. POPISKY copies BODY because its texts use the station styles.
  layerAci.fill(kDefaultAci);
  if (!sel.Lines.empty()) layerAci[lZamery] = aciOf(file.MainLines[sel.Lines[0]].Style);
  if (!sel.Points.empty())
    layerAci[lBody] = layerAci[lPopisky] = aciOf(file.MainPoints[sel.Points[0]].Style);
  if (!sel.Areas.empty()) layerAci[lSteny] = aciOf(file.SkinAreas[sel.Areas[0]].Style);
  if (!sel.Polylines.empty()) layerAci[lPolylinie] = aciOf(file.Polylines[sel.Polylines[0]].Style);

  // The drawing's extent, so that a CAD program opens on the survey.
  TMapCube3d box;
  // InclucePoint skips null points, so an empty selection leaves both corners at 0, 0, 0.
  box.Null();
  for (int i : sel.Points) box.InclucePoint(file.MainPoints[i].Coord);
  for (int i : sel.Polylines)
    for (const TMapCoordF3d& c : file.Polylines[i].Coords) box.InclucePoint(c);

  w.Group(0, "SECTION");
  w.Group(2, "HEADER");
  w.Group(9, "$ACADVER");
  w.Group(1, "AC1009");
  w.Group(9, "$EXTMIN");
  // Because x = -Y, the largest grid values give the smallest DXF values, so EXTMIN takes P2's Y
  // and X with P1's height. For Y in 700..710, x runs from -710 to -700, and EXTMIN's x is -710.
  w.Point(0, {box.P2.Y, box.P2.X, box.P1.H});
  w.Group(9, "$EXTMAX");
  w.Point(0, {box.P1.Y, box.P1.X, box.P2.H});
  w.Group(0, "ENDSEC");

  w.Group(0, "SECTION");
  w.Group(2, "TABLES");
  w.Group(0, "TABLE");
  w.Group(2, "LTYPE");
  // A single linetype, CONTINUOUS, is defined here, and every layer below refers to it by group 6.
  w.Group(70, 1);
  w.Group(0, "LTYPE");
  w.Group(2, "CONTINUOUS");
  w.Group(70, 0);
  w.Group(3, "Solid line");
  w.Group(72, 65);
  w.Group(73, 0);
  w.Number(40, 0);
  w.Group(0, "ENDTAB");
  w.Group(0, "TABLE");
  w.Group(2, "LAYER");
  w.Group(70, kLayerCount);
  for (int layer = 0; layer < kLayerCount; ++layer) {
    w.Group(0, "LAYER");
    w.Group(2, kLayerNames[layer]);
    w.Group(70, 0);
    w.Group(62, layerAci[layer]);
    w.Group(6, "CONTINUOUS");
  }
  w.Group(0, "ENDTAB");
  w.Group(0, "ENDSEC");

  w.Group(0, "SECTION");
  w.Group(2, "ENTITIES");
  for (int i : sel.Lines) {
    const TMainLine& line = file.MainLines[i];
    w.Entity("LINE", lZamery, aciOf(line.Style));
    w.Point(0, file.MainPoints[line.A].Coord);
    w.Point(1, file.MainPoints[line.B].Coord);
  }
  for (int i : sel.Points) {
    const TMainPoint& p = file.MainPoints[i];
    w.Entity("POINT", lBody, aciOf(p.Style));
    w.Point(0, p.Coord);
  }
  for (int i : sel.Points) {
    const TMainPoint& p = file.MainPoints[i];
    w.Entity("TEXT", lPopisky, aciOf(p.Style));
    w.Point(0, p.Coord);
    w.Number(40, kDxfTextHeight);
    std::string text;
    // The escaping keeps the file ASCII, with other characters written as \U+XXXX.
    AppendDxfText(text, p.Name);
    w.Group(1, text);
  }
  for (int i : sel.Areas) {
    const TSkinArea& a = file.SkinAreas[i];
    w.Entity("3DFACE", lSteny, aciOf(a.Style));
    w.Point(0, file.MainPoints[a.A].Coord);
    w.Point(1, file.MainPoints[a.B].Coord);
    w.Point(2, file.MainPoints[a.C].Coord);
    w.Point(3, file.MainPoints[a.D].Coord);
  }
  for (int i : sel.Polylines) {
    const TPolyline& poly = file.Polylines[i];
    const int aci = aciOf(poly.Style);
    // A polyline of n vertices gives n - 1 LINE entities, and one of 0 or 1 vertex gives none;
    // writing j + 1 < size avoids the unsigned wrap that size - 1 would cause on an empty list.
    for (size_t j = 0; j + 1 < poly.Coords.size(); ++j) {
      w.Entity("LINE", lPolylinie, aci);
      w.Point(0, poly.Coords[j]);
      w.Point(1, poly.Coords[j + 1]);
    }
  }
  w.Group(0, "ENDSEC");
  w.Group(0, "EOF");
  return out;
}
