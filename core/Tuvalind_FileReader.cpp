// The streaming reader of the model file. Its grammar is the XML document
// reader's, byte for byte (whitespace is space, CR and LF; a name may follow
// "<" after whitespace; a value stops at NUL, quote, "<" or ">" and loses its
// raw line breaks; whatever follows the root element is not read), so that
// every input gives the result the node tree gave. The blocks are handled in
// a fixed order, whatever their order in the file: blocks that refer to a
// block later in the file are read again in a further pass.
#include "Tuvalind_FileReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>

#include "M_Xml.h"
#include "R_Blowfish.h"
#include "R_ColorNumber.h"
#include "R_NameIndex.h"
#include "R_SafeFile.h"
#include "R_TextCase.h"
#include "Tuvalind_FileBytes.h"
#include "Tuvalind_FileValues.h"

namespace {

enum TBlock { bStyles, bPoints, bSections, bLines, bAreas, bPolylines, kBlocks };

struct TBlockInfo {
  std::string_view Name;
  std::string_view Entry;
  const char* Message;
  unsigned Needs;  // bits of the blocks whose names this block refers to
};

// "Unkown" in these messages (and "sltyle", "dokument" further down) is the
// system's own spelling, which users and their tools know: keep it.
constexpr TBlockInfo kBlockInfo[kBlocks] = {
    {"Styles", "Style", "Unkown style element  ", 0},
    {"MainPoints", "Point", "Unkown main point element  ", 1u << bStyles},
    {"MainSections", "Section", "Unkown section element  ", 1u << bStyles},
    {"MainLines", "Line", "Unkown main line element  ",
     (1u << bStyles) | (1u << bPoints) | (1u << bSections)},
    {"SkinAreas", "Area", "Unkown skin area element  ", (1u << bStyles) | (1u << bPoints)},
    {"Polylines", "Polyline", "Unkown polyline element  ", 1u << bStyles},
};

// The child elements of an entry that the model reads; the first child of
// each name counts.
enum TField {
  fName,
  fY,
  fX,
  fH,
  fCaption,
  fStyle,
  fVisible,
  fColor,
  fDash,
  fAlpha,
  fA,
  fB,
  fC,
  fD,
  fSection,
  kFields
};
constexpr std::string_view kFieldName[kFields] = {"Name",  "Y",       "X",     "H",    "Caption",
                                                  "Style", "Visible", "Color", "Dash", "Alpha",
                                                  "A",     "B",       "C",     "D",    "Section"};
// A name of at most eight bytes as one number, A–Z folded: two such names
// are the same regardless of the case of A–Z exactly when their keys are
// equal (a name holds no NUL byte). Longer names give 0, which no name
// below has.
constexpr uint64_t FoldedKey(std::string_view name) {
  if (name.size() > 8) return 0;
  uint64_t key = 0;
  for (size_t i = 0; i < name.size(); ++i)
    key |= uint64_t{static_cast<unsigned char>(UpperAZ(name[i]))} << (8 * i);
  return key;
}
constexpr std::array<uint64_t, kFields> kFieldKey = [] {
  std::array<uint64_t, kFields> keys{};
  for (int f = 0; f < kFields; ++f) keys[f] = FoldedKey(kFieldName[f]);
  return keys;
}();
constexpr uint64_t kCoordKey = FoldedKey("Coord");
constexpr uint64_t kAxisKey[3] = {FoldedKey("Y"), FoldedKey("X"), FoldedKey("H")};

// The fields of each block's entries.
constexpr unsigned Bits(std::initializer_list<TField> fields) {
  unsigned b = 0;
  for (TField f : fields) b |= 1u << f;
  return b;
}
const unsigned kBlockFields[kBlocks] = {
    Bits({fName, fColor, fDash, fAlpha}),
    Bits({fName, fY, fX, fH, fCaption, fStyle, fVisible}),
    Bits({fName, fStyle}),
    Bits({fA, fB, fSection, fStyle, fVisible}),
    Bits({fA, fB, fC, fD, fStyle, fVisible}),
    Bits({fStyle, fVisible}),
};

// What an element is to the model, known once its name is read.
enum class TRole { Root, Top, Block, Entry, Coord, Skip };

class TModelStream {
 public:
  TModelStream(TTuvaFile& model, TDocumentBytes& bytes)
      : M(model),
        Bytes(bytes),
        StyleIndex([this](int i) { return std::string_view(M.Styles[i].Name); }),
        PointIndex([this](int i) { return std::string_view(M.MainPoints[i].Name); }),
        SectionIndex([this](int i) { return std::string_view(M.MainSections[i].Name); }) {}

