// The configuration store's typed values: each write turns the value into text
// and writes it as a string; each read converts the stored text back.
#include <cmath>
#include <string>

#include "R_CfgText.h"
#include "S_CfgStorage.h"

namespace {

// Builds the identifier under which one component of a point or rectangle is stored, e.g. 'Pos'
// and '\X' give 'Pos\X'.
std::string Sub(std::string_view Ident, const char* Part) {
  std::string s(Ident);
  s += Part;
  return s;
}

// Splits at every ";" and strips spaces from both ends of each piece; an empty
// text has no pieces.
std::vector<std::string> SplitArray(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  size_t pos = 0;
  for (;;) {
    const size_t end = text.find(';', pos);
    // With no ';' left the piece runs to the end; e.g. '1; 2;;3;' splits into '1', '2', '', '3'
    // and a final ''.
    std::string_view piece = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    pieces.emplace_back(piece);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return pieces;
}

template <class T, class ToText>
std::string JoinArray(const std::vector<T>& values, ToText toText) {
  // Separators go only between values, so an empty vector gives an empty text and a single value
  // gives no ';'.
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ';';
    text += toText(values[i]);
  }
  return text;
}

template <class T>
std::string IntegerArrayText(const std::vector<T>& values) {
  return JoinArray(values, [](T v) { return std::to_string(v); });
}

// Integers of an array: the default for any piece that is not an integer;
// otherwise each value cut to the element type.
template <class T>
std::vector<T> ParseIntegerArray(std::string_view text, const std::vector<T>& fallback) {
  std::vector<T> values;
  for (const std::string& piece : SplitArray(text)) {
    // Each piece is read as a 32-bit int and then cast, so 300 in a byte array reads as 44; any
    // bad piece returns the whole fallback, while an empty text returns an empty array.
    int32_t v;
    if (!TextToInt32OrHex(piece, v)) return fallback;
    values.push_back(static_cast<T>(v));
  }
  return values;
}

std::string DoubleArrayText(const std::vector<double>& values) {
  // Values are formatted with '.' as the decimal separator, matching what TextToFloat reads back
  // in ReadDoubleArray.
  return JoinArray(values, [](double v) { return FloatToStrGeneral(v, '.'); });
}

}  // namespace

void TCfgStorage::ReadList(std::string_view Section, std::string_view Ident,
                           std::vector<std::string>& List) const {
  std::string text;
  // Cleared first, so a missing value gives an empty list; escaped line breaks are restored before
  // the comma text is split.
  List.clear();
  if (FindValue(Section, Ident, text)) List = CommaTextToList(UnescapeLineBreaks(text));
}

void TCfgStorage::WriteList(std::string_view Section, std::string_view Ident,
                            const std::vector<std::string>& List) {
  WriteString(Section, Ident, ListToCommaText(List));
}

int32_t TCfgStorage::ReadInteger(std::string_view Section, std::string_view Ident,
                                 int32_t Default) const {
  std::string text;
  int32_t v;
  // A missing value or text that TextToInt32OrHex rejects gives Default.
  return FindValue(Section, Ident, text) && TextToInt32OrHex(text, v) ? v : Default;
}

void TCfgStorage::WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

uint8_t TCfgStorage::ReadByte(std::string_view Section, std::string_view Ident,
                              uint8_t Default) const {
  // The 32-bit result is cut to 8 bits, so a stored 300 reads as 44 and -1 as 255.
  return static_cast<uint8_t>(ReadInteger(Section, Ident, Default));
}

void TCfgStorage::WriteByte(std::string_view Section, std::string_view Ident, uint8_t Value) {
  WriteInteger(Section, Ident, Value);
}

uint16_t TCfgStorage::ReadWord(std::string_view Section, std::string_view Ident,
                               uint16_t Default) const {
  // Cut to 16 bits, e.g. a stored 70000 reads as 4464.
  return static_cast<uint16_t>(ReadInteger(Section, Ident, Default));
}

void TCfgStorage::WriteWord(std::string_view Section, std::string_view Ident, uint16_t Value) {
  WriteInteger(Section, Ident, Value);
}

uint32_t TCfgStorage::ReadLongWord(std::string_view Section, std::string_view Ident,
                                   uint32_t Default) const {
  std::string text;
  // Unlike ReadInteger, only a missing or empty value gives Default; any other text that does not
  // parse throws EConvertError.
  if (!FindValue(Section, Ident, text) || text.empty()) return Default;
  int64_t v;
  if (!TextToInt64OrHex(text, v))
    throw EConvertError("'" + text + "' is not a valid integer value");
  // Parsed as 64 bits and cut to 32, so a stored -1 reads as 4294967295.
  return static_cast<uint32_t>(v);
}

uint32_t TCfgStorage::ReadCardinal(std::string_view Section, std::string_view Ident,
                                   uint32_t Default) const {
  return ReadLongWord(Section, Ident, Default);
}

