// The configuration store's typed values, byte data, streams and ini facade.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "LogCapture.h"
#include "M_Xml.h"
#include "R_Base64.h"
#include "R_Locale.h"
#include "S_CfgStorage.h"

namespace {

// A store holding one stored text under A|k.
std::unique_ptr<TCfgStorage> With(const char* text) {
  // Returned through a pointer so that a test can build a store and read from it in one
  // expression.
  auto cfg = std::make_unique<TCfgStorage>();
  cfg->WriteString("A", "k", text);
  return cfg;
}

// "<missing>" tells an absent key apart from an empty stored value.
std::string Stored(const TCfgStorage& cfg, const char* ident = "k") {
  return cfg.ReadString("A", ident, "<missing>");
}

// Accepted forms are decimal with an optional sign, and hexadecimal after 0x, 0X or $. "$FFFFFFFF"
// is 32 bits all set, so it reads as -1. Trailing letters, an empty text, a bare prefix, a leading
// space and a value past 32 bits all give the default 99.
TEST(CfgStorageTyped, IntegersReadDecimalAndHexadecimalOrTheDefault) {
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {{"42", 42},        {"-7", -7},
               {"+5", 5},         {"0x1F", 31},
               {"0X1f", 31},      {"$1F", 31},
               {"$FFFFFFFF", -1}, {"12abc", 99},
               {"", 99},          {"0x", 99},
               {"$", 99},         {"4294967296", 99},
               {" 1", 99},        {"2147483647", 2147483647}};
  for (const auto& c : cases)
    EXPECT_EQ(With(c.text)->ReadInteger("A", "k", 99), c.expected) << c.text;
  // A missing key gives the default; WriteInteger stores plain decimal text.
  TCfgStorage cfg;
  EXPECT_EQ(cfg.ReadInteger("A", "k", 99), 99);
  cfg.WriteInteger("A", "k", -123);
  EXPECT_EQ(Stored(cfg), "-123");
}

// 0x1234 keeps its low 8 bits as a byte, 0x34, and all 16 bits as a word. 0x12345 loses its top
// bits as a word and reads 0x2345.
TEST(CfgStorageTyped, BytesAndWordsKeepTheirLowBits) {
  TCfgStorage cfg;
  EXPECT_EQ(cfg.ReadByte("A", "k", 7), 7);
  cfg.WriteInteger("A", "k", 0x1234);
  EXPECT_EQ(cfg.ReadByte("A", "k", 0), 0x34);
  EXPECT_EQ(cfg.ReadWord("A", "k", 0), 0x1234);
  cfg.WriteInteger("A", "k", 0x12345);
  EXPECT_EQ(cfg.ReadWord("A", "k", 0), 0x2345);
  cfg.WriteByte("A", "b", 255);
  cfg.WriteWord("A", "w", 65535);
  EXPECT_EQ(Stored(cfg, "b"), "255");
  EXPECT_EQ(Stored(cfg, "w"), "65535");
  EXPECT_EQ(With("x")->ReadByte("A", "k", 3), 3);
}

// Unlike ReadInteger, text that is no integer throws EConvertError here instead of giving the
// default. An empty text or a missing key still gives the default, and "-1" wraps to 4294967295.
TEST(CfgStorageTyped, UnsignedReadsRaiseForTextThatIsNoNumber) {
  EXPECT_EQ(With("4294967295")->ReadLongWord("A", "k", 1), 4294967295u);
  EXPECT_EQ(With("4294967297")->ReadCardinal("A", "k", 1), 1u);  // low 32 bits
  EXPECT_EQ(With("-1")->ReadLongWord("A", "k", 1), 4294967295u);
  EXPECT_EQ(With("")->ReadLongWord("A", "k", 8), 8u);
  EXPECT_EQ(TCfgStorage().ReadCardinal("A", "k", 9), 9u);
  try {
    With("abc")->ReadLongWord("A", "k", 1);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
  EXPECT_THROW(With("1.5")->ReadCardinal("A", "k", 1), EConvertError);
  TCfgStorage cfg;
  cfg.WriteLongWord("A", "k", 4000000000u);
  EXPECT_EQ(Stored(cfg), "4000000000");
}

// The full 64-bit range and the $ form both read. Bad text gives the default without throwing.
TEST(CfgStorageTyped, Int64ReadsWideValuesAndFallsBackQuietly) {
  EXPECT_EQ(With("-9223372036854775808")->ReadInt64("A", "k", 0), INT64_MIN);
  EXPECT_EQ(With("$10")->ReadInt64("A", "k", 0), 16);
  EXPECT_EQ(With("")->ReadInt64("A", "k", 5), 5);
  EXPECT_EQ(With("x1")->ReadInt64("A", "k", 5), 5);
  TCfgStorage cfg;
  cfg.WriteInt64("A", "k", 1234567890123LL);
  EXPECT_EQ(Stored(cfg), "1234567890123");
}

// Only the exact text "True" reads as true and only "False" as false; any other text, "true" and
// "1" included, gives the default.
TEST(CfgStorageTyped, BooleansAreExactlyTrueOrFalse) {
  const struct {
    const char* text;
    bool ifDefaultFalse;
  } cases[] = {{"True", true},  {"False", false}, {"true", false},
               {"TRUE", false}, {"1", false},     {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(With(c.text)->ReadBoolean("A", "k", false), c.ifDefaultFalse) << c.text;
    // With true as the default, every text but "False" therefore reads true.
    EXPECT_EQ(With(c.text)->ReadBoolean("A", "k", true), std::string(c.text) != "False") << c.text;
  }
  TCfgStorage cfg;
  cfg.WriteBoolean("A", "t", true);
  cfg.WriteBoolean("A", "f", false);
  EXPECT_EQ(Stored(cfg, "t"), "True");
  EXPECT_EQ(Stored(cfg, "f"), "False");
}

// Values are rounded to decPlaces and trailing zeros dropped, so 2.0 becomes "2". The exact halves
// 0.125 and 0.375 go to the even digit, giving 0.12 and 0.38. A negative count rounds left of the
// point: 1234.5 at -2 gives 1200. Beyond 15 significant digits, or for very large or small values,
// an E form appears.
TEST(CfgStorageTyped, FloatsAreRoundedAndWrittenWithAPoint) {
  const struct {
    double value;
    int decPlaces;
    const char* text;
  } writes[] = {{1.23456, 3, "1.235"},
                {2.0, 3, "2"},
                {-745123.456, 3, "-745123.456"},
                {0.0005, 3, "0"},
                {0.0015, 3, "0.002"},
                {359.9996, 3, "360"},
                {0.125, 2, "0.12"},
                {0.375, 2, "0.38"},
                {1234.5, -2, "1200"},
                {1.5e20, 3, "1.5E20"},
                {1e-7, 10, "1E-7"},
                {-1045678.123, 3, "-1045678.123"},
                {0.00001, 5, "0.00001"},
                {123456789012345.0, 0, "123456789012345"},
                {1234567890123456.0, 0, "1.23456789012346E15"}};
  for (const auto& w : writes) {
    TCfgStorage cfg;
    cfg.WriteFloat("A", "k", w.value, w.decPlaces);
    EXPECT_EQ(Stored(cfg), w.text) << w.value;
  }
  // Reading accepts a comma or a point as the decimal mark. Text that is no number, and an empty
  // one, give 0 rather than the default.
  EXPECT_DOUBLE_EQ(With("1,5")->ReadFloat("A", "k", 9), 1.5);
  EXPECT_DOUBLE_EQ(With("-2.25")->ReadFloat("A", "k", 9), -2.25);
  EXPECT_DOUBLE_EQ(With("1.5E20")->ReadFloat("A", "k", 9), 1.5e20);
  EXPECT_EQ(With("abc")->ReadFloat("A", "k", 9), 0);
  EXPECT_EQ(With("")->ReadFloat("A", "k", 9), 0);
  // A missing key gives the default as the file would hold it.
  EXPECT_DOUBLE_EQ(TCfgStorage().ReadFloat("A", "k", 1.23456), 1.235);
  // The default of ReadExtended is rounded the same way, so 2.0004 comes back as 2.
  EXPECT_DOUBLE_EQ(static_cast<double>(TCfgStorage().ReadExtended("A", "k", 2.0004L)), 2.0);
  TCfgStorage cfg;
  // Without a count WriteExtended rounds to three places, giving 3.142.
  cfg.WriteExtended("A", "k", 3.14159L);
  EXPECT_EQ(Stored(cfg), "3.142");
}

// Floats follow the current decimal separator and integers do not. A boolean becomes "True", a
// date variant "YYYY-MM-DD hh:mm:ss", and Null or Empty an empty text.
TEST(CfgStorageTyped, VariantsAreStoredAndReadAsTheirText) {
  const struct {
    TVariant value;
    char separator;
    const char* text;
  } cases[] = {
      {TVariant("jeskyne"), '.', "jeskyne"},
      {TVariant("line1\r\nline2"), '.', "line1\r\nline2"},
      {TVariant(int64_t{-9007199254740993}), ',', "-9007199254740993"},
      {TVariant(2.5), '.', "2.5"},
      {TVariant(2.5), ',', "2,5"},
      {TVariant(-745123.45), ',', "-745123,45"},
      {TVariant(true), '.', "True"},
      {TVariant::FromDate(44262.25), '.', "2021-03-07 06:00:00"},
      {TVariant::Null(), '.', ""},
      {TVariant::Empty(), '.', ""},
  };
  for (const auto& c : cases) {
    // The separator is global state, so each case sets its own.
    SetDecimalSeparator(c.separator);
    TCfgStorage store;
    ICfgStorage& cfg = store;
    cfg.Write("A", "k", c.value);
    EXPECT_EQ(Stored(store), c.text) << c.text;
    // The text comes back as a string, whatever the variant was.
    EXPECT_EQ(cfg.Read("A", "k", TVariant(7)), TVariant(c.text)) << c.text;
    // A missing key gives the default's text, also as a string.
    EXPECT_EQ(cfg.Read("A", "missing", c.value), TVariant(c.text)) << c.text;
  }
  // Putting the point back keeps later tests from seeing a comma.
  SetDecimalSeparator('.');
  // Writing replaces the value in place like WriteString.
  TCfgStorage cfg;
  cfg.Write("A", "k", TVariant(1));
  cfg.Write("a", "K", TVariant("two"));
  // Write finds the item regardless of case, so one item remains, with the new spelling and the
  // string value.
  EXPECT_EQ(cfg.GetCount(), 1);
  EXPECT_EQ(cfg.GetItems(0), "a|K=two");
}

// A stored date-time carries the "+02:00" suffix, while date and time alone have none. Writing the
// value 0 stores an empty text, and reading that empty text gives 0, not the default.
TEST(CfgStorageTyped, DatesAndTimesUseTheIsoForms) {
  // 2021-03-07 07:05:09 as days since 30 December 1899.
  const double when = 44262 + (7 * 3600 + 5 * 60 + 9) / 86400.0;
  TCfgStorage cfg;
  cfg.WriteDateTime("A", "dt", when);
  cfg.WriteDate("A", "d", when);
  cfg.WriteTime("A", "t", when);
  cfg.WriteDateTime("A", "zero", 0);
  EXPECT_EQ(Stored(cfg, "dt"), "2021-03-07T07:05:09+02:00");
  EXPECT_EQ(Stored(cfg, "d"), "2021-03-07");
  EXPECT_EQ(Stored(cfg, "t"), "07:05:09");
  EXPECT_EQ(Stored(cfg, "zero"), "");
  EXPECT_NEAR(cfg.ReadDateTime("A", "dt", 0), when, 1e-9);
  EXPECT_EQ(cfg.ReadDate("A", "d", 0), 44262);
  EXPECT_NEAR(cfg.ReadTime("A", "t", 0), when - 44262, 1e-9);
  EXPECT_EQ(cfg.ReadDateTime("A", "zero", 5), 0);

  // Missing keys: the default through the text form (whole seconds, whole days).
  EXPECT_NEAR(cfg.ReadDateTime("A", "none", when + 0.4 / 86400), when, 1e-9);
  EXPECT_EQ(cfg.ReadDateTime("A", "none", 1e-9), 0);
  EXPECT_EQ(cfg.ReadDate("A", "none", when), 44262);
  EXPECT_EQ(cfg.ReadTime("A", "none", 0.25), 0.25);

  // Texts of another form: 0 for dates, the default for times.
  for (const char* bad : {"2021-3-07", "2021-02-30", "2021/03/07", "2021-03"})
    EXPECT_EQ(With(bad)->ReadDate("A", "k", 5), 0) << bad;
  // A plain date, an hour of 25 and a space instead of 'T' all read as 0. The suffix is optional:
  // 1899-12-30 noon reads as 0.5.
  for (const char* bad : {"2021-03-07", "2021-03-07T25:00:00", "2021-03-07 07:05:09"})
    EXPECT_EQ(With(bad)->ReadDateTime("A", "k", 5), 0) << bad;
  EXPECT_NEAR(With("1899-12-30T12:00:00")->ReadDateTime("A", "k", 5), 0.5, 1e-12);
  // "1:30" reads as 1.5 hours, 1.5/24 of a day; text that is no time gives the default 9.
  EXPECT_EQ(With("1:30")->ReadTime("A", "k", 9), 1.5 / 24);
  EXPECT_EQ(With("noon")->ReadTime("A", "k", 9), 9);
}

// Each member is written followed by ';'. An empty set writes an empty text, which reads back as
// an empty set rather than the fallback. A missing key or a piece that is no number gives the
// fallback.
TEST(CfgStorageTyped, ByteSetsListTheirMembers) {
  TByteSet set;
  set.set(1);
  set.set(5);
  set.set(200);
  TCfgStorage cfg;
  cfg.WriteByteSet("A", "k", set);
  EXPECT_EQ(Stored(cfg), "1;5;200;");
  EXPECT_EQ(cfg.ReadByteSet("A", "k", {}), set);
  cfg.WriteByteSet("A", "e", {});
  EXPECT_EQ(Stored(cfg, "e"), "");
  TByteSet fallback;
  fallback.set(9);
  EXPECT_EQ(cfg.ReadByteSet("A", "e", fallback), TByteSet());
  EXPECT_EQ(cfg.ReadByteSet("A", "none", fallback), fallback);
  EXPECT_EQ(With("1;x;")->ReadByteSet("A", "k", fallback), fallback);
  // 257 keeps its low 8 bits and reads as member 1, and the last piece needs no ';'.
  EXPECT_EQ(With("257;3")->ReadByteSet("A", "k", fallback), (TByteSet().set(1).set(3)));
}

// Each coordinate is an item of its own under "Name\X", "Name\Y" and so on.
TEST(CfgStorageTyped, PointsAndRectsUseOneItemPerCoordinate) {
  TCfgStorage cfg;
  cfg.WritePoint("A", "Pos", {10, -20});
  cfg.WriteRect("A", "R", {1, 2, 3, 4});
  EXPECT_EQ(Stored(cfg, "Pos\\X"), "10");
  EXPECT_EQ(Stored(cfg, "Pos\\Y"), "-20");
  EXPECT_EQ(Stored(cfg, "R\\B"), "4");
  EXPECT_EQ(cfg.ReadPoint("A", "Pos", {}), (TPoint{10, -20}));
  EXPECT_EQ(cfg.ReadRect("A", "R", {}), (TRect{1, 2, 3, 4}));
  // Only X is stored for Half, so Y comes from the default: {5, 8}.
  cfg.WriteString("A", "Half\\X", "5");
  EXPECT_EQ(cfg.ReadPoint("A", "Half", {7, 8}), (TPoint{5, 8}));
}

// Pieces are joined with ';' and no trailing one. Strings keep their spaces when written but are
// trimmed when read, so " b " returns as "b". An empty array writes an empty text, which reads
// back as empty rather than as the default {9}.
TEST(CfgStorageTyped, ArraysJoinWithSemicolons) {
  TCfgStorage cfg;
  cfg.WriteByteArray("A", "b", {1, 2, 255});
  cfg.WriteWordArray("A", "w", {});
  cfg.WriteLongintArray("A", "l", {-1, 70000});
  cfg.WriteDoubleArray("A", "d", {1.5, -0.25, 1e-7});
  cfg.WritestringArray("A", "s", {"a", " b ", "c d"});
  EXPECT_EQ(Stored(cfg, "b"), "1;2;255");
  EXPECT_EQ(Stored(cfg, "w"), "");
  EXPECT_EQ(Stored(cfg, "l"), "-1;70000");
  EXPECT_EQ(Stored(cfg, "d"), "1.5;-0.25;1E-7");
  EXPECT_EQ(Stored(cfg, "s"), "a; b ;c d");
  EXPECT_EQ(cfg.ReadByteArray("A", "b", {}), (std::vector<uint8_t>{1, 2, 255}));
  EXPECT_TRUE(cfg.ReadWordArray("A", "w", {9}).empty());
  EXPECT_EQ(cfg.ReadLongintArray("A", "l", {}), (std::vector<int32_t>{-1, 70000}));
  EXPECT_EQ(cfg.ReadDoubleArray("A", "d", {}), (std::vector<double>{1.5, -0.25, 1e-7}));
  EXPECT_EQ(cfg.ReadstringArray("A", "s", {}), (std::vector<std::string>{"a", "b", "c d"}));
  // A piece that does not convert gives the whole default; a missing key the
  // default as its text reads back.
  EXPECT_EQ(With("1; 2 ;x")->ReadLongintArray("A", "k", {7}), (std::vector<int32_t>{7}));
  EXPECT_EQ(With("1; 2 ;3")->ReadLongintArray("A", "k", {7}), (std::vector<int32_t>{1, 2, 3}));
  // Double pieces accept a comma as the decimal mark, since ';' separates them.
  EXPECT_EQ(With("1,5; 2")->ReadDoubleArray("A", "k", {}), (std::vector<double>{1.5, 2}));
  // The default is joined and split again, so "x;y" falls apart into two pieces and " z" is
  // trimmed.
  EXPECT_EQ(cfg.ReadstringArray("A", "none", {"x;y", " z"}),
            (std::vector<std::string>{"x", "y", "z"}));
}

// Items with a space, a quote or a comma, and empty ones, are quoted, with inner quotes doubled.
// ReadList replaces the list's content, so "old" disappears.
TEST(CfgStorageTyped, ListsUseCommaText) {
  const struct {
    std::vector<std::string> list;
    const char* text;
  } cases[] = {{{"a", "b"}, "a,b"},
               {{"a b", "", "say \"hi\"", "x,y"}, "\"a b\",\"\",\"say \"\"hi\"\"\",\"x,y\""},
               {{}, ""}};
  for (const auto& c : cases) {
    TCfgStorage cfg;
    cfg.WriteList("A", "k", c.list);
    EXPECT_EQ(Stored(cfg), c.text);
    std::vector<std::string> back{"old"};
    cfg.ReadList("A", "k", back);
    EXPECT_EQ(back, c.list) << c.text;
  }
  std::vector<std::string> list{"old"};
  // Unquoted text splits at spaces as well as at commas. An empty piece between commas and one
  // after the trailing comma both become empty strings.
  With("a b, c,,d,")->ReadList("A", "k", list);
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "", "d", ""}));
  // A missing key leaves the list empty.
  TCfgStorage().ReadList("A", "k", list);
  EXPECT_TRUE(list.empty());
}

