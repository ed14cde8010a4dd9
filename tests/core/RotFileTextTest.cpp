// The file read in blocks: whatever the size, the line ends and the encoding,
// the blocks put together are the decoded text of the whole file, no block
// ends inside a line or a CR LF pair, and the census is that of the whole text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ImportRotSupport.h"
#include "R_TextCodec.h"
#include "Tuvalind_RotFile.h"
#include "Tuvalind_RotText.h"

namespace {

// The size of one read of the file reader; the cases put line ends around
// its multiples.
constexpr size_t kRead = size_t{256} << 10;

// Station lines up to size bytes, with the line end given, then tail.
std::string Lines(size_t size, const std::string& lineEnd, const std::string& tail = "") {
  std::string text = "# SOURADNICE" + lineEnd;
  for (int i = 0; text.size() < size; ++i)
    text += "A" + std::to_string(i) + " 612345.678 1164321.987 1380.000" + lineEnd;
  text.resize(size);
  return text + tail;
}

// Text whose byte at position at (counted from 1) is the CR of a CR LF pair.
std::string CrLfAt(size_t at) {
  std::string text = Lines(at - 1, "\n");
  text += "\r\nB 1 2 3\r\n";
  return text;
}

struct TBlocks {
  std::vector<std::string> Blocks;
  TRotCensus Census;
};

TBlocks ReadBlocks(const std::string& bytes) {
  TRotFileText file;
  std::string error;
  const std::string path = WriteTempFile(bytes);
  EXPECT_TRUE(file.Open(path, error)) << error;
  TBlocks r;
  r.Census = file.Census();
  std::string_view block;
  while (file.NextBlock(block)) r.Blocks.emplace_back(block);
  return r;
}

TEST(RotFileText, BlocksAreTheWholeDecodedText) {
  const std::string longLine(3 * kRead + 17, 'x');
  const std::vector<std::string> files = {
      "",
      "# INFO\nx",
      Lines(kRead - 1, "\n"),
      Lines(kRead, "\r\n"),
      Lines(3 * kRead + 5, "\r\n"),
      Lines(2 * kRead, "\r"),
      CrLfAt(kRead),
      CrLfAt(kRead - 1),
      CrLfAt(kRead + 1),
      CrLfAt(2 * kRead),
      CrLfAt(3 * kRead),
      "# INFO\n" + longLine + "\r\n" + longLine,
      "# INFO\r\n" + longLine + "\r",
      std::string(kRead, '\r') + std::string(kRead, '\n'),
      // A Windows-1250 letter only at the very end decodes the whole file so.
      Lines(2 * kRead, "\r\n", "\x9A"),
      "\xEF\xBB\xBF" + Lines(kRead + 3, "\n", "\xC5\x99\xFF"),
      "\xFF\xFE" + Utf8ToUtf16(Lines(kRead, "\r\n", "\xC5\x99"), false),
      "\xFE\xFF" + Utf8ToUtf16(Lines(100, "\n"), true),
  };
  for (const std::string& bytes : files) {
    SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
    const TBlocks read = ReadBlocks(bytes);
    std::string whole;
    for (size_t i = 0; i < read.Blocks.size(); ++i) {
      const std::string& b = read.Blocks[i];
      ASSERT_FALSE(b.empty());
      if (i + 1 < read.Blocks.size()) {
        EXPECT_TRUE(b.back() == '\n' || b.back() == '\r') << "block " << i;
        EXPECT_FALSE(b.back() == '\r' && read.Blocks[i + 1].front() == '\n') << "block " << i;
      }
      whole += b;
    }
    const std::string expected = DecodeTextBytes(bytes);
    ASSERT_EQ(whole.size(), expected.size());
    EXPECT_TRUE(whole == expected);
    TRotCensus census;
    census.Add(expected);
    for (size_t run = 0; run < 3; ++run)
      for (size_t length = 1; length <= 8; ++length)
        EXPECT_EQ(read.Census.DataLines(run, length), census.DataLines(run, length))
            << "run " << run << ", length " << length;
  }
}

// Blocks cut in other places must not change what the reader hands out:
// the lines, their numbers and the census of a text read in two blocks are
// those of the text in one piece, wherever the cut falls between lines.
TEST(RotFileText, LinesAcrossBlocksAreTheLinesOfTheText) {
  struct TTwoBlocks final : IRotBlocks {
    std::vector<std::string_view> Parts;
    size_t Next = 0;
    bool NextBlock(std::string_view& block) override {
      if (Next == Parts.size()) return false;
      block = Parts[Next++];
      return true;
    }
  };
  const std::string text = "/ x\r\n# A\r\n\r\na 1\n  # B\rb 2\r\n/c\r\n# C\r\n";
  for (size_t cut = 1; cut < text.size(); ++cut) {
    const char before = text[cut - 1];
    if (before != '\n' && before != '\r') continue;
    if (before == '\r' && text[cut] == '\n') continue;
    TTwoBlocks blocks;
    blocks.Parts = {std::string_view(text).substr(0, cut), std::string_view(text).substr(cut)};
    TRotCensus census;
    for (std::string_view part : blocks.Parts) census.Add(part);
    TRotLines split(blocks, census);
    TRotLines whole(text);
    for (;;) {
      const std::string_view a = whole.Next();
      const std::string_view b = split.Next();
      EXPECT_EQ(a, b) << "cut " << cut;
      EXPECT_EQ(whole.Counter(), split.Counter()) << "cut " << cut;
      EXPECT_EQ(whole.DataLinesAhead(1), split.DataLinesAhead(1)) << "cut " << cut;
      if (a.empty() || b.empty()) break;
    }
  }
}

TEST(RotFileText, UnreadableFiles) {
  TRotFileText missing;
  std::string error;
  EXPECT_FALSE(missing.Open(TestTempDir() + "no such file.rot", error));
  EXPECT_FALSE(error.empty());
  TRotFileText folder;
  error.clear();
  EXPECT_FALSE(folder.Open(TestTempDir(), error));
  EXPECT_EQ(error, "Is a directory");
}

}  // namespace
