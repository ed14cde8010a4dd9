// The model file as it was read and written through the XML document's node
// tree: the reference the streaming reader and writer are held to.
#include "ModelFileTreeReference.h"

#include <bit>
#include <cstdio>
#include <exception>
#include <tuple>
#include <unordered_map>

#include "M_Xml.h"
#include "R_Blowfish.h"
#include "R_ColorNumber.h"
#include "R_SafeFile.h"
#include "R_TextCase.h"
#include "S_Stream.h"
#include "Tuvalind_FileValues.h"

namespace {

// Formats the color as "$" and eight uppercase hex digits, zero-padded: 0xFF0000 gives
// "$00FF0000". The nine characters and the terminator fit in the 16-byte buffer.
std::string HexColor(uint32_t color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(color));
  return buf;
}

// ---- Save -----------------------------------------------------------------

void WriteStyleRef(IXmlNode& node, const std::vector<TModelStyle>& styles, int style) {
  // The style is written by name, not by index. An index of -1 or one past the list writes
  // nothing, and StyleOf reads a missing Style back as -1.
  if (style >= 0 && static_cast<size_t>(style) < styles.size())
    node.Write("Style", TVariant(styles[style].Name));
}

// Visible is written only when false, so a visible entry carries no Visible element.
void WriteVisible(IXmlNode& node, bool visible) {
  if (!visible) node.Write("Visible", TVariant(false));
}

// Y, X, H is the element order in the document text. The reader finds children by name, so for
// reading the order does not matter.
void WriteCoord(IXmlNode& node, const TMapCoordF3d& c) {
  node.Write("Y", TVariant(c.Y));
  node.Write("X", TVariant(c.X));
  node.Write("H", TVariant(c.H));
}

// Builds the whole document in memory. Info is always written. Each block is written only when its
// list is non-empty. Points, sections and styles are referred to by name, so an index that is out
// of range becomes an empty name.
TXmlDocument BuildDocument(const TTuvaFile& f) {
  TXmlDocument doc("Tuvalind");
  IXmlNode& root = *doc.DocumentElement();
  root.Write("Info", TVariant(f.Info));
  // Gives an empty name for an index outside the list. The static empty string keeps the returned
  // reference valid after the lambda returns.
  const auto name = [](const auto& list, int i) -> const std::string& {
    static const std::string none;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[i].Name : none;
  };
  if (!f.Styles.empty()) {
    IXmlNode& block = *root.Write("Styles", TVariant());
    for (const TModelStyle& s : f.Styles) {
      IXmlNode& e = *block.Write("Style", TVariant());
      e.Write("Name", TVariant(s.Name));
      e.Write("Color", TVariant(HexColor(s.Color)));
      e.Write("Dash", TVariant(static_cast<int64_t>(s.Dash)));
      // Alpha is left out at 255, which is what the reader takes when Alpha is missing.
      if (s.Alpha != 255) e.Write("Alpha", TVariant(static_cast<int64_t>(s.Alpha)));
    }
  }
  if (!f.MainPoints.empty()) {
    IXmlNode& block = *root.Write("MainPoints", TVariant());
    block.SetAttributes("Coord-system", TVariant("S-JTSK/BPV"));
    for (const TMainPoint& p : f.MainPoints) {
      IXmlNode& e = *block.Write("Point", TVariant());
      e.Write("Name", TVariant(p.Name));
      WriteCoord(e, p.Coord);
      e.Write("Caption", TVariant(p.Caption));
      WriteStyleRef(e, f.Styles, p.Style);
      WriteVisible(e, p.Visible);
    }
  }
  if (!f.MainSections.empty()) {
    IXmlNode& block = *root.Write("MainSections", TVariant());
    for (const TMainSection& s : f.MainSections) {
      IXmlNode& e = *block.Write("Section", TVariant());
      e.Write("Name", TVariant(s.Name));
      WriteCoord(e, s.Coord);
      e.Write("Count", TVariant(static_cast<int64_t>(s.Count)));
      WriteStyleRef(e, f.Styles, s.Style);
    }
  }
  if (!f.MainLines.empty()) {
    IXmlNode& block = *root.Write("MainLines", TVariant());
    for (const TMainLine& l : f.MainLines) {
      IXmlNode& e = *block.Write("Line", TVariant());
      e.Write("A", TVariant(name(f.MainPoints, l.A)));
      e.Write("B", TVariant(name(f.MainPoints, l.B)));
      // A line without a section (-1) gets no Section element. An index at or past the end of the
      // sections writes an empty name.
      if (l.Section >= 0) e.Write("Section", TVariant(name(f.MainSections, l.Section)));
      WriteStyleRef(e, f.Styles, l.Style);
      WriteVisible(e, l.Visible);
    }
  }
  if (!f.SkinAreas.empty()) {
    IXmlNode& block = *root.Write("SkinAreas", TVariant());
    for (const TSkinArea& a : f.SkinAreas) {
      IXmlNode& e = *block.Write("Area", TVariant());
      e.Write("A", TVariant(name(f.MainPoints, a.A)));
      e.Write("B", TVariant(name(f.MainPoints, a.B)));
      e.Write("C", TVariant(name(f.MainPoints, a.C)));
      e.Write("D", TVariant(name(f.MainPoints, a.D)));
      WriteStyleRef(e, f.Styles, a.Style);
      WriteVisible(e, a.Visible);
    }
  }
  if (!f.Polylines.empty()) {
    IXmlNode& block = *root.Write("Polylines", TVariant());
    for (const TPolyline& pl : f.Polylines) {
      IXmlNode& e = *block.Write("Polyline", TVariant());
      // Each vertex is its own Coord child holding Y, X and H.
      for (const TMapCoordF3d& c : pl.Coords) WriteCoord(*e.Write("Coord", TVariant()), c);
      WriteStyleRef(e, f.Styles, pl.Style);
      WriteVisible(e, pl.Visible);
    }
  }
  return doc;
}

