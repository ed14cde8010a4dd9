// The configuration store seen as an ini file.
#include <istream>

#include "R_Log.h"
#include "S_CfgStorage.h"

namespace {

// Only writes an Err line to the library log and returns; nothing is thrown, so a caller of an
// unsupported operation carries on with its list argument left exactly as it passed it in.
void NotSupported(const char* operation) {
  LogWrite(TLogLevel::Err, std::string("TcfgIniFileWrapper: ") + operation + " not supported");
}

}  // namespace

std::string TcfgIniFileWrapper::ReadString(std::string_view Section, std::string_view Ident,
                                           std::string_view Default) {
  // The store falls back to Default when the Section|Ident item is missing and then unescapes line
  // breaks in either text, so an escaped break inside Default comes back as a real one.
  return FCfgStorage.ReadString(Section, Ident, Default);
}

void TcfgIniFileWrapper::WriteString(std::string_view Section, std::string_view Ident,
                                     std::string_view Value) {
  // The store escapes line breaks first; inside a BeginWrite block it appends a new item with Add,
  // otherwise it sets the value under the name through SetValues.
  FCfgStorage.WriteString(Section, Ident, Value);
}

int32_t TcfgIniFileWrapper::ReadInteger(std::string_view Section, std::string_view Ident,
                                        int32_t Default) {
  return FCfgStorage.ReadInteger(Section, Ident, Default);
}

void TcfgIniFileWrapper::WriteInteger(std::string_view Section, std::string_view Ident,
                                      int32_t Value) {
  FCfgStorage.WriteInteger(Section, Ident, Value);
}

bool TcfgIniFileWrapper::ReadBool(std::string_view Section, std::string_view Ident, bool Default) {
  // The ini name ReadBool maps onto the store's ReadBoolean, and WriteBool below onto
  // WriteBoolean.
  return FCfgStorage.ReadBoolean(Section, Ident, Default);
}

void TcfgIniFileWrapper::WriteBool(std::string_view Section, std::string_view Ident, bool Value) {
  FCfgStorage.WriteBoolean(Section, Ident, Value);
}

TDateTime TcfgIniFileWrapper::ReadDate(std::string_view Section, std::string_view Ident,
                                       TDateTime Default) {
  return FCfgStorage.ReadDate(Section, Ident, Default);
}

TDateTime TcfgIniFileWrapper::ReadDateTime(std::string_view Section, std::string_view Ident,
                                           TDateTime Default) {
  return FCfgStorage.ReadDateTime(Section, Ident, Default);
}

double TcfgIniFileWrapper::ReadFloat(std::string_view Section, std::string_view Ident,
                                     double Default) {
  return FCfgStorage.ReadFloat(Section, Ident, Default);
}

TDateTime TcfgIniFileWrapper::ReadTime(std::string_view Section, std::string_view Ident,
                                       TDateTime Default) {
  return FCfgStorage.ReadTime(Section, Ident, Default);
}

void TcfgIniFileWrapper::WriteDate(std::string_view Section, std::string_view Ident,
                                   TDateTime Value) {
  FCfgStorage.WriteDate(Section, Ident, Value);
}

void TcfgIniFileWrapper::WriteDateTime(std::string_view Section, std::string_view Ident,
                                       TDateTime Value) {
  FCfgStorage.WriteDateTime(Section, Ident, Value);
}

void TcfgIniFileWrapper::WriteFloat(std::string_view Section, std::string_view Ident,
                                    double Value) {
  // The ini interface has no precision argument, so every float goes through with 3 decimal
  // places, the store's default.
  FCfgStorage.WriteFloat(Section, Ident, Value, 3);
}

void TcfgIniFileWrapper::WriteTime(std::string_view Section, std::string_view Ident,
                                   TDateTime Value) {
  FCfgStorage.WriteTime(Section, Ident, Value);
}

int TcfgIniFileWrapper::ReadBinaryStream(std::string_view Section, std::string_view Name,
                                         std::iostream& Value) {
  // clear() resets the stream's error flags, not its content, so tellp does not report -1 after an
  // earlier failed or end-of-file operation.
  Value.clear();
  const std::streamoff before = Value.tellp();
  // The store writes the bytes at the put position, and the stream is then sought to its end to
  // take its size. With 10 bytes and the put position at 4, 20 stored bytes make the end 24 and
  // the result 20, but 3 stored bytes only overwrite inside and give 6. The put position is left
  // at the end.
  FCfgStorage.ReadData(Section, Name, &Value);
  Value.seekp(0, std::ios::end);
  const std::streamoff size = Value.tellp();
  return static_cast<int>(size - before);
}

void TcfgIniFileWrapper::WriteBinaryStream(std::string_view Section, std::string_view Name,
                                           std::istream& Value) {
  FCfgStorage.WriteData(Section, Name, &Value);
}

bool TcfgIniFileWrapper::ValueExists(std::string_view Section, std::string_view Ident) {
  // Builds the item name Section + "|" + Ident and looks it up in the store's list.
  return FCfgStorage.KeyExists(Section, Ident);
}

// Like the four operations below it, this one is not offered: it only logs, and Strings is neither
// cleared nor filled.
void TcfgIniFileWrapper::ReadSection(std::string_view, std::vector<std::string>&) {
  NotSupported("ReadSection");
}

void TcfgIniFileWrapper::ReadSections(std::vector<std::string>&) { NotSupported("ReadSections"); }

void TcfgIniFileWrapper::ReadSectionValues(std::string_view, std::vector<std::string>&) {
  NotSupported("ReadSectionValues");
}

void TcfgIniFileWrapper::EraseSection(std::string_view) { NotSupported("EraseSection"); }

void TcfgIniFileWrapper::DeleteKey(std::string_view, std::string_view) {
  NotSupported("DeleteKey");
}

// Only logs; the store reaches a file through its own SaveToFile.
void TcfgIniFileWrapper::UpdateFile() { NotSupported("UpdateFile"); }