  // One pass over the document; false when it is not a readable document.
  bool Pass(bool first) {
    First = first;
    Bytes.Restart();
    Seen = 0;
    InfoSeen = false;
    Sequence = 0;
    if (!Declaration()) return false;
    return NextNonSpace() == '<' && Element(0, TRole::Root, 0);
  }

  // Marks the blocks whose references were all known when they were read;
  // true when every block present is done.
  bool SettleAfterFirstPass() {
    for (int b = 0; b < kBlocks; ++b) {
      if (!(Present & (1u << b))) continue;
      bool ok = true;
      for (int d = 0; d < kBlocks; ++d)
        if ((kBlockInfo[b].Needs & (1u << d)) && (Present & (1u << d)) &&
            !((Final & (1u << d)) && Order[d] < Order[b]))
          ok = false;
      if (ok) Final |= 1u << b;
    }
    return (Final & Present) == Present;
  }
  bool AllFinal() const { return (Final & Present) == Present; }

  bool RootIsModel() const { return RootModel; }
  const std::string& RootName() const { return Root; }

  // The first error in the fixed order of the blocks; the blocks after it
  // are emptied, as reading stops there.
  std::string Result() {
    for (int b = 0; b < kBlocks; ++b) {
      if (Errors[b].empty()) continue;
      for (int later = b + 1; later < kBlocks; ++later) ClearBlock(later);
      return Errors[b];
    }
    return {};
  }

 private:
  // ---- the document
  int Get() { return Bytes.Get(); }
  void Back() { Bytes.Back(); }
  int NextNonSpace() { return Bytes.NextNonSpace(); }
  void ReadName(std::string& name) { Bytes.ReadName(name); }
  void ReadValue(std::string* value) { Bytes.ReadValue(value); }
  bool Attributes();
  bool Declaration();
  bool Element(int depth, TRole parent, int parentIndex);

  // ---- model
  TRole RoleOf(TRole parent, std::string_view name, int& index, std::string*& capture);
  void PlainElement(TRole parent, int parentIndex, std::string_view name, std::string_view text);
  void EndElement(TRole role, int index);
  void BeginBlock(int b, std::string_view name);
  template <class T>
  void AddEntry(std::vector<T>& entries);
  void EndBlock(int b);
  void EndEntry();
  void ClearBlock(int b);
  bool StyleOf(int& style);
  static bool Resolve(const TNameIndex& index, std::string_view name, int& value) {
    const int found = index.Find(name);
    if (found < 0) return false;
    value = found;
    return true;
  }
  // The text of a field of the entry; empty when the entry has none.
  std::string_view Field(TField f) const {
    return Captured & (1u << f) ? std::string_view(Fields[f]) : std::string_view();
  }
  void EntryError(const char* kind, const char* what) {
    Errors[Current] = ModelEntryError(kind, EntryIndex, what);
  }

  TTuvaFile& M;
  TDocumentBytes& Bytes;
  std::string Scratch;

  bool First = true;
  std::string Root;
  bool RootModel = false;
  bool InfoSeen = false;
  unsigned Seen = 0;     // blocks met in this pass
  unsigned Present = 0;  // blocks the document holds
  unsigned Final = 0;    // blocks read with every block they refer to known
  int Order[kBlocks] = {};
  int Sequence = 0;
  std::array<std::string, kBlocks> Errors;

