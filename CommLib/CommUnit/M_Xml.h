// The common library's XML document: reference-counted nodes, a document with
// the XML declaration's attributes, a writer of one fixed layout (UTF-8, CR LF
// line ends, two spaces of indentation per level) and a strict byte-oriented
// reader of that layout and the small subset of XML around it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "I_Xml.h"

// A reader refuses elements nested deeper than this below the element it
// starts with, so hostile input cannot exhaust the stack.
inline constexpr int kXmlMaxDepth = 1000;

// Escapes text for output: codes 0-31 as "&#n;", '"' '&' '<' '>' as the named
// references, spaces as "&nbsp;" only when nbspForSpace is set.
std::string EncodeEntities(std::string_view text, bool nbspForSpace = false);
// Decodes references in one left-to-right pass: the five named ones, "&#n;"
// and "&#xh;" (low 16 bits of the number; not a number gives character 0);
// any other reference keeps its text with "@" for its "&".
std::string DecodeEntities(std::string_view text);

struct TXmlAttribute {
  std::string Name;
  TVariant Value;
};
using TXmlAttributes = std::vector<TXmlAttribute>;

class TXmlNode : public IXmlNode {
 public:
  explicit TXmlNode(std::string nodeName = "") : FName(std::move(nodeName)) {}
  ~TXmlNode() override;
  static std::shared_ptr<TXmlNode> Create(std::string nodeName = "") {
    return std::make_shared<TXmlNode>(std::move(nodeName));
  }

  TVariant GetAttributes(std::string_view attribName) const override;
  TVariant GetAttributesDef(std::string_view attribName, const TVariant& def) const override;
  const std::string& GetCaption() const override { return Extra().Caption; }
  const std::string& GetDescription() const override { return Extra().Description; }
  const std::string& GetName() const override { return FName; }
  const TVariant& GetValue() const override { return FValue; }
  int GetChildCount() const override { return static_cast<int>(FNodes.size()); }
  IXmlNodePtr GetChildNodes(int index) const override;
  TVariant GetChildValues(std::string_view name, int index = 0) const override;
  void SetAttributes(std::string_view attribName, const TVariant& value) override;
  void SetCaption(const std::string& caption) override { MutableExtra().Caption = caption; }
  void SetDescription(const std::string& description) override {
    MutableExtra().Description = description;
  }
  void SetName(const std::string& name) override { FName = name; }
  void SetValue(const TVariant& value) override { FValue = value; }
  void SetChildValues(std::string_view name, int index, const TVariant& value) override;
  std::string GetText() const override { return SaveToXml(); }
  bool SetText(std::string_view text) override { return LoadFromXml(text); }

  void WriteData(IStream& data, int level) const override;
  bool ReadData(IStream& data) override;
  int64_t DataLength() const override;
  IXmlNodePtr Duplicate() const override;

  void Add(IXmlNodePtr node) override;
  IXmlNodePtr Write(const std::string& name, const TVariant& value, const std::string& caption = "",
                    const std::string& description = "") override;
  IXmlNodePtr WriteStr(const std::string& name, const std::string& value,
                       const std::string& caption = "", const std::string& description = "",
                       TXmlCode code = xcNone) override;
  IXmlNodePtr WriteUniStr(const std::string& name, const std::string& value,
                          const std::string& caption = "", const std::string& description = "",
                          TXmlCode code = xcNone) override;
  IXmlNodePtr WriteInteger(const std::string& name, int64_t value, const std::string& caption = "",
                           const std::string& description = "") override;
  IXmlNodePtr WriteFloat(const std::string& name, double value, int decPlaces,
                         const std::string& caption = "",
                         const std::string& description = "") override;
  IXmlNodePtr WriteDateTime(const std::string& name, double value, const std::string& caption = "",
                            const std::string& description = "") override;
  IXmlNodePtr WriteDate(const std::string& name, double value, const std::string& caption = "",
                        const std::string& description = "") override;
  IXmlNodePtr WriteTime(const std::string& name, double value, const std::string& caption = "",
                        const std::string& description = "") override;
  IXmlNodePtr WriteBoolean(const std::string& name, bool value, const std::string& caption = "",
                           const std::string& description = "") override;

