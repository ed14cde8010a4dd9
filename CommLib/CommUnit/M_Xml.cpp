// The XML document: tree operations, typed values, the writer and the reader.
#include "M_Xml.h"

#include <array>
#include <charconv>
#include <cstring>

#include "R_Base64.h"
#include "R_FloatText.h"
#include "R_IsoDate.h"
#include "R_Log.h"
#include "R_TextCase.h"
#include "R_TextCodec.h"
#include "R_XmlEscape.h"

namespace {

// Block size of 65536 bytes: the writer flushes once its buffer reaches it, and the reader fills
// its buffer in blocks of this size.
constexpr size_t kChunk = 1 << 16;

// Write and Find refuse a name containing a backslash; they log an error and return null.
bool HasPathSeparator(std::string_view name) { return name.find('\\') != std::string_view::npos; }

// Bytes as text of the single-byte code page, one character per byte; every
// zero byte except the final byte becomes CR, as a text cannot carry it.
std::string BytesAsText(std::string bytes) {
  // The test i + 1 < size stops before the last byte, so a final zero byte is kept while earlier
  // ones become CR.
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\0') bytes[i] = '\r';
  return Cp1250ToUtf8(bytes);
}

// The character of a numeric reference's digits ("65", "x41"): low 16 bits
// of the number, 0 when the text is not a number.
char32_t NumericReference(std::string_view digits) {
  long long v = 0;
  // A leading 'x' or 'X' selects hexadecimal; for example, "x1F600" parses to 0x1F600.
  if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
    const auto res = std::from_chars(digits.data() + 1, digits.data() + digits.size(), v, 16);
    // A bare "x", or digits with trailing garbage such as "x4G", leave the parse short of the end,
    // so the value becomes 0.
    if (digits.size() < 2 || res.ec != std::errc() || res.ptr != digits.data() + digits.size())
      v = 0;
  } else if (!TextToInt64(digits, v)) {
    v = 0;
  }
  // Only the low 16 bits survive, so 0x1F600 gives character 0xF600 and a negative number is
  // masked after the unsigned cast.
  return static_cast<char32_t>(static_cast<unsigned long long>(v) & 0xFFFF);
}

// The writer: builds the text in a buffer and hands it to the stream in
// large blocks.
class TXmlWriterImpl {
 public:
  // Capacity exceeds kChunk because Node checks the size only after a whole element is appended,
  // so the buffer can run past kChunk before it is flushed.
  explicit TXmlWriterImpl(IStream& stream) : FStream(stream) { FBuf.reserve(kChunk + 4096); }
  // Text still buffered reaches the stream when the writer goes out of scope; WriteData and
  // SaveToStream depend on this and never flush themselves.
  ~TXmlWriterImpl() { Flush(); }

  std::string& Buf() { return FBuf; }
  void Flush() {
    if (!FBuf.empty()) FStream.Write(FBuf.data(), static_cast<int64_t>(FBuf.size()));
    FBuf.clear();
  }
  void Node(const IXmlNode& node, int level);

 private:
  IStream& FStream;
  std::string FBuf;
};

// A string value is escaped straight from its stored text; any other variant is escaped from its
// ToString form.
void AppendValueText(std::string& out, const TVariant& value) {
  if (value.IsString())
    AppendXmlEscaped(out, value.StringRef(), TXmlControls::Reference);
  else
    AppendXmlEscaped(out, value.ToString(), TXmlControls::Reference);
}

}  // namespace

