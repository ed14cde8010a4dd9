// The configuration store: values as Section|Ident=Value items of one sorted
// list, typed reads and writes over their texts, an INI-like file form, and an
// ini-file facade for code written against an ini-file class.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "HeapSortList.h"
#include "I_CfgStorage.h"
#include "R_Format.h"

// How much more memory than the text itself the items read from a text may
// take (each item carries its section's name and costs a string object and a
// heap block); a text beyond it is refused. A text of 1 MB thus never makes
// the store hold more than 33 MiB.
inline constexpr size_t kCfgMaxItemBytesBeyondText = size_t{32} << 20;

// A file of the store that cannot be read or written, or a text it refuses to
// hold; the text is the reason, with the file name for a file.
class ECfgFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stored text that should be an integer and is not.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The operations of an ini file, as code written against one expects them.
class TCustomIniFile {
 public:
  // Virtual, so any implementation can be destroyed through a TCustomIniFile pointer.
  virtual ~TCustomIniFile() = default;
  // The reads take a Default for a missing value; in the implementation below each call is
  // forwarded to the store method of the same meaning.
  virtual std::string ReadString(std::string_view Section, std::string_view Ident,
                                 std::string_view Default) = 0;
  virtual void WriteString(std::string_view Section, std::string_view Ident,
                           std::string_view Value) = 0;
  virtual int32_t ReadInteger(std::string_view Section, std::string_view Ident,
                              int32_t Default) = 0;
  virtual void WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value) = 0;
  virtual bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) = 0;
  virtual void WriteBool(std::string_view Section, std::string_view Ident, bool Value) = 0;
  virtual TDateTime ReadDate(std::string_view Section, std::string_view Ident,
                             TDateTime Default) = 0;
  virtual TDateTime ReadDateTime(std::string_view Section, std::string_view Ident,
                                 TDateTime Default) = 0;
  virtual double ReadFloat(std::string_view Section, std::string_view Ident, double Default) = 0;
  virtual TDateTime ReadTime(std::string_view Section, std::string_view Ident,
                             TDateTime Default) = 0;
  virtual void WriteDate(std::string_view Section, std::string_view Ident, TDateTime Value) = 0;
  virtual void WriteDateTime(std::string_view Section, std::string_view Ident, TDateTime Value) = 0;
  // Takes no count of decimal places; the wrapper below always writes 3.
  virtual void WriteFloat(std::string_view Section, std::string_view Ident, double Value) = 0;
  virtual void WriteTime(std::string_view Section, std::string_view Ident, TDateTime Value) = 0;
  // Reads the stored bytes into Value at its position; returns the stream's
  // size after reading minus its position before.
  virtual int ReadBinaryStream(std::string_view Section, std::string_view Name,
                               std::iostream& Value) = 0;
  // In the wrapper below the stream goes to the store's WriteData, which keeps byte data as
  // Base64.
  virtual void WriteBinaryStream(std::string_view Section, std::string_view Name,
                                 std::istream& Value) = 0;
  virtual bool ValueExists(std::string_view Section, std::string_view Ident) = 0;
  // Strings is an output list; the wrapper below leaves it untouched, so a caller that needs real
  // section listings needs another implementation.
  virtual void ReadSection(std::string_view Section, std::vector<std::string>& Strings) = 0;
  virtual void ReadSections(std::vector<std::string>& Strings) = 0;
  virtual void ReadSectionValues(std::string_view Section, std::vector<std::string>& Strings) = 0;
  virtual void EraseSection(std::string_view Section) = 0;
  virtual void DeleteKey(std::string_view Section, std::string_view Ident) = 0;
  virtual void UpdateFile() = 0;
};

// Declared ahead because the wrapper holds a reference to the store, while the store holds the
// wrapper by value and so needs the wrapper's complete type first.
class TCfgStorage;

// The store seen as an ini file. The section listings and deletions of an ini
// file are not offered: they only leave a line in the library log.
class TcfgIniFileWrapper : public TCustomIniFile {
 public:
  // Keeps only a reference, so Owner must outlive the wrapper; the store's own member meets this
  // because it dies with its owner.
  explicit TcfgIniFileWrapper(TCfgStorage& Owner) : FCfgStorage(Owner) {}