  IXmlNodePtr Find(std::string_view name, int index = 0) const override;
  bool Delete(std::string_view name, int index = 0) override;
  IXmlNodePtr GetNode(std::string_view name, int index = 0) override;
  int NameCount(std::string_view name) const override;

  TVariant Read(std::string_view name, int index = 0,
                const TVariant& def = TVariant()) const override;
  std::string ReadStr(std::string_view name, int index = 0,
                      const std::string& def = "") const override;
  std::string ReadUniStr(std::string_view name, int index = 0,
                         const std::string& def = "") const override;
  int64_t ReadInteger(std::string_view name, int index = 0, int64_t def = 0) const override;
  double ReadFloat(std::string_view name, int index = 0, double def = 0) const override;
  double ReadDateTime(std::string_view name, int index = 0, double def = 0) const override;
  double ReadDate(std::string_view name, int index = 0, double def = 0) const override;
  double ReadTime(std::string_view name, int index = 0, double def = 0) const override;
  bool ReadBoolean(std::string_view name, int index = 0, bool def = false) const override;

  void WriteAttribute(std::string_view name, const TVariant& value) override {
    SetAttributes(name, value);
  }
  TVariant ReadAttribute(std::string_view name, const TVariant& def) const override {
    return GetAttributesDef(name, def);
  }
  void ChildClear() override { FNodes.clear(); }

  bool LoadFromXml(std::string_view text) override;
  std::string SaveToXml() const override;

  // The attributes in document order (without "caption" and "desc").
  const TXmlAttributes& AttributeList() const { return Extra().Attributes; }

 private:
  friend class TXmlReader;
  friend class TXmlWriter;

  // Caption, description and attributes: few nodes of a model file carry
  // any, so they live apart and a plain node stays small (a survey of a
  // million stations holds several million nodes).
  struct TExtra {
    std::string Caption;
    std::string Description;
    TXmlAttributes Attributes;
  };
  const TExtra& Extra() const;
  TExtra& MutableExtra();

  std::string FName;
  TVariant FValue;
  std::vector<IXmlNodePtr> FNodes;
  std::unique_ptr<TExtra> FExtra;
};

class TXmlDocument : public IXmlDocument {
 public:
  // A root node of that name and the declaration attribute version="1.0".
  explicit TXmlDocument(const std::string& documentElementName = "");
  static std::shared_ptr<TXmlDocument> Create(const std::string& documentElementName = "") {
    return std::make_shared<TXmlDocument>(documentElementName);
  }
  // Create with an empty root name, then LoadFromXml(xmlText).
  static std::shared_ptr<TXmlDocument> CreateFromXml(std::string_view xmlText);

  TVariant GetAttributes(std::string_view attribName) const override;
  void SetAttributes(std::string_view attribName, const TVariant& value) override;
  IXmlNodePtr GetDocumentElement() const override { return FDocumentElement; }
  void SetDocumentElement(IXmlNodePtr node) override { FDocumentElement = std::move(node); }
  std::string GetText() const override { return SaveToXml(); }
  bool SetText(std::string_view text) override { return LoadFromXml(text); }
  std::string GetBinText() const override;
  bool SetBinText(std::string_view value) override;
  bool LoadFromStream(IStream& stream) override;
  void SaveToStream(IStream& stream) const override;
  bool LoadFromXml(std::string_view text) override;
  std::string SaveToXml() const override;
  bool LoadFromFile(const std::string& fileName) override;
  bool SaveToFile(const std::string& fileName) const override;

  const TXmlAttributes& AttributeList() const { return FAttributes; }

 private:
  IXmlNodePtr FDocumentElement;
  TXmlAttributes FAttributes;
};