// Friend of TXmlNode: reaches the attribute list and the children directly.
class TXmlWriter {
 public:
  // Appends the node's text to the writer's buffer and recurses through w.Node for each child, so
  // a child of another implementation is also handled.
  static void Node(TXmlWriterImpl& w, const TXmlNode* t, int level) {
    // A node with an empty name is logged, and neither it nor its subtree is written.
    if (t->FName.empty()) {
      LogWrite(TLogLevel::Err, "TXmlNode.WriteData: uncorrect tag name");
      return;
    }
    std::string& out = w.Buf();
    // Two spaces per level: level 3 indents by 6 spaces, both before the opening tag and before a
    // closing tag that follows children.
    const auto indent = static_cast<size_t>(level) * 2;
    out.append(indent, ' ');
    out += '<';
    out += t->FName;
    // Caption and description go out first as attributes named caption and desc; the reader sends
    // those two names back to the same fields.
    const TXmlNode::TExtra& extra = t->Extra();
    if (!extra.Caption.empty()) {
      out += " caption=\"";
      AppendXmlEscaped(out, extra.Caption, TXmlControls::Reference);
      out += '"';
    }
    if (!extra.Description.empty()) {
      out += " desc=\"";
      AppendXmlEscaped(out, extra.Description, TXmlControls::Reference);
      out += '"';
    }
    for (const TXmlAttribute& a : extra.Attributes) {
      out += ' ';
      out += a.Name;
      out += "=\"";
      AppendValueText(out, a.Value);
      out += '"';
    }
    // A null value with no children gives a self-closing tag such as <a/>; an empty string value
    // gives <a></a>.
    if (t->FValue.IsNull() && t->FNodes.empty()) {
      out += "/>\r\n";
    } else {
      out += '>';
      // The value is written only when the node has no children; once it has children, only the
      // children appear between the tags.
      if (t->FNodes.empty()) {
        AppendValueText(out, t->FValue);
      } else {
        out += "\r\n";
        for (const IXmlNodePtr& child : t->FNodes) w.Node(*child, level + 1);
        w.Buf().append(indent, ' ');
      }
      std::string& tail = w.Buf();
      tail += "</";
      tail += t->FName;
      tail += ">\r\n";
    }
    // Flushing after each element bounds the buffer to about one block plus one element's text.
    if (w.Buf().size() >= kChunk) w.Flush();
  }
};

void TXmlWriterImpl::Node(const IXmlNode& node, int level) {
  // Own nodes are written straight into the shared buffer; any other IXmlNode writes itself to the
  // stream.
  if (const auto* t = dynamic_cast<const TXmlNode*>(&node)) {
    TXmlWriter::Node(*this, t, level);
  } else {  // another implementation writes itself
    // The buffer is flushed first so that text already built stays ahead of what the other node
    // writes.
    Flush();
    node.WriteData(FStream, level);
  }
}

namespace {

// Character classes of the reader.
enum : uint8_t { kNameStart = 1, kNamePart = 2, kValueStop = 4, kLineEnd = 8 };

// Builds a per-byte flag table at compile time; name characters are ASCII letters, underscore,
// digits, '.' and '-'.
constexpr std::array<uint8_t, 256> MakeClassTable() {
  std::array<uint8_t, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = kNameStart | kNamePart;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = kNameStart | kNamePart;
  t['_'] = kNameStart | kNamePart;
  for (int c = '0'; c <= '9'; ++c) t[c] = kNamePart;
  t['.'] = t['-'] = kNamePart;
  // NUL, '"', '<' and '>' end a value; bytes 128 and above carry no flag, so they end a name but
  // not a value.
  t[0] = t['"'] = t['<'] = t['>'] = kValueStop;
  t['\r'] = t['\n'] = kLineEnd;
  return t;
}
constexpr auto kClass = MakeClassTable();

}  // namespace

// The reader: takes the stream in large blocks and hands out single bytes;
// the last two bytes of a block stay available for pushing back.
class TXmlReader {
 public:
  explicit TXmlReader(IStream& stream) : FStream(stream), FBuf(new char[kChunk]) {
    // The starting position anchors FBufPos, so Fail and the destructor can turn buffer offsets
    // into stream positions.
    FBufPos = stream.Position();
    if (FBufPos < 0) FBufPos = 0;
  }
  // Leaves the stream right after the last byte taken.
  ~TXmlReader() { FStream.Seek(FBufPos + static_cast<int64_t>(FCur), TSeekOrigin::Begin); }

  bool Element(TXmlNode& node, int depth);
  bool Declaration(TXmlDocument& doc);

 private:
  int Get() {
    // Returns a byte as 0..255, or -1 once the stream is exhausted.
    if (FCur < FEnd) return static_cast<unsigned char>(FBuf[FCur++]);
    return Refill() ? static_cast<unsigned char>(FBuf[FCur++]) : -1;
  }
  // Undoes Get; at most two steps back are valid right after a refill, because Refill keeps only
  // two old bytes.
  void Back() { --FCur; }
  bool Refill();
  // Skips whitespace (space, CR, LF; not TAB) and takes the next byte.
  int NextNonSpace() {
    for (;;) {
      const int c = Get();
      // TAB is not whitespace here, so a tab before a tag or name is read as an ordinary byte.
      if (c != ' ' && c != '\r' && c != '\n') return c;
    }
  }
  void SkipSpace() {
    if (NextNonSpace() >= 0) Back();
  }
  void ReadName(std::string& name);
  void ReadValue(std::string& value);
  template <typename F>
  bool Attributes(F&& store);
  bool Fail(std::string_view text);

