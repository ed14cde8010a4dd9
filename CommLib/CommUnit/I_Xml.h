// The interfaces of the common library's XML document: a tree of shared nodes
// whose values are variants, with typed reads and writes of element text, and
// a document holding the root node and the attributes of the XML declaration.
// Nothing here raises on bad XML: failures are results (false, none, a
// default) and a line in the library log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "S_Stream.h"
#include "T_Variant.h"

// How a string value is coded in the element text.
enum TXmlCode {
  xcNone = 0,  // plain text
  xc3to4 = 1,  // Base64; the element carries the attribute code="3to4"
};

class IXmlNode;
class IXmlDocument;
// Nodes are shared: a parent holds one reference to each child and there are
// no parent links, so a node may stand under several parents.
using IXmlNodePtr = std::shared_ptr<IXmlNode>;
using IXmlDocumentPtr = std::shared_ptr<IXmlDocument>;

class IXmlNode {
 public:
  virtual ~IXmlNode() = default;

  // Attributes other than "caption" and "desc"; names compare ignoring the
  // case of A-Z. Get gives Null for a missing attribute, GetDef the default.
  virtual TVariant GetAttributes(std::string_view attribName) const = 0;
  virtual TVariant GetAttributesDef(std::string_view attribName, const TVariant& def) const = 0;
  virtual const std::string& GetCaption() const = 0;
  virtual const std::string& GetDescription() const = 0;
  virtual const std::string& GetName() const = 0;
  virtual const TVariant& GetValue() const = 0;
  virtual int GetChildCount() const = 0;
  // The child at a position, none outside 0 ... count - 1.
  virtual IXmlNodePtr GetChildNodes(int index) const = 0;
  // Value of Find(name, index), Null when there is none.
  virtual TVariant GetChildValues(std::string_view name, int index = 0) const = 0;
  // Replaces the first attribute of that name or appends a new one.
  virtual void SetAttributes(std::string_view attribName, const TVariant& value) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetDescription(const std::string& description) = 0;
  virtual void SetName(const std::string& name) = 0;
  virtual void SetValue(const TVariant& value) = 0;
  // Sets the value of Find(name, index), or appends a new child of that name.
  virtual void SetChildValues(std::string_view name, int index, const TVariant& value) = 0;
  // The node serialised as the byte image of its UTF-8 text (see SaveToXml).
  virtual std::string GetText() const = 0;
  virtual bool SetText(std::string_view text) = 0;

  // Writes the element indented by `level` steps of two spaces.
  virtual void WriteData(IStream& data, int level) const = 0;
  // Reads one element into this node from the stream's current position.
  virtual bool ReadData(IStream& data) = 0;
  // Number of bytes WriteData produces at level 0.
  virtual int64_t DataLength() const = 0;
  // Independent deep copy through the written form: all its values are strings.
  virtual IXmlNodePtr Duplicate() const = 0;

  // Appends a node as the last child.
  virtual void Add(IXmlNodePtr node) = 0;
  // Creates, appends and returns a new child; none for a name containing "\".
  virtual IXmlNodePtr Write(const std::string& name, const TVariant& value,
                            const std::string& caption = "",
                            const std::string& description = "") = 0;

  // Typed writers: each appends a child through Write and returns it.
  virtual IXmlNodePtr WriteStr(const std::string& name, const std::string& value,
                               const std::string& caption = "",
                               const std::string& description = "",
                               TXmlCode code = xcNone) = 0;
  virtual IXmlNodePtr WriteUniStr(const std::string& name, const std::string& value,
                                  const std::string& caption = "",
                                  const std::string& description = "",
                                  TXmlCode code = xcNone) = 0;
  virtual IXmlNodePtr WriteInteger(const std::string& name, int64_t value,
                                   const std::string& caption = "",
                                   const std::string& description = "") = 0;
  // The value rounded to decPlaces decimals, written with "." whatever the
  // user's locale.
  virtual IXmlNodePtr WriteFloat(const std::string& name, double value, int decPlaces,
                                 const std::string& caption = "",
                                 const std::string& description = "") = 0;
  virtual IXmlNodePtr WriteDateTime(const std::string& name, double value,
                                    const std::string& caption = "",
                                    const std::string& description = "") = 0;
  virtual IXmlNodePtr WriteDate(const std::string& name, double value,
                                const std::string& caption = "",
                                const std::string& description = "") = 0;
  virtual IXmlNodePtr WriteTime(const std::string& name, double value,
                                const std::string& caption = "",
                                const std::string& description = "") = 0;
  virtual IXmlNodePtr WriteBoolean(const std::string& name, bool value,
                                   const std::string& caption = "",
                                   const std::string& description = "") = 0;

