// The in-memory survey model: stations, shots, sections, wall areas,
// polylines, styles and the information text, with the derived section
// centres, bounding box and the flat list of drawable elements.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "T_Coord3d.h"

struct TModelStyle {
  std::string Name;    // compared case-insensitively for A–Z
  uint32_t Color = 0;  // ARGB, alpha in the most significant byte
  int Dash = 0;        // 0 Solid, 1 Dash, 2 Dot, 3 DashDot, 4 DashDotDot, 5 Custom
  uint8_t Alpha = 255;
};

struct TMainPoint {
  TMapCoordF3d Coord;
  std::string Name;
  std::string Caption;
  int Style = -1;
  bool Visible = true;
  bool Select = false;
};

struct TMainSection {
  std::string Name;
  TMapCoordF3d Coord;  // derived by Recalc
  int Count = 0;       // derived by Recalc
  int Style = -1;
};

struct TMainLine {
  int A = 0;
  int B = 0;
  int Section = -1;
  int Style = -1;
  bool Visible = true;
  bool Select = false;
};

struct TSkinArea {
  int A = 0, B = 0, C = 0, D = 0;
  int Style = -1;
  bool Visible = true;
  bool Selected = false;
};

struct TPolyline {
  TDynCoordF3dArray Coords;
  int Style = -1;
  bool Visible = true;
  bool Selected = false;
};

// Reserved kinds: carried and emptied with the model, never filled by this program.
struct TSkinLabel {
  int Id = 0;
  int A = 0, B = 0;
  double Stan = 0;
  TMapCoordF3d Delta;
  bool Visible = false;
  std::string Caption;
};

struct TSkinPoint {
  int Id = 0;
  int A = 0, B = 0;
  double Stan = 0;
  TMapCoordF3d Delta;
  bool Visible = false;
  std::string Caption;
  double DateTime = 0;  // days since 30 December 1899
  TMapCoordF3d Coord;
};

enum class TSkinLineShape { Ostra, Hladka };

struct TSkinLine {
  int A = 0, B = 0;
  TSkinLineShape Tvar = TSkinLineShape::Ostra;
  int Style = -1;
  bool Visible = false;
  bool Selected = false;
};

enum TElementType {
  etMainPoint,
  etMainLine,
  etMainSection,
  etSkinLabel,
  etSkinPoint,
  etSkinLine,
  etSkinArea,
  etPolyline
};

// The measured box of one label of an element and the label's number among
// the list's labels, kept with the element so that every frame reuses them.
struct TLabelBox {
  float Width = 0;
  float Height = 0;
  uint32_t Id = 0;
};

struct TElement {
  TElementType ElementType = etMainPoint;
  TMapCoordF3d Origin;  // depth key of the painter, anchor of labels
  TMapCoordF3d P1, P2, P3, P4;
  std::string Name;
  std::string Text;
  int Style = 0;
  int Section = 0;
  uint32_t Color = 0;
  // The painter's label boxes of Name and Text, valid for the canvas whose
  // text key is LabelKey (0: not measured).
  TLabelBox NameBox, TextBox;
  uint64_t LabelKey = 0;
};

using TElements = std::vector<TElement>;

// Reports long work on a file: Done of Total (bytes read by Load, entries
// written by Save). Returning false asks the work to stop; Save then fails
// with kFileCancelled and leaves the file as it was (Load reads on regardless).
using TFileProgress = std::function<bool(int64_t Done, int64_t Total)>;
inline constexpr char kFileCancelled[] = "Cancelled";

struct TTuvaFile {
  std::string FileName;
  std::string Info;  // lines end with CR LF
  bool Changed = false;
  TMapCube3d Bounds;
  std::vector<TModelStyle> Styles;
  std::vector<TMainPoint> MainPoints;
  std::vector<TMainSection> MainSections;
  std::vector<TMainLine> MainLines;
  std::vector<TSkinLabel> SkinLabels;
  std::vector<TSkinPoint> SkinPoints;
  std::vector<TSkinLine> SkinLines;
  std::vector<TSkinArea> SkinAreas;
  std::vector<TPolyline> Polylines;

  void Clear();
  // Reads a rotated-traverse file; returns the error text (empty on success)
  // and sets ErrorLine to the line it refers to. The model is emptied first,
  // so it holds the file's survey alone, whatever it held before.
  std::string ImportRot(const std::string& FileName, int& ErrorLine);
  // The same for the bytes of a rotated-traverse file held in memory.
  std::string ImportRotText(std::string_view Bytes, int& ErrorLine);
  // Reads and writes the enciphered model file; return the error text.
  // Load, too, empties the model first.
  std::string Load(const std::string& aFileName, const std::string& Key,
                   const TFileProgress& Progress = {});
  std::string Save(const std::string& aFileName, const std::string& Key,
                   const TFileProgress& Progress = {});
  // Derives section centres and counts and the bounding box.
  void Recalc();
  // The section part of Recalc alone: shot counts and centres.
  void RecalcSections();
  TElements MakeElements() const;
  // Length (m), azimuth (gon, from grid north corrected by the meridian
  // convergence) and inclination (gon, positive upwards) of a shot.
  void CalcEdge(int LineIndex, double& Dist, double& Hor, double& Vert) const;
  void CalcEdge(int PointIndexA, int PointIndexB, double& Dist, double& Hor, double& Vert) const;
  bool PointInSection(int PointIndex, int SectionIndex) const;
};