void TCfgStorage::WriteLongWord(std::string_view Section, std::string_view Ident, uint32_t Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

void TCfgStorage::WriteCardinal(std::string_view Section, std::string_view Ident, uint32_t Value) {
  WriteLongWord(Section, Ident, Value);
}

int64_t TCfgStorage::ReadInt64(std::string_view Section, std::string_view Ident,
                               int64_t Default) const {
  std::string text;
  int64_t v;
  return FindValue(Section, Ident, text) && TextToInt64OrHex(text, v) ? v : Default;
}

void TCfgStorage::WriteInt64(std::string_view Section, std::string_view Ident, int64_t Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

bool TCfgStorage::ReadBoolean(std::string_view Section, std::string_view Ident,
                              bool Default) const {
  std::string text;
  if (!FindValue(Section, Ident, text)) return Default;
  // Only the exact, case-sensitive texts that WriteBoolean writes are recognised; 'true' or '1'
  // give Default.
  if (text == "True") return true;
  if (text == "False") return false;
  return Default;
}

void TCfgStorage::WriteBoolean(std::string_view Section, std::string_view Ident, bool Value) {
  WriteString(Section, Ident, Value ? "True" : "False");
}

double TCfgStorage::ReadFloat(std::string_view Section, std::string_view Ident,
                              double Default) const {
  std::string text;
  // A missing value takes the same text path as a stored one, with Default formatted to 3 decimal
  // places.
  if (!FindValue(Section, Ident, text)) text = FloatToTypedText(Default, 3);
  double v;
  // Stored text that does not parse gives 0, not Default.
  return TextToFloat(text, v) ? v : 0;
}

void TCfgStorage::WriteFloat(std::string_view Section, std::string_view Ident, double Value,
                             int DecPlaces) {
  WriteString(Section, Ident, FloatToTypedText(Value, DecPlaces));
}

long double TCfgStorage::ReadExtended(std::string_view Section, std::string_view Ident,
                                      long double Default) const {
  // Goes through double, so precision beyond a double is lost here and in WriteExtended.
  return ReadFloat(Section, Ident, static_cast<double>(Default));
}

void TCfgStorage::WriteExtended(std::string_view Section, std::string_view Ident,
                                long double Value) {
  WriteFloat(Section, Ident, static_cast<double>(Value), 3);
}

TDateTime TCfgStorage::ReadDateTime(std::string_view Section, std::string_view Ident,
                                    TDateTime Default) const {
  std::string text;
  // A missing value is turned into ISO text and read back, so Default comes back as IsoToDateTime
  // reads that text.
  if (!FindValue(Section, Ident, text)) text = DateTimeToIso(Default);
  return IsoToDateTime(text);
}

void TCfgStorage::WriteDateTime(std::string_view Section, std::string_view Ident, TDateTime Value) {
  WriteString(Section, Ident, DateTimeToIso(Value));
}

TDateTime TCfgStorage::ReadDate(std::string_view Section, std::string_view Ident,
                                TDateTime Default) const {
  std::string text;
  if (!FindValue(Section, Ident, text))
    return std::fabs(Default) < kOneMilliSecondInDays ? 0 : std::trunc(Default);
  return IsoToDate(text);
}

void TCfgStorage::WriteDate(std::string_view Section, std::string_view Ident, TDateTime Value) {
  WriteString(Section, Ident, DateToIso(Value));
}

TDateTime TCfgStorage::ReadTime(std::string_view Section, std::string_view Ident,
                                TDateTime Default) const {
  std::string text;
  double v;
  // Default covers both a missing value and text that TextToTime rejects.
  return FindValue(Section, Ident, text) && TextToTime(text, v) ? v : Default;
}

void TCfgStorage::WriteTime(std::string_view Section, std::string_view Ident, TDateTime Value) {
  WriteString(Section, Ident, TimeToIso(Value));
}

TByteSet TCfgStorage::ReadByteSet(std::string_view Section, std::string_view Ident,
                                  const TByteSet& Default) const {
  // Pieces are split on ';' without trimming; the trailing ';' that WriteByteSet leaves ends the
  // loop, so '1;5;' sets bits 1 and 5, an empty text gives an empty set, and any bad piece returns
  // the whole Default.
  std::string text;
  if (!FindValue(Section, Ident, text)) return Default;
  TByteSet set;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(';', pos);
    if (end == std::string::npos) end = text.size();
    int32_t v;
    if (!TextToInt32OrHex(std::string_view(text).substr(pos, end - pos), v)) return Default;
    // Values are cut to 8 bits, so 257 sets bit 1.
    set.set(static_cast<uint8_t>(v));
    pos = end + 1;
  }
  return set;
}

void TCfgStorage::WriteByteSet(std::string_view Section, std::string_view Ident,
                               const TByteSet& Value) {
  std::string text;
  // Members are written in ascending order, each followed by ';', e.g. {1,5} gives '1;5;'; an
  // empty set writes an empty text.
  for (int i = 0; i < 256; ++i) {
    if (Value.test(static_cast<size_t>(i))) text += std::to_string(i) + ";";
  }
  WriteString(Section, Ident, text);
}

TPoint TCfgStorage::ReadPoint(std::string_view Section, std::string_view Ident,
                              const TPoint& Default) const {
  // Each component lives under its own identifier and defaults on its own, so a stored X with a
  // missing Y mixes stored and default values.
  return {ReadInteger(Section, Sub(Ident, "\\X"), Default.X),
          ReadInteger(Section, Sub(Ident, "\\Y"), Default.Y)};
}

void TCfgStorage::WritePoint(std::string_view Section, std::string_view Ident,
                             const TPoint& Value) {
  WriteInteger(Section, Sub(Ident, "\\X"), Value.X);
  WriteInteger(Section, Sub(Ident, "\\Y"), Value.Y);
}

TRect TCfgStorage::ReadRect(std::string_view Section, std::string_view Ident,
                            const TRect& Default) const {
  // Components are stored under '\L', '\T', '\R' and '\B' and read independently, as in ReadPoint.
  return {ReadInteger(Section, Sub(Ident, "\\L"), Default.Left),
          ReadInteger(Section, Sub(Ident, "\\T"), Default.Top),
          ReadInteger(Section, Sub(Ident, "\\R"), Default.Right),
          ReadInteger(Section, Sub(Ident, "\\B"), Default.Bottom)};
}

void TCfgStorage::WriteRect(std::string_view Section, std::string_view Ident, const TRect& Value) {
  WriteInteger(Section, Sub(Ident, "\\L"), Value.Left);
  WriteInteger(Section, Sub(Ident, "\\T"), Value.Top);
  WriteInteger(Section, Sub(Ident, "\\R"), Value.Right);
  WriteInteger(Section, Sub(Ident, "\\B"), Value.Bottom);
}

std::vector<uint8_t> TCfgStorage::ReadByteArray(std::string_view Section, std::string_view Ident,
                                                const std::vector<uint8_t>& Default) const {
  std::string text;
  // A missing value is built from Default as text and parsed by the same code as a stored one.
  if (!FindValue(Section, Ident, text)) text = IntegerArrayText(Default);
  return ParseIntegerArray(text, Default);
}

std::vector<uint16_t> TCfgStorage::ReadWordArray(std::string_view Section, std::string_view Ident,
                                                 const std::vector<uint16_t>& Default) const {
  std::string text;
  if (!FindValue(Section, Ident, text)) text = IntegerArrayText(Default);
  return ParseIntegerArray(text, Default);
}

std::vector<int32_t> TCfgStorage::ReadLongintArray(std::string_view Section, std::string_view Ident,
                                                   const std::vector<int32_t>& Default) const {
  std::string text;
  if (!FindValue(Section, Ident, text)) text = IntegerArrayText(Default);
  return ParseIntegerArray(text, Default);
}

std::vector<double> TCfgStorage::ReadDoubleArray(std::string_view Section, std::string_view Ident,
                                                 const std::vector<double>& Default) const {
  std::string text;
  if (!FindValue(Section, Ident, text)) text = DoubleArrayText(Default);
  std::vector<double> values;
  for (const std::string& piece : SplitArray(text)) {
    double v;
    // Any piece that does not parse returns the whole Default, not the values read so far.
    if (!TextToFloat(piece, v)) return Default;
    values.push_back(v);
  }
  return values;
}

std::vector<std::string> TCfgStorage::ReadstringArray(
    std::string_view Section, std::string_view Ident,
    const std::vector<std::string>& Default) const {
  std::string text;
  // A missing value joins Default and splits it again, so its elements are also trimmed and any
  // ';' inside one splits it.
  if (!FindValue(Section, Ident, text))
    text = JoinArray(Default, [](const std::string& s) { return s; });
  // Line breaks are unescaped before the split, and each element loses its leading and trailing
  // spaces.
  return SplitArray(UnescapeLineBreaks(text));
}

void TCfgStorage::WriteByteArray(std::string_view Section, std::string_view Ident,
                                 const std::vector<uint8_t>& Value) {
  // Integer arrays are stored as decimal values joined by ';', e.g. {1,2,3} as '1;2;3'.
  WriteString(Section, Ident, IntegerArrayText(Value));
}

void TCfgStorage::WriteWordArray(std::string_view Section, std::string_view Ident,
                                 const std::vector<uint16_t>& Value) {
  WriteString(Section, Ident, IntegerArrayText(Value));
}

void TCfgStorage::WriteLongintArray(std::string_view Section, std::string_view Ident,
                                    const std::vector<int32_t>& Value) {
  WriteString(Section, Ident, IntegerArrayText(Value));
}

void TCfgStorage::WriteDoubleArray(std::string_view Section, std::string_view Ident,
                                   const std::vector<double>& Value) {
  WriteString(Section, Ident, DoubleArrayText(Value));
}

void TCfgStorage::WritestringArray(std::string_view Section, std::string_view Ident,
                                   const std::vector<std::string>& Value) {
  // Elements are joined as they are; one holding ';' reads back as two elements, and spaces at its
  // ends are lost on reading.
  WriteString(Section, Ident, JoinArray(Value, [](const std::string& s) { return s; }));
}
