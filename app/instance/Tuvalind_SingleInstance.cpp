// The local-socket hand-over between starts of the viewer. One request is one
// line of UTF-8 text; the running viewer confirms it with the line "ok" once
// the request is queued (opening the file may wait for a dialog to close).
#include "Tuvalind_SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kConnectMs = 1000;
// A running viewer answers from its event loop, which a long import may keep
// busy for a while.
constexpr int kAnswerMs = 30000;
constexpr int kLockMs = 10000;
// A request is a file path; anything longer is not one of ours.
constexpr qint64 kMaxRequest = 64 * 1024;
const char kConfirm[] = "ok\n";

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Only a viewer of the same user may take a request: in a shared temporary
// folder another user could listen under the expected name.
bool SameUser(const QLocalSocket& socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                    &size) == 0 &&
         peer.uid == getuid();
}

}  // namespace

TTuvaSingleInstance::TTuvaSingleInstance(std::string socketPath, QObject* parent)
    : QObject(parent), FSocketPath(std::move(socketPath)) {}

TTuvaSingleInstance::~TTuvaSingleInstance() = default;

TTuvaSingleInstance::TStart TTuvaSingleInstance::Start(const std::string& request,
                                                       TRequestHandler onRequest) {
  QLockFile lock(Text(FSocketPath + ".lock"));
  if (!lock.tryLock(kLockMs)) {
    FError = "cannot lock " + FSocketPath + ".lock";
    return TStart::Failed;
  }
  const TStart handed = HandOver(request);
  if (handed != TStart::First) return handed;
  // Nobody answers, and the lock keeps every other start waiting: a socket
  // left behind by a viewer that did not end cleanly can go.
  FOnRequest = std::move(onRequest);
  return Listen() ? TStart::First : TStart::Failed;
}

TTuvaSingleInstance::TStart TTuvaSingleInstance::HandOver(const std::string& request) {
  QLocalSocket socket;
  socket.connectToServer(Text(FSocketPath));
  if (!socket.waitForConnected(kConnectMs)) return TStart::First;
  if (!SameUser(socket)) {
    FError = "the socket " + FSocketPath + " belongs to another user";
    return TStart::Failed;
  }
  socket.write(QByteArray::fromStdString(request + "\n"));
  socket.waitForBytesWritten(kConnectMs);
  QByteArray answer;
  while (!answer.contains('\n') && socket.waitForReadyRead(kAnswerMs)) answer += socket.readAll();
  socket.disconnectFromServer();
  if (answer == kConfirm) return TStart::HandedOver;
  FError = "the running viewer did not confirm the request";
  return TStart::NoAnswer;
}

bool TTuvaSingleInstance::Listen() {
  QLocalServer::removeServer(Text(FSocketPath));
  FServer = new QLocalServer(this);
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  if (!FServer->listen(Text(FSocketPath))) {
    FError = FServer->errorString().toStdString();
    return false;
  }
  connect(FServer, &QLocalServer::newConnection, this, [this] { Accept(); });
  return true;
}

void TTuvaSingleInstance::Accept() {
  while (QLocalSocket* socket = FServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Serve(socket); });
    Serve(socket);
  }
}

void TTuvaSingleInstance::Serve(QLocalSocket* socket) {
  while (socket->canReadLine()) {
    QByteArray line = socket->readLine(kMaxRequest);
    if (!line.endsWith('\n')) {
      socket->abort();
      return;
    }
    line.chop(1);
    socket->write(kConfirm);
    socket->flush();
    if (FOnRequest) FOnRequest(line.toStdString());
  }
  if (socket->bytesAvailable() > kMaxRequest) socket->abort();
}