// The sizeof string holds 9 bytes, of which 8 are written. ReadData copies at most the given count
// and returns the number of bytes copied: 3, then all 8, and 0 for a missing key.
TEST(CfgStorageData, BytesTravelAsBase64) {
  TCfgStorage cfg;
  const char bytes[] = "\x00\x01\xFFhello";
  cfg.WriteData("A", "k", bytes, 8);
  EXPECT_EQ(Stored(cfg), "AAH/aGVsbG8=");
  EXPECT_EQ(cfg.GetDataSize("A", "k"), 6);
  char out[16] = {};
  EXPECT_EQ(cfg.ReadData("A", "k", out, 3), 3);
  EXPECT_EQ(std::string(out, 3), std::string("\x00\x01\xFF", 3));
  EXPECT_EQ(cfg.ReadData("A", "k", out, 16), 8);
  EXPECT_EQ(std::string(out, 8), std::string(bytes, 8));
  EXPECT_EQ(cfg.ReadData("A", "none", out, 16), 0);

  cfg.WriteData("A", "k", bytes, 0);  // nothing given: the old value stays
  // A null pointer, like a zero length, leaves the stored value as it was.
  cfg.WriteData("A", "k", nullptr, 4);
  EXPECT_EQ(Stored(cfg), "AAH/aGVsbG8=");
  // One, two and three bytes give one Base64 group each, padded with two, one and no '='.
  for (const auto& [len, text] :
       {std::pair<int, const char*>{1, "AA=="}, {2, "AAE="}, {3, "AAH/"}}) {
    cfg.WriteData("A", "p", bytes, len);
    EXPECT_EQ(Stored(cfg, "p"), text);
  }
}

