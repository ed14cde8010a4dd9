/*
 * Tests the XML reader behind TXmlNode and TXmlDocument: what element text, entities, attributes,
 * caption and desc read back as, which declaration forms load, the exact message logged for each
 * malformed input, and where the stream is left after an element. LoadDoc feeds bytes through a
 * TMemoryStream to LoadFromStream. ErrorOf cuts a captured log line down to its message, so the
 * failure cases compare only that. The round-trip tests build a tree with the writer, save it as
 * text and load it into a fresh document.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "M_Xml.h"

namespace {

// A minimal declaration ending in CR LF, placed before the cases that test what follows a
// declaration.
const std::string kDecl = "<?xml version=\"1.0\"?>\r\n";

bool LoadDoc(TXmlDocument& doc, const std::string& bytes) {
  TMemoryStream m(bytes);
  return doc.LoadFromStream(m);
}

// The error text of a logged read failure, without its prefix and context.
std::string ErrorOf(const std::string& line) {
  const std::string prefix = "TXmlNode.ReadData: ";
  if (line.rfind(prefix, 0) != 0) return "unexpected line: " + line;
  // When a line has no context, find returns npos, and npos minus the prefix length makes substr
  // take the rest of the line.
  return line.substr(prefix.size(), line.find("<br><plaintext>") - prefix.size());
}

}  // namespace

TEST(XmlReader, ValuesAsTheFormatDefinesThem) {
  struct Case {
    std::string xml;
    TVariant value;
  };
  // Numeric references keep only their low 16 bits: 65601 − 65536 = 65 gives 'A'. &#8364; becomes
  // the euro sign as three UTF-8 bytes. An unknown named entity has its '&' turned into '@',
  // &nbsp; becomes a plain space, and &#zz; with no digits gives a NUL character.
  const Case cases[] = {
      {"<A>  </A>", TVariant("  ")},
      {"<A></A>", TVariant("")},
      {"<A/>", TVariant()},
      {"<A />", TVariant()},
      {"<A>line\r\nbreak\nraw</A>", TVariant("linebreakraw")},  // raw line breaks dropped
      {"<A>&#13;&#10;</A>", TVariant("\r\n")},
      {"<A>a&quot;b x &amp; y 1 &lt; 2 &gt; 0</A>", TVariant("a\"b x & y 1 < 2 > 0")},
      {"<A>&amp;lt;</A>", TVariant("&lt;")},  // replaced text is not scanned again
      {"<A>&copy; &nbsp;&#65;&#x42;&#x62;&#zz;</A>", TVariant(std::string("@copy;  ABb\0", 12))},
      {"<A>&#8364;&#65601;</A>", TVariant("\xE2\x82\xAC" "A")},  // low 16 bits only
      {"<A>a & b</A>", TVariant("a & b")},                       // no ";": left unchanged
      {"<A>k\xC5\xAF\xF9</A>", TVariant("k\xC5\xAF\xEF\xBF\xBD")},  // malformed UTF-8
      {"<A>it's</A>", TVariant("it's")},
  };
  for (const Case& c : cases) {
    TXmlNode n;
    TMemoryStream bytes(c.xml);
    // ReadData needs no declaration; it reads a single element straight from the stream.
    EXPECT_TRUE(n.ReadData(bytes)) << c.xml;
    EXPECT_EQ(n.GetName(), "A");
    // The values compare as TVariants, so the Null from <A/> differs from the empty string of
    // <A></A>.
    EXPECT_EQ(n.GetValue(), c.value) << c.xml;
  }
}

TEST(XmlReader, DecodeEntitiesPass) {
  // DecodeEntities works on its own too: '&amp' without ';' stays as written, and &#-1; is masked
  // to 16 bits like any other number.
  EXPECT_EQ(DecodeEntities("&lt;&gt;&amp;&quot;&nbsp;"), "<>&\" ");
  EXPECT_EQ(DecodeEntities("&;"), "@;");
  EXPECT_EQ(DecodeEntities("&#;"), std::string(1, '\0'));
  EXPECT_EQ(DecodeEntities("x&amp"), "x&amp");
  EXPECT_EQ(DecodeEntities("&#-1;"), "\xEF\xBF\xBF");  // 0xFFFF
}

TEST(XmlReader, AttributesCaptionAndDescription) {
  TXmlNode n;
  // Spaces around '=' and a CR LF between attributes are accepted. Only the lowercase names
  // caption and desc become the caption and description and stay out of the list. Every other
  // attribute is kept in order, repeats included, which gives a, Caption, a and b.
  ASSERT_TRUE(n.LoadFromXml(
      "<P  caption = \"C&amp;1\" desc=\"D\"\r\n a=\"1\" Caption=\"x\" a=\"2\" b=\"\"/>"));
  EXPECT_EQ(n.GetCaption(), "C&1");
  EXPECT_EQ(n.GetDescription(), "D");
  ASSERT_EQ(n.AttributeList().size(), 4u);  // "Caption" is an ordinary attribute
  EXPECT_EQ(n.AttributeList()[1].Name, "Caption");
  // GetAttributes ignores case, since 'A' finds 'a'.
  EXPECT_EQ(n.GetAttributes("A"), TVariant("1"));  // the first of a repeated name
  EXPECT_EQ(n.AttributeList()[2].Value, TVariant("2"));
  EXPECT_EQ(n.GetAttributes("b"), TVariant(""));
  // A missing attribute gives Null from GetAttributes, while ReadAttribute returns the default it
  // was given.
  EXPECT_TRUE(n.GetAttributes("none").IsNull());
  EXPECT_EQ(n.ReadAttribute("none", 7), TVariant(7));
}

TEST(XmlReader, ParentValuesAreTheIndentationBeforeTheFirstChild) {
  TXmlDocument doc("Doc");
  doc.GetDocumentElement()->Write("C", TVariant())->Write("D", "1");
  TXmlDocument back;
  ASSERT_TRUE(back.LoadFromXml(doc.SaveToXml()));
  IXmlNodePtr root = back.GetDocumentElement();
  // The writer indents children, and the reader keeps the whitespace before a node's first child
  // as that node's value: two spaces under the root and four under C, one level deeper.
  EXPECT_EQ(root->GetValue(), TVariant("  "));
  EXPECT_EQ(root->Find("C")->GetValue(), TVariant("    "));
  EXPECT_EQ(root->Find("C")->Find("D")->GetValue(), TVariant("1"));
}

TEST(XmlReader, EscapedValuesSurviveARoundTrip) {
  const std::string values[] = {"a\"b", "x & y", "1 < 2 > 0", "a\r\nb", "&lt;", " lead trail ",
                                "\t", "\xE2\x82\xAC\xF0\x9F\x98\x80", "@copy;", ""};
  TXmlDocument doc("Doc");
  for (const std::string& v : values) {
    // Each value is written as element text, caption, description and an attribute, so every
    // escaping path is covered; the empty string must come back as a string, not as Null.
    IXmlNodePtr n = doc.GetDocumentElement()->Write("V", v, v, v);
    n->SetAttributes("at", v);
  }
  TXmlDocument back;
  ASSERT_TRUE(back.LoadFromXml(doc.SaveToXml()));
  int i = 0;
  for (const std::string& v : values) {
    // Find with an index returns the i-th child of that name, in the order the children were
    // written.
    IXmlNodePtr n = back.GetDocumentElement()->Find("V", i++);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->GetValue(), TVariant(v));
    EXPECT_EQ(n->GetCaption(), v);
    EXPECT_EQ(n->GetDescription(), v);
    EXPECT_EQ(n->GetAttributes("at"), TVariant(v));
  }
}

TEST(XmlReader, DeclarationForms) {
  struct Case {
    std::string bytes;
    bool ok;
  };
  const Case cases[] = {
      {"<?XML version=\"1.0\"?><A/>", true},
      {"\r\n < ? xml ? > <A/>", true},
      {"<?xml version=\"2\" encoding=\"UTF-8\"?>\n<A/>", true},
      {"<A/>", false},
      {"", false},
  };
  // A declaration is required. Its name is matched without regard to case, and whitespace may
  // surround '<', '?' and the name. A document that starts with an element, or is empty, fails.
  for (const Case& c : cases) {
    TXmlDocument doc;
    EXPECT_EQ(LoadDoc(doc, c.bytes), c.ok) << c.bytes;
  }
  TXmlDocument doc;
  ASSERT_TRUE(LoadDoc(doc, "<?xml version=\"2\" encoding=\"UTF-8\"?>\n<A/>"));
  EXPECT_EQ(doc.GetAttributes("version"), TVariant("2"));  // replaced, not repeated
  EXPECT_EQ(doc.AttributeList().size(), 2u);
  EXPECT_EQ(doc.GetDocumentElement()->GetName(), "A");
}

TEST(XmlReader, EveryErrorTextIsLogged) {
  struct Case {
    std::string bytes;  // a whole document
    std::string error;
  };
  // Only a subset of XML reads: attribute values need double quotes, and a tab between attributes,
  // a colon in a name, comments and CDATA all fail. Once a child element has been read, the parent
  // accepts no more text.
  const Case cases[] = {
      {"x", "except \"<\""},
      {"<x", "except \"?\""},
      {"<?xm version=\"1\"?>", "except tag xml"},
      {"<?xml version\"1\"?>", "except \"=\" in attribute definition"},
      {"<?xml version=1?>", "except \" to begin value"},
      {"<?xml version=\"1.0\"", "except \"?\""},
      {"<?xml version=\"1.0\"?", "tag unterminated"},
      {"<?xml?>\r\n<A/>", ""},
      {kDecl, "except \"<\""},
      {kDecl + "A", "except \"<\""},
      {kDecl + "<>", "except tag name"},
      {kDecl + "< A />", ""},  // a name may follow "<" after whitespace
      {kDecl + "<1A/>", "except tag name"},
      {kDecl + "<a b='1'/>", "except \" to begin value"},
      {kDecl + "<a b=\"1/>", "attribute unterminated"},
      {kDecl + "<a b=\"<\"/>", "attribute unterminated"},
      {kDecl + "<a b/>", "except \"=\" in attribute definition"},
      {kDecl + "<a:b/>", "tag unterminated"},
      {kDecl + "<a b=\"1\"\tc=\"2\"/>", "tag unterminated"},
      {kDecl + "<A/ >", "tag unterminated"},
      {kDecl + "<A", "tag unterminated"},
      {kDecl + "<A><B/>text</A>", "except \"<\""},
      {kDecl + "<A></B>", "tag A uncorrectly terminated"},
      {kDecl + "<A></a>", "tag A uncorrectly terminated"},
      {kDecl + "<A></A", "except \">\""},
      {kDecl + "<A></A x>", "except \">\""},
      {kDecl + "<A><!-- c --></A>", "except tag name"},
      {kDecl + "<A><![CDATA[x]]></A>", "except tag name"},
      {kDecl + "<A>text", "except \"<\""},
      {kDecl + "<A><", "except tag name"},
      {kDecl + "<A><B>", "except \"<\""},
  };
  // Take empties the capture, so each case sees only its own lines: exactly one for a failure,
  // none for a success.
  TLogCapture log;
  for (const Case& c : cases) {
    TXmlDocument doc;
    EXPECT_EQ(LoadDoc(doc, c.bytes), c.error.empty()) << c.bytes;
    const std::vector<std::string> lines = log.Take();
    if (c.error.empty()) {
      EXPECT_TRUE(lines.empty()) << c.bytes;
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.bytes;
      EXPECT_EQ(ErrorOf(lines[0]), c.error) << c.bytes;
    }
  }
}

TEST(XmlReader, ContextPointsAtTheErrorWithoutLineBreaks) {
  TLogCapture log;
  TXmlDocument doc;
  const std::string bytes = kDecl + "<Root>\r\n  <Child>abc</Chyld>\r\n  <Next/>\r\n</Root>\r\n";
  EXPECT_FALSE(LoadDoc(doc, bytes));
  const std::vector<std::string> lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  // The context is the input around the failure with CR and LF removed and " ^" placed where
  // reading stopped, right after the wrong closing name.
  EXPECT_EQ(lines[0],
            "TXmlNode.ReadData: tag Child uncorrectly terminated<br><plaintext>"
            "><Root>  <Child>abc</Chyld ^>  <Next/></Root>"
            "</plaintext>");
  // Nodes read before the failure stay in the tree, the failing one included.
  ASSERT_EQ(doc.GetDocumentElement()->GetChildCount(), 1);
  EXPECT_EQ(doc.GetDocumentElement()->Find("Child")->GetValue(), TVariant("abc"));
}

TEST(XmlReader, BrokenRootFailsEveryLoader) {
  const std::string bytes = kDecl + "<Root><A>1</A><B></Root>";
  TXmlDocument a, b, c;
  EXPECT_FALSE(LoadDoc(a, bytes));
  EXPECT_FALSE(b.LoadFromXml(bytes));
  // The file gets the process id in its name, and it is written in binary mode so it holds the
  // same bytes as the other two loads.
  const auto path = std::filesystem::temp_directory_path() /
                    ("tuva-xml-broken-" + std::to_string(::getpid()) + ".xml");
  { std::ofstream(path, std::ios::binary) << bytes; }
  EXPECT_FALSE(c.LoadFromFile(path.string()));
  std::filesystem::remove(path);
  // An empty string fails as well, because a document needs its declaration.
  EXPECT_FALSE(TXmlDocument().LoadFromXml(""));
}

TEST(XmlReader, DataCutAnywhereFailsCleanly) {
  TXmlDocument doc("Doc");
  IXmlNodePtr p = doc.GetDocumentElement()->Write("P", TVariant(), "cap", "desc");
  p->SetAttributes("k", "v");
  p->Write("Y", "-745123.45");
  p->Write("E", TVariant());
  const std::string full = doc.SaveToXml();
  TLogCapture log;
  // Cutting before the final "</Doc>" leaves the document incomplete.
  const size_t complete = full.rfind("</Doc>") + 6;
  // complete is the index just past "</Doc>" (rfind gives its start, 6 is its length). Every
  // prefix shorter than that must fail, and every longer one must load, so the bytes after the
  // root element are not needed.
  for (size_t len = 0; len < full.size(); ++len) {
    TXmlDocument d;
    EXPECT_EQ(d.LoadFromXml(full.substr(0, len)), len >= complete) << len;
  }
}

TEST(XmlReader, DeepNestingFailsWithoutExhaustingTheStack) {
  std::string deep;
  // A million nested opening tags go far past kXmlMaxDepth, and reading fails with a single logged
  // message.
  for (int i = 0; i < 1000000; ++i) deep += "<a>";
  TLogCapture log;
  TXmlNode n;
  EXPECT_FALSE(n.LoadFromXml(deep));
  const std::vector<std::string> lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(ErrorOf(lines[0]), "elements nested too deep");

  // The limit itself still reads.
  std::string ok;
  // With <= the loops build kXmlMaxDepth + 1 nested elements, the outermost one plus kXmlMaxDepth
  // levels below it, and this still loads.
  for (int i = 0; i <= kXmlMaxDepth; ++i) ok += "<a>";
  for (int i = 0; i <= kXmlMaxDepth; ++i) ok += "</a>";
  EXPECT_TRUE(n.LoadFromXml(ok));
}

TEST(XmlReader, ReadDataLeavesTheStreamAfterTheElement) {
  TMemoryStream m("  <A>1</A><B/>tail");
  TXmlNode a, b;
  EXPECT_TRUE(a.ReadData(m));
  // Leading spaces are skipped and reading stops right after "</A>": 2 spaces + 8 characters gives
  // position 10, then <B/> ends at 14, before "tail".
  EXPECT_EQ(m.Position(), 10);
  EXPECT_TRUE(b.ReadData(m));
  EXPECT_EQ(b.GetName(), "B");
  EXPECT_EQ(m.Position(), 14);
}

TEST(XmlReader, LoadingAppendsToWhatTheNodeHolds) {
  TXmlNode n("Old");
  n.Write("Kept", "1");
  n.SetAttributes("a", "0");
  ASSERT_TRUE(n.LoadFromXml("<New a=\"1\"><Read/></New>"));
  EXPECT_EQ(n.GetName(), "New");
  EXPECT_EQ(n.GetChildCount(), 2);
  // LoadFromXml doesn't clear the node: the name is replaced, but the child and attribute read are
  // added to those it already held, giving two of each even though 'a' repeats.
  EXPECT_EQ(n.AttributeList().size(), 2u);
}