  int Current = -1;        // the block being read
  int64_t BlockStart = 0;  // where in the document it began
  std::string EntryPrefix;
  size_t Children = 0;  // entries of the current block so far
  size_t EntryIndex = 0;
  unsigned Captured = 0;  // bits of the fields the entry has; the others' texts are stale
  std::array<std::string, kFields> Fields;
  TMapCoordF3d* Vertex = nullptr;
  unsigned VertexCaptured = 0;  // the same for the coordinates of a vertex
  std::array<std::string, 3> VertexFields;
  TNameIndex StyleIndex, PointIndex, SectionIndex;
  std::string LastStyleName;  // the style name StyleOf found last
  int LastStyle = -1;         // its style; -1: none kept
};

bool TModelStream::Attributes() {
  ReadName(Scratch);
  while (!Scratch.empty()) {
    if (NextNonSpace() != '=') return false;
    if (NextNonSpace() != '"') return false;
    ReadValue(nullptr);
    if (NextNonSpace() != '"') return false;
    ReadName(Scratch);
  }
  return true;
}

bool TModelStream::Declaration() {
  if (NextNonSpace() != '<') return false;
  if (NextNonSpace() != '?') return false;
  ReadName(Scratch);
  if (!SameTextAZ(Scratch, "xml")) return false;
  if (!Attributes()) return false;
  if (NextNonSpace() != '?') return false;
  return NextNonSpace() == '>';
}

// An element whose "<" has been taken.
bool TModelStream::Element(int depth, TRole parent, int parentIndex) {
  std::string name;
  ReadName(name);
  if (name.empty()) return false;
  if (depth > kXmlMaxDepth) return false;
  int index = parentIndex;
  std::string* capture = nullptr;
  const TRole role = RoleOf(parent, name, index, capture);
  // Most elements are "<Name>text</Name>", with neither attributes nor
  // whitespace in their tags: such tags are taken whole where they lie.
  int c = '>';
  if (!Bytes.TakeIf('>')) {
    if (!Attributes()) return false;
    c = NextNonSpace();
  }
  bool ok = true;
  if (c == '/') {
    ok = Get() == '>';
    if (capture) capture->clear();
  } else if (c != '>') {
    ok = false;
  } else {
    ReadValue(capture);
    while (!Bytes.TakeEndTag(name)) {
      if (NextNonSpace() != '<') {
        ok = false;
        break;
      }
      c = Get();
      if (c == '/') {
        // Mostly the end tag's name follows at once, whole in the buffer.
        if (Bytes.SkipName(name)) {
          ok = NextNonSpace() == '>';
        } else {
          ReadName(Scratch);
          ok = Scratch == name && NextNonSpace() == '>';
        }
        break;
      }
      if (c >= 0) Back();
      std::string_view childName, childText;
      if (depth < kXmlMaxDepth && Bytes.TakePlainElement(childName, childText)) {
        PlainElement(role, index, childName, childText);
        continue;
      }
      if (!Element(depth + 1, role, index)) {
        ok = false;
        break;
      }
    }
  }
  if (!ok) return false;
  EndElement(role, index);
  return true;
}

// An element such as "<Name>text</Name>" taken whole by the document's
// bytes: the model sees what the general way would have shown it.
void TModelStream::PlainElement(TRole parent, int parentIndex, std::string_view name,
                                std::string_view text) {
  int index = parentIndex;
  std::string* capture = nullptr;
  const TRole role = RoleOf(parent, name, index, capture);
  if (capture) capture->assign(text);
  EndElement(role, index);
}

// What the model does once an element of the role has ended.
void TModelStream::EndElement(TRole role, int index) {
  if (role == TRole::Block) EndBlock(index);
  if (role == TRole::Entry) EndEntry();
  if (role == TRole::Coord) {
    // A vertex coordinate that is missing or no number is 0.
    for (int k = 0; k < 3; ++k) {
      double& v = k == 0 ? Vertex->Y : k == 1 ? Vertex->X : Vertex->H;
      const std::string_view text =
          VertexCaptured & (1u << k) ? std::string_view(VertexFields[k]) : std::string_view();
      if (!ParseModelNumber(text, v)) v = 0;
    }
    Vertex = nullptr;
  }
}

TRole TModelStream::RoleOf(TRole parent, std::string_view name, int& index, std::string*& capture) {
  switch (parent) {
    case TRole::Root: {  // the document's root
      Root = name;
      RootModel = SameTextAZ(name, "Tuvalind");
      return RootModel ? TRole::Top : TRole::Skip;
    }
    case TRole::Top: {
      if (SameTextAZ(name, "Info")) {
        if (InfoSeen) return TRole::Skip;
        InfoSeen = true;
        if (First) capture = &M.Info;
        return TRole::Skip;
      }
      for (int b = 0; b < kBlocks; ++b) {
        if (!SameTextAZ(name, kBlockInfo[b].Name)) continue;
        if (Seen & (1u << b)) return TRole::Skip;
        Seen |= 1u << b;
        if (First) {
          Present |= 1u << b;
          Order[b] = Sequence++;
        } else {
          // Read again only once every block it refers to is done.
          if (Final & (1u << b)) return TRole::Skip;
          for (int d = 0; d < kBlocks; ++d)
            if ((kBlockInfo[b].Needs & (1u << d)) && (Present & (1u << d)) && !(Final & (1u << d)))
              return TRole::Skip;
        }
        BeginBlock(b, name);
        index = b;
        return TRole::Block;
      }
      return TRole::Skip;
    }
    case TRole::Block: {
      EntryIndex = Children++;
      if (!Errors[Current].empty()) return TRole::Skip;
      if (!SameTextAZ(name, kBlockInfo[Current].Entry)) {
        Errors[Current] = EntryPrefix;
        Errors[Current] += name;
        return TRole::Skip;
      }
      Captured = 0;
      switch (Current) {
        case bStyles:
          AddEntry(M.Styles);
          break;
        case bPoints:
          AddEntry(M.MainPoints);
          break;
        case bSections:
          AddEntry(M.MainSections);
          break;
        case bLines:
          AddEntry(M.MainLines);
          break;
        case bAreas:
          AddEntry(M.SkinAreas);
          break;
        default:
          AddEntry(M.Polylines);
      }
      return TRole::Entry;
    }
    case TRole::Entry: {
      const uint64_t key = FoldedKey(name);
      if (Current == bPolylines && key == kCoordKey) {
        Vertex = &M.Polylines.back().Coords.emplace_back();
        VertexCaptured = 0;
        return TRole::Coord;
      }
      for (unsigned wanted = kBlockFields[Current] & ~Captured; wanted; wanted &= wanted - 1) {
        const int f = __builtin_ctz(wanted);
        if (key == kFieldKey[f]) {
          Captured |= 1u << f;
          capture = &Fields[f];
          break;
        }
      }
      return TRole::Skip;
    }
    case TRole::Coord: {
      const uint64_t key = FoldedKey(name);
      for (int k = 0; k < 3; ++k)
        if (!(VertexCaptured & (1u << k)) && key == kAxisKey[k]) {
          VertexCaptured |= 1u << k;
          capture = &VertexFields[k];
          break;
        }
      return TRole::Skip;
    }
    case TRole::Skip:
      break;
  }
  return TRole::Skip;
}

void TModelStream::ClearBlock(int b) {
  switch (b) {
    case bStyles:
      M.Styles.clear();
      StyleIndex.Clear();
      LastStyle = -1;
      break;
    case bPoints:
      M.MainPoints.clear();
      PointIndex.Clear();
      break;
    case bSections:
      M.MainSections.clear();
      SectionIndex.Clear();
      break;
    case bLines:
      M.MainLines.clear();
      break;
    case bAreas:
      M.SkinAreas.clear();
      break;
    default:
      M.Polylines.clear();
  }
}

void TModelStream::BeginBlock(int b, std::string_view name) {
  ClearBlock(b);
  Errors[b].clear();
  Current = b;
  BlockStart = Bytes.Position();
  Children = 0;
  EntryPrefix = kBlockInfo[b].Message + Root + "\\";
  EntryPrefix += name;
  EntryPrefix += "\\";
}

// An entry at the end of the block's array. A full array of many entries
// grows to the count the rest of the file would hold at the density the
// block had so far, when that is more than doubling gives: the entries of a
// large survey are then moved (and their memory touched afresh) once or
// twice instead of a dozen times. Room beyond the final count is never
// touched, so it costs address space only; where even that is not to be
// had, the array grows as before.
template <class T>
void TModelStream::AddEntry(std::vector<T>& entries) {
  constexpr size_t kEstimateFrom = 1024;
  const size_t n = entries.size();
  if (n == entries.capacity() && n >= kEstimateFrom) {
    const int64_t at = Bytes.Position();
    const int64_t used = at - BlockStart;
    const int64_t left = Bytes.FileSize() - at;
    if (used > 0 && left > 0) {
      const double estimate =
          static_cast<double>(n) * static_cast<double>(used + left) / static_cast<double>(used);
      if (estimate > 2.0 * static_cast<double>(n) &&
          estimate < static_cast<double>(entries.max_size())) {
        try {
          entries.reserve(static_cast<size_t>(estimate) + 1);
        } catch (const std::bad_alloc&) {
          // Only a guess: the array grows as it always did.
        }
      }
    }
  }
  entries.emplace_back();
}

// Every child of the block has an entry, also those after a failing one.
void TModelStream::EndBlock(int b) {
  switch (b) {
    case bStyles:
      M.Styles.resize(Children);
      break;
    case bPoints:
      M.MainPoints.resize(Children);
      break;
    case bSections:
      M.MainSections.resize(Children);
      break;
    case bLines:
      M.MainLines.resize(Children);
      break;
    case bAreas:
      M.SkinAreas.resize(Children);
      break;
    default:
      M.Polylines.resize(Children);
  }
  if (!First) Final |= 1u << b;
  Current = -1;
}

// A "Style" reference: -1 when missing or empty, false when no style has the name.
// Entries mostly name the style of the entry before them: the name found
// last is kept, and holds as long as the styles stay as they are.
bool TModelStream::StyleOf(int& style) {
  const std::string_view name = Field(fStyle);
  style = -1;
  if (name.empty()) return true;
  if (LastStyle >= 0 && name == LastStyleName) {
    style = LastStyle;
    return true;
  }
  if (!Resolve(StyleIndex, name, style)) return false;
  LastStyleName = name;
  LastStyle = style;
  return true;
}

// The entry's fields, checked in the order the model has always used.
void TModelStream::EndEntry() {
  const size_t i = EntryIndex;
  switch (Current) {
    case bStyles: {
      TModelStyle& s = M.Styles.back();
      s.Name = Field(fName);
      if (s.Name.empty()) return EntryError("Unkown style", "name");
      uint32_t color = 0;
      if (!ParseColorNumber(Field(fColor), color, TColorDecimals::SignedOrUnsigned) || color == 0)
        return EntryError("Unkown sltyle", "color");
      s.Color = color;
      int64_t v = 0;
      s.Dash = ParseModelInt(Field(fDash), v) && v >= INT32_MIN && v <= INT32_MAX
                   ? static_cast<int>(v)
                   : 0;
      s.Alpha = ParseModelInt(Field(fAlpha), v) ? static_cast<uint8_t>(v & 0xFF) : 255;
      StyleIndex.Assign(s.Name, static_cast<int>(i));
      LastStyle = -1;
      return;
    }
    case bPoints: {
      TMainPoint& p = M.MainPoints.back();
      p.Name = Field(fName);
      if (p.Name.empty()) return EntryError("Unkown point", "name");
      if (PointIndex.Insert(p.Name, static_cast<int>(i)) != static_cast<int>(i))
        return EntryError("Duplicate point", "name");
      if (!ParseModelNumber(Field(fY), p.Coord.Y))
        return EntryError("Unkown point", "first coord Y");
      if (!ParseModelNumber(Field(fX), p.Coord.X))
        return EntryError("Unkown point", "second coord X");
      if (!ParseModelNumber(Field(fH), p.Coord.H)) return EntryError("Unkown point", "altitude H");
      p.Caption = Field(fCaption);
      if (!StyleOf(p.Style)) return EntryError("Unkown point", "style");
      p.Visible = ParseModelVisible(Field(fVisible));
      return;
    }
    case bSections: {
      TMainSection& s = M.MainSections.back();
      s.Name = Field(fName);
      if (s.Name.empty()) return EntryError("Unkown section ", "name");
      if (SectionIndex.Insert(s.Name, static_cast<int>(i)) != static_cast<int>(i))
        return EntryError("Duplicate section ", "name");
      if (!StyleOf(s.Style)) return EntryError("Unkown section ", "style");
      return;
    }
    case bLines: {
      TMainLine& l = M.MainLines.back();
      if (!Resolve(PointIndex, Field(fA), l.A)) return EntryError("Unkown line", "A");
      if (!Resolve(PointIndex, Field(fB), l.B)) return EntryError("Unkown line", "B");
      l.Section = -1;
      if (!Field(fSection).empty() && !Resolve(SectionIndex, Field(fSection), l.Section))
        return EntryError("Unkown line", "section");
      if (!StyleOf(l.Style)) return EntryError("Unkown line", "style");
      l.Visible = ParseModelVisible(Field(fVisible));
      return;
    }
    case bAreas: {
      TSkinArea& a = M.SkinAreas.back();
      if (!Resolve(PointIndex, Field(fA), a.A)) return EntryError("Unkown area", "A");
      if (!Resolve(PointIndex, Field(fB), a.B)) return EntryError("Unkown area", "B");
      if (!Resolve(PointIndex, Field(fC), a.C)) return EntryError("Unkown area", "C");
      if (!Resolve(PointIndex, Field(fD), a.D)) return EntryError("Unkown area", "D");
      if (!StyleOf(a.Style)) return EntryError("Unkown area", "style");
      a.Visible = ParseModelVisible(Field(fVisible));
      return;
    }
    default: {
      TPolyline& pl = M.Polylines.back();
      if (!StyleOf(pl.Style)) return EntryError("Unkown polyline", "style");
      pl.Visible = ParseModelVisible(Field(fVisible));
    }
  }
}

// Empties what Load fills; the file's name and the changed mark stay.
void EmptyModel(TTuvaFile& model) {
  const std::string fileName = std::move(model.FileName);
  const bool changed = model.Changed;
  model.Clear();
  model.FileName = fileName;
  model.Changed = changed;
}

}  // namespace

