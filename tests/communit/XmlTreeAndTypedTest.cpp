/*
 * Exercises the XML node tree and its typed accessors: lookup by case-blind name and per-name
 * index, creation on demand, shared and duplicated children, and the text forms of floats,
 * integers, booleans, dates and coded strings. Each test builds its own TXmlNode or TXmlDocument,
 * writes through the public methods and then checks values, child names and captured log lines.
 * The only state shared between tests is the decimal separator, which one test sets to a comma and
 * then restores. The file closes with whole-document text round trips and Base64 vectors.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "M_Xml.h"
#include "R_Base64.h"
#include "R_IsoDate.h"
#include "R_Locale.h"
#include "R_TextCodec.h"

namespace {

// Lists the names of n's direct children in their stored order, so a test can check both which
// children exist and the order that appends and deletes left.
std::vector<std::string> ChildNames(const IXmlNode& n) {
  std::vector<std::string> names;
  for (int i = 0; i < n.GetChildCount(); ++i) names.push_back(n.GetChildNodes(i)->GetName());
  return names;
}

}  // namespace

// Names match without regard to case, so "A" and "a" are one name, and the index counts only
// children of that name, which is why Find("A", 1) skips B and lands on the third child. Any index
// out of range, including -1, gives nullptr, and a missing value reads as null.
TEST(XmlTree, FindDeleteNameCount) {
  TXmlNode n("R");
  IXmlNodePtr a0 = n.Write("A", "0");
  n.Write("B", "b");
  IXmlNodePtr a1 = n.Write("a", "1");
  EXPECT_EQ(n.Find("A", 1), a1);
  EXPECT_EQ(n.Find("a", 0), a0);
  EXPECT_EQ(n.Find("A", 2), nullptr);
  EXPECT_EQ(n.Find("A", -1), nullptr);
  EXPECT_EQ(n.NameCount("a"), 2);
  EXPECT_EQ(n.NameCount("C"), 0);
  EXPECT_EQ(n.GetChildValues("A", 1), TVariant("1"));
  EXPECT_TRUE(n.GetChildValues("A", 5).IsNull());
  // Deleting the first A-named child leaves only one, so index 1 no longer exists and the second
  // Delete returns false.
  EXPECT_TRUE(n.Delete("A", 0));
  EXPECT_EQ(ChildNames(n), (std::vector<std::string>{"B", "a"}));
  EXPECT_FALSE(n.Delete("A", 1));
  // Two children remain, so position 2 is past the end and gives nullptr.
  EXPECT_EQ(n.GetChildNodes(2), nullptr);
  n.ChildClear();
  EXPECT_EQ(n.GetChildCount(), 0);
}

TEST(XmlTree, GetNodeAppendsUntilTheIndexExists) {
  TXmlNode n("R");
  n.Write("Y", "y");
  // With no X present, asking for index 2 appends X children until that index exists: three new
  // nodes follow Y, and the last one is returned with a null value.
  IXmlNodePtr x = n.GetNode("X", 2);
  ASSERT_TRUE(x);
  EXPECT_EQ(ChildNames(n), (std::vector<std::string>{"Y", "X", "X", "X"}));
  EXPECT_EQ(n.Find("X", 2), x);
  EXPECT_TRUE(x->GetValue().IsNull());
  EXPECT_EQ(n.GetNode("x", 0), n.Find("X", 0));  // an existing one is returned
  // The count is still 4, so the lookup with an existing index reused a node instead of appending.
  EXPECT_EQ(n.GetChildCount(), 4);
}

TEST(XmlTree, SetChildValuesAppendsWhenMissing) {
  TXmlNode n("R");
  // Unlike GetNode, a missing index here appends one child only, not enough to reach index 3. The
  // first call makes one A, the second changes it at index 0, and the third appends a second A.
  n.SetChildValues("A", 3, "first");
  n.SetChildValues("A", 0, "changed");
  n.SetChildValues("A", 1, "second");
  EXPECT_EQ(ChildNames(n), (std::vector<std::string>{"A", "A"}));
  EXPECT_EQ(n.Read("A", 0), TVariant("changed"));
  EXPECT_EQ(n.Read("A", 1), TVariant("second"));
  // A missing name returns the supplied default as it was given, here the integer 5.
  EXPECT_EQ(n.Read("Z", 0, 5), TVariant(5));
}

// Writers and finders alike refuse a backslash in a name: each returns nullptr, adds no child and
// logs one line. GetNode's refusal is logged under the Find prefix, so the four calls give two
// Write lines and two Find lines.
TEST(XmlTree, BackslashInNamesIsRefused) {
  TLogCapture log;
  TXmlNode n("R");
  EXPECT_EQ(n.Write("A\\B", "x"), nullptr);
  EXPECT_EQ(n.WriteStr("A\\B", "x", "", "", xc3to4), nullptr);
  EXPECT_EQ(n.Find("A\\B"), nullptr);
  EXPECT_EQ(n.GetNode("A\\B", 0), nullptr);
  EXPECT_EQ(n.GetChildCount(), 0);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{
                            "TXmlNode.Write: Unsupported GUS in XmlNode name",
                            "TXmlNode.Write: Unsupported GUS in XmlNode name",
                            "TXmlNode.Find: Unsupported GUS in XmlNode name",
                            "TXmlNode.Find: Unsupported GUS in XmlNode name"}));
}

// Children are held by shared pointers, so adding one node to two parents makes one object
// reachable from both. It lives until the last parent lets go of it.
TEST(XmlTree, SharedNodesAndDuplicates) {
  auto shared = TXmlNode::Create("S");
  shared->Write("V", 1.5);
  TXmlNode p1("P1"), p2("P2");
  p1.Add(shared);
  p2.Add(shared);
  shared->SetValue("changed");  // one node, seen under both parents
  EXPECT_EQ(p1.Find("S")->GetValue(), TVariant("changed"));
  EXPECT_EQ(p2.Find("S"), p1.Find("S"));
  // The weak pointer watches the node's lifetime without keeping it alive. Once the local pointer
  // and p1's reference are gone, only p2 holds the node.
  std::weak_ptr<IXmlNode> weak = shared;
  shared.reset();
  p1.ChildClear();
  EXPECT_FALSE(weak.expired());  // p2 still holds it
  p2.ChildClear();
  EXPECT_TRUE(weak.expired());

  TXmlNode orig("O");
  orig.SetCaption("c");
  orig.SetAttributes("n", 7);
  orig.Write("I", 42);
  // Duplicate gives a separate tree with the same name, caption, attributes and children, but the
  // values come back as strings, so 7 reads as "7" and 42 as "42". Changing the copy leaves the
  // original's integer 42 in place.
  IXmlNodePtr copy = orig.Duplicate();
  EXPECT_EQ(copy->GetName(), "O");
  EXPECT_EQ(copy->GetCaption(), "c");
  EXPECT_EQ(copy->GetAttributes("n"), TVariant("7"));  // values of a copy are strings
  EXPECT_EQ(copy->Read("I"), TVariant("42"));
  copy->Find("I")->SetValue("other");
  EXPECT_EQ(orig.Read("I"), TVariant(42));
}

TEST(XmlTree, DeepProgramBuiltTreeIsFreedWithoutRecursion) {
  auto root = TXmlNode::Create("R");
  IXmlNodePtr n = root;
  // Each Write returns the new child, so n walks down a chain 200000 levels deep. Dropping n first
  // leaves the root as the only owner when it is reset.
  for (int i = 0; i < 200000; ++i) n = n->Write("a", TVariant());
  n.reset();
  root.reset();  // would overflow the stack if each level freed the next
}

// WriteFloat rounds to the given number of places with ties going to the even digit, and drops
// trailing zeros. Very large or very small magnitudes use E notation, and a negative places rounds
// left of the point: 1250 at -2 is 12.5 hundreds, which rounds to 12 and gives 1200. -0.0 writes
// as 0, and places of 50 is held within the range.
TEST(XmlTyped, WriteFloatRoundsHalfToEvenAndWritesAPoint) {
  struct Case {
    double value;
    int places;
    const char* text;
  };
  const Case cases[] = {
      {0.125, 2, "0.12"},   {0.375, 2, "0.38"},         {1.5, 0, "2"},
      {2.5, 0, "2"},        {-745123.45, 2, "-745123.45"}, {2.0, 3, "2"},
      {1.23456, 3, "1.235"}, {1250, -2, "1200"},        {1e20, 2, "1E20"},
      {1e-7, 20, "1E-7"},   {0.00001, 5, "0.00001"},    {123456789012345678.0, 0, "1.23456789012346E17"},
      {-0.0, 2, "0"},       {0.1, 50, "0.1"},  // places kept within -20 ... 20
  };
  SetDecimalSeparator(',');  // the typed form never follows the locale
  for (const Case& c : cases) {
    TXmlNode n("R");
    EXPECT_EQ(n.WriteFloat("F", c.value, c.places)->GetValue(), TVariant(c.text))
        << c.value << " " << c.places;
  }
  // The separator is restored even when a check in the loop failed, because EXPECT failures do not
  // leave the test.
  SetDecimalSeparator('.');
}

// ReadFloat accepts a comma or a point as separator and also E notation, while ReadInteger accepts
// only an optionally signed run of digits. Empty text, a leading space, trailing characters, inf
// and nan all give the default -9. The 20-digit number is beyond int64, so only the float reader
// takes it, as 1e20.
TEST(XmlTyped, ReadFloatAndIntegerFromText) {
  struct Case {
    const char* text;
    double f;
    int64_t i;
  };
  const Case cases[] = {
      {"1,5", 1.5, -9},     {"1.5", 1.5, -9},    {"-745123.45", -745123.45, -9},
      {"42", 42, 42},       {"-7", -7, -7},      {"+3", 3, 3},
      {"1E3", 1000, -9},    {"abc", -9, -9},     {"", -9, -9},
      {"1.5x", -9, -9},     {" 1", -9, -9},      {"inf", -9, -9},
      {"nan", -9, -9},      {"99999999999999999999", 1e20, -9},
  };
  for (const Case& c : cases) {
    TXmlNode n("R");
    n.Write("V", c.text);
    EXPECT_EQ(n.ReadFloat("V", 0, -9), c.f) << c.text;
    EXPECT_EQ(n.ReadInteger("V", 0, -9), c.i) << c.text;
  }
  TXmlNode n("R");
  EXPECT_EQ(n.ReadFloat("missing", 0, 2.5), 2.5);
  EXPECT_EQ(n.ReadInteger("missing", 0, 77), 77);
  // INT64_MIN lies at the very edge of the range, and it must come back unchanged from its
  // 19-digit text.
  n.WriteInteger("I", INT64_MIN);
  EXPECT_EQ(n.Read("I"), TVariant("-9223372036854775808"));
  EXPECT_EQ(n.ReadInteger("I"), INT64_MIN);
}

// ReadBoolean knows true and -1, and false and 0, in any letter case. Anything else, including
// "1", "yes" and empty text, returns the default, as the pairs with opposite defaults show.
// WriteBoolean writes the lower-case words.
TEST(XmlTyped, Booleans) {
  struct Case {
    const char* text;
    bool def, result;
  };
  const Case cases[] = {
      {"true", false, true}, {"TRUE", false, true},  {"True", false, true},
      {"-1", false, true},   {"false", true, false}, {"FaLsE", true, false},
      {"0", true, false},    {"1", false, false},    {"1", true, true},
      {"yes", true, true},   {"", false, false},
  };
  for (const Case& c : cases) {
    TXmlNode n("R");
    n.Write("B", c.text);
    EXPECT_EQ(n.ReadBoolean("B", 0, c.def), c.result) << c.text << c.def;
  }
  TXmlNode n("R");
  EXPECT_EQ(n.WriteBoolean("B", true)->GetValue(), TVariant("true"));
  EXPECT_EQ(n.WriteBoolean("B", false)->GetValue(), TVariant("false"));
  EXPECT_TRUE(n.ReadBoolean("missing", 0, true));
}

TEST(XmlTyped, DatesAndTimesWriteTheirForms) {
  // 2021-03-07 07:05:09 is day 44262 and 25509 seconds.
  const double dt = 44262 + 25509 / 86400.0;
  TXmlNode n("R");
  // Dates are day counts, with the time of day as the fraction; the writers give ISO text. Zero,
  // and 1e-9 for the date-time writer, write as empty text.
  EXPECT_EQ(n.WriteDate("D", dt)->GetValue(), TVariant("2021-03-07"));
  EXPECT_EQ(n.WriteTime("T", dt)->GetValue(), TVariant("07:05:09"));
  // The date-time form joins the two parts with T and adds a +02:00 offset.
  EXPECT_EQ(n.WriteDateTime("DT", dt)->GetValue(), TVariant("2021-03-07T07:05:09+02:00"));
  EXPECT_EQ(n.WriteDate("Z", 0)->GetValue(), TVariant(""));
  EXPECT_EQ(n.WriteDateTime("Z", 1e-9)->GetValue(), TVariant(""));
  // For -1.25 the integer part picks day -1, which is 1899-12-29, and the 0.25 of a day gives
  // 06:00.
  EXPECT_EQ(n.WriteDate("Old", -1.25)->GetValue(), TVariant("1899-12-29"));
  EXPECT_EQ(n.WriteDateTime("OldDT", -1.25)->GetValue(), TVariant("1899-12-29T06:00:00+02:00"));
  // Day -693593 is the first day of year 1, the lowest date that is written.
  EXPECT_EQ(n.WriteDate("First", -693593)->GetValue(), TVariant("0001-01-01"));
  EXPECT_EQ(n.WriteDate("Far", 3e6)->GetValue(), TVariant(""));  // beyond the year 9999
  // 0.999999999 is less than a tenth of a millisecond short of a whole day.
  EXPECT_EQ(n.WriteTime("Late", 0.999999999)->GetValue(), TVariant("00:00:00"));  // rounds to midnight

  EXPECT_DOUBLE_EQ(n.ReadDateTime("DT"), dt);
  EXPECT_DOUBLE_EQ(n.ReadDate("DT"), 44262);  // a date reader reads the date part
  EXPECT_DOUBLE_EQ(n.ReadTime("T"), 25509 / 86400.0);
  EXPECT_DOUBLE_EQ(n.ReadDateTime("OldDT"), -1.25);
  // An empty text reads back as 0.
  EXPECT_EQ(n.ReadDate("Z"), 0);
}

TEST(XmlTyped, DateReadersDefaultsAndRejections) {
  const double dt = 44262 + 25509.75 / 86400.0;
  TXmlNode n("R");
  // A missing child gives the default as far as the text form holds it.
  EXPECT_DOUBLE_EQ(n.ReadDate("none", 0, dt), 44262);
  // The .75 of a second is lost because the text keeps whole seconds, and the date reader keeps
  // only day 44262.
  EXPECT_DOUBLE_EQ(n.ReadDateTime("none", 0, dt), 44262 + 25509 / 86400.0);
  EXPECT_DOUBLE_EQ(n.ReadTime("none", 0, dt), 25509 / 86400.0);
  EXPECT_EQ(n.ReadDate("none", 0, 1e-9), 0);

  struct Case {
    const char* text;
    int kind;  // 0 date, 1 time, 2 date-time
    const char* log;
  };
  // Each malformed text makes the reader return 0 rather than the given default of 5 or 0.5, and
  // log exactly one line that names the converter and the fault. Year 0000 is rejected, and a
  // space in place of T is reported as the terminator.
  const Case cases[] = {
      {"2021-03", 0, "IsoToDate: Unexpacted end"},
      {"2021/03/07", 0, "IsoToDate: Unknown terminator /"},
      {"2021-3-07", 0, "IsoToDate: Unknown terminator -"},
      {"2021-02-29", 0, "IsoToDate: Invalid date 2021-02-29"},
      {"2021-13-01", 0, "IsoToDate: Invalid date 2021-13-01"},
      {"0000-01-01", 0, "IsoToDate: Invalid date 0000-01-01"},
      {"25:00:00", 1, "IsoToTime: Invalid time 25:00:00"},
      {"07.05.09", 1, "IsoToTime: Unknown terminator ."},
      {"07:05", 1, "IsoToTime: Unexpacted end"},
      {"2021-03-07 07:05:09", 2, "IsoToDateTime: Unknown terminator  "},
      {"2021-03-07", 2, "IsoToDateTime: Unexpacted end"},
      {"2021-03-07T07:60:00", 2, "IsoToDateTime: Invalid date or time 2021-03-07T07:60:00"},
  };
  TLogCapture log;
  for (const Case& c : cases) {
    TXmlNode m("R");
    m.Write("V", c.text);
    const double v = c.kind == 0 ? m.ReadDate("V", 0, 5) : c.kind == 1 ? m.ReadTime("V", 0, 0.5)
                                                                       : m.ReadDateTime("V", 0, 5);
    EXPECT_EQ(v, 0) << c.text;
    EXPECT_EQ(log.Take(), std::vector<std::string>{c.log}) << c.text;
  }
  // The parsers can also be called directly. A real leap day parses, and a trailing Z is accepted
  // and gives the same value as the text without an offset; neither call logs.
  EXPECT_DOUBLE_EQ(IsoToDate("2024-02-29"), 45351);
  EXPECT_DOUBLE_EQ(IsoToDateTime("2021-03-07T07:05:09Z"), 44262 + 25509 / 86400.0);
  EXPECT_TRUE(log.Take().empty());
}

TEST(XmlTyped, CodedStringsInBothForms) {
  const std::string czech = "\xC4\x8D\xC5\x99";  // "čř"
  TXmlNode n("R");
  // With xc3to4, WriteStr stores the Base64 of the text's Windows-1250 bytes and marks the node
  // with code="3to4", and ReadStr reverses both steps.
  IXmlNodePtr s = n.WriteStr("S", czech, "", "", xc3to4);
  EXPECT_EQ(s->GetValue(), TVariant(Base64Encode("\xE8\xF8")));  // Windows-1250 bytes
  EXPECT_EQ(s->GetValue(), TVariant("6Pg="));
  EXPECT_EQ(s->GetAttributes("code"), TVariant("3to4"));
  EXPECT_EQ(n.ReadStr("S"), czech);

  const std::string mixed = "k\xC5\xAF\xC5\x88 \xE2\x82\xAC \xE6\x97\xA5 \xF0\x9F\x98\x80\r\n";
  // WriteUniStr takes the same option for text with characters beyond that code page, here CJK and
  // emoji, and keeps the caption and description. Without the option it writes plain text with no
  // code attribute.
  IXmlNodePtr u = n.WriteUniStr("U", mixed, "c", "d", xc3to4);
  EXPECT_EQ(u->GetCaption(), "c");
  EXPECT_EQ(n.ReadUniStr("U"), mixed);
  EXPECT_TRUE(n.WriteUniStr("P", "plain")->GetAttributes("code").IsNull());
  EXPECT_EQ(n.ReadUniStr("P"), "plain");

  // Through the written form and back.
  TXmlNode back;
  // Saving to XML text and loading it back keeps both coded children readable.
  ASSERT_TRUE(back.LoadFromXml(n.SaveToXml()));
  EXPECT_EQ(back.ReadStr("S"), czech);
  EXPECT_EQ(back.ReadUniStr("U"), mixed);

  TXmlNode z("R");
  z.Write("Z", Base64Encode(std::string("a\0b\0", 4)))->SetAttributes("code", "3to4");
  EXPECT_EQ(z.ReadStr("Z"), std::string("a\rb\0", 4));  // zero bytes become CR but the last
  z.Write("O", Base64Encode(std::string("A\0B", 3)))->SetAttributes("code", "3to4");
  EXPECT_EQ(z.ReadUniStr("O"), "A");  // an odd last byte is dropped
  // A null value and a missing child both give the caller's default.
  z.Write("N", TVariant());
  EXPECT_EQ(z.ReadStr("N", 0, "def"), "def");
  EXPECT_EQ(z.ReadStr("missing", 0, "def"), "def");
}

// GetText gives the document's saved UTF-8 bytes as text, GetBinText gives the same bytes as
// Base64, and SetText and SetBinText parse either form back into a tree.
TEST(XmlText, TextAndBinTextCarryTheBytes) {
  TXmlDocument doc("Doc");
  doc.GetDocumentElement()->Write("A", "\xC4\x8D \xE2\x82\xAC");
  TMemoryStream m;
  doc.SaveToStream(m);
  const std::string bytes = m.Bytes();
  EXPECT_EQ(doc.GetBinText(), Base64Encode(bytes));
  // The text has one Windows-1250 character per byte of the UTF-8 file.
  EXPECT_EQ(Utf8ToCp1250(doc.GetText()), bytes);

  TXmlDocument fromText, fromBin;
  ASSERT_TRUE(fromText.SetText(doc.GetText()));
  ASSERT_TRUE(fromBin.SetBinText(doc.GetBinText()));
  EXPECT_EQ(fromText.GetDocumentElement()->Read("A"), TVariant("\xC4\x8D \xE2\x82\xAC"));
  EXPECT_EQ(fromBin.GetDocumentElement()->Read("A"), TVariant("\xC4\x8D \xE2\x82\xAC"));
  // Empty Base64 holds no document, so it is refused.
  EXPECT_FALSE(TXmlDocument().SetBinText(""));
  auto created = TXmlDocument::CreateFromXml(doc.GetText());
  EXPECT_EQ(created->GetDocumentElement()->GetName(), "Doc");

  TXmlNode node;
  // The text of a single node loads into a bare TXmlNode, whose children can then be read.
  ASSERT_TRUE(node.SetText(doc.GetDocumentElement()->GetText()));
  EXPECT_EQ(node.Read("A"), TVariant("\xC4\x8D \xE2\x82\xAC"));
}

// Cases with 0, 1 and 2 padding characters and with a zero byte. Decoding skips CR and LF inside
// the coded text, and all 256 byte values survive a round trip.
TEST(XmlBase64, KnownVectors) {
  struct Case {
    std::string plain, coded;
  };
  const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                        {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}, {std::string("\xFF\xFE\x00", 3), "//4A"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Encode(c.plain), c.coded);
    EXPECT_EQ(Base64Decode(c.coded), c.plain);
  }
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}