  IStream& FStream;
  std::unique_ptr<char[]> FBuf;
  int64_t FBufPos = 0;  // stream position of FBuf[0]
  size_t FCur = 0;
  size_t FEnd = 0;
  bool FAtEnd = false;
  std::string FName;  // scratch for names
};

// Shifts the last two bytes to the front and reads after them; for example, with FEnd = 65536,
// bytes 65534..65535 move to 0..1, FBufPos grows by 65534 and FCur becomes 2.
bool TXmlReader::Refill() {
  if (FAtEnd) return false;
  // On the first refill FEnd is 0, so nothing is kept.
  const size_t keep = std::min<size_t>(2, FEnd);
  std::memmove(FBuf.get(), FBuf.get() + FEnd - keep, keep);
  FBufPos += static_cast<int64_t>(FEnd - keep);
  FCur = keep;
  const int64_t n = FStream.Read(FBuf.get() + keep, static_cast<int64_t>(kChunk - keep));
  FEnd = keep + static_cast<size_t>(n > 0 ? n : 0);
  // Once a read returns nothing, FAtEnd stops any further reads from the stream.
  if (n <= 0) FAtEnd = true;
  return n > 0;
}

void TXmlReader::ReadName(std::string& name) {
  name.clear();
  // Leading space, CR and LF are skipped, so a name may follow a line break.
  int c = NextNonSpace();
  if (c < 0) return;
  // A byte that cannot start a name is pushed back and the name stays empty; Attributes uses the
  // empty name to detect the end of the attribute list.
  if (!(kClass[c] & kNameStart)) {
    Back();
    return;
  }
  do {
    name += static_cast<char>(c);
    c = Get();
  } while (c >= 0 && (kClass[c] & kNamePart));
  // The byte that ended the name is left for the caller, for example '=' or '>'.
  if (c >= 0) Back();
}

// Scans the buffer directly rather than byte by byte through Get, appending whole runs between
// stop bytes.
void TXmlReader::ReadValue(std::string& value) {
  value.clear();
  for (;;) {
    const char* p = FBuf.get();
    size_t i = FCur;
    while (i < FEnd) {
      const uint8_t cls = kClass[static_cast<unsigned char>(p[i])];
      if (cls & (kValueStop | kLineEnd)) {
        value.append(p + FCur, i - FCur);
        if (cls & kValueStop) {
          // The stop byte is not consumed; the caller reads it as the closing quote or the '<' of
          // the next tag.
          FCur = i;
          goto done;
        }
        // The run before the line break is kept, and the break byte itself is skipped by starting
        // the next run after it.
        FCur = i + 1;  // a raw line break inside a value is dropped
      }
      ++i;
    }
    value.append(p + FCur, FEnd - FCur);
    FCur = FEnd;
    // At the end of the stream the value ends with whatever was collected.
    if (!Refill()) break;
  }
done:
  // Text that is not valid UTF-8 is rebuilt character by character through NextUtf8 and
  // AppendUtf8.
  if (!IsValidUtf8(value)) {
    std::string fixed;
    size_t pos = 0;
    while (pos < value.size()) AppendUtf8(fixed, NextUtf8(value, pos));
    value.swap(fixed);
  }
  // References are decoded only after scanning, so a '<' produced by "&lt;" can never stop the
  // scan.
  if (value.find('&') != std::string::npos) value = DecodeEntities(value);
}

bool TXmlReader::Fail(std::string_view text) {
  // For example, position 100 logs bytes 70..99, then " ^", then up to 31 bytes from 100, with CR
  // and LF removed.
  const int64_t pos = FBufPos + static_cast<int64_t>(FCur);
  const int64_t from = pos > 30 ? pos - 30 : 0;
  std::string before(static_cast<size_t>(pos - from), '\0'), after(31, '\0');
  // The stream is repositioned here; the reader's destructor seeks again afterwards.
  FStream.Seek(from, TSeekOrigin::Begin);
  before.resize(static_cast<size_t>(std::max<int64_t>(0, FStream.Read(before.data(), pos - from))));
  after.resize(static_cast<size_t>(std::max<int64_t>(0, FStream.Read(after.data(), 31))));
  std::string context = before + " ^" + after;
  std::erase_if(context, [](char c) { return c == '\r' || c == '\n'; });
  LogWrite(TLogLevel::Err, "TXmlNode.ReadData: " + std::string(text) + "<br><plaintext>" + context +
                               "</plaintext>");
  // Always false, so callers can write return Fail(...).
  return false;
}

