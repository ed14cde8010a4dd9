// Writes a synthetic cave of a given size as a rotated-traverse file.
//   tuvalind-gencave OUT.rot SURVEY_STATIONS [--no-walls] [--seed N]
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>

#include "SyntheticCave.h"

int main(int argc, char** argv) {
  TSyntheticCaveParams p;
  if (argc < 3) {
    std::fputs("usage: tuvalind-gencave OUT.rot SURVEY_STATIONS [--no-walls] [--seed N]\n", stderr);
    return 2;
  }
  // A value is accepted only when the whole argument is a number: "12x" fails, and so does a
  // negative seed, since the seed is unsigned.
  auto number = [](std::string_view s, auto& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  // Counts below two are refused here, although the generator would raise them to two.
  if (!number(argv[2], p.SurveyStations) || p.SurveyStations < 2) {
    std::fprintf(stderr, "bad station count: %s\n", argv[2]);
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-walls") == 0) {
      p.Walls = false;
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc && number(argv[i + 1], p.Seed)) {
      ++i;
    } else {
      std::fprintf(stderr, "unknown option: %s\n", argv[i]);
      return 2;
    }
  }
  // Binary mode keeps the generator's \r\n line ends untranslated.
  std::ofstream out(argv[1], std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
    return 1;
  }
  const TSyntheticCaveCounts c = WriteSyntheticCave(out, p);
  out.close();
  // Checking after close also catches failures while the last buffered bytes were written. Exit
  // status 1 means a file error and 2 a usage error.
  if (!out) {
    std::fprintf(stderr, "%s: write failed\n", argv[1]);
    return 1;
  }
  std::printf(
      "stations: %lld\nshots: %lld\nsections: %lld\nareas: %lld\npolylines: %lld\nvertices: %lld\n",
      static_cast<long long>(c.Stations), static_cast<long long>(c.Shots),
      static_cast<long long>(c.Sections), static_cast<long long>(c.Areas),
      static_cast<long long>(c.Polylines), static_cast<long long>(c.Vertices));
  return 0;
}