  std::string ReadString(std::string_view Section, std::string_view Ident,
                         std::string_view Default) override;
  void WriteString(std::string_view Section, std::string_view Ident,
                   std::string_view Value) override;
  int32_t ReadInteger(std::string_view Section, std::string_view Ident, int32_t Default) override;
  void WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value) override;
  bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) override;
  void WriteBool(std::string_view Section, std::string_view Ident, bool Value) override;
  TDateTime ReadDate(std::string_view Section, std::string_view Ident, TDateTime Default) override;
  TDateTime ReadDateTime(std::string_view Section, std::string_view Ident,
                         TDateTime Default) override;
  double ReadFloat(std::string_view Section, std::string_view Ident, double Default) override;
  TDateTime ReadTime(std::string_view Section, std::string_view Ident, TDateTime Default) override;
  void WriteDate(std::string_view Section, std::string_view Ident, TDateTime Value) override;
  void WriteDateTime(std::string_view Section, std::string_view Ident, TDateTime Value) override;
  void WriteFloat(std::string_view Section, std::string_view Ident, double Value) override;
  void WriteTime(std::string_view Section, std::string_view Ident, TDateTime Value) override;
  int ReadBinaryStream(std::string_view Section, std::string_view Name,
                       std::iostream& Value) override;
  void WriteBinaryStream(std::string_view Section, std::string_view Name,
                         std::istream& Value) override;
  bool ValueExists(std::string_view Section, std::string_view Ident) override;
  void ReadSection(std::string_view Section, std::vector<std::string>& Strings) override;
  void ReadSections(std::vector<std::string>& Strings) override;
  void ReadSectionValues(std::string_view Section, std::vector<std::string>& Strings) override;
  void EraseSection(std::string_view Section) override;
  void DeleteKey(std::string_view Section, std::string_view Ident) override;
  void UpdateFile() override;

 private:
  // Never reseated; every call of the wrapper goes through it.
  TCfgStorage& FCfgStorage;
};

class TCfgStorage : public THeapSortList, public ICfgStorage {
 public:
  // The wrapper only stores the reference, so handing over *this before the store is fully built
  // is enough; it is used once callers reach it through GetIniFileObject.
  TCfgStorage() : FInternalIniFile(*this) {}
  // A copied store would copy FInternalIniFile, whose reference would still point at the source
  // store, so copying and assignment are deleted.
  TCfgStorage(const TCfgStorage&) = delete;
  TCfgStorage& operator=(const TCfgStorage&) = delete;

  // The list operations, shared by both interfaces.
  int GetCount() const override { return THeapSortList::GetCount(); }
  const std::string& GetItems(int Index) const override { return THeapSortList::GetItems(Index); }
  std::string GetNames(int Index) const override { return THeapSortList::GetNames(Index); }
  // ReadLines calls this before it moves its newly built array in.
  void Clear() override { THeapSortList::Clear(); }
  // Between BeginWrite and EndWrite, WriteString appends items with Add instead of setting them by
  // name; ReadLines uses the pair to take over a whole array in file order, and EndWrite(false)
  // tells the list its items are not in order.
  void BeginWrite() override { THeapSortList::BeginWrite(); }
  void EndWrite(bool IsSorted) override { THeapSortList::EndWrite(IsSorted); }

  // Base reads and writes.
  bool KeyExists(std::string_view Section, std::string_view Ident) const override;
  // Works on texts: Default is turned into text, read through ReadString and wrapped again, so the
  // result holds a string whatever type Default had.
  TVariant Read(std::string_view Section, std::string_view Ident,
                const TVariant& Default) const override;
  void Write(std::string_view Section, std::string_view Ident, const TVariant& Value) override;
  // Default is used when the item is missing, and it is unescaped like a stored value.
  std::string ReadString(std::string_view Section, std::string_view Ident,
                         std::string_view Default) const override;
  // Line breaks are escaped so the value stays on one line of the file form.
  void WriteString(std::string_view Section, std::string_view Ident,
                   std::string_view Value) override;
  // Format is a printf-style format filled with the arguments; a directive
  // that its arguments cannot satisfy throws EFormatError and writes nothing.
  // A plain text with "%" in it goes to the overload above and is kept as is.
  void WriteString(std::string_view Section, std::string_view Ident, std::string_view Format,
                   TFormatArgs Args) {
    // The formatted text goes to the plain WriteString, so it is escaped and stored the same way.
    WriteString(Section, Ident, FormatText(Format, Args));
  }