template <typename F>
bool TXmlReader::Attributes(F&& store) {
  // The name and value are moved into store; ReadName and ReadValue clear them before they are
  // reused.
  std::string name, value;
  ReadName(name);
  while (!name.empty()) {
    // Each attribute must be name, '=', '"', value, '"', with space, CR or LF allowed before each
    // sign.
    if (NextNonSpace() != '=') return Fail("except \"=\" in attribute definition");
    if (NextNonSpace() != '"') return Fail("except \" to begin value");
    ReadValue(value);
    if (NextNonSpace() != '"') return Fail("attribute unterminated");
    store(std::move(name), std::move(value));
    ReadName(name);
  }
  return true;
}

bool TXmlReader::Element(TXmlNode& node, int depth) {
  if (NextNonSpace() != '<') return Fail("except \"<\"");
  // The element name is read directly into the node, replacing any earlier name.
  ReadName(node.FName);
  if (node.FName.empty()) return Fail("except tag name");
  // The depth is checked after the name, so the error context points just past the offending tag
  // name.
  if (depth > kXmlMaxDepth) return Fail("elements nested too deep");
  const bool attributesRead = Attributes([&node](std::string&& name, std::string&& value) {
    // The names caption and desc are matched exactly; any other attribute is stored as a string
    // variant in document order.
    if (name == "caption")
      node.MutableExtra().Caption = std::move(value);
    else if (name == "desc")
      node.MutableExtra().Description = std::move(value);
    else
      node.MutableExtra().Attributes.push_back({std::move(name), TVariant(std::move(value))});
  });
  if (!attributesRead) return false;
  int c = NextNonSpace();
  // In "<a/>", '/' must be followed immediately by '>'.
  if (c == '/') {
    if (Get() != '>') return Fail("tag unterminated");
    return true;
  }
  if (c != '>') return Fail("tag unterminated");
  std::string value;
  // The text between '>' and the next stop byte becomes the value as a string, even when children
  // follow; only CR and LF are dropped from it.
  ReadValue(value);
  node.FValue = TVariant(std::move(value));
  for (;;) {
    if (NextNonSpace() != '<') return Fail("except \"<\"");
    c = Get();
    if (c == '/') {
      ReadName(FName);
      // The closing name must equal the opening name byte for byte.
      if (FName != node.FName) return Fail("tag " + node.FName + " uncorrectly terminated");
      if (NextNonSpace() != '>') return Fail("except \">\"");
      return true;
    }
    Back();
    // Both '<' and the byte after it are pushed back, so the recursive call sees the child from
    // its '<'; at the end of the stream only '<' was taken.
    if (c >= 0) Back();
    auto child = std::make_shared<TXmlNode>();
    TXmlNode& ref = *child;
    // The child is attached before it is parsed, so on failure the partly read child stays in the
    // tree.
    node.FNodes.push_back(std::move(child));
    if (!Element(ref, depth + 1)) return false;
  }
}

bool TXmlReader::Declaration(TXmlDocument& doc) {
  if (NextNonSpace() != '<') return Fail("except \"<\"");
  if (NextNonSpace() != '?') return Fail("except \"?\"");
  ReadName(FName);
  // The declaration must open with '<', '?' and a name that SameTextAZ matches to "xml".
  if (!SameTextAZ(FName, "xml")) return Fail("except tag xml");
  const bool attributesRead = Attributes([&doc](std::string&& name, std::string&& value) {
    // Each declaration attribute goes through the document's SetAttributes, so a repeated name
    // overwrites the earlier value.
    doc.SetAttributes(name, TVariant(std::move(value)));
  });
  if (!attributesRead) return false;
  if (NextNonSpace() != '?') return Fail("except \"?\"");
  if (NextNonSpace() != '>') return Fail("tag unterminated");
  return true;
}

// ---------------------------------------------------------------- escaping

std::string EncodeEntities(std::string_view text, bool nbspForSpace) {
  std::string out;
  out.reserve(text.size());
  AppendXmlEscaped(out, text, TXmlControls::Reference, nbspForSpace);
  return out;
}

