// The library's message routines: an error, or a yes/no question answered
// true for "Ano". By default they show the library's message dialog; a
// handler can take their place (tests, tools without windows).
#pragma once

#include <functional>
#include <string>

enum class TMessageKind { Error, Question };

// Receives the kind and the text as it would be shown; the result answers a
// question (ignored for errors).
using TMessageHandler = std::function<bool(TMessageKind kind, const std::string& text)>;

// Installs a handler and returns the previous one; an empty handler restores
// the message dialog.
TMessageHandler SetMessageHandler(TMessageHandler handler);

void MessageError(const std::string& text);
bool MessageQuestion(const std::string& text);