// ---- Load -----------------------------------------------------------------

// The element text of a value (an element written as <A/> has none).
std::string_view ValueText(const IXmlNode& node) {
  const TVariant& v = node.GetValue();
  return v.IsString() ? std::string_view(v.StringRef()) : std::string_view();
}

// A missing child and an empty child both give an empty view, so every reader below treats them
// alike.
std::string_view ChildText(const IXmlNode& node, std::string_view name) {
  const IXmlNodePtr child = node.Find(name);
  return child ? ValueText(*child) : std::string_view();
}

bool ReadVisible(const IXmlNode& node) { return ParseModelVisible(ChildText(node, "Visible")); }

std::string Entry(const char* kind, size_t i, const char* what) {
  return ModelEntryError(kind, i, what);
}

// Names folded for A–Z, mapped to the last entry of that name.
using TNameIndex = std::unordered_map<std::string, int>;

// Fills a TTuvaFile from the root element one block at a time. Each block reader fills its list in
// place and records names in an index. Later blocks resolve their references through those
// indexes, so a style, point or section name is found only if its block came earlier in Run's
// table.
class TModelReader {
 public:
  explicit TModelReader(TTuvaFile& f) : F(f) {}

  // One row of Run's table: the block element, the name every child of it must have, the message
  // prefix for a child with another name, and the member that reads the block.
  struct TBlock {
    const char* Name;
    const char* Entry;
    const char* Message;
    std::string (TModelReader::*Read)(const IXmlNode& block);
  };

