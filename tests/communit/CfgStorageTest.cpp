// The configuration store: items, the file form both ways, loading and
// saving files and streams, and the whole-store operations on sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileSizeLimit.h"
#include "R_SafeFile.h"
#include "S_CfgStorage.h"
#include "TestCaseDir.h"

namespace {

// Lists every item as one "Section|Name=Value" string in the store's own order, which is how most
// tests below compare whole stores at once.
std::vector<std::string> Items(const ICfgReadOnlyStorage& cfg) {
  std::vector<std::string> items;
  for (int i = 0; i < cfg.GetCount(); ++i) items.push_back(cfg.GetItems(i));
  return items;
}

// Gives each test a fresh folder of its own and removes it with everything in it afterwards, so
// files from one test never meet another.
class CfgFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = FreshTestCaseDir(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Reads a file back through ReadWholeFile; a failed read fails the test and shows the reason,
  // and the returned bytes are then whatever it left.
  static std::string Read(const std::string& path) {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    return bytes;
  }
  // Binary mode writes the bytes exactly as given, so CR, LF and any prefix bytes reach the file
  // untranslated.
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::filesystem::path dir_;
};

// Sections and keys come out sorted whatever the write order, so Okno goes before Working and Left
// before Top. Every line ends in CRLF, and one empty line separates sections.
TEST(CfgStorage, FileFormHasHeadersEmptyLinesBetweenSectionsAndCrLf) {
  TCfgStorage cfg;
  cfg.WriteString("Working", "FileName", "jeskyne");
  cfg.WriteString("Okno", "Top", "20");
  cfg.WriteString("Okno", "Left", "10");
  EXPECT_EQ(cfg.GetIniText(),
            "[Okno]\r\nLeft=10\r\nTop=20\r\n\r\n[Working]\r\nFileName=jeskyne\r\n");
  EXPECT_EQ(TCfgStorage().GetIniText(), "");

  // Sections differing only in letter case share one header.
  cfg.WriteString("OKNO", "Width", "5");
  // Width, written under "OKNO", joins the existing section, whose header stays spelled "Okno".
  EXPECT_EQ(cfg.GetIniText(),
            "[Okno]\r\nLeft=10\r\nTop=20\r\nWidth=5\r\n\r\n[Working]\r\nFileName=jeskyne\r\n");

  // GetStrings appends to the given list rather than replacing it, so "x" stays first. Here an
  // empty line also precedes the first header, which the text form does not begin with.
  std::vector<std::string> lines{"x"};
  cfg.GetStrings(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"x", "", "[Okno]", "Left=10", "Top=20", "Width=5", "",
                                             "[Working]", "FileName=jeskyne"}));
}

// The second write finds the item regardless of letter case and replaces it, taking over the new
// spelling "okno|LEFT", so one item remains. Reads match names regardless of case, but only whole
// names: "Lef" is not found.
TEST(CfgStorage, WriteStringReplacesInPlaceWithTheNewLetterCase) {
  TCfgStorage cfg;
  cfg.WriteString("Okno", "Left", "1");
  cfg.WriteString("okno", "LEFT", "2");
  EXPECT_EQ(Items(cfg), (std::vector<std::string>{"okno|LEFT=2"}));
  EXPECT_EQ(cfg.ReadString("OKNO", "left", "d"), "2");
  EXPECT_EQ(cfg.ReadString("Okno", "Top", "d"), "d");
  EXPECT_TRUE(cfg.KeyExists("Okno", "Left"));
  EXPECT_FALSE(cfg.KeyExists("Okno", "Lef"));
}

// The plain overload stores "%" literally. With an argument list the text is formatted, and a
// mismatch between placeholders and arguments throws EFormatError before anything is stored.
TEST(CfgStorage, OnlyTheOverloadWithArgumentsFormats) {
  TCfgStorage cfg;
  cfg.WriteString("Fmt", "Size", "%d x %s", {3, "m"});
  EXPECT_EQ(cfg.ReadString("Fmt", "Size", ""), "3 x m");
  cfg.WriteString("Fmt", "Name", "100%s.rot");
  EXPECT_EQ(cfg.ReadString("Fmt", "Name", ""), "100%s.rot");
  EXPECT_THROW(cfg.WriteString("Fmt", "Bad", "%s and %s", {"one"}), EFormatError);
  EXPECT_FALSE(cfg.KeyExists("Fmt", "Bad"));
}