  // The index-th child of that name (names ignoring the case of A-Z), or none.
  virtual IXmlNodePtr Find(std::string_view name, int index = 0) const = 0;
  // Removes the index-th child of that name; false when there is none.
  virtual bool Delete(std::string_view name, int index = 0) = 0;
  // Like Find, but appends empty children of that name until it exists.
  virtual IXmlNodePtr GetNode(std::string_view name, int index = 0) = 0;
  virtual int NameCount(std::string_view name) const = 0;

  // Typed readers: each looks its child up with Find(name, index).
  virtual TVariant Read(std::string_view name, int index = 0,
                        const TVariant& def = TVariant()) const = 0;
  virtual std::string ReadStr(std::string_view name, int index = 0,
                              const std::string& def = "") const = 0;
  virtual std::string ReadUniStr(std::string_view name, int index = 0,
                                 const std::string& def = "") const = 0;
  virtual int64_t ReadInteger(std::string_view name, int index = 0, int64_t def = 0) const = 0;
  virtual double ReadFloat(std::string_view name, int index = 0, double def = 0) const = 0;
  virtual double ReadDateTime(std::string_view name, int index = 0, double def = 0) const = 0;
  virtual double ReadDate(std::string_view name, int index = 0, double def = 0) const = 0;
  virtual double ReadTime(std::string_view name, int index = 0, double def = 0) const = 0;
  virtual bool ReadBoolean(std::string_view name, int index = 0, bool def = false) const = 0;

  virtual void WriteAttribute(std::string_view name, const TVariant& value) = 0;
  virtual TVariant ReadAttribute(std::string_view name, const TVariant& def) const = 0;
  virtual void ChildClear() = 0;

  // The byte image of the node's UTF-8 text: each byte one character of the
  // single-byte code page (Windows-1250), carried as UTF-8. Only text made by
  // SaveToXml (or Base64-decoded bytes so mapped) is meant for LoadFromXml.
  virtual bool LoadFromXml(std::string_view text) = 0;
  virtual std::string SaveToXml() const = 0;

  // Property names of the interface.
  const std::string& Name() const { return GetName(); }
  const TVariant& Value() const { return GetValue(); }
  int ChildCount() const { return GetChildCount(); }
  IXmlNodePtr ChildNodes(int index) const { return GetChildNodes(index); }
};

class IXmlDocument {
 public:
  virtual ~IXmlDocument() = default;

  // The attributes of the XML declaration.
  virtual TVariant GetAttributes(std::string_view attribName) const = 0;
  virtual void SetAttributes(std::string_view attribName, const TVariant& value) = 0;
  virtual IXmlNodePtr GetDocumentElement() const = 0;
  virtual void SetDocumentElement(IXmlNodePtr node) = 0;
  virtual std::string GetText() const = 0;
  virtual bool SetText(std::string_view text) = 0;
  // Base64 of the serialised document's bytes, and its reverse.
  virtual std::string GetBinText() const = 0;
  virtual bool SetBinText(std::string_view value) = 0;
  // Reads the declaration and the root element from the stream's start;
  // true when both were read.
  virtual bool LoadFromStream(IStream& stream) = 0;
  // Writes the declaration and the root element at the stream's position.
  virtual void SaveToStream(IStream& stream) const = 0;
  // False for an empty text; otherwise LoadFromStream on the text's bytes.
  virtual bool LoadFromXml(std::string_view text) = 0;
  virtual std::string SaveToXml() const = 0;
  virtual bool LoadFromFile(const std::string& fileName) = 0;
  virtual bool SaveToFile(const std::string& fileName) const = 0;

  IXmlNodePtr DocumentElement() const { return GetDocumentElement(); }
};
