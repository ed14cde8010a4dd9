// Fuzzes the configuration store's readers of its file form with arbitrary
// bytes, both as text (SetIniText) and as a stream (LoadFromStream). Every
// typed reader runs on the loaded items. The file form is then held to its
// round trip: a store read back from its own saved stream saves the same
// bytes again, and holds the same items but for the letter case of their
// sections. (The first save may still change what a hand-written text
// holds: a section is the text before an item's first "|", so a header like
// [a|;] puts the rest of its items behind a ";"; a zero byte inside a value
// read as text ends a line once the saved stream is read; and the items of
// sections equal but for letter case share the first one's header.) Such a
// zero byte can also turn a value into a header that begins with "|": its
// items have an empty section, are saved under "[]", which a reader takes
// for no section, and are gone after the next load; from there on the round
// trip holds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ReaderHeap.h"
#include "S_CfgStorage.h"

namespace {

// The typed readers on the first items: what they make of a text does not
// depend on how many items stand around it, and all of them over the items
// of a megabyte of short lines would outlast the time an input may take.
void ReadEveryType(const TCfgStorage& cfg) {
  for (int i = 0; i < std::min(cfg.GetCount(), 256); ++i) {
    const std::string name = cfg.GetNames(i);
    // A section holding "=" (a header like [a=b]) ends the item's name before
    // its "|": such an item has no key to read it by.
    const size_t bar = name.find('|');
    if (bar == std::string::npos) continue;
    const std::string_view s = std::string_view(name).substr(0, bar);
    const std::string_view k = std::string_view(name).substr(bar + 1);
    if (!cfg.KeyExists(s, k)) std::abort();
    (void)cfg.ReadString(s, k, "");
    (void)cfg.ReadByte(s, k, 1);
    (void)cfg.ReadWord(s, k, 1);
    (void)cfg.ReadInteger(s, k, 1);
    try {
      (void)cfg.ReadLongWord(s, k, 1);
    } catch (const EConvertError&) {
    }
    (void)cfg.ReadInt64(s, k, 1);
    (void)cfg.ReadBoolean(s, k, true);
    (void)cfg.ReadDateTime(s, k, 1.5);
    (void)cfg.ReadDate(s, k, 1.5);
    (void)cfg.ReadTime(s, k, 0.5);
    (void)cfg.ReadFloat(s, k, 1.5);
    (void)cfg.ReadExtended(s, k, 1.5);
    (void)cfg.ReadByteSet(s, k, TByteSet(5));
    (void)cfg.ReadPoint(s, k, TPoint{1, 2});
    (void)cfg.ReadRect(s, k, TRect{1, 2, 3, 4});
    (void)cfg.ReadByteArray(s, k, {1});
    (void)cfg.ReadWordArray(s, k, {1});
    (void)cfg.ReadLongintArray(s, k, {1});
    (void)cfg.ReadDoubleArray(s, k, {1.5});
    (void)cfg.ReadstringArray(s, k, {"a"});
    std::vector<std::string> list;
    cfg.ReadList(s, k, list);
    unsigned char buf[16];
    const int copied = cfg.ReadData(s, k, buf, sizeof buf);
    if (copied < 0 || copied > static_cast<int>(sizeof buf)) std::abort();
    (void)cfg.GetDataSize(s, k);
  }
}

std::string Saved(TCfgStorage& cfg) {
  std::ostringstream out;
  out << cfg.SaveToStream()->rdbuf();
  return out.str();
}

// An item whose section (the text before its first "|") is empty.
bool WithoutSection(std::string_view item) { return item.find('|') == 0; }

// Equal items but for those of `a` without a section, the sections compared
// without regard to the letter case of A-Z.
bool SameItems(const TCfgStorage& a, const TCfgStorage& b) {
  int j = 0;
  for (int i = 0; i < a.GetCount(); ++i) {
    const std::string_view x = a.GetItems(i);
    if (WithoutSection(x)) continue;
    if (j == b.GetCount()) return false;
    const std::string_view y = b.GetItems(j++);
    const size_t bar = x.find('|');
    if (bar != y.find('|')) return false;
    if (bar == std::string_view::npos
            ? x != y
            : !SameTextNoCase(x.substr(0, bar), y.substr(0, bar)) || x.substr(bar) != y.substr(bar))
      return false;
  }
  return j == b.GetCount();
}

bool HasItemsWithoutSection(const TCfgStorage& cfg) {
  for (int i = 0; i < cfg.GetCount(); ++i)
    if (WithoutSection(cfg.GetItems(i))) return true;
  return false;
}

void Check(TCfgStorage& loaded) {
  ReadEveryType(loaded);
  std::istringstream first(Saved(loaded));
  TCfgStorage once;
  once.LoadFromStream(first);
  const std::string saved = Saved(once);
  std::istringstream second(saved);
  TCfgStorage twice;
  twice.LoadFromStream(second);
  if (!SameItems(once, twice)) std::abort();
  const std::string savedTwice = Saved(twice);
  if (!HasItemsWithoutSection(once)) {
    if (savedTwice != saved) std::abort();
    return;
  }
  std::istringstream third(savedTwice);
  TCfgStorage thrice;
  thrice.LoadFromStream(third);
  if (!SameItems(twice, thrice) || Saved(thrice) != savedTwice) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    TCfgStorage text;
    {
      const TReaderHeap heap;
      text.SetIniText(bytes);
    }
    Check(text);
    std::istringstream in(bytes);
    TCfgStorage stream;
    {
      const TReaderHeap heap;
      stream.LoadFromStream(in);
    }
    Check(stream);
  } catch (const ECfgFileError&) {
    // A text too large to hold is refused as a whole.
  }
  return 0;
}