  // Byte data and streams, stored as Base64.
  int GetDataSize(std::string_view Section, std::string_view Ident) const override;
  int ReadData(std::string_view Section, std::string_view Ident, void* pData,
               int Len) const override;
  // Writes at the stream's put position; the wrapper's ReadBinaryStream measures its result from
  // there.
  void ReadData(std::string_view Section, std::string_view Ident,
                std::ostream* Strm) const override;
  void ReadStream(std::string_view Section, std::string_view Ident,
                  std::iostream& Stream) const override;
  std::shared_ptr<IXmlDocument> ReadXml(
      std::string_view Section, std::string_view Ident,
      const std::string& DefaultDocumentElementName) const override;
  void WriteData(std::string_view Section, std::string_view Ident, const void* Data,
                 int Len) override;
  // Used by the wrapper's WriteBinaryStream.
  void WriteData(std::string_view Section, std::string_view Ident, std::istream* Strm) override;
  void WriteStream(std::string_view Section, std::string_view Ident, std::istream& Stream) override;
  void WriteXml(std::string_view Section, std::string_view Ident,
                const std::shared_ptr<IXmlDocument>& Xml) override;

  // Typed values.
  void ReadList(std::string_view Section, std::string_view Ident,
                std::vector<std::string>& List) const override;
  uint8_t ReadByte(std::string_view Section, std::string_view Ident,
                   uint8_t Default) const override;
  uint16_t ReadWord(std::string_view Section, std::string_view Ident,
                    uint16_t Default) const override;
  int32_t ReadInteger(std::string_view Section, std::string_view Ident,
                      int32_t Default) const override;
  uint32_t ReadLongWord(std::string_view Section, std::string_view Ident,
                        uint32_t Default) const override;
  uint32_t ReadCardinal(std::string_view Section, std::string_view Ident,
                        uint32_t Default) const override;
  int64_t ReadInt64(std::string_view Section, std::string_view Ident,
                    int64_t Default) const override;
  // Also reached through the wrapper's ReadBool.
  bool ReadBoolean(std::string_view Section, std::string_view Ident, bool Default) const override;
  TDateTime ReadDateTime(std::string_view Section, std::string_view Ident,
                         TDateTime Default) const override;
  TDateTime ReadDate(std::string_view Section, std::string_view Ident,
                     TDateTime Default) const override;
  TDateTime ReadTime(std::string_view Section, std::string_view Ident,
                     TDateTime Default) const override;
  double ReadFloat(std::string_view Section, std::string_view Ident, double Default) const override;
  long double ReadExtended(std::string_view Section, std::string_view Ident,
                           long double Default) const override;
  TByteSet ReadByteSet(std::string_view Section, std::string_view Ident,
                       const TByteSet& Default) const override;
  TPoint ReadPoint(std::string_view Section, std::string_view Ident,
                   const TPoint& Default) const override;
  TRect ReadRect(std::string_view Section, std::string_view Ident,
                 const TRect& Default) const override;
  std::vector<uint8_t> ReadByteArray(std::string_view Section, std::string_view Ident,
                                     const std::vector<uint8_t>& Default) const override;
  std::vector<uint16_t> ReadWordArray(std::string_view Section, std::string_view Ident,
                                      const std::vector<uint16_t>& Default) const override;
  std::vector<int32_t> ReadLongintArray(std::string_view Section, std::string_view Ident,
                                        const std::vector<int32_t>& Default) const override;
  std::vector<double> ReadDoubleArray(std::string_view Section, std::string_view Ident,
                                      const std::vector<double>& Default) const override;
  std::vector<std::string> ReadstringArray(std::string_view Section, std::string_view Ident,
                                           const std::vector<std::string>& Default) const override;

  void WriteList(std::string_view Section, std::string_view Ident,
                 const std::vector<std::string>& List) override;
  void WriteByte(std::string_view Section, std::string_view Ident, uint8_t Value) override;
  void WriteWord(std::string_view Section, std::string_view Ident, uint16_t Value) override;
  void WriteInteger(std::string_view Section, std::string_view Ident, int32_t Value) override;
  void WriteLongWord(std::string_view Section, std::string_view Ident, uint32_t Value) override;
  void WriteCardinal(std::string_view Section, std::string_view Ident, uint32_t Value) override;
  void WriteInt64(std::string_view Section, std::string_view Ident, int64_t Value) override;
  void WriteBoolean(std::string_view Section, std::string_view Ident, bool Value) override;
  void WriteDateTime(std::string_view Section, std::string_view Ident, TDateTime Value) override;
  void WriteDate(std::string_view Section, std::string_view Ident, TDateTime Value) override;
  void WriteTime(std::string_view Section, std::string_view Ident, TDateTime Value) override;
  // The wrapper's WriteFloat passes 3 explicitly.
  void WriteFloat(std::string_view Section, std::string_view Ident, double Value,
                  int DecPlaces = 3) override;
  void WriteExtended(std::string_view Section, std::string_view Ident, long double Value) override;
  void WriteByteSet(std::string_view Section, std::string_view Ident,
                    const TByteSet& Value) override;
  void WritePoint(std::string_view Section, std::string_view Ident, const TPoint& Value) override;
  void WriteRect(std::string_view Section, std::string_view Ident, const TRect& Value) override;
  void WriteByteArray(std::string_view Section, std::string_view Ident,
                      const std::vector<uint8_t>& Value) override;
  void WriteWordArray(std::string_view Section, std::string_view Ident,
                      const std::vector<uint16_t>& Value) override;
  void WriteLongintArray(std::string_view Section, std::string_view Ident,
                         const std::vector<int32_t>& Value) override;
  void WriteDoubleArray(std::string_view Section, std::string_view Ident,
                        const std::vector<double>& Value) override;
  void WritestringArray(std::string_view Section, std::string_view Ident,
                        const std::vector<std::string>& Value) override;