  // A missing Info gives an empty text. A missing block is skipped and leaves its list as it was.
  // The first error stops the run, so later blocks are not read.
  std::string Run(const IXmlNode& root) {
    const IXmlNodePtr info = root.Find("Info");
    F.Info = info ? std::string(ValueText(*info)) : std::string();
    // The table order is the reading order. Lines and areas need PointIndex, lines need
    // SectionIndex, and every entry may need StyleIndex.
    static const TBlock blocks[] = {
        {"Styles", "Style", "Unkown style element  ", &TModelReader::Styles},
        {"MainPoints", "Point", "Unkown main point element  ", &TModelReader::Points},
        {"MainSections", "Section", "Unkown section element  ", &TModelReader::Sections},
        {"MainLines", "Line", "Unkown main line element  ", &TModelReader::Lines},
        {"SkinAreas", "Area", "Unkown skin area element  ", &TModelReader::Areas},
        {"Polylines", "Polyline", "Unkown polyline element  ", &TModelReader::Polylines},
    };
    for (const TBlock& b : blocks) {
      const IXmlNodePtr block = root.Find(b.Name);
      if (!block) continue;
      CurrentBlock = &b;
      // With root "Tuvalind", block "Styles" and a child "Foo", the error becomes "Unkown style
      // element  Tuvalind\Styles\Foo" once EntryAt appends the name. The names appear as stored,
      // whatever their case.
      WrongEntryPrefix = b.Message + root.Name() + "\\" + block->Name() + "\\";
      if (std::string e = (this->*b.Read)(*block); !e.empty()) return e;
    }
    return {};
  }

 private:
  // Entry i of a block: every child must carry the block's entry name.
  const IXmlNode* EntryAt(const IXmlNode& block, size_t i, std::string& error) const {
    // Requires i below the block's child count and CurrentBlock set by Run. The names are compared
    // ignoring case for A–Z only.
    const IXmlNode* e = block.ChildNodes(static_cast<int>(i)).get();
    if (SameTextAZ(e->Name(), CurrentBlock->Entry)) return e;
    error = WrongEntryPrefix + e->Name();
    return nullptr;
  }

  // The lookup is by the A–Z upper-cased name. When the name is not found, value is left
  // unchanged. Every index holds only non-empty names, so an empty or missing name never resolves.
  static bool Resolve(const TNameIndex& index, std::string_view name, int& value) {
    const auto it = index.find(UpperTextAZ(name));
    if (it == index.end()) return false;
    value = it->second;
    return true;
  }

  // A "Style" reference: -1 when missing or empty, false when no style has the name.
  bool StyleOf(const IXmlNode& e, int& style) const {
    const std::string_view name = ChildText(e, "Style");
    // The style is set to -1 first, so an empty name and an unknown name both leave -1.
    style = -1;
    return name.empty() || Resolve(StyleIndex, name, style);
  }

  // The list is sized to the child count first. An error therefore leaves the entries from the
  // failing one onward at their defaults. Style names may repeat, and the map assignment lets the
  // last one win.
  std::string Styles(const IXmlNode& block) {
    const size_t n = static_cast<size_t>(block.ChildCount());
    F.Styles.assign(n, TModelStyle());
    for (size_t i = 0; i < n; ++i) {
      std::string error;
      const IXmlNode* entry = EntryAt(block, i, error);
      if (!entry) return error;
      const IXmlNode& e = *entry;
      TModelStyle& s = F.Styles[i];
      s.Name = ChildText(e, "Name");
      if (s.Name.empty()) return Entry("Unkown style", i, "name");
      uint32_t color = 0;
      // A color that does not parse and a color of 0 are both refused.
      if (!ParseColorNumber(ChildText(e, "Color"), color, TColorDecimals::SignedOrUnsigned) ||
          color == 0)
        return Entry("Unkown sltyle", i, "color");
      s.Color = color;
      int64_t v = 0;
      // A Dash that is missing, does not parse, or lies outside int32 becomes 0.
      s.Dash = ParseModelInt(ChildText(e, "Dash"), v) && v >= INT32_MIN && v <= INT32_MAX
                   ? static_cast<int>(v)
                   : 0;
      // Only the low eight bits of Alpha are kept: 300 gives 44. A missing or unparsable Alpha
      // gives 255.
      s.Alpha = ParseModelInt(ChildText(e, "Alpha"), v) ? static_cast<uint8_t>(v & 0xFF) : 255;
      StyleIndex[UpperTextAZ(s.Name)] = static_cast<int>(i);
    }
    return {};
  }

