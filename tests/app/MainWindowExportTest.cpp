// "Soubor › Exportovat…" of the real window, with the save dialog answered by
// the test: the chosen filter's format and extension, the view on paper, a
// failure shown as an error, and a cancelled dialog.
#include <QAction>
#include <filesystem>

#include "MainWindowFixture.h"
#include "TestTempDir.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

TEST_F(MainWindowTest, ExportWritesTheFormatTheFilterChose) {
  auto w = Start();
  Import(*w, std::string(TUVA_FIXTURES_DIR) + "/export/wide.rot");
  std::string suggested;
  TExportTarget answer;
  w->SetExportDialog([&](const std::string& name) {
    suggested = name;
    return answer;
  });

  // A name typed without extension gets the filter's.
  answer = {TestTempDir() + "mapa", TExportFormat::Kml};
  w->ExportMnu->trigger();
  EXPECT_EQ(suggested, "wide");
  ASSERT_TRUE(fs::exists(TestTempDir() + "mapa.kml"));
  EXPECT_NE(FileBytes(TestTempDir() + "mapa.kml").find("<kml xmlns="), std::string::npos);

  // A name with the extension keeps it, in any case; the view goes on A4.
  answer = {TestTempDir() + "tisk.PDF", TExportFormat::Pdf};
  w->ExportMnu->trigger();
  EXPECT_EQ(FileBytes(TestTempDir() + "tisk.PDF").rfind("%PDF-", 0), 0u);
  EXPECT_FALSE(fs::exists(TestTempDir() + "tisk.PDF.pdf"));
  EXPECT_TRUE(Messages.empty());

  // Cancelled: nothing happens.
  answer = {};
  w->ExportMnu->trigger();
  EXPECT_TRUE(Messages.empty());

  // A folder that does not exist: an error names the file, none is made.
  const std::string missing = TestTempDir() + "chybi/mapa.dxf";
  answer = {missing, TExportFormat::Dxf};
  w->ExportMnu->trigger();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Kind, TMessageKind::Error);
  EXPECT_EQ(Messages[0].Text.rfind("Chyba při exportu do souboru<br>" + missing + "<br>", 0), 0u)
      << Messages[0].Text;
  EXPECT_FALSE(fs::exists(missing));
}
