// The configuration store's byte data, streams and XML documents, kept as
// Base64 text.
#include <algorithm>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#include "M_Xml.h"
#include "R_CfgText.h"
#include "R_Log.h"
#include "S_CfgStorage.h"

namespace {

// The cap equals the largest 32-bit int, so the byte count that WriteData later casts to int
// always fits.
constexpr std::streamoff kMaxStreamBytes = 2147483647;

// The stream's whole content from its start, at most limit bytes.
std::string WholeStream(std::istream& stream, std::streamoff limit) {
  // Clearing the error flags first lets the seek succeed on a stream that was already read to its
  // end; without it no bytes would be read.
  stream.clear();
  stream.seekg(0, std::ios::beg);
  std::string bytes;
  char buf[1 << 14];
  // A short read at the end sets the stream's failure flags, so its partial bytes are still
  // appended and then the loop stops; e.g. a 20000-byte stream takes 16384 and then 3616 bytes.
  while (static_cast<std::streamoff>(bytes.size()) < limit && stream) {
    const std::streamoff want =
        std::min<std::streamoff>(sizeof buf, limit - static_cast<std::streamoff>(bytes.size()));
    stream.read(buf, want);
    bytes.append(buf, static_cast<size_t>(stream.gcount()));
  }
  return bytes;
}

}  // namespace

// The size is the stored text's length halved, without decoding; e.g. a 10-character value gives
// 5.
int TCfgStorage::GetDataSize(std::string_view Section, std::string_view Ident) const {
  std::string text;
  FindValue(Section, Ident, text);
  return static_cast<int>(text.size() / 2);
}

// Copies the first min(decoded size, Len) bytes, treating a negative Len as 0; e.g. 6 decoded
// bytes with Len 4 copies and returns 4, and a null pData returns 0.
int TCfgStorage::ReadData(std::string_view Section, std::string_view Ident, void* pData,
                          int Len) const {
  std::string text;
  FindValue(Section, Ident, text);
  const std::string bytes = Base64Decode(text);
  const int n = std::min(static_cast<int>(bytes.size()), std::max(Len, 0));
  if (n > 0 && pData) std::memcpy(pData, bytes.data(), static_cast<size_t>(n));
  return pData ? n : 0;
}

void TCfgStorage::ReadData(std::string_view Section, std::string_view Ident,
                           std::ostream* Strm) const {
  if (!Strm) return;
  std::string text;
  FindValue(Section, Ident, text);
  const std::string bytes = Base64Decode(text);
  Strm->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes the decoded bytes over the stream from its start; the stream is not shortened, so older
// content past the written bytes stays.
void TCfgStorage::ReadStream(std::string_view Section, std::string_view Ident,
                             std::iostream& Stream) const {
  std::string text;
  FindValue(Section, Ident, text);
  const std::string bytes = Base64Decode(text);
  Stream.clear();
  Stream.seekp(0, std::ios::beg);
  Stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TCfgStorage::WriteData(std::string_view Section, std::string_view Ident, const void* Data,
                            int Len) {
  if (!Data || Len <= 0) return;
  WriteString(
      Section, Ident,
      Base64Encode(std::string_view(static_cast<const char*>(Data), static_cast<size_t>(Len))));
}

// The whole stream from its start is taken, not from its current position; an empty stream gives
// Len 0, which WriteData ignores.
void TCfgStorage::WriteData(std::string_view Section, std::string_view Ident, std::istream* Strm) {
  if (!Strm) return;
  const std::string bytes = WholeStream(*Strm, kMaxStreamBytes);
  WriteData(Section, Ident, bytes.data(), static_cast<int>(bytes.size()));
}

void TCfgStorage::WriteStream(std::string_view Section, std::string_view Ident,
                              std::istream& Stream) {
  WriteData(Section, Ident, &Stream);
}

// The stored text is decoded only to test for emptiness, then handed undecoded to SetBinText; a
// missing or empty value returns a fresh document named DefaultDocumentElementName.
std::shared_ptr<IXmlDocument> TCfgStorage::ReadXml(
    std::string_view Section, std::string_view Ident,
    const std::string& DefaultDocumentElementName) const {
  auto doc = TXmlDocument::Create(DefaultDocumentElementName);
  std::string text;
  FindValue(Section, Ident, text);
  if (Base64Decode(text).empty()) return doc;
  try {
    // The reader leaves what it read in the document; its context is logged.
    if (!doc->SetBinText(text)) LogWrite(TLogLevel::Err, "TCfgStorage.ReadXml: Reading error");
  } catch (const std::exception& e) {
    // Errors are logged, not rethrown, so the caller still gets the document back.
    LogWrite(TLogLevel::Err, std::string("TCfgStorage.ReadXml: ") + e.what());
  }
  return doc;
}

// A null document or one without a document element writes an empty string; a throwing GetBinText
// writes nothing and leaves the stored value as it was.
void TCfgStorage::WriteXml(std::string_view Section, std::string_view Ident,
                           const std::shared_ptr<IXmlDocument>& Xml) {
  std::string text;
  try {
    if (Xml && Xml->GetDocumentElement()) text = Xml->GetBinText();
  } catch (const std::exception& e) {
    LogWrite(TLogLevel::Err, std::string("TCfgStorage.WriteXml: ") + e.what());
    return;
  }
  WriteString(Section, Ident, text);
}