  std::string Points(const IXmlNode& block) {
    const size_t n = static_cast<size_t>(block.ChildCount());
    F.MainPoints.assign(n, TMainPoint());
    // Points refuse names that repeat ignoring case: "a" after "A" is a duplicate. This differs
    // from styles.
    PointIndex.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      std::string error;
      const IXmlNode* entry = EntryAt(block, i, error);
      if (!entry) return error;
      const IXmlNode& e = *entry;
      TMainPoint& p = F.MainPoints[i];
      p.Name = ChildText(e, "Name");
      if (p.Name.empty()) return Entry("Unkown point", i, "name");
      if (!PointIndex.emplace(UpperTextAZ(p.Name), static_cast<int>(i)).second)
        return Entry("Duplicate point", i, "name");
      // All three coordinates are required. The first one missing or not a number names its axis
      // in the error.
      if (!ParseModelNumber(ChildText(e, "Y"), p.Coord.Y))
        return Entry("Unkown point", i, "first coord Y");
      if (!ParseModelNumber(ChildText(e, "X"), p.Coord.X))
        return Entry("Unkown point", i, "second coord X");
      if (!ParseModelNumber(ChildText(e, "H"), p.Coord.H))
        return Entry("Unkown point", i, "altitude H");
      p.Caption = ChildText(e, "Caption");
      // If the Styles block was absent, StyleIndex is empty, and any non-empty style name here
      // fails.
      if (!StyleOf(e, p.Style)) return Entry("Unkown point", i, "style");
      p.Visible = ReadVisible(e);
    }
    return {};
  }

  // Only the name and the style are read. Coord and Count keep the values of a fresh TMainSection.
  std::string Sections(const IXmlNode& block) {
    const size_t n = static_cast<size_t>(block.ChildCount());
    F.MainSections.assign(n, TMainSection());
    for (size_t i = 0; i < n; ++i) {
      std::string error;
      const IXmlNode* entry = EntryAt(block, i, error);
      if (!entry) return error;
      const IXmlNode& e = *entry;
      TMainSection& s = F.MainSections[i];
      s.Name = ChildText(e, "Name");
      if (s.Name.empty()) return Entry("Unkown section ", i, "name");
      if (!SectionIndex.emplace(UpperTextAZ(s.Name), static_cast<int>(i)).second)
        return Entry("Duplicate section ", i, "name");
      if (!StyleOf(e, s.Style)) return Entry("Unkown section ", i, "style");
    }
    return {};
  }

  std::string Lines(const IXmlNode& block) {
    const size_t n = static_cast<size_t>(block.ChildCount());
    F.MainLines.assign(n, TMainLine());
    for (size_t i = 0; i < n; ++i) {
      std::string error;
      const IXmlNode* entry = EntryAt(block, i, error);
      if (!entry) return error;
      const IXmlNode& e = *entry;
      TMainLine& l = F.MainLines[i];
      // Both end points are required names of points read earlier.
      if (!Resolve(PointIndex, ChildText(e, "A"), l.A)) return Entry("Unkown line", i, "A");
      if (!Resolve(PointIndex, ChildText(e, "B"), l.B)) return Entry("Unkown line", i, "B");
      const std::string_view section = ChildText(e, "Section");
      // The section is set to -1 first, so a missing or empty Section means none. A name that does
      // not resolve is an error.
      l.Section = -1;
      if (!section.empty() && !Resolve(SectionIndex, section, l.Section))
        return Entry("Unkown line", i, "section");
      if (!StyleOf(e, l.Style)) return Entry("Unkown line", i, "style");
      l.Visible = ReadVisible(e);
    }
    return {};
  }

  std::string Areas(const IXmlNode& block) {
    const size_t n = static_cast<size_t>(block.ChildCount());
    F.SkinAreas.assign(n, TSkinArea());
    for (size_t i = 0; i < n; ++i) {
      std::string error;
      const IXmlNode* entry = EntryAt(block, i, error);
      if (!entry) return error;
      const IXmlNode& e = *entry;
      TSkinArea& a = F.SkinAreas[i];
      // All four corners must name points read earlier.
      if (!Resolve(PointIndex, ChildText(e, "A"), a.A)) return Entry("Unkown area", i, "A");
      if (!Resolve(PointIndex, ChildText(e, "B"), a.B)) return Entry("Unkown area", i, "B");
      if (!Resolve(PointIndex, ChildText(e, "C"), a.C)) return Entry("Unkown area", i, "C");
      if (!Resolve(PointIndex, ChildText(e, "D"), a.D)) return Entry("Unkown area", i, "D");
      if (!StyleOf(e, a.Style)) return Entry("Unkown area", i, "style");
      a.Visible = ReadVisible(e);
    }
    return {};
  }

  std::string Polylines(const IXmlNode& block) {
    const size_t n = static_cast<size_t>(block.ChildCount());
    F.Polylines.assign(n, TPolyline());
    for (size_t i = 0; i < n; ++i) {
      std::string error;
      const IXmlNode* entry = EntryAt(block, i, error);
      if (!entry) return error;
      const IXmlNode& e = *entry;
      TPolyline& pl = F.Polylines[i];
      // Children other than Coord are skipped. The order of the Coord children becomes the vertex
      // order.
      for (int c = 0; c < e.ChildCount(); ++c) {
        const IXmlNode& v = *e.ChildNodes(c);
        if (!SameTextAZ(v.Name(), "Coord")) continue;
        // A vertex coordinate that is missing or no number is 0.
        TMapCoordF3d& t = pl.Coords.emplace_back();
        if (!ParseModelNumber(ChildText(v, "Y"), t.Y)) t.Y = 0;
        if (!ParseModelNumber(ChildText(v, "X"), t.X)) t.X = 0;
        if (!ParseModelNumber(ChildText(v, "H"), t.H)) t.H = 0;
      }
      if (!StyleOf(e, pl.Style)) return Entry("Unkown polyline", i, "style");
      pl.Visible = ReadVisible(e);
    }
    return {};
  }

  TTuvaFile& F;
  // Set by Run before each block reader. EntryAt dereferences it.
  const TBlock* CurrentBlock = nullptr;
  std::string WrongEntryPrefix;
  // These indexes live for one Run and connect the blocks read in it.
  TNameIndex StyleIndex, PointIndex, SectionIndex;
};

}  // namespace