// CRLF, a lone LF and a lone CR each become the same \x1E\x1E pair in the text, so on reading back
// every break comes out as CRLF: "a\nb\rc" returns as "a\r\nb\r\nc".
TEST(CfgStorage, LineBreaksInValuesTravelAsRecordSeparatorPairs) {
  TCfgStorage cfg;
  cfg.WriteString("A", "x", "line1\r\nline2");
  cfg.WriteString("A", "y", "a\nb\rc");
  EXPECT_EQ(cfg.GetIniText(),
            "[A]\r\nx=line1\x1E\x1Eline2\r\ny=a\x1E\x1E"
            "b\x1E\x1E"
            "c\r\n");
  TCfgStorage back;
  back.SetIniText(cfg.GetIniText());
  EXPECT_EQ(back.ReadString("A", "x", ""), "line1\r\nline2");
  EXPECT_EQ(back.ReadString("A", "y", ""), "a\r\nb\r\nc");
  // The default given to ReadString is translated the same way as a stored value.
  EXPECT_EQ(back.ReadString("A", "none", "p\x1E\x1Eq"), "p\r\nq");
}

// Loading replaces the whole store, so old|k goes. Lines before the first header are dropped, as
// are lines starting with ';' and blank ones. Names and values are trimmed, "Flag" without '='
// becomes an item, and LF or a lone CR end lines just like CRLF. "[ A ]" keeps its spaces as a
// section of its own, and the lines after "[]" are lost.
TEST(CfgStorage, ReadingTheFileFormTrimsSkipsAndKeepsHeadersAsWritten) {
  TCfgStorage cfg;
  cfg.WriteString("old", "k", "v");
  cfg.SetIniText(
      "before=ignored\r\n"
      "[A]\r\n"
      "  x  =  spaced value  \r\n"
      "Flag\r\n"
      ";x=1\r\n"
      "=starts\r\n"
      "\t\r\n"
      "[ A ]\n"
      "y=2\r"
      "[]\r\n"
      "lost=1\r\n");
  // The sorted list puts " A " first because a space sorts before 'A'.
  EXPECT_EQ(Items(cfg),
            (std::vector<std::string>{" A |y=2", "A|=starts", "A|Flag", "A|x=spaced value"}));
  // A key with no '=' reads as an empty value, not as the default.
  EXPECT_EQ(cfg.ReadString("A", "Flag", "d"), "");
  EXPECT_EQ(cfg.ReadString(" A ", "y", ""), "2");
  // "A" and " A " are different sections, so y is found only under the spaced name.
  EXPECT_FALSE(cfg.KeyExists("A", "y"));
  EXPECT_FALSE(cfg.InWriteBlock());
}

// Spaces around a value survive in memory but are trimmed when the file form is loaded again, so a
// round trip through text drops them.
TEST(CfgStorage, SurroundingSpacesLastUntilTheNextLoad) {
  TCfgStorage cfg;
  cfg.WriteString("A", "s", "  padded  ");
  EXPECT_EQ(cfg.ReadString("A", "s", ""), "  padded  ");
  cfg.SetIniText(cfg.GetIniText());
  EXPECT_EQ(cfg.ReadString("A", "s", ""), "padded");
}

// Loading keeps both A|k lines, so the count is 3, and which one ReadString finds is not fixed.
// Saving changes the store itself: of the two equal names only the later sorted item survives, the
// count drops to 2, and that item becomes the first. substr(2) cuts "A|" to get its "k=..." line.
TEST(CfgStorage, DuplicatesFromAHandEditedFileLeaveTheLastSortedOne) {
  TCfgStorage cfg;
  cfg.SetIniText("[B]\r\nk=1\r\n[A]\r\nk=first\r\nk=second\r\n");
  EXPECT_EQ(cfg.GetCount(), 3);
  const std::string found = cfg.ReadString("A", "k", "");
  EXPECT_TRUE(found == "first" || found == "second");
  const std::string last = cfg.GetItems(1);
  std::unique_ptr<std::iostream> stream = cfg.SaveToStream();
  EXPECT_EQ(cfg.GetCount(), 2);
  EXPECT_EQ(cfg.GetItems(0), last);
  std::stringstream text;
  text << stream->rdbuf();
  EXPECT_EQ(text.str(), "[A]\r\n" + last.substr(2) + "\r\n\r\n[B]\r\nk=1\r\n");
}

