// The interfaces of the configuration store: named values in sections, read
// through ICfgReadOnlyStorage and changed through ICfgStorage. Every read takes
// a default returned (or reconstructed) when the key is missing.
#pragma once

#include <bitset>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "T_Rect.h"
#include "T_Variant.h"

class TCustomIniFile;
class IXmlDocument;

// A set of the values 0 to 255.
using TByteSet = std::bitset<256>;
// Days since 30 December 1899, the time of day as the fraction.
using TDateTime = double;

class ICfgReadOnlyStorage {
 public:
  virtual ~ICfgReadOnlyStorage() = default;

  virtual int GetCount() const = 0;
  virtual const std::string& GetItems(int Index) const = 0;
  virtual std::string GetNames(int Index) const = 0;
  virtual bool KeyExists(std::string_view Section, std::string_view Ident) const = 0;
  // The stored text as a string variant; a missing key gives the text of
  // Default, also as a string variant.
  virtual TVariant Read(std::string_view Section, std::string_view Ident,
                        const TVariant& Default) const = 0;
  virtual std::string ReadString(std::string_view Section, std::string_view Ident,
                                 std::string_view Default) const = 0;
  // A new document with a root of that name, loaded from the stored BinText
  // when there is one; a document that fails to load is returned as far as
  // it was read.
  virtual std::shared_ptr<IXmlDocument> ReadXml(
      std::string_view Section, std::string_view Ident,
      const std::string& DefaultDocumentElementName) const = 0;
  virtual int GetDataSize(std::string_view Section, std::string_view Ident) const = 0;
  // Copies at most Len decoded bytes to pData; returns how many were copied.
  virtual int ReadData(std::string_view Section, std::string_view Ident, void* pData,
                       int Len) const = 0;
  // Writes the decoded bytes into Strm at its current position.
  virtual void ReadData(std::string_view Section, std::string_view Ident,
                        std::ostream* Strm) const = 0;
  // Writes the decoded bytes over Stream from its start.
  virtual void ReadStream(std::string_view Section, std::string_view Ident,
                          std::iostream& Stream) const = 0;
  virtual void ReadList(std::string_view Section, std::string_view Ident,
                        std::vector<std::string>& List) const = 0;
  virtual uint8_t ReadByte(std::string_view Section, std::string_view Ident,
                           uint8_t Default) const = 0;
  virtual uint16_t ReadWord(std::string_view Section, std::string_view Ident,
                            uint16_t Default) const = 0;
  virtual int32_t ReadInteger(std::string_view Section, std::string_view Ident,
                              int32_t Default) const = 0;
  // Raise EConvertError for a stored text that is not an integer.
  virtual uint32_t ReadLongWord(std::string_view Section, std::string_view Ident,
                                uint32_t Default) const = 0;
  virtual uint32_t ReadCardinal(std::string_view Section, std::string_view Ident,
                                uint32_t Default) const = 0;
  virtual int64_t ReadInt64(std::string_view Section, std::string_view Ident,
                            int64_t Default) const = 0;
  virtual bool ReadBoolean(std::string_view Section, std::string_view Ident,
                           bool Default) const = 0;
  virtual TDateTime ReadDateTime(std::string_view Section, std::string_view Ident,
                                 TDateTime Default) const = 0;
  virtual TDateTime ReadDate(std::string_view Section, std::string_view Ident,
                             TDateTime Default) const = 0;
  virtual TDateTime ReadTime(std::string_view Section, std::string_view Ident,
                             TDateTime Default) const = 0;
  virtual double ReadFloat(std::string_view Section, std::string_view Ident,
                           double Default) const = 0;
  virtual long double ReadExtended(std::string_view Section, std::string_view Ident,
                                   long double Default) const = 0;
  virtual TByteSet ReadByteSet(std::string_view Section, std::string_view Ident,
                               const TByteSet& Default) const = 0;
  virtual TPoint ReadPoint(std::string_view Section, std::string_view Ident,
                           const TPoint& Default) const = 0;
  virtual TRect ReadRect(std::string_view Section, std::string_view Ident,
                         const TRect& Default) const = 0;
  virtual std::vector<uint8_t> ReadByteArray(std::string_view Section, std::string_view Ident,
                                             const std::vector<uint8_t>& Default) const = 0;
  virtual std::vector<uint16_t> ReadWordArray(std::string_view Section, std::string_view Ident,
                                              const std::vector<uint16_t>& Default) const = 0;
  virtual std::vector<int32_t> ReadLongintArray(std::string_view Section, std::string_view Ident,
                                                const std::vector<int32_t>& Default) const = 0;
  virtual std::vector<double> ReadDoubleArray(std::string_view Section, std::string_view Ident,
                                              const std::vector<double>& Default) const = 0;
  virtual std::vector<std::string> ReadstringArray(
      std::string_view Section, std::string_view Ident,
      const std::vector<std::string>& Default) const = 0;
};

