// Fuzzes the XML reader with arbitrary bytes. The element tree of a document
// it accepts must write and read back to the same text. (The declaration's
// values are written unescaped in the single-byte code page, so only the
// tree is held to the round trip.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "M_Xml.h"
#include "ReaderHeap.h"
#include "S_Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream in(std::string(reinterpret_cast<const char*>(data), size));
  TXmlDocument doc;
  bool loaded;
  {
    const TReaderHeap heap;
    loaded = doc.LoadFromStream(in);
  }
  if (!loaded) return 0;
  TXmlDocument tree;
  tree.SetDocumentElement(doc.GetDocumentElement());
  const std::string written = tree.SaveToXml();
  TXmlDocument again;
  if (!again.LoadFromXml(written)) std::abort();
  if (again.SaveToXml() != written) std::abort();
  return 0;
}