// Returns the document text that BuildDocument gives, without the cipher.
std::string ModelTextByTree(const TTuvaFile& f) {
  TMemoryStream stream;
  BuildDocument(f).SaveToStream(stream);
  return stream.Bytes();
}

// An empty key reads the file as plain text. A non-empty key reads the whole file, deciphers it in
// memory, and rewinds the stream before parsing. On any failure the model keeps whatever the
// readers had filled.
std::string LoadModelByTree(TTuvaFile& f, const std::string& aFileName, const std::string& Key) {
  // Reading, deciphering and parsing may raise (a key the cipher refuses,
  // exhausted memory); the failure's own text is the result.
  try {
    TXmlDocument doc;
    bool read = false;
    if (!Key.empty()) {
      std::string bytes, error;
      if (!ReadWholeFile(aFileName, bytes, error))
        return "Cannot open file \"" + aFileName + "\": " + error;
      TMemoryStream stream(std::move(bytes));
      DecipherStream(Key, stream);
      stream.SetPosition(0);
      read = doc.LoadFromStream(stream);
    } else {
      read = doc.LoadFromFile(aFileName);
    }
    if (!read) return "Reading error";
    const IXmlNode& root = *doc.DocumentElement();
    // The root name is compared ignoring case for A–Z only.
    if (!SameTextAZ(root.Name(), "Tuvalind")) return "Unknown dokument element " + root.Name();
    if (std::string e = TModelReader(f).Run(root); !e.empty()) return e;
  } catch (const std::exception& e) {
    return e.what();
  }
  // FileName and Changed are set only when the whole load succeeded.
  f.FileName = aFileName;
  f.Changed = false;
  return {};
}

namespace {

// Comparing bits tells 0.0 from -0.0 and lets two NaNs with the same bits match, which == would
// not.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool SameCoord(const TMapCoordF3d& a, const TMapCoordF3d& b) {
  return SameBits(a.Y, b.Y) && SameBits(a.X, b.X) && SameBits(a.H, b.H);
}