class ICfgStorage : public ICfgReadOnlyStorage {
 public:
  virtual TCustomIniFile& GetIniFileObject() = 0;
  virtual std::string GetIniText() const = 0;
  // The readers of the file form raise ECfgFileError, and leave the store as
  // it was, for a text whose items would be too large to hold.
  virtual void SetIniText(std::string_view Text) = 0;
  // False, and the store unchanged, for an empty name or a missing file;
  // raises ECfgFileError for a file that exists but cannot be read.
  virtual bool LoadFromFile(const std::string& FileName) = 0;
  virtual void LoadFromStream(std::istream& Stream) = 0;
  // Raises ECfgFileError when the file cannot be written; the previous file
  // then stays as it was.
  virtual bool SaveToFile(const std::string& FileName) = 0;
  virtual std::unique_ptr<std::iostream> SaveToStream() = 0;
  // The source's values win over own values of the same name.
  virtual void Merge(const ICfgReadOnlyStorage& Source) = 0;
  // Keeps only the own items that stand, with the same value, in Source.
  virtual void Intersection(const ICfgReadOnlyStorage& Source) = 0;
  // Stores the variant's text (empty for Null and Empty; a double with the
  // user's decimal separator).
  virtual void Write(std::string_view Section, std::string_view Ident, const TVariant& Value) = 0;
  virtual void WriteString(std::string_view Section, std::string_view Ident,
                           std::string_view Value) = 0;
  virtual void WriteData(std::string_view Section, std::string_view Ident, const void* Data,
                         int Len) = 0;
  virtual void WriteData(std::string_view Section, std::string_view Ident, std::istream* Strm) = 0;
  // The document's BinText; an empty value without a document or root.
  virtual void WriteXml(std::string_view Section, std::string_view Ident,
                        const std::shared_ptr<IXmlDocument>& Xml) = 0;
  virtual void WriteStream(std::string_view Section, std::string_view Ident,
                           std::istream& Stream) = 0;
  virtual void WriteList(std::string_view Section, std::string_view Ident,
                         const std::vector<std::string>& List) = 0;
  virtual void WriteByte(std::string_view Section, std::string_view Ident, uint8_t Value) = 0;
  virtual void WriteWord(std::string_view Section, std::string_view Ident, uint16_t Value) = 0;
  virtual void WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value) = 0;
  virtual void WriteLongWord(std::string_view Section, std::string_view Ident, uint32_t Value) = 0;
  virtual void WriteCardinal(std::string_view Section, std::string_view Ident, uint32_t Value) = 0;
  virtual void WriteInt64(std::string_view Section, std::string_view Ident, int64_t Value) = 0;
  virtual void WriteBoolean(std::string_view Section, std::string_view Ident, bool Value) = 0;
  virtual void WriteDateTime(std::string_view Section, std::string_view Ident, TDateTime Value) = 0;
  virtual void WriteDate(std::string_view Section, std::string_view Ident, TDateTime Value) = 0;
  virtual void WriteTime(std::string_view Section, std::string_view Ident, TDateTime Value) = 0;
  virtual void WriteFloat(std::string_view Section, std::string_view Ident, double Value,
                          int DecPlaces = 3) = 0;
  virtual void WriteExtended(std::string_view Section, std::string_view Ident,
                             long double Value) = 0;
  virtual void WriteByteSet(std::string_view Section, std::string_view Ident,
                            const TByteSet& Value) = 0;
  virtual void WritePoint(std::string_view Section, std::string_view Ident,
                          const TPoint& Value) = 0;
  virtual void WriteRect(std::string_view Section, std::string_view Ident, const TRect& Value) = 0;
  virtual void WriteByteArray(std::string_view Section, std::string_view Ident,
                              const std::vector<uint8_t>& Value) = 0;
  virtual void WriteWordArray(std::string_view Section, std::string_view Ident,
                              const std::vector<uint16_t>& Value) = 0;
  virtual void WriteLongintArray(std::string_view Section, std::string_view Ident,
                                 const std::vector<int32_t>& Value) = 0;
  virtual void WriteDoubleArray(std::string_view Section, std::string_view Ident,
                                const std::vector<double>& Value) = 0;
  virtual void WritestringArray(std::string_view Section, std::string_view Ident,
                                const std::vector<std::string>& Value) = 0;
  virtual void Clear() = 0;
  // Appends the file form's lines (after an empty line when List is not empty).
  virtual void GetStrings(std::vector<std::string>& List) const = 0;
  virtual void SetStrings(const std::vector<std::string>& List) = 0;
  virtual void BeginWrite() = 0;
  virtual void EndWrite(bool IsSorted) = 0;
  // Appends Ident=Value of every item of the section, in list order.
  virtual void GetSection(std::string_view SectionName, std::vector<std::string>& List) const = 0;
  virtual std::vector<std::string> GetSubSections(std::string_view SectionName,
                                                  std::string_view Prefix, bool Recurse) const = 0;
  virtual bool ExistsSection(std::string_view SectionName) const = 0;
  virtual void MoveSection(std::string_view FromSection, std::string_view ToSection) = 0;
  virtual void ClipToSections(std::string_view SectionPrefix) = 0;
  virtual void DeleteSections(std::string_view SectionPrefix) = 0;
};