// For example, "a&lt;b&amp;c" becomes "a<b&c" and "&copy;" becomes "@copy;".
std::string DecodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (;;) {
    const size_t amp = text.find('&', pos);
    if (amp == std::string_view::npos) break;
    const size_t semi = text.find(';', amp + 1);
    // An '&' with no ';' after it ends decoding, and the rest is copied unchanged.
    if (semi == std::string_view::npos) break;
    out.append(text.data() + pos, amp - pos);
    const std::string_view ref = text.substr(amp, semi - amp + 1);
    if (ref == "&nbsp;") {
      out += ' ';
    } else if (ref == "&lt;") {
      out += '<';
    } else if (ref == "&gt;") {
      out += '>';
    } else if (ref == "&quot;") {
      out += '"';
    } else if (ref == "&amp;") {
      out += '&';
    } else if (ref.substr(0, 2) == "&#") {
      // The text between "&#" and ";" goes to NumericReference, then out as UTF-8.
      AppendUtf8(out, NumericReference(ref.substr(2, ref.size() - 3)));
    } else {
      out += '@';
      out.append(ref.substr(1));
    }
    pos = semi + 1;
  }
  out.append(text.substr(pos));
  return out;
}

// ---------------------------------------------------------------- nodes

TXmlNode::~TXmlNode() {
  // Children that die with this node are taken apart here, level by level,
  // so that a very deep tree does not recurse once per level.
  std::vector<IXmlNodePtr> pending = std::move(FNodes);
  // Pops nodes one at a time and moves each one's children into pending, so dropping n no longer
  // recurses down its subtree.
  while (!pending.empty()) {
    IXmlNodePtr n = std::move(pending.back());
    pending.pop_back();
    // A node that is still referenced elsewhere keeps its children.
    if (n.use_count() == 1)
      if (auto* t = dynamic_cast<TXmlNode*>(n.get()))
        for (IXmlNodePtr& c : t->FNodes) pending.push_back(std::move(c));
  }
}

const TXmlNode::TExtra& TXmlNode::Extra() const {
  // Nodes without extras share one static empty record instead of allocating one.
  static const TExtra kNone;
  return FExtra ? *FExtra : kNone;
}

TXmlNode::TExtra& TXmlNode::MutableExtra() {
  // The extra record is created only when something writes to it.
  if (!FExtra) FExtra = std::make_unique<TExtra>();
  return *FExtra;
}

TVariant TXmlNode::GetAttributes(std::string_view attribName) const {
  // The first attribute whose name SameTextAZ matches wins; with no match the result is a null
  // variant.
  for (const TXmlAttribute& a : Extra().Attributes)
    if (SameTextAZ(a.Name, attribName)) return a.Value;
  return TVariant();
}

TVariant TXmlNode::GetAttributesDef(std::string_view attribName, const TVariant& def) const {
  TVariant v = GetAttributes(attribName);
  // An attribute that exists but holds null also yields def.
  return v.IsNull() ? def : v;
}

void TXmlNode::SetAttributes(std::string_view attribName, const TVariant& value) {
  TXmlAttributes& attributes = MutableExtra().Attributes;
  // An existing name is updated in place, keeping its position in the order; a new one is
  // appended.
  for (TXmlAttribute& a : attributes)
    if (SameTextAZ(a.Name, attribName)) {
      a.Value = value;
      return;
    }
  attributes.push_back({std::string(attribName), value});
}

IXmlNodePtr TXmlNode::GetChildNodes(int index) const {
  // An index outside 0..count-1 yields null.
  if (index < 0 || index >= GetChildCount()) return nullptr;
  return FNodes[static_cast<size_t>(index)];
}

TVariant TXmlNode::GetChildValues(std::string_view name, int index) const {
  const IXmlNodePtr n = Find(name, index);
  return n ? n->GetValue() : TVariant();
}

void TXmlNode::SetChildValues(std::string_view name, int index, const TVariant& value) {
  // When the index-th match is missing, one new child is appended whatever the index; for example,
  // index 3 with no matches creates one child, which is then the only match.
  if (const IXmlNodePtr n = Find(name, index))
    n->SetValue(value);
  else
    Write(std::string(name), value, "", "");
}

void TXmlNode::WriteData(IStream& data, int level) const {
  // Each call uses its own writer, whose destructor flushes the text into data.
  TXmlWriterImpl w(data);
  TXmlWriter::Node(w, this, level);
}

