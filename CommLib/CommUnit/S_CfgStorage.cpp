// The configuration store's items, their file form, and loading and saving.
#include "S_CfgStorage.h"

#include <sstream>

#include "R_CfgText.h"
#include "R_SafeFile.h"
#include "R_TextCodec.h"

namespace {

std::string KeyName(std::string_view Section, std::string_view Ident) {
  std::string name;
  name.reserve(Section.size() + Ident.size() + 1);
  name += Section;
  name += '|';
  name += Ident;
  return name;
}

// The section of an item: the text before its first "|".
std::string_view SectionOf(std::string_view item) {
  const size_t bar = item.find('|');
  return bar == std::string_view::npos ? std::string_view() : item.substr(0, bar);
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool TCfgStorage::FindValue(std::string_view Section, std::string_view Ident,
                            std::string& Value) const {
  const int i = IndexOfName(KeyName(Section, Ident));
  if (i < 0) return false;
  Value.assign(ItemValue(FHeap[i]));
  return true;
}

bool TCfgStorage::KeyExists(std::string_view Section, std::string_view Ident) const {
  return IndexOfName(KeyName(Section, Ident)) >= 0;
}

std::string TCfgStorage::ReadString(std::string_view Section, std::string_view Ident,
                                    std::string_view Default) const {
  std::string value;
  if (!FindValue(Section, Ident, value)) value.assign(Default);
  return UnescapeLineBreaks(value);
}

void TCfgStorage::WriteString(std::string_view Section, std::string_view Ident,
                              std::string_view Value) {
  const std::string name = KeyName(Section, Ident);
  const std::string value = EscapeLineBreaks(Value);
  if (FBlockWrite) {
    Add(name + "=" + value);
  } else {
    SetValues(name, value);
  }
}

TVariant TCfgStorage::Read(std::string_view Section, std::string_view Ident,
                           const TVariant& Default) const {
  return TVariant(ReadString(Section, Ident, Default.ToString()));
}

void TCfgStorage::Write(std::string_view Section, std::string_view Ident, const TVariant& Value) {
  WriteString(Section, Ident, Value.ToString());
}

void TCfgStorage::AppendFileForm(std::string& Out, bool AfterOtherLines) const {
  std::string_view section;
  for (int i = 0; i < FCount; ++i) {
    const std::string_view item = FHeap[i];
    const std::string_view itemSection = SectionOf(item);
    if (i == 0 || !SameTextNoCase(itemSection, section)) {
      if (i > 0 || AfterOtherLines) Out += "\r\n";
      Out += '[';
      Out += itemSection;
      Out += "]\r\n";
      section = itemSection;
    }
    const size_t bar = item.find('|');
    Out += bar == std::string_view::npos ? item : item.substr(bar + 1);
    Out += "\r\n";
  }
}

std::string TCfgStorage::GetIniText() const {
  std::string text;
  AppendFileForm(text, false);
  return text;
}

void TCfgStorage::GetStrings(std::vector<std::string>& List) const {
  std::string text;
  AppendFileForm(text, !List.empty());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = text.find("\r\n", pos);
    List.emplace_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
}

namespace {

// One item line of the file form under its section: the item is Section + "|"
// + Head, followed by "=" + Value when the line has a value.
struct TItemLine {
  std::string_view Section, Head, Value;
  bool HasValue = false;

  size_t Size() const {
    return Section.size() + 1 + Head.size() + (HasValue ? 1 + Value.size() : 0);
  }
};

// Calls f(TItemLine) for each item of the file form in Text, in text order.
template <class F>
void ForEachItemLine(std::string_view Text, F&& f) {
  std::string_view section;
  size_t pos = 0;
  while (pos < Text.size()) {
    size_t end = Text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = Text.size();
    const std::string_view line = Trim(Text.substr(pos, end - pos));
    pos = end + 1;
    if (end < Text.size() && Text[end] == '\r' && pos < Text.size() && Text[pos] == '\n') ++pos;

    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    if (section.empty()) continue;
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos && eq > 0)
      f(TItemLine{section, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), true});
    else
      f(TItemLine{section, line, {}, false});
  }
}

// The memory an item of `size` characters takes in the store: its string
// object in the list's array and, for a text too long to be kept inside that
// object, the heap block holding it with its terminating zero, rounded up to
// the allocator's 16-byte units with the allocator's own header.
size_t ItemCost(size_t size) {
  static const size_t kInline = std::string().capacity();
  const size_t block = size <= kInline ? 0 : (size + 1 + 16 + 15) / 16 * 16;
  return sizeof(std::string) + block;
}

}  // namespace

void TCfgStorage::ReadLines(std::string_view Text) {
  // Every item repeats its section's name, and every item has a cost of its
  // own, so a long header over many short lines would make the items many
  // times the size of the text. The cost is added up before anything is
  // allocated, and the text is refused before the content changes.
  const size_t limit = Text.size() + kCfgMaxItemBytesBeyondText;
  size_t total = 0, count = 0;
  ForEachItemLine(Text, [&](const TItemLine& l) {
    total += ItemCost(l.Size());
    ++count;
  });
  if (total > limit)
    throw ECfgFileError("The settings text is too large: its items would take more than " +
                        std::to_string(kCfgMaxItemBytesBeyondText >> 20) +
                        " MiB beyond the text itself");
  std::vector<std::string> items;
  items.reserve(count);
  ForEachItemLine(Text, [&](const TItemLine& l) {
    std::string& item = items.emplace_back();
    item.reserve(l.Size());
    item += l.Section;
    item += '|';
    item += l.Head;
    if (l.HasValue) {
      item += '=';
      item += l.Value;
    }
  });
  // The array is taken over whole, so it is never grown and copied; the
  // items arrive in file order and are sorted when the block ends.
  Clear();
  BeginWrite();
  FHeap = std::move(items);
  FCount = static_cast<int>(count);
  FSorted = false;
  EndWrite(false);
}

void TCfgStorage::SetIniText(std::string_view Text) { ReadLines(Text); }

void TCfgStorage::SetStrings(const std::vector<std::string>& List) {
  std::string text;
  for (const std::string& line : List) {
    text += line;
    text += "\r\n";
  }
  ReadLines(text);
}

bool TCfgStorage::LoadFromFile(const std::string& FileName) {
  if (FileName.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::exists(FileName, ec)) return false;
  std::string bytes, error;
  if (!ReadWholeFile(FileName, bytes, error))
    throw ECfgFileError("Cannot open file \"" + FileName + "\". " + error);
  try {
    ReadLines(DecodeTextBytes(std::move(bytes)));
  } catch (const ECfgFileError& e) {
    throw ECfgFileError("Cannot read file \"" + FileName + "\". " + e.what());
  }
  return true;
}

bool TCfgStorage::SaveToFile(const std::string& FileName) {
  RemoveDuplicates();
  std::string error;
  if (!WriteFileReplacing(FileName, GetIniText(), error))
    throw ECfgFileError("Cannot create file \"" + FileName + "\". " + error);
  return true;
}

void TCfgStorage::LoadFromStream(std::istream& Stream) {
  std::string bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
  // A zero byte ends a line, except the terminating one.
  if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  for (char& c : bytes)
    if (c == '\0') c = '\r';
  ReadLines(DecodeTextBytes(std::move(bytes)));
}

std::unique_ptr<std::iostream> TCfgStorage::SaveToStream() {
  RemoveDuplicates();
  auto stream = std::make_unique<std::stringstream>(
      GetIniText(), std::ios::in | std::ios::out | std::ios::binary);
  return stream;
}
