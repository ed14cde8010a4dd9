// Station names of a Survex import: the better of a station's several names,
// names unique regardless of the case of A–Z, generated names for the ends of
// legs the file leaves unnamed, and a bound on the bytes all names may take.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "R_NameIndex.h"
#include "Tuvalind_File.h"

// The bytes that names may take in all: a file names its stations by
// changing a few bytes of the previous name, so a small damaged file could
// otherwise ask for names of gigabytes.
class TNameBudget {
 public:
  explicit TNameBudget(size_t fileSize);
  // Counts a name of that many bytes; throws TSvx3dError when the names of
  // the file take more than the budget.
  void Take(size_t bytes);

 private:
  size_t FLeft;
};

// Whether a is the better of two names of one station: fewer dots (the name
// given in the survey closest to the top), then the shorter.
bool BetterStationName(std::string_view a, std::string_view b);

// The station names of a model, each unique regardless of the case of A–Z.
class TStationNames {
 public:
  TStationNames(TTuvaFile& model, TNameBudget& budget);
  TStationNames(const TStationNames&) = delete;
  TStationNames& operator=(const TStationNames&) = delete;

  // Gives every station of the model its final name, in station order.
  // named[i] tells whether station i holds a name from the file (any bytes;
  // text that is not UTF-8 is read as Windows-1250): it keeps that name, or
  // NAME~2, NAME~3 ... when the name is taken. Every other station is named
  // NAME~n after the named station nearest to it along the shots (n counting
  // from 1 per NAME); one no named station can be reached from is named after
  // the section of its first shot.
  void NameAll(const std::vector<bool>& named);

  // The name itself when it is free, else NAME~2, NAME~3 ...
  std::string Unique(std::string_view name);
  // NAME~n with the lowest n from 1 on that is free.
  std::string Numbered(std::string_view base);
  // Records the name the station i now has.
  void Add(int station);

 private:
  // For each station, the named station nearest to it along the shots, or -1.
  std::vector<int> NearestNamed(const std::vector<bool>& named) const;
  std::string Suffixed(std::string_view base, int first);

  TTuvaFile& FModel;
  TNameBudget& FBudget;
  TNameIndex FIndex;
  std::unordered_map<std::string, int> FNext;  // next number to try per name, A–Z folded
};