// Each text holds runs of equal names at a different place; the last case has no run at all and
// must come through unchanged.
TEST(CfgStorage, SavingKeepsTheLastOfEveryRunOfEqualNames) {
  // Runs at the start, in the middle and at the end, and one name that fills
  // the whole list: saving must drop each run but its last item in one pass.
  const struct {
    const char* Text;
    std::vector<std::string> Kept;
  } cases[] = {
      {"[A]\na=1\na=2\nb=3\n", {"A|a=2", "A|b=3"}},
      {"[A]\na=1\nb=2\nb=3\nb=4\nc=5\n", {"A|a=1", "A|b=4", "A|c=5"}},
      {"[A]\na=1\nb=2\nc=3\nc=4\n", {"A|a=1", "A|b=2", "A|c=4"}},
      {"[A]\nx=1\nx=2\nx=3\nx=4\n", {"A|x=4"}},
      {"[A]\na=1\nb=2\n", {"A|a=1", "A|b=2"}},
  };
  // The saved stream is discarded; only the store's own items, thinned by saving, are compared.
  for (const auto& c : cases) {
    TCfgStorage cfg;
    cfg.SetIniText(c.Text);
    (void)cfg.SaveToStream();
    EXPECT_EQ(Items(cfg), c.Kept) << c.Text;
  }
  // A hand-edited file of a hundred thousand equal lines still saves (one
  // deletion per duplicate, each moving the rest of the list, took minutes).
  TCfgStorage many;
  std::string text = "[A]\n";
  for (int i = 0; i < 100000; ++i) text += "k=" + std::to_string(i) + "\n";
  many.SetIniText(text);
  EXPECT_EQ(many.GetCount(), 100000);
  (void)many.SaveToStream();
  ASSERT_EQ(many.GetCount(), 1);
  EXPECT_EQ(ItemName(many.GetItems(0)), "A|k");
}

// Each line k becomes an item that repeats the 65 538-byte header name. 450 such items come to
// about 28 MiB and pass, while 550 come to about 34 MiB and pass the 32 MiB limit.
TEST(CfgStorage, TextWhoseSectionNamesWouldTakeTooMuchIsRefusedWhole) {
  // Every item repeats its section's name: 550 lines under a header of
  // 64 KiB would make items of 34 MiB out of a text of 65 KiB.
  const std::string header = "[" + std::string(64 * 1024, 'S') + "]\n";
  std::string tooMuch = header;
  for (int i = 0; i < 550; ++i) tooMuch += "k\n";
  std::string enough = header;
  for (int i = 0; i < 450; ++i) enough += "k\n";

  TCfgStorage cfg;
  cfg.SetIniText(enough);
  EXPECT_EQ(cfg.GetCount(), 450);
  // A small known content is loaded first, so the refusals below can be seen to leave it in place.
  cfg.SetIniText("[A]\nx=1\n");
  try {
    cfg.SetIniText(tooMuch);
    FAIL();
  } catch (const ECfgFileError& e) {
    EXPECT_STREQ(e.what(),
                 "The settings text is too large: its items would take more than 32 MiB beyond "
                 "the text itself");
  }
  // Loading from a stream applies the same limit as setting the text.
  std::istringstream stream(tooMuch);
  EXPECT_THROW(cfg.LoadFromStream(stream), ECfgFileError);
  EXPECT_EQ(Items(cfg), (std::vector<std::string>{"A|x=1"}));  // nothing of it lost
}

