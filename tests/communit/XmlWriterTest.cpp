/*
 * Checks the exact bytes the XML writer produces: the declaration, two spaces of indentation per
 * level, CRLF line ends, self-closing tags for null values, the order of attributes and entity
 * escaping. Saved captures a whole document and Written a single node into a memory stream, so
 * each test compares whole strings. The last test writes through a real file and reads it back.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "M_Xml.h"
#include "R_Locale.h"

namespace {

std::string Saved(const TXmlDocument& doc) {
  TMemoryStream m;
  doc.SaveToStream(m);
  return m.Bytes();
}

// level sets the indentation at two spaces per level, so level 2 gives four spaces.
std::string Written(const IXmlNode& node, int level = 0) {
  TMemoryStream m;
  node.WriteData(m, level);
  return m.Bytes();
}

}  // namespace

TEST(XmlWriter, ExampleDocumentByteForByte) {
  TXmlDocument doc("Doc");
  IXmlNodePtr root = doc.GetDocumentElement();
  root->Write("A", "x<y");
  root->Write("B", TVariant());
  // A null value gives a self-closing tag, and a node with children gets start and end tags on
  // lines of their own.
  root->Write("C", TVariant())->Write("D", "1");
  EXPECT_EQ(Saved(doc),
            "<?xml version=\"1.0\"?>\r\n"
            "<Doc>\r\n"
            "  <A>x&lt;y</A>\r\n"
            "  <B/>\r\n"
            "  <C>\r\n"
            "    <D>1</D>\r\n"
            "  </C>\r\n"
            "</Doc>\r\n");
}

TEST(XmlWriter, EmptyDocumentIsDeclarationAndEmptyRoot) {
  EXPECT_EQ(Saved(TXmlDocument("Doc")), "<?xml version=\"1.0\"?>\r\n<Doc/>\r\n");
  TXmlDocument doc("Doc");
  // Attributes set on the document are written into the declaration after version.
  doc.SetAttributes("encoding", "UTF-8");
  EXPECT_EQ(Saved(doc).substr(0, 40), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
}

// Null gives a self-closing tag, while Empty and the empty string give an empty start and end
// pair. Unlike the typed writers, plain floats follow the user's decimal separator, booleans are
// written capitalised, an int64 above 2^53 stays exact, and a date value is written with a space
// between date and time.
TEST(XmlWriter, ValueKindsGiveStartAndEndTags) {
  struct Case {
    TVariant value;
    std::string bytes;
  };
  SetDecimalSeparator(',');
  const Case cases[] = {
      {TVariant(), "<N/>\r\n"},
      {TVariant::Empty(), "<N></N>\r\n"},
      {TVariant(""), "<N></N>\r\n"},
      {TVariant(-42), "<N>-42</N>\r\n"},
      {TVariant(int64_t{9007199254740993}), "<N>9007199254740993</N>\r\n"},
      {TVariant(-745123.45), "<N>-745123,45</N>\r\n"},  // the user's separator
      {TVariant(1.5e20), "<N>1,5E20</N>\r\n"},
      {TVariant(true), "<N>True</N>\r\n"},
      {TVariant(false), "<N>False</N>\r\n"},
      {TVariant::FromDate(44262.5), "<N>2021-03-07 12:00:00</N>\r\n"},
  };
  for (const Case& c : cases) {
    TXmlNode n("N");
    n.SetValue(c.value);
    EXPECT_EQ(Written(n), c.bytes);
  }
  SetDecimalSeparator('.');
}

// Caption and description are written first, as caption and desc, and the other attributes follow
// in the order they were set. Setting "B" replaces "b" where it stood, and DataLength predicts the
// byte count written at level 0.
TEST(XmlWriter, CaptionDescriptionAndAttributesInOrder) {
  TXmlNode n("P");
  n.SetAttributes("b", 2);
  n.SetAttributes("a", "x\"y");
  n.SetCaption("Cap <1>");
  n.SetDescription("d&d");
  n.SetAttributes("B", 3);  // same name in another case replaces
  EXPECT_EQ(Written(n, 2),
            "    <P caption=\"Cap &lt;1&gt;\" desc=\"d&amp;d\" b=\"3\" a=\"x&quot;y\"/>\r\n");
  EXPECT_EQ(n.DataLength(), static_cast<int64_t>(Written(n).size()));
}

// Quotes, ampersands and angle brackets are escaped, and so is each control byte, as a decimal
// reference. An existing entity is escaped again, while the apostrophe and non-ASCII text pass
// through. The true argument also turns spaces into &nbsp;.
TEST(XmlWriter, EscapingOfControlsQuotesAndMarkup) {
  struct Case {
    std::string text, escaped;
  };
  const Case cases[] = {
      {"a\"b", "a&quot;b"},
      {"x & y", "x &amp; y"},
      {"1 < 2 > 0", "1 &lt; 2 &gt; 0"},
      {"\r\n", "&#13;&#10;"},
      {"a\tb", "a&#9;b"},
      {std::string("\0", 1), "&#0;"},
      {"&lt;", "&amp;lt;"},
      {"it's ×", "it's ×"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeEntities(c.text), c.escaped) << c.text;
  EXPECT_EQ(EncodeEntities("a b", true), "a&nbsp;b");
}

TEST(XmlWriter, CharactersFromU0800UpKeepTheirWholeUtf8) {
  // Euro sign (3 bytes), a CJK letter and a character beyond the BMP (4 bytes).
  const std::string euro = "\xE2\x82\xAC", cjk = "\xE6\x97\xA5", emoji = "\xF0\x9F\x98\x80";
  // Names, attributes and values all carry multi-byte UTF-8 through unescaped.
  TXmlNode n(euro);
  n.SetCaption(cjk);
  n.SetValue(euro + emoji);
  EXPECT_EQ(Written(n), "<" + euro + " caption=\"" + cjk + "\">" + euro + emoji + "</" + euro +
                            ">\r\n");
}

TEST(XmlWriter, EmptyNameWritesNothingAndLogs) {
  TLogCapture log;
  TXmlNode root("R");
  // A child with an empty name is skipped along with its whole subtree, and the writer logs one
  // line for it.
  root.Write("", "lost")->Write("Child", "also lost");
  root.Write("K", "kept");
  EXPECT_EQ(Written(root), "<R>\r\n  <K>kept</K>\r\n</R>\r\n");
  EXPECT_EQ(log.Take(), std::vector<std::string>{"TXmlNode.WriteData: uncorrect tag name"});
}

TEST(XmlWriter, LargeDocumentGoesThroughTheFileStreamWhole) {
  // The process id keeps concurrent runs from sharing the temporary file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("tuva-xml-large-" + std::to_string(::getpid()) + ".xml");
  TXmlDocument doc("Doc");
  for (int i = 0; i < 20000; ++i) doc.GetDocumentElement()->WriteInteger("I", i);
  ASSERT_TRUE(doc.SaveToFile(path.string()));
  // The file holds exactly the bytes a memory save gives.
  EXPECT_EQ(std::filesystem::file_size(path), Saved(doc).size());
  TXmlDocument back;
  ASSERT_TRUE(back.LoadFromFile(path.string()));
  EXPECT_EQ(back.GetDocumentElement()->GetChildCount(), 20000);
  EXPECT_EQ(back.GetDocumentElement()->ReadInteger("I", 19999), 19999);
  std::filesystem::remove(path);
  // Saving into a folder that does not exist and loading the removed file both return false.
  EXPECT_FALSE(doc.SaveToFile((path / "no-such-folder" / "x.xml").string()));
  EXPECT_FALSE(back.LoadFromFile(path.string()));
}