// Writing reads the stream from its start whatever its get position. An empty stream leaves the
// old value as it was.
TEST(CfgStorageData, StreamsAreStoredWholeAndReadBackAtTheirPosition) {
  TCfgStorage cfg;
  std::stringstream source("abcdef");
  source.seekg(3);
  cfg.WriteData("A", "s", &source);  // from position 0 regardless
  EXPECT_EQ(cfg.ReadString("A", "s", ""), "YWJjZGVm");
  std::stringstream empty;
  cfg.WriteData("A", "s", &empty);
  EXPECT_EQ(cfg.ReadString("A", "s", ""), "YWJjZGVm");

  // ReadData writes at the stream's put position, here after "XY".
  std::stringstream target("XY");
  target.seekp(0, std::ios::end);
  cfg.ReadData("A", "s", &target);
  EXPECT_EQ(target.str(), "XYabcdef");

  // ReadStream ignores the put position and writes from the start, and the bytes beyond the data,
  // "6789", stay.
  std::stringstream over("0123456789");
  over.seekp(4);
  cfg.ReadStream("A", "s", over);  // written over the content from the start
  EXPECT_EQ(over.str(), "abcdef6789");

  std::stringstream whole("whole");
  whole.seekg(2);
  cfg.WriteStream("A", "w", whole);
  EXPECT_EQ(cfg.ReadString("A", "w", ""), "d2hvbGU=");
}