bool TXmlNode::ReadData(IStream& data) {
  TXmlReader reader(data);
  // The reader's destructor leaves data just past this element.
  return reader.Element(*this, 0);
}

int64_t TXmlNode::DataLength() const {
  // The length is measured by writing the subtree at level 0 into memory.
  TMemoryStream m;
  WriteData(m, 0);
  return static_cast<int64_t>(m.Bytes().size());
}

IXmlNodePtr TXmlNode::Duplicate() const {
  // The copy is made by writing to memory and reading the text back, so its values come back as
  // strings and its extras and children are new objects.
  TMemoryStream m;
  WriteData(m, 0);
  m.SetPosition(0);
  auto copy = Create(FName);
  copy->ReadData(m);
  return copy;
}

void TXmlNode::Add(IXmlNodePtr node) {
  // A null pointer is ignored.
  if (node) FNodes.push_back(std::move(node));
}

IXmlNodePtr TXmlNode::Write(const std::string& name, const TVariant& value,
                            const std::string& caption, const std::string& description) {
  if (HasPathSeparator(name)) {
    LogWrite(TLogLevel::Err, "TXmlNode.Write: Unsupported GUS in XmlNode name");
    return nullptr;
  }
  auto n = Create(name);
  n->FValue = value;
  // An extra record is created only when the caption or the description is non-empty.
  if (!caption.empty() || !description.empty()) {
    n->MutableExtra().Caption = caption;
    n->MutableExtra().Description = description;
  }
  FNodes.push_back(n);
  return n;
}

IXmlNodePtr TXmlNode::WriteStr(const std::string& name, const std::string& value,
                               const std::string& caption, const std::string& description,
                               TXmlCode code) {
  // With xc3to4 the text is converted by Utf8ToCp1250, stored as Base64 and marked code="3to4" so
  // that ReadStr decodes it.
  if (code != xc3to4) return Write(name, value, caption, description);
  IXmlNodePtr n = Write(name, Base64Encode(Utf8ToCp1250(value)), caption, description);
  if (n) n->SetAttributes("code", "3to4");
  return n;
}

IXmlNodePtr TXmlNode::WriteUniStr(const std::string& name, const std::string& value,
                                  const std::string& caption, const std::string& description,
                                  TXmlCode code) {
  if (code != xc3to4) return Write(name, value, caption, description);
  // As in WriteStr, but the Base64 holds the bytes from Utf8ToUtf16; ReadUniStr reverses this.
  IXmlNodePtr n = Write(name, Base64Encode(Utf8ToUtf16(value, false)), caption, description);
  if (n) n->SetAttributes("code", "3to4");
  return n;
}

IXmlNodePtr TXmlNode::WriteInteger(const std::string& name, int64_t value,
                                   const std::string& caption, const std::string& description) {
  return Write(name, std::to_string(value), caption, description);
}

IXmlNodePtr TXmlNode::WriteFloat(const std::string& name, double value, int decPlaces,
                                 const std::string& caption, const std::string& description) {
  return Write(name, FloatToTypedText(value, decPlaces), caption, description);
}

IXmlNodePtr TXmlNode::WriteDateTime(const std::string& name, double value,
                                    const std::string& caption, const std::string& description) {
  return Write(name, DateTimeToIso(value), caption, description);
}

IXmlNodePtr TXmlNode::WriteDate(const std::string& name, double value, const std::string& caption,
                                const std::string& description) {
  return Write(name, DateToIso(value), caption, description);
}

IXmlNodePtr TXmlNode::WriteTime(const std::string& name, double value, const std::string& caption,
                                const std::string& description) {
  return Write(name, TimeToIso(value), caption, description);
}

IXmlNodePtr TXmlNode::WriteBoolean(const std::string& name, bool value, const std::string& caption,
                                   const std::string& description) {
  // ReadBoolean also accepts "-1" and "0" besides these words.
  return Write(name, value ? "true" : "false", caption, description);
}

IXmlNodePtr TXmlNode::Find(std::string_view name, int index) const {
  if (HasPathSeparator(name)) {
    LogWrite(TLogLevel::Err, "TXmlNode.Find: Unsupported GUS in XmlNode name");
    return nullptr;
  }
  if (index < 0) return nullptr;
  for (const IXmlNodePtr& n : FNodes)
    if (SameTextAZ(n->GetName(), name) && index-- == 0) return n;
  return nullptr;
}

