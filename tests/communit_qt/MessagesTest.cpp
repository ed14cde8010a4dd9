// The message routines: the handler seam, texts shown exactly as given,
// formatting with arguments and its faults, and the real dialog by default.
#include "R_Messages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModalDriver.h"
#include "R_Log.h"

namespace {

struct TShown {
  TMessageKind Kind;
  std::string Text;
};

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrevious = SetMessageHandler([this](TMessageKind kind, const std::string& text) {
      Shown.push_back({kind, text});
      return Answer;
    });
  }
  void TearDown() override { SetMessageHandler(FPrevious); }

  std::vector<TShown> Shown;
  bool Answer = true;

 private:
  TMessageHandler FPrevious;
};

// None of these texts is read as a format: a "%s", a "%d" or a lone "%" reaches the handler
// unchanged. This holds both with no argument list and with an empty one, and also with the
// trailing 0 given in the second call.
TEST_F(Messages, TextWithoutArgumentsIsShownAsGiven) {
  MessageError("Soubor 100%s.rot nelze otevřít");
  MessageError("100 %d %", {}, 0);
  Answer = false;
  EXPECT_FALSE(MessageQuestion("Přepsat 100%s.rot?"));
  Answer = true;
  EXPECT_TRUE(MessageQuestion("50% hotovo", {}));
  ASSERT_EQ(Shown.size(), 4u);
  EXPECT_EQ(Shown[0].Kind, TMessageKind::Error);
  EXPECT_EQ(Shown[0].Text, "Soubor 100%s.rot nelze otevřít");
  EXPECT_EQ(Shown[1].Text, "100 %d %");
  EXPECT_EQ(Shown[2].Kind, TMessageKind::Question);
  EXPECT_EQ(Shown[2].Text, "Přepsat 100%s.rot?");
  EXPECT_EQ(Shown[3].Text, "50% hotovo");
}

TEST_F(Messages, ArgumentsAreFormatted) {
  // The argument "100%s.rot" is put in once, and its own "%s" is not expanded again. So the text
  // keeps it literally, while 12 fills the "%d".
  MessageError("Soubor %s: chyba na řádku %d", {"100%s.rot", 12});
  EXPECT_TRUE(MessageQuestion("Smazat %s?", {std::string("jeskyně")}));
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[0].Text, "Soubor 100%s.rot: chyba na řádku 12");
  EXPECT_EQ(Shown[1].Text, "Smazat jeskyně?");
}

TEST_F(Messages, ErrorsGoToTheLibraryLog) {
  // The process id in the name keeps runs in parallel from sharing one log. The file is removed
  // first, so what is read afterwards comes only from this test.
  const std::filesystem::path log = std::filesystem::temp_directory_path() /
                                    ("tuva-messages-" + std::to_string(getpid()) + ".log");
  std::filesystem::remove(log);
  SetLogFileName(log.string());
  MessageError("Soubor %s nelze otevřít", {"a.rot"});
  EXPECT_TRUE(MessageQuestion("Otázka?"));
  SetLogFileName("");
  std::ifstream in(log);
  std::string line, all;
  while (std::getline(in, line)) all += line + "\n";
  std::filesystem::remove(log);
  // Only the error appears in the log, after " ERR ". The question's text must be absent, so
  // questions are not logged.
  EXPECT_NE(all.find(" ERR Soubor a.rot nelze otevřít"), std::string::npos) << all;
  EXPECT_EQ(all.find("Otázka"), std::string::npos) << all;
}

TEST_F(Messages, UnsatisfiableFormatIsAnErrorAndShowsNothing) {
  // A "%d" given a string, two "%s" given one argument, and a "%d" given 1.5 each throw
  // EFormatError. None of them calls the handler, so Shown stays empty.
  EXPECT_THROW(MessageError("Řádek %d", {"x"}), EFormatError);
  EXPECT_THROW(MessageError("%s a %s", {"jen jeden"}), EFormatError);
  EXPECT_THROW(MessageQuestion("%d?", {1.5}), EFormatError);
  EXPECT_TRUE(Shown.empty());
}

TEST_F(Messages, WithoutAHandlerTheDialogAsks) {
  // An empty handler replaces the fixture's recorder, and that recorder comes back here. With no
  // handler, questions and errors open the real TAniDialog.
  const TMessageHandler ours = SetMessageHandler({});
  EXPECT_TRUE(static_cast<bool>(ours));
  std::string caption, text;
  {
    // The driver runs this action once the dialog is modal, while MessageQuestion is still blocked
    // inside it. Clicking OK makes the call return true.
    TModalDriver driver([&](TAniDialog& d) {
      caption = d.windowTitle().toStdString();
      text = d.FText;
      d.OKBtn->click();
    });
    EXPECT_TRUE(MessageQuestion("Přepsat 100%s.rot?\r\nUrčitě?"));
    EXPECT_TRUE(driver.Ran());
  }
  const std::string app = QCoreApplication::applicationName().toStdString();
  // The caption is two spaces, the application name and " - Potvrzení". The "\r\n" in the question
  // reaches FText as "<br>\n".
  EXPECT_EQ(caption, "  " + app + " - Potvrzení");
  EXPECT_EQ(text, "Přepsat 100%s.rot?<br>\nUrčitě?");
  {
    TModalDriver driver([&](TAniDialog& d) {
      caption = d.windowTitle().toStdString();
      text = d.FText;
      // An error dialog hides Cancel, leaving OK as its only answer.
      EXPECT_TRUE(d.CancelBtn->isHidden());
      d.OKBtn->click();
    });
    MessageError("Soubor 100%s.rot nelze otevřít");
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(caption, "  " + app + " - Chyba");
  EXPECT_EQ(text, "Soubor 100%s.rot nelze otevřít");
  {
    // Cancel makes the question return false.
    TModalDriver driver([](TAniDialog& d) { d.CancelBtn->click(); });
    EXPECT_FALSE(MessageQuestion("Smazat?"));
  }
  EXPECT_FALSE(MessageQuestion(""));  // nothing to ask
  // The recorder is restored only now. Shown being empty proves that none of the dialog-path
  // messages reached it.
  SetMessageHandler(ours);
  EXPECT_TRUE(Shown.empty());
}

}  // namespace
