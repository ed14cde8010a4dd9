// Decoding of processed Survex survey files (.3d): the header and the stream
// of items of the binary versions 3 to 8, every length and count checked
// against the bytes that are left, so a damaged file ends in an error and
// never in a read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct TSvx3dHeader {
  int Version = 0;
  std::string Title;
  std::string CoordSystem;  // as the file names it; empty when it names none
  std::string Timestamp;    // as written: "@" and Unix seconds from version 8 on, free text before
  bool ExtendedElevation = false;
};

enum class TSvx3dKind { Move, Line, Label, XSect };

// Flags of legs, the same bits in every version.
inline constexpr uint32_t kSvxLegSurface = 0x01;
inline constexpr uint32_t kSvxLegDuplicate = 0x02;
inline constexpr uint32_t kSvxLegSplay = 0x04;
// Flags of stations, the same bits in every version.
inline constexpr uint32_t kSvxStationSurface = 0x01;
inline constexpr uint32_t kSvxStationUnderground = 0x02;
inline constexpr uint32_t kSvxStationEntrance = 0x04;
inline constexpr uint32_t kSvxStationFixed = 0x10;
// A cross-section that ends its passage.
inline constexpr uint32_t kSvxXSectLast = 0x01;

struct TSvx3dItem {
  TSvx3dKind Kind = TSvx3dKind::Move;
  int32_t X = 0, Y = 0, Z = 0;  // centimetres east, north, up: Move, Line, Label
  uint32_t Flags = 0;           // leg, station or cross-section flags
  // The label after the item: the survey of a leg, the full name of a station
  // or of a cross-section's station. Valid until the next call of Next.
  std::string_view Label;
  // Grows whenever the label changes, so a reader can tell an unchanged label
  // without comparing it.
  uint64_t LabelVersion = 0;
  int32_t L = 0, R = 0, U = 0, D = 0;  // cross-section, centimetres; negative when omitted
  size_t Offset = 0;                   // of the item's first byte, for error texts
};

// A fault of the file's content: the Czech text and the byte it was found at
// (npos for faults of the file as a whole).
struct TSvx3dError {
  std::string Text;
  size_t Offset = 0;
};

class TSvx3dReader {
 public:
  // bytes: the whole file, which must outlive the reader.
  explicit TSvx3dReader(std::string_view bytes) : FBytes(bytes) {}

  // Reads the header. Throws TSvx3dError for a file that is no Survex file or
  // one of a version this reader does not know.
  void ReadHeader(TSvx3dHeader& header);

  // The next item of the survey (dates, errors and leg styles are passed
  // over); false after the end mark. Throws TSvx3dError.
  bool Next(TSvx3dItem& item);

 private:
  [[noreturn]] void Fail(std::string text, size_t offset) const;
  [[noreturn]] void Fail(std::string text) const { Fail(std::move(text), FPos); }
  void Need(size_t count) const;
  uint8_t Byte();
  uint32_t U16();
  uint32_t U32();
  int32_t I32();
  std::string_view Line();  // up to the next line feed, which is passed over
  void Skip(size_t count);
  void ReadCoords(TSvx3dItem& item);
  void ReadDims(TSvx3dItem& item, bool wide);

  // Version 8: remove and append per the label's own length code.
  void ModifyLabel();
  // Versions 3 to 7: append a label of the length written before it.
  void AppendLabel();
  void Trim(size_t count);
  void TrimToDot(int dots);

  // The items once their label is read; true, for Next to return.
  bool MoveItem(TSvx3dItem& item);
  bool LineItem(TSvx3dItem& item, uint32_t flags, size_t at);
  bool LabelItem(TSvx3dItem& item, uint32_t flags);
  bool XSectItem(TSvx3dItem& item, uint8_t code);

  bool NextV8(TSvx3dItem& item);
  bool NextOld(TSvx3dItem& item);

  std::string_view FBytes;
  size_t FPos = 0;
  int FVersion = 0;
  std::string FLabel;
  uint64_t FLabelVersion = 0;
  bool FHaveFrom = false;  // a leg has somewhere to start
  bool FStyleNormal = false;
};