// An item "S|k" has 3 characters and, per the comment below, stays inside its string object. With
// a 20-character section an item has 22 characters, beyond 15, so each of the 500 000 items adds a
// heap block and the text is refused.
TEST(CfgStorage, EveryItemCountsWithItsOwnCostAgainstTheLimit) {
  // A text of about 1 MB: each line is short, but each item costs a string
  // object and, beyond 15 characters, a heap block of its own. Counted by
  // their characters alone the refused texts would pass.
  const auto text = [](const std::string& section, int lines, const std::string& line) {
    std::string t = "[" + section + "]\n";
    for (int i = 0; i < lines; ++i) t += line + "\n";
    return t;
  };
  const struct {
    const char* name;
    std::string text;
    int count;  // -1: refused
  } cases[] = {
      {"130-character section, 500 000 one-letter lines", text(std::string(130, 'S'), 500000, "k"),
       -1},
      {"20-character section, 500 000 one-letter lines", text(std::string(20, 'S'), 500000, "k"),
       -1},
      // Items kept inside their string objects: 16 MB.
      {"one-letter section, 500 000 one-letter lines", text("S", 500000, "k"), 500000},
      {"short section, 80 000 lines of a dozen characters", text("Okno", 80000, "Polozka=12345"),
       80000},
  };
  // Each case starts from one known item, so a refusal can be seen to leave the store as it was.
  for (const auto& c : cases) {
    TCfgStorage cfg;
    cfg.WriteString("A", "x", "1");
    if (c.count < 0) {
      EXPECT_THROW(cfg.SetIniText(c.text), ECfgFileError) << c.name;
      EXPECT_EQ(Items(cfg), (std::vector<std::string>{"A|x=1"})) << c.name;
    } else {
      cfg.SetIniText(c.text);
      EXPECT_EQ(cfg.GetCount(), c.count) << c.name;
    }
  }
}

// Inside a write block the writes are only appended, so lookups do not find them until EndWrite
// sorts the list: B|x, written first, ends up after A|x.
TEST(CfgStorage, WritesInsideAWriteBlockAppendAndSortAtTheEnd) {
  TCfgStorage cfg;
  cfg.BeginWrite();
  cfg.WriteString("B", "x", "1");
  cfg.WriteString("A", "x", "2");
  EXPECT_FALSE(cfg.KeyExists("B", "x"));
  EXPECT_EQ(cfg.ReadString("A", "x", "missing"), "missing");
  cfg.EndWrite(false);
  EXPECT_EQ(Items(cfg), (std::vector<std::string>{"A|x=2", "B|x=1"}));
}

// SaveToStream's stream reads back into an equal store, non-ASCII names and values included.
TEST(CfgStorage, StreamsCarryTheFileForm) {
  TCfgStorage cfg;
  cfg.WriteString("Jeskyně", "Název", "Mietusia Wyżnia");
  std::unique_ptr<std::iostream> stream = cfg.SaveToStream();
  TCfgStorage back;
  back.LoadFromStream(*stream);
  EXPECT_EQ(Items(back), Items(cfg));

  // The explicit length 13 keeps the string going past its NUL bytes, and the loader treats each
  // NUL as a line end.
  std::istringstream withZeros(std::string("[A]\0x=1\0y=2\0", 13));
  back.LoadFromStream(withZeros);
  EXPECT_EQ(Items(back), (std::vector<std::string>{"A|x=1", "A|y=2"}));
}

// An empty name and a missing file both return false without throwing and leave the existing item
// alone.
TEST_F(CfgFiles, MissingFileLeavesTheStoreAlone) {
  TCfgStorage cfg;
  cfg.WriteString("A", "x", "1");
  EXPECT_FALSE(cfg.LoadFromFile(""));
  EXPECT_FALSE(cfg.LoadFromFile(Path("none.cfg")));
  EXPECT_EQ(Items(cfg), (std::vector<std::string>{"A|x=1"}));
}

// The file must equal these exact bytes: UTF-8 text with CRLF endings and no byte order mark
// before the first header.
TEST_F(CfgFiles, SavedFileIsUtf8WithoutByteOrderMarkAndReadsBack) {
  TCfgStorage cfg;
  cfg.WriteString("Jeskyně", "Popis", "Žluťoučký kůň");
  ASSERT_TRUE(cfg.SaveToFile(Path("a.cfg")));
  EXPECT_EQ(Read(Path("a.cfg")), "[Jeskyně]\r\nPopis=Žluťoučký kůň\r\n");
  TCfgStorage back;
  EXPECT_TRUE(back.LoadFromFile(Path("a.cfg")));
  EXPECT_EQ(back.ReadString("Jeskyně", "Popis", ""), "Žluťoučký kůň");
}