  // The whole store.
  TCustomIniFile& GetIniFileObject() override { return FInternalIniFile; }
  // Items are written in list order; a "[Section]" header starts each run of items whose sections
  // match ignoring case, spelled as in the run's first item; runs are parted by a blank line, and
  // lines end in CRLF. Items "A|x=1", "a|y=2", "B|z=3" give "[A]", "x=1", "y=2", "", "[B]", "z=3".
  // An empty store gives an empty text.
  std::string GetIniText() const override;
  // Replaces the whole content. Lines are trimmed; empty and ";" lines, and lines before the first
  // header or under "[]", are skipped; "key = v" becomes "Section|key=v", and a line with no "="
  // or starting with "=" is kept whole without a value. The items' memory is reckoned first, and a
  // text beyond kCfgMaxItemBytesBeyondText throws ECfgFileError with the content unchanged.
  void SetIniText(std::string_view Text) override;
  // Returns false, leaving the content as it is, for an empty name or a file that does not exist;
  // a file that cannot be read, or whose text is refused, throws ECfgFileError naming the file.
  // The bytes are decoded as DecodeTextBytes decides: byte-order mark, valid UTF-8, else
  // Windows-1250.
  bool LoadFromFile(const std::string& FileName) override;
  // Reads the stream to its end, with no false result. A final zero byte is dropped and every
  // other zero becomes a CR, so "[S]\0a=1\0" reads as the two lines "[S]" and "a=1". A refused
  // text throws ECfgFileError without a file name.
  void LoadFromStream(std::istream& Stream) override;
  // RemoveDuplicates runs first and changes the store itself, not only the saved text. Failure
  // throws ECfgFileError, so the result is never false.
  bool SaveToFile(const std::string& FileName) override;
  // Also removes duplicates from the store first. The returned stream holds the file-form text
  // with reading starting at its first byte, and the caller owns it.
  std::unique_ptr<std::iostream> SaveToStream() override;
  // Appends to List without clearing it; when List already has lines, a blank one comes before the
  // first header. Each CRLF-ended line becomes one entry, so the blank lines between sections
  // arrive as empty strings: "A|x=1", "B|y=2" give "[A]", "x=1", "", "[B]", "y=2".
  void GetStrings(std::vector<std::string>& List) const override;
  // Joins the lines with CRLF and reads them like SetIniText, so the content is replaced, not
  // added to.
  void SetStrings(const std::vector<std::string>& List) override;
  void Merge(const ICfgReadOnlyStorage& Source) override;
  void Intersection(const ICfgReadOnlyStorage& Source) override;
  void GetSection(std::string_view SectionName, std::vector<std::string>& List) const override;
  std::vector<std::string> GetSubSections(std::string_view SectionName, std::string_view Prefix,
                                          bool Recurse) const override;
  bool ExistsSection(std::string_view SectionName) const override;
  void MoveSection(std::string_view FromSection, std::string_view ToSection) override;
  void ClipToSections(std::string_view SectionPrefix) override;
  void DeleteSections(std::string_view SectionPrefix) override;

 protected:
  const char* ClassName() const override { return "TCfgStorage"; }

 private:
  // The stored text of a key; false when there is no such item.
  bool FindValue(std::string_view Section, std::string_view Ident, std::string& Value) const;
  // Replaces the content from the lines of the file form.
  void ReadLines(std::string_view Text);
  // With AfterOtherLines, a blank line comes before the first header too; GetStrings uses it to
  // part its lines from the ones List already holds.
  void AppendFileForm(std::string& Out, bool AfterOtherLines) const;
  // Keeps (or drops) exactly the items of a section and its subsections.
  void FilterSections(std::string_view SectionPrefix, bool Keep);

  // A member, so GetIniFileObject hands out a reference that lives as long as the store.
  TcfgIniFileWrapper FInternalIniFile;
};
