// The library's message routines: an error, or a yes/no question answered
// true for "Ano". By default they show the library's message dialog; a
// handler can take their place (tests, tools without windows).
//
// The routines are defined with the dialog in the Qt part of the library
// (communit_qt), so every program that links it shows the dialog without any
// set-up.
#pragma once

#include <functional>
#include <string>

#include "R_Format.h"

enum class TMessageKind { Error, Question };

// Receives the kind and the text as it would be shown; the result answers a
// question (ignored for errors).
using TMessageHandler = std::function<bool(TMessageKind kind, const std::string& text)>;

// Installs a handler and returns the previous one; an empty handler restores
// the message dialog.
TMessageHandler SetMessageHandler(TMessageHandler handler);

// The text is shown exactly as given, "%" included. An error is also written
// to the library log at level "ERR".
void MessageError(const std::string& text);
bool MessageQuestion(const std::string& text);

// The text formatted with the arguments (see R_Format.h); without arguments
// it is shown as given. A directive the arguments cannot satisfy throws
// EFormatError before anything is shown. A countdown of n > 0 seconds closes
// the error by itself.
void MessageError(const std::string& text, TFormatArgs args, int countDown = 0);
bool MessageQuestion(const std::string& text, TFormatArgs args);