// Sizes are compared first, giving e.g. "point count 3 / 4". Otherwise the first unequal index is
// reported, e.g. "point 2".
template <typename T, typename Same>
std::string ListDifference(const char* what, const std::vector<T>& a, const std::vector<T>& b,
                           Same same) {
  if (a.size() != b.size())
    return std::string(what) + " count " + std::to_string(a.size()) + " / " +
           std::to_string(b.size());
  for (size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return std::string(what) + " " + std::to_string(i);
  return {};
}

}  // namespace

// Fields are checked in a fixed order: Info, FileName and Changed, then each list. Only the first
// difference is reported.
std::string ModelDifference(const TTuvaFile& a, const TTuvaFile& b) {
  if (a.Info != b.Info) return "Info";
  if (a.FileName != b.FileName || a.Changed != b.Changed) return "FileName or Changed";
  std::string d = ListDifference("style", a.Styles, b.Styles, [](auto& s, auto& t) {
    return std::tie(s.Name, s.Color, s.Dash, s.Alpha) == std::tie(t.Name, t.Color, t.Dash, t.Alpha);
  });
  if (d.empty())
    d = ListDifference("point", a.MainPoints, b.MainPoints, [](auto& p, auto& q) {
      return SameCoord(p.Coord, q.Coord) && std::tie(p.Name, p.Caption, p.Style, p.Visible) ==
                                                std::tie(q.Name, q.Caption, q.Style, q.Visible);
    });
  if (d.empty())
    d = ListDifference("section", a.MainSections, b.MainSections, [](auto& s, auto& t) {
      return SameCoord(s.Coord, t.Coord) &&
             std::tie(s.Name, s.Count, s.Style) == std::tie(t.Name, t.Count, t.Style);
    });
  if (d.empty())
    d = ListDifference("line", a.MainLines, b.MainLines, [](auto& l, auto& m) {
      return std::tie(l.A, l.B, l.Section, l.Style, l.Visible) ==
             std::tie(m.A, m.B, m.Section, m.Style, m.Visible);
    });
  if (d.empty())
    d = ListDifference("area", a.SkinAreas, b.SkinAreas, [](auto& s, auto& t) {
      return std::tie(s.A, s.B, s.C, s.D, s.Style, s.Visible) ==
             std::tie(t.A, t.B, t.C, t.D, t.Style, t.Visible);
    });
  if (d.empty())
    d = ListDifference("polyline", a.Polylines, b.Polylines, [](auto& p, auto& q) {
      if (p.Style != q.Style || p.Visible != q.Visible || p.Coords.size() != q.Coords.size())
        return false;
      for (size_t t = 0; t < p.Coords.size(); ++t)
        if (!SameCoord(p.Coords[t], q.Coords[t])) return false;
      return true;
    });
  return d;
}

// First the result texts must match. Then the two freshly loaded models must match. Then a model
// already holding entries is loaded with Load and compared with the fresh one.
std::string LoadDifference(const std::string& fileName, const std::string& key) {
  TTuvaFile tree, stream;
  const std::string treeResult = LoadModelByTree(tree, fileName, key);
  const std::string streamResult = stream.Load(fileName, key);
  if (treeResult != streamResult) return "result \"" + treeResult + "\" / \"" + streamResult + "\"";
  // A failed Load through the tree leaves a fresh model untouched; the fresh
  // model is also what a failure at the document's level leaves.
  if (std::string d = ModelDifference(tree, stream); !d.empty()) return "fresh model: " + d;
  // A model in use reads like a fresh one.
  TTuvaFile used;
  used.Info = "old";
  // These sizes leave stale entries that Load must replace. Sections and areas stay empty.
  used.Styles.resize(3);
  used.MainPoints.resize(5);
  used.MainLines.resize(2);
  used.Polylines.resize(1);
  // These are copied from the fresh model so that the two fields start out equal.
  used.FileName = stream.FileName;
  used.Changed = stream.Changed;
  // The used model must give the same result text as the fresh model.
  if (used.Load(fileName, key) != streamResult) return "used model: result";
  if (std::string d = ModelDifference(used, stream); !d.empty()) return "used model: " + d;
  return {};
}
