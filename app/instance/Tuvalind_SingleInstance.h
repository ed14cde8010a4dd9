// One viewer window per user and settings file: the first start listens on a
// local socket, and a later start hands its request (a file to open, or just
// "show yourself") to that window and ends, instead of opening a second window
// that would race the first for the settings file.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

class TTuvaSingleInstance : public QObject {
 public:
  // A request: the absolute path of a file to open; empty to raise the window.
  using TRequestHandler = std::function<void(const std::string& request)>;

  enum class TStart {
    First,       // no viewer was running: this one listens for later starts
    HandedOver,  // a running viewer took the request
    NoAnswer,    // a running viewer took the connection but never confirmed
    Failed,      // neither reached a running viewer nor could listen
  };

  explicit TTuvaSingleInstance(std::string socketPath, QObject* parent = nullptr);
  ~TTuvaSingleInstance() override;

  // Hands the request to a running viewer, or becomes the listening one, whose
  // later requests go to onRequest. A lock file beside the socket keeps two
  // starts at the same moment from both deciding to be the first.
  TStart Start(const std::string& request, TRequestHandler onRequest);

  // The reason of the last failure, for the message on standard error.
  const std::string& ErrorText() const { return FError; }

 private:
  // Connects and sends the request: HandedOver or NoAnswer when a viewer
  // listens, First when none does.
  TStart HandOver(const std::string& request);
  bool Listen();
  void Accept();
  void Serve(QLocalSocket* socket);

  std::string FSocketPath;
  TRequestHandler FOnRequest;
  QLocalServer* FServer = nullptr;
  std::string FError;
};