bool TXmlNode::Delete(std::string_view name, int index) {
  if (index < 0) return false;
  for (auto it = FNodes.begin(); it != FNodes.end(); ++it)
    if (SameTextAZ((*it)->GetName(), name) && index-- == 0) {
      FNodes.erase(it);
      return true;
    }
  return false;
}

IXmlNodePtr TXmlNode::GetNode(std::string_view name, int index) {
  // A name with a backslash or a negative index is passed to Find unchanged, which returns null.
  if (HasPathSeparator(name) || index < 0) return Find(name, index);
  for (;;) {
    if (IXmlNodePtr n = Find(name, index)) return n;
    // Appends one named child per pass until the index exists; for example, index 2 with no
    // matches adds three children and returns the last.
    FNodes.push_back(Create(std::string(name)));
  }
}

int TXmlNode::NameCount(std::string_view name) const {
  int count = 0;
  for (const IXmlNodePtr& n : FNodes)
    if (SameTextAZ(n->GetName(), name)) ++count;
  return count;
}

TVariant TXmlNode::Read(std::string_view name, int index, const TVariant& def) const {
  const IXmlNodePtr n = Find(name, index);
  // A missing child or a null value gives def.
  if (!n || n->GetValue().IsNull()) return def;
  return n->GetValue();
}

std::string TXmlNode::ReadStr(std::string_view name, int index, const std::string& def) const {
  const IXmlNodePtr n = Find(name, index);
  if (!n || n->GetValue().IsNull()) return def;
  std::string text = n->GetValue().ToString();
  // A node marked code="3to4" holds Base64; the bytes are decoded through BytesAsText, which also
  // turns inner zero bytes into CR.
  if (n->GetAttributes("code").ToString() == "3to4") return BytesAsText(Base64Decode(text));
  return text;
}

std::string TXmlNode::ReadUniStr(std::string_view name, int index, const std::string& def) const {
  const IXmlNodePtr n = Find(name, index);
  if (!n || n->GetValue().IsNull()) return def;
  std::string text = n->GetValue().ToString();
  if (n->GetAttributes("code").ToString() != "3to4") return text;
  std::string bytes = Base64Decode(text);
  // An odd trailing byte is dropped so the UTF-16 text has whole 2-byte units.
  if (bytes.size() % 2) bytes.pop_back();
  return Utf16ToUtf8(bytes, false);
}

int64_t TXmlNode::ReadInteger(std::string_view name, int index, int64_t def) const {
  const IXmlNodePtr n = Find(name, index);
  if (!n) return def;
  const TVariant& v = n->GetValue();
  // An integer variant is converted directly; any other value is parsed from its text, and failure
  // gives def.
  if (v.Type() == TVarType::Integer) return v.ToInt64(def);
  long long result = 0;
  return TextToInt64(v.ToString(), result) ? result : def;
}

double TXmlNode::ReadFloat(std::string_view name, int index, double def) const {
  const IXmlNodePtr n = Find(name, index);
  if (!n) return def;
  const TVariant& v = n->GetValue();
  // Numeric variants convert directly; text such as "1.5" is parsed with TextToFloat.
  if (v.Type() == TVarType::Double || v.Type() == TVarType::Integer) return v.ToDouble(def);
  double result = 0;
  return TextToFloat(v.ToString(), result) ? result : def;
}

double TXmlNode::ReadDateTime(std::string_view name, int index, double def) const {
  // The default goes through the same ISO text and parser as a stored value, so def comes back via
  // IsoToDateTime.
  return IsoToDateTime(ReadStr(name, index, DateTimeToIso(def)));
}

double TXmlNode::ReadDate(std::string_view name, int index, double def) const {
  return IsoToDate(ReadStr(name, index, DateToIso(def)));
}

double TXmlNode::ReadTime(std::string_view name, int index, double def) const {
  return IsoToTime(ReadStr(name, index, TimeToIso(def)));
}

bool TXmlNode::ReadBoolean(std::string_view name, int index, bool def) const {
  const IXmlNodePtr n = Find(name, index);
  if (!n) return def;
  const std::string text = n->GetValue().ToString();
  // Both words match through SameTextAZ; anything else gives def.
  if (SameTextAZ(text, "true") || text == "-1") return true;
  if (SameTextAZ(text, "false") || text == "0") return false;
  return def;
}

bool TXmlNode::LoadFromXml(std::string_view text) {
  // The text is converted with Utf8ToCp1250 before parsing, because the reader works on bytes.
  TMemoryStream m(Utf8ToCp1250(text));
  return ReadData(m);
}