// Loading picks the encoding from the bytes: single-byte text per the comment, UTF-16 after an FF
// FE prefix, and UTF-8 after an EF BB BF prefix, which is skipped.
TEST_F(CfgFiles, ReadsSingleByteAndUtf16Files) {
  // "Jeskyně" and "kůň" in Windows-1250.
  Write(Path("cp.cfg"), "[Jeskyn\xEC]\r\nk=k\xF9\xF2\r\n");
  TCfgStorage cfg;
  ASSERT_TRUE(cfg.LoadFromFile(Path("cp.cfg")));
  EXPECT_EQ(cfg.ReadString("Jeskyně", "k", ""), "kůň");

  // The explicit length 18 keeps the NUL bytes of the UTF-16 text inside the string.
  Write(Path("u16.cfg"), std::string("\xFF\xFE[\0A\0]\0\r\0\n\0x\0=\0\x7E\x01", 18));
  ASSERT_TRUE(cfg.LoadFromFile(Path("u16.cfg")));
  EXPECT_EQ(cfg.ReadString("A", "x", ""), "ž");

  Write(Path("bom.cfg"), "\xEF\xBB\xBF[A]\r\nx=1\r\n");
  ASSERT_TRUE(cfg.LoadFromFile(Path("bom.cfg")));
  EXPECT_EQ(cfg.ReadString("A", "x", ""), "1");
}

// Loading a folder throws ECfgFileError whose message names the path, and saving into a missing
// folder throws with the system's own wording.
TEST_F(CfgFiles, FileErrorsAreRaisedWithTheSystemsReason) {
  TCfgStorage cfg;
  std::filesystem::create_directory(Path("folder.cfg"));
  try {
    cfg.LoadFromFile(Path("folder.cfg"));
    FAIL();
  } catch (const ECfgFileError& e) {
    EXPECT_NE(std::string(e.what()).find("folder.cfg"), std::string::npos) << e.what();
  }
  try {
    cfg.SaveToFile(Path("no-such-folder/x.cfg"));
    FAIL();
  } catch (const ECfgFileError& e) {
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos)
        << e.what();
  }
}

// A file refused by the size limit throws a message that names the file and then gives the limit's
// reason. Neither the store nor the file on disk changes.
TEST_F(CfgFiles, RefusedFileNamesTheFileAndLeavesItAndTheStoreAlone) {
  std::string text = "[" + std::string(64 * 1024, 'S') + "]\r\n";
  for (int i = 0; i < 550; ++i) text += "k\r\n";
  Write(Path("s.cfg"), text);
  TCfgStorage cfg;
  cfg.WriteString("A", "x", "1");
  try {
    cfg.LoadFromFile(Path("s.cfg"));
    FAIL();
  } catch (const ECfgFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read file \"" + Path("s.cfg") +
                                         "\". The settings text is too large: its items would "
                                         "take more than 32 MiB beyond the text itself");
  }
  EXPECT_EQ(Items(cfg), (std::vector<std::string>{"A|x=1"}));
  EXPECT_EQ(Read(Path("s.cfg")), text);
}