// The stored text is exactly the document's GetBinText.
TEST(CfgStorageData, XmlDocumentsTravelAsTheirBinText) {
  TCfgStorage store;
  auto doc = TXmlDocument::Create("Nastaveni");
  doc->DocumentElement()->WriteStr("Jmeno", "Macocha <& žluť>");
  doc->DocumentElement()->Write("Prazdny", TVariant());
  store.WriteXml("Okno", "Stav", doc);
  EXPECT_EQ(store.ReadString("Okno", "Stav", ""), doc->GetBinText());

  // The stored root wins over the default name.
  const auto back = store.ReadXml("Okno", "Stav", "Jiny");
  EXPECT_EQ(back->SaveToXml(), doc->SaveToXml());

  // Missing, empty and not-Base64 texts give the bare default document.
  store.WriteString("Okno", "Smeti", "!!!");
  // Both the missing key and the text "!!!", which is not Base64, give a document whose root has
  // the default name and no children.
  for (const char* ident : {"Chybi", "Smeti"}) {
    const auto d = store.ReadXml("Okno", ident, "Vychozi");
    EXPECT_EQ(d->DocumentElement()->Name(), "Vychozi") << ident;
    EXPECT_EQ(d->DocumentElement()->ChildCount(), 0) << ident;
  }

  // No document, or one without a root, writes an empty value.
  store.WriteXml("Okno", "Stav", nullptr);
  // A null document still writes the key, with an empty value. A rootless document likewise
  // replaces "old" with an empty value.
  EXPECT_TRUE(store.KeyExists("Okno", "Stav"));
  EXPECT_EQ(store.ReadString("Okno", "Stav", "x"), "");
  auto rootless = TXmlDocument::Create("R");
  rootless->SetDocumentElement(nullptr);
  store.WriteString("Okno", "Stav", "old");
  store.WriteXml("Okno", "Stav", rootless);
  EXPECT_EQ(store.ReadString("Okno", "Stav", "x"), "");
}