std::string TXmlNode::SaveToXml() const {
  TMemoryStream m;
  WriteData(m, 0);
  // The bytes are read as the single-byte code page and returned as UTF-8.
  return BytesAsText(std::move(m.Bytes()));
}

// ---------------------------------------------------------------- document

TXmlDocument::TXmlDocument(const std::string& documentElementName)
    : FDocumentElement(TXmlNode::Create(documentElementName)) {
  // Every new document starts with version="1.0", which SaveToStream writes in the declaration.
  FAttributes.push_back({"version", TVariant("1.0")});
}

std::shared_ptr<TXmlDocument> TXmlDocument::CreateFromXml(std::string_view xmlText) {
  // The result of LoadFromXml is not checked, so bad text still returns a document.
  auto doc = Create("");
  doc->LoadFromXml(xmlText);
  return doc;
}

TVariant TXmlDocument::GetAttributes(std::string_view attribName) const {
  for (const TXmlAttribute& a : FAttributes)
    if (SameTextAZ(a.Name, attribName)) return a.Value;
  return TVariant();
}

void TXmlDocument::SetAttributes(std::string_view attribName, const TVariant& value) {
  for (TXmlAttribute& a : FAttributes)
    if (SameTextAZ(a.Name, attribName)) {
      a.Value = value;
      return;
    }
  FAttributes.push_back({std::string(attribName), value});
}

void TXmlDocument::SaveToStream(IStream& stream) const {
  TXmlWriterImpl w(stream);
  std::string& out = w.Buf();
  out += "<?xml";
  for (const TXmlAttribute& a : FAttributes) {
    out += ' ';
    out += Utf8ToCp1250(a.Name);
    out += "=\"";
    // Declaration names and values are converted with Utf8ToCp1250 and written as they are,
    // without AppendXmlEscaped.
    out += Utf8ToCp1250(a.Value.ToString());
    out += '"';
  }
  out += "?>\r\n";
  if (FDocumentElement) w.Node(*FDocumentElement, 0);
}

bool TXmlDocument::LoadFromStream(IStream& stream) {
  // An empty stream fails; otherwise reading always restarts at position 0.
  if (stream.Size() <= 0) return false;
  stream.SetPosition(0);
  if (!FDocumentElement) FDocumentElement = TXmlNode::Create();
  // The pointer is null when the root is another IXmlNode implementation.
  auto* root = dynamic_cast<TXmlNode*>(FDocumentElement.get());
  {
    // The braces end the reader before the fallback below, so its destructor leaves the stream
    // right after the declaration.
    TXmlReader reader(stream);
    if (!reader.Declaration(*this)) return false;
    if (root) return reader.Element(*root, 0);
  }
  // Another implementation reads its own element from the position the reader left.
  return FDocumentElement->ReadData(stream);
}

bool TXmlDocument::LoadFromXml(std::string_view text) {
  if (text.empty()) return false;
  TMemoryStream m(Utf8ToCp1250(text));
  return LoadFromStream(m);
}

std::string TXmlDocument::SaveToXml() const {
  TMemoryStream m;
  SaveToStream(m);
  return BytesAsText(std::move(m.Bytes()));
}

std::string TXmlDocument::GetBinText() const {
  TMemoryStream m;
  SaveToStream(m);
  std::string& bytes = m.Bytes();
  // The same zero-to-CR mapping as BytesAsText, but the bytes stay as they are and are
  // Base64-encoded.
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\0') bytes[i] = '\r';
  return Base64Encode(bytes);
}

bool TXmlDocument::SetBinText(std::string_view value) {
  TMemoryStream m(Base64Decode(value));
  // Input that decodes to no bytes fails without parsing.
  if (m.Bytes().empty()) return false;
  return LoadFromStream(m);
}

bool TXmlDocument::LoadFromFile(const std::string& fileName) {
  TFileStream f(fileName, TFileMode::Read);
  if (!f.IsOpen()) return false;
  // The result of loading is kept so that Close runs even when loading failed.
  const bool loaded = LoadFromStream(f);
  return f.Close() && loaded;
}

bool TXmlDocument::SaveToFile(const std::string& fileName) const {
  TFileStream f(fileName, TFileMode::Create);
  if (!f.IsOpen()) return false;
  SaveToStream(f);
  // Success depends only on closing; SaveToStream reports no errors.
  return f.Close();
}
