// Processed Survex files built byte by byte for the tests of their reader:
// a header of any version and items written as the format describes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Tuvalind_File.h"
#include "Tuvalind_Survex3d.h"

class T3dBytes {
 public:
  // Version 8: title and coordinate system in one line, then the timestamp
  // and the file-wide flags.
  static T3dBytes V8(std::string_view title = "Jeskyně", std::string_view cs = "EPSG:5514",
                     std::string_view timestamp = "@1700000000", uint8_t flags = 0) {
    T3dBytes b;
    b.FVersion = 8;
    b.Raw("Survex 3D Image File\nv8\n").Raw(title);
    if (!cs.empty()) b.Byte(0).Raw(cs);
    b.Raw("\n").Raw(timestamp).Raw("\n").Byte(flags);
    return b;
  }
  // Versions 3 to 7: title and timestamp lines.
  static T3dBytes Old(int version, std::string_view title = "Stará jeskyně",
                      std::string_view timestamp = "Sun,2002.03.17 14:01:07 GMT") {
    T3dBytes b;
    b.FVersion = version;
    b.Raw("Survex 3D Image File\nv" + std::to_string(version) + "\n")
        .Raw(title)
        .Raw("\n")
        .Raw(timestamp)
        .Raw("\n");
    return b;
  }

  T3dBytes& Raw(std::string_view bytes) {
    Bytes.append(bytes);
    return *this;
  }
  T3dBytes& Byte(uint32_t b) {
    Bytes += static_cast<char>(b & 0xff);
    return *this;
  }
  T3dBytes& U16(uint32_t v) { return Byte(v).Byte(v >> 8); }
  T3dBytes& U32(uint32_t v) { return U16(v).U16(v >> 16); }
  T3dBytes& Xyz(int32_t x, int32_t y, int32_t z) {
    return U32(static_cast<uint32_t>(x))
        .U32(static_cast<uint32_t>(y))
        .U32(static_cast<uint32_t>(z));
  }

  // A label change: drop bytes from the end, then add text. Version 8 codes
  // both counts; the older versions only append (drop with Trim).
  T3dBytes& Label(size_t drop, std::string_view add) {
    if (FVersion >= 8) {
      if (drop <= 15 && add.size() <= 15 && (drop | add.size()) != 0) {
        Byte(static_cast<uint32_t>(drop << 4 | add.size()));
      } else {
        Byte(0);
        Count8(drop);
        Count8(add.size());
      }
    } else if (add.size() < 0xfe) {
      Byte(static_cast<uint32_t>(add.size()));
    } else if (add.size() < 0xfe + 0x10000) {
      Byte(0xfe).U16(static_cast<uint32_t>(add.size() - 0xfe));
    } else {
      Byte(0xff).U32(static_cast<uint32_t>(add.size()));
    }
    return Raw(add);
  }

  T3dBytes& Move(int32_t x, int32_t y, int32_t z) { return Byte(0x0f).Xyz(x, y, z); }
  // Version 8: a leg with a label change; LineSame keeps the label.
  T3dBytes& Line(uint32_t flags, size_t drop, std::string_view add, int32_t x, int32_t y,
                 int32_t z) {
    if (FVersion >= 8) return Byte(0x40 | flags).Label(drop, add).Xyz(x, y, z);
    return Byte(0x80 | flags).Label(drop, add).Xyz(x, y, z);
  }
  T3dBytes& LineSame(uint32_t flags, int32_t x, int32_t y, int32_t z) {
    if (FVersion >= 8) return Byte(0x60 | flags).Xyz(x, y, z);
    return Byte(0x80 | flags).Label(0, "").Xyz(x, y, z);
  }
  T3dBytes& Station(uint32_t flags, size_t drop, std::string_view add, int32_t x, int32_t y,
                    int32_t z) {
    return Byte((FVersion >= 8 ? 0x80 : 0x40) | flags).Label(drop, add).Xyz(x, y, z);
  }
  // A cross-section in 2-byte dimensions (4-byte ones when wide).
  T3dBytes& XSect(size_t drop, std::string_view add, int32_t l, int32_t r, bool last,
                  bool wide = false) {
    Byte((wide ? 0x32 : 0x30) | (last ? 1 : 0)).Label(drop, add);
    const int32_t dims[] = {l, r, 100, 100};
    for (const int32_t d : dims)
      wide ? U32(static_cast<uint32_t>(d)) : U16(static_cast<uint32_t>(d));
    return *this;
  }
  // Versions 3 to 7: remove 1 to 16 characters.
  T3dBytes& Trim(size_t count) { return Byte(static_cast<uint32_t>(0x0f + count)); }
  // The normal leg style in version 8 (before the first leg).
  T3dBytes& Normal() { return Byte(0x00); }
  T3dBytes& End() { return Byte(0x00); }

  std::string Bytes;

 private:
  void Count8(size_t n) {
    if (n < 255)
      Byte(static_cast<uint32_t>(n));
    else
      Byte(255).U32(static_cast<uint32_t>(n));
  }
  int FVersion = 8;
};

struct T3dResult {
  TTuvaFile Model;
  std::string Error;
};

inline T3dResult Import3d(const std::string& bytes, const std::string& name = "t.3d") {
  T3dResult r;
  r.Model.Clear();
  r.Error = ImportSurvex3dBytes(r.Model, bytes, name);
  return r;
}