// The text breaks off inside <C>. The document keeps the elements read before the break, and a
// message starting "TCfgStorage.ReadXml: " is logged.
TEST(CfgStorageData, ABrokenStoredDocumentIsLoggedAndKeptAsFarAsRead) {
  const std::string whole = "<?xml version=\"1.0\"?>\r\n<A>\r\n  <B>1</B>\r\n  <C>";
  TCfgStorage store;
  store.WriteString("S", "X", Base64Encode(whole));
  TLogCapture log;
  const auto doc = store.ReadXml("S", "X", "Default");
  EXPECT_EQ(doc->DocumentElement()->Name(), "A");
  EXPECT_EQ(doc->DocumentElement()->ReadStr("B"), "1");
  const std::string text = log.TakeAll();
  EXPECT_NE(text.find("TCfgStorage.ReadXml: "), std::string::npos) << text;
}

// Values written through the facade use the store's text forms, as "1.235" and "True" show.
// ValueExists matches section and key regardless of case.
TEST(CfgStorageIni, TheFacadeForwardsToTheStore) {
  TCfgStorage cfg;
  TCustomIniFile& ini = cfg.GetIniFileObject();
  ini.WriteString("S", "s", "text");
  ini.WriteInteger("S", "i", 5);
  ini.WriteBool("S", "b", true);
  ini.WriteFloat("S", "f", 1.23456);
  ini.WriteDate("S", "d", 44262.5);
  ini.WriteDateTime("S", "dt", 44262.5);
  ini.WriteTime("S", "t", 0.5);
  EXPECT_EQ(cfg.ReadString("S", "f", ""), "1.235");
  EXPECT_EQ(cfg.ReadString("S", "b", ""), "True");
  EXPECT_EQ(ini.ReadString("S", "s", ""), "text");
  EXPECT_EQ(ini.ReadInteger("S", "i", 0), 5);
  EXPECT_TRUE(ini.ReadBool("S", "b", false));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "f", 0), 1.235);
  EXPECT_EQ(ini.ReadDate("S", "d", 0), 44262);
  EXPECT_DOUBLE_EQ(ini.ReadDateTime("S", "dt", 0), 44262.5);
  EXPECT_DOUBLE_EQ(ini.ReadTime("S", "t", 0), 0.5);
  EXPECT_TRUE(ini.ValueExists("s", "S"));
  EXPECT_FALSE(ini.ValueExists("S", "x"));

  // ReadBinaryStream appends at the put position and returns the byte count, 5.
  std::stringstream data("bytes");
  ini.WriteBinaryStream("S", "bin", data);
  std::stringstream out("12");
  out.seekp(0, std::ios::end);
  EXPECT_EQ(ini.ReadBinaryStream("S", "bin", out), 5);
  EXPECT_EQ(out.str(), "12bytes");

  // The listings and deletions are not offered and change nothing.
  std::vector<std::string> lines{"keep"};
  // None of these calls touches the list or the store: "keep" stays alone, and the eight values
  // written above (s, i, b, f, d, dt, t, bin) all remain.
  ini.ReadSection("S", lines);
  ini.ReadSections(lines);
  ini.ReadSectionValues("S", lines);
  ini.EraseSection("S");
  ini.DeleteKey("S", "s");
  ini.UpdateFile();
  EXPECT_EQ(lines, (std::vector<std::string>{"keep"}));
  EXPECT_EQ(cfg.GetCount(), 8);
}

}  // namespace