std::string ReadModelFile(TTuvaFile& model, const std::string& fileName, const std::string& key,
                          const TFileProgress& progress) {
  EmptyModel(model);
  std::string error;
  const int fd = OpenRegularFile(fileName, error);
  if (fd < 0)
    return key.empty() ? "Reading error" : "Cannot open file \"" + fileName + "\": " + error;
  struct TCloser {
    int Fd;
    ~TCloser() { close(Fd); }
  } closer{fd};
  struct stat st {};
  const int64_t size = fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
  std::optional<TBlowfishCfb8> cipher;
  // A key the cipher refuses raises here, before anything is read.
  if (!key.empty()) cipher.emplace(BlowfishKeyBytes(key));
  TDocumentBytes bytes(fd, cipher ? &*cipher : nullptr, size, progress);
  TModelStream stream(model, bytes);
  bool read = stream.Pass(true);
  bool final = read && stream.SettleAfterFirstPass();
  while (read && !final) {
    if (!bytes.Rewind()) {
      read = false;
      break;
    }
    if (cipher) *cipher = TBlowfishCfb8(BlowfishKeyBytes(key));
    read = stream.Pass(false);
    final = stream.AllFinal();
  }
  if (!bytes.ReadError().empty()) {
    EmptyModel(model);
    return "Cannot open file \"" + fileName + "\": " + bytes.ReadError();
  }
  if (!read) {
    EmptyModel(model);
    return "Reading error";
  }
  if (!stream.RootIsModel()) {
    EmptyModel(model);
    return "Unknown dokument element " + stream.RootName();
  }
  return stream.Result();
}
