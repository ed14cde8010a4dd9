// The message routines of R_Messages.h over the message dialog.
#include "R_Messages.h"

#include <QApplication>
#include <iostream>
#include <utility>

#include "AniDialog.h"

namespace {

TMessageHandler& Handler() {
  static TMessageHandler handler;
  return handler;
}

std::string Message(const std::string& text, TFormatArgs args) {
  return args.size() == 0 ? text : FormatText(text, args);
}

std::string AppTitle() { return QCoreApplication::applicationName().toStdString(); }

// Without a widget application no window can be shown: the message goes to
// standard error and a question is answered "Ne".
bool CanShowDialog() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

}  // namespace

TMessageHandler SetMessageHandler(TMessageHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void MessageError(const std::string& text) { MessageError(text, {}, 0); }

bool MessageQuestion(const std::string& text) { return MessageQuestion(text, {}); }

void MessageError(const std::string& text, TFormatArgs args, int countDown) {
  const std::string message = Message(text, args);
  if (Handler()) {
    Handler()(TMessageKind::Error, message);
  } else if (CanShowDialog()) {
    ShowAniDialog(dtERR, maLeft, AppTitle() + " - Chyba", message, countDown, false, false);
  } else {
    std::cerr << "Chyba: " << message << '\n';
  }
}

bool MessageQuestion(const std::string& text, TFormatArgs args) {
  const std::string message = Message(text, args);
  if (Handler()) return Handler()(TMessageKind::Question, message);
  if (CanShowDialog())
    return ShowAniDialog(dtQST, maLeft, AppTitle() + " - Potvrzení", message, 0, false, false);
  std::cerr << "Potvrzení: " << message << " (Ne)\n";
  return false;
}
