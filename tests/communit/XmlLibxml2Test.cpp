// A standard parser (libxml2) reads what the writer produces and finds the
// same tree, so the files are well-formed XML for other programs.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "M_Xml.h"

namespace {

std::string XmlName(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

std::string XmlProp(const xmlNode* n, const char* name) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
  // xmlGetProp returns a copy that the caller frees with xmlFree, or null when the attribute is
  // absent. An absent attribute then reads as the empty string, so it matches an empty caption or
  // description.
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}

// The text directly inside an element with its line breaks removed (the
// reader drops raw line breaks too); escaped ones arrive as characters.
std::string XmlText(const xmlNode* n) {
  std::string s;
  for (const xmlNode* c = n->children; c; c = c->next)
    if (c->type == XML_TEXT_NODE) s += reinterpret_cast<const char*>(c->content);
  return s;
}

// Walks both trees in step. The name, caption, desc and each of our attributes must match
// libxml2's, and the element children must line up one for one. A node's value is compared only
// when it has no child elements.
void ExpectSameTree(const IXmlNode& ours, const xmlNode* theirs) {
  ASSERT_TRUE(theirs);
  EXPECT_EQ(ours.GetName(), XmlName(theirs));
  EXPECT_EQ(ours.GetCaption(), XmlProp(theirs, "caption"));
  EXPECT_EQ(ours.GetDescription(), XmlProp(theirs, "desc"));
  // dynamic_cast to a reference throws std::bad_cast when the node is not a TXmlNode, which fails
  // the test.
  const auto& node = dynamic_cast<const TXmlNode&>(ours);
  for (const TXmlAttribute& a : node.AttributeList())
    EXPECT_EQ(a.Value.ToString(), XmlProp(theirs, a.Name.c_str())) << a.Name;
  std::vector<const xmlNode*> elements;
  for (const xmlNode* c = theirs->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) elements.push_back(c);
  // An ASSERT inside this void helper returns from this call only, so the checks of sibling nodes
  // still run.
  ASSERT_EQ(static_cast<size_t>(ours.GetChildCount()), elements.size()) << ours.GetName();
  if (elements.empty()) {
    EXPECT_EQ(ours.GetValue().ToString(), XmlText(theirs)) << ours.GetName();
  }
  for (size_t i = 0; i < elements.size(); ++i)
    ExpectSameTree(*ours.GetChildNodes(static_cast<int>(i)), elements[i]);
}

}  // namespace

TEST(XmlLibxml2, WrittenDocumentsParseToTheSameTree) {
  TXmlDocument doc("Tuvalind");
  IXmlNodePtr root = doc.GetDocumentElement();
  // libxml2 must give back the same characters, so the CR LF pair has to be written escaped rather
  // than raw, and the quotes, ampersand, brackets and tab must survive too.
  root->Write("Info", "first line\r\nsecond \"quoted\" & <tagged>\ttab");
  IXmlNodePtr points = root->Write("MainPoints", TVariant());
  points->SetAttributes("Coord-system", "S-JTSK/BPV");
  for (int i = 0; i < 3; ++i) {
    // The caption and the description with an apostrophe are stored as the caption and desc
    // attributes that ExpectSameTree compares.
    IXmlNodePtr p = points->Write("Point", TVariant(), "cap " + std::to_string(i), "d'esc");
    p->Write("Name", "P\xC4\x8D" + std::to_string(i));
    p->Write("Y", -745123.45 - i);
    p->Write("Caption", "");
    p->Write("Visible", false);
  }
  root->WriteStr("Coded", "\xC4\x8D\xC5\x99", "", "", xc3to4);
  // A three-byte and a four-byte UTF-8 sequence must pass through unchanged.
  root->Write("Euro", "\xE2\x82\xAC\xF0\x9F\x98\x80");
  root->Write("Empty", TVariant());

  TMemoryStream m;
  doc.SaveToStream(m);
  const std::string& bytes = m.Bytes();
  // XML_PARSE_NONET keeps libxml2 off the network, and NOERROR and NOWARNING silence its reports;
  // a null result means the bytes were not well-formed XML.
  xmlDocPtr x = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "doc.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  ASSERT_TRUE(x) << "libxml2 rejected the document";
  EXPECT_STREQ(reinterpret_cast<const char*>(x->version), "1.0");
  // The root built in memory is compared with the root libxml2 parsed from the saved bytes.
  ExpectSameTree(*root, xmlDocGetRootElement(x));
  xmlFreeDoc(x);
}