// The 5000-character value cannot be written under the 1024-byte limit, which holds only for the
// scope of the block, so the save throws.
TEST_F(CfgFiles, FailedSaveLeavesThePreviousFileIntact) {
  TCfgStorage cfg;
  cfg.WriteString("A", "x", "old");
  cfg.SaveToFile(Path("s.cfg"));
  // A full disk, as a file size limit: the new content does not fit.
  cfg.WriteString("A", "x", std::string(5000, 'n'));
  {
    const TFileSizeLimit full(1024);
    EXPECT_THROW(cfg.SaveToFile(Path("s.cfg")), ECfgFileError);
  }
  EXPECT_EQ(Read(Path("s.cfg")), "[A]\r\nx=old\r\n");
  // Exactly one entry in the folder means the failed save left no other file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

// The source's "a|Y=3" replaces "A|y=2" in place and brings its own spelling along. B|z is added,
// and the result stays sorted and readable.
TEST(CfgStorageSections, MergeLetsTheSourceWin) {
  TCfgStorage cfg, source;
  cfg.WriteString("A", "x", "1");
  cfg.WriteString("A", "y", "2");
  source.WriteString("a", "Y", "3");
  source.WriteString("B", "z", "4");
  cfg.Merge(source);
  EXPECT_EQ(Items(cfg), (std::vector<std::string>{"A|x=1", "a|Y=3", "B|z=4"}));
  EXPECT_TRUE(cfg.IsSorted());
  EXPECT_EQ(cfg.ReadString("B", "z", ""), "4");
}

// Only own items whose name, regardless of case, and value both match a source item stay: y
// differs in value and w exists only in the source. Kept items keep their own spelling.
TEST(CfgStorageSections, IntersectionKeepsOwnItemsWithEqualValues) {
  TCfgStorage cfg, source;
  for (const char* v : {"x=1", "y=2", "z=3"}) cfg.Add(std::string("A|") + v);
  for (const char* v : {"w=0", "X=1", "y=5", "Z=3"}) source.Add(std::string("a|") + v);
  cfg.Intersection(source);
  EXPECT_EQ(Items(cfg), (std::vector<std::string>{"A|x=1", "A|z=3"}));
}

// GetSection matches "a" to section A regardless of case and appends only the items directly under
// it, after the list's "keep". Items of A\B, AB and the other subsections are left out.
TEST(CfgStorageSections, SectionListingsAndSubsections) {
  TCfgStorage cfg;
  for (const char* s : {"A\\B", "A\\B\\C", "A\\D", "AB", "A", "A\\Dx\\E"})
    cfg.WriteString(s, "k", s);
  cfg.WriteString("a\\d", "other", "1");  // the section A\D in other letters
  std::vector<std::string> list{"keep"};
  cfg.GetSection("a", list);
  EXPECT_EQ(list, (std::vector<std::string>{"keep", "k=A"}));

  // Without recursion only direct child sections holding items are listed, each once: D appears
  // once although A\D and a\d both hold items, and Dx, which holds none itself, is absent.
  EXPECT_EQ(cfg.GetSubSections("A", "", false), (std::vector<std::string>{"B", "D"}));
  // In list order, where "\\" sorts before "|": A\B\C|k stands before A\B|k.
  EXPECT_EQ(cfg.GetSubSections("A", "", true),
            (std::vector<std::string>{"B\\C", "B", "Dx\\E", "D"}));
  // With "D" as the second argument only Dx\E and D remain of the recursive listing.
  EXPECT_EQ(cfg.GetSubSections("A", "D", true), (std::vector<std::string>{"Dx\\E", "D"}));
  // Unlike GetSection, this listing finds nothing for the lowercase "a".
  EXPECT_EQ(cfg.GetSubSections("a", "", true), (std::vector<std::string>{}));
  EXPECT_TRUE(cfg.GetSubSections("X", "", true).empty());

  // A section counts as existing when only a deeper subsection holds items.
  EXPECT_TRUE(cfg.ExistsSection("A"));
  EXPECT_TRUE(cfg.ExistsSection("A\\Dx"));  // only through its subsection
  EXPECT_FALSE(cfg.ExistsSection("A\\X"));
}

// A subsection means a name followed by a backslash, so Okno\Nastroje moves, is kept and is
// deleted along with Okno, while OknoX, a mere prefix, never is.
TEST(CfgStorageSections, MoveClipAndDeleteTakeSubsectionsAlong) {
  TCfgStorage base;
  for (const char* s : {"Okno", "Okno\\Nastroje", "OknoX", "Jine"}) base.WriteString(s, "k", "1");

  TCfgStorage moved;
  moved.SetIniText(base.GetIniText());
  moved.MoveSection("Okno", "Zaloha");
  EXPECT_EQ(Items(moved), (std::vector<std::string>{"Jine|k=1", "OknoX|k=1", "Zaloha\\Nastroje|k=1",
                                                    "Zaloha|k=1"}));
  // Moving a section that does not exist leaves all four items.
  moved.MoveSection("Chybi", "Nic");
  EXPECT_EQ(moved.GetCount(), 4);

  TCfgStorage clipped;
  clipped.SetIniText(base.GetIniText());
  clipped.ClipToSections("Okno");
  EXPECT_EQ(Items(clipped), (std::vector<std::string>{"Okno\\Nastroje|k=1", "Okno|k=1"}));

  TCfgStorage deleted;
  deleted.SetIniText(base.GetIniText());
  deleted.DeleteSections("Okno");
  EXPECT_EQ(Items(deleted), (std::vector<std::string>{"Jine|k=1", "OknoX|k=1"}));
  // After the deletion the list still finds OknoX by lookup.
  EXPECT_EQ(deleted.ReadString("OknoX", "k", ""), "1");
}

}  // namespace
