// Whole-store operations of the configuration store over sections: merging,
// intersecting, listing, moving and cutting out sections.
#include "R_CfgText.h"
#include "S_CfgStorage.h"

namespace {

// Items are kept as 'section|rest'; an item without '|' has an empty section.
std::string_view SectionOf(std::string_view item) {
  const size_t bar = item.find('|');
  return bar == std::string_view::npos ? std::string_view() : item.substr(0, bar);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// The item belongs to the section or one of its subsections (case compared).
bool InSectionTree(std::string_view item, std::string_view section) {
  // Matches the section itself and its subsections by requiring '|' or '\' right after the prefix;
  // e.g. with 'A', 'A|k=v' and 'A\B|k=v' match but 'AB|k=v' does not.
  return StartsWith(item, section) && item.size() > section.size() &&
         (item[section.size()] == '|' || item[section.size()] == '\\');
}

}  // namespace

// Merges both lists in one pass, so both must already be sorted by item name in the same
// case-insensitive order; on equal names the source's item wins, e.g. own [a=1, c=3] with source
// [a=9, b=2] gives [a=9, b=2, c=3].
void TCfgStorage::Merge(const ICfgReadOnlyStorage& Source) {
  std::vector<std::string> result;
  result.reserve(static_cast<size_t>(FCount + Source.GetCount()));
  int i = 0;
  int j = 0;
  const int n = Source.GetCount();
  while (i < FCount && j < n) {
    const std::string& own = FHeap[i];
    const std::string& other = Source.GetItems(j);
    const int c = CompareNoCase(ItemName(own), ItemName(other));
    if (c < 0) {
      result.push_back(own);
      ++i;
    } else if (c == 0) {
      result.push_back(other);
      ++i;
      ++j;
    } else {
      result.push_back(other);
      ++j;
    }
  }
  for (; i < FCount; ++i) result.push_back(FHeap[i]);
  for (; j < n; ++j) result.push_back(Source.GetItems(j));
  ReplaceSorted(std::move(result));
}

void TCfgStorage::Intersection(const ICfgReadOnlyStorage& Source) {
  std::vector<std::string> result;
  int i = 0;
  int j = 0;
  const int n = Source.GetCount();
  while (i < FCount && j < n) {
    // Whole items are compared, so an entry survives only when both name and value match in both
    // stores.
    const int c = CompareNoCase(FHeap[i], Source.GetItems(j));
    if (c < 0) {
      ++i;
    } else if (c > 0) {
      ++j;
    } else {
      result.push_back(FHeap[i]);
      ++i;
      ++j;
    }
  }
  ReplaceSorted(std::move(result));
}

// Appends to List without clearing it; each entry is the text after the first '|'.
void TCfgStorage::GetSection(std::string_view SectionName, std::vector<std::string>& List) const {
  for (int i = 0; i < FCount; ++i) {
    const std::string_view item = FHeap[i];
    const size_t bar = item.find('|');
    if (bar != std::string_view::npos && SameTextNoCase(item.substr(0, bar), SectionName))
      List.emplace_back(item.substr(bar + 1));
  }
}

// E.g. sections 'A\B', 'A\B\C' and 'A\D' under 'A' give B and D, or B, B\C and D with Recurse; a
// subsection holding no items of its own is not listed without Recurse.
std::vector<std::string> TCfgStorage::GetSubSections(std::string_view SectionName,
                                                     std::string_view Prefix, bool Recurse) const {
  std::vector<std::string> result;
  const std::string start = std::string(SectionName) + "\\";
  std::string_view previous;
  for (int i = 0; i < FCount; ++i) {
    const std::string_view section = SectionOf(FHeap[i]);
    // Items of one section sit next to each other in sorted order, so only the first of each run
    // is examined.
    if (i > 0 && SameTextNoCase(section, previous)) continue;
    previous = section;
    // The prefix test is case-sensitive, while duplicates below are dropped case-insensitively.
    if (!StartsWith(section, start)) continue;
    const std::string_view rest = section.substr(start.size());
    if (!Prefix.empty() && !StartsWith(rest, Prefix)) continue;
    if (!Recurse && rest.find('\\') != std::string_view::npos) continue;
    bool known = false;
    for (const std::string& r : result) known = known || SameTextNoCase(r, rest);
    if (!known) result.emplace_back(rest);
  }
  return result;
}

bool TCfgStorage::ExistsSection(std::string_view SectionName) const {
  const std::string section(SectionName);
  return Seek(section + "|") >= 0 || Seek(section + "\\") >= 0;
}

// Renames the leading FromSection of every item in the tree and keeps the rest, e.g. moving 'A' to
// 'X' turns 'A\B|k=v' into 'X\B|k=v'; FSorted is cleared so CheckSorted re-examines the order, and
// Sort runs only when the new names broke it.
void TCfgStorage::MoveSection(std::string_view FromSection, std::string_view ToSection) {
  if (!ExistsSection(FromSection)) return;
  for (int i = 0; i < FCount; ++i) {
    if (InSectionTree(FHeap[i], FromSection))
      FHeap[i] = std::string(ToSection) + FHeap[i].substr(FromSection.size());
  }
  FSorted = false;
  CheckSorted();
  if (!FSorted) Sort();
}

void TCfgStorage::FilterSections(std::string_view SectionPrefix, bool Keep) {
  std::vector<std::string> result;
  for (int i = 0; i < FCount; ++i) {
    // FHeap's strings are moved out here, so FHeap must not be read before ReplaceSorted takes the
    // result.
    if (InSectionTree(FHeap[i], SectionPrefix) == Keep) result.push_back(std::move(FHeap[i]));
  }
  ReplaceSorted(std::move(result));
}

void TCfgStorage::ClipToSections(std::string_view SectionPrefix) {
  FilterSections(SectionPrefix, true);
}

void TCfgStorage::DeleteSections(std::string_view SectionPrefix) {
  FilterSections(SectionPrefix, false);
}
