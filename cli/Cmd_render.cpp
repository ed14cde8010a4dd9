// The verb "render": one frame of the 3-D view of a survey written as a PNG
// or SVG picture, with the main window's opening view unless told otherwise.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "CliModel.h"
#include "CliVerbs.h"
#include "R_TextCase.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Render.h"

namespace {

struct TRenderArgs {
  std::string In, Out;
  int Width = 1004, Height = 604;
  bool HasHor = false, HasVert = false, HasZoom = false, HasCenter = false;
  double Hor = 0, Vert = 0, Zoom = 0;
  TMapCoordF3d Center;
  std::string Section;  // empty: the whole site
  bool HasSection = false;
  TTuvaPaintSettings Settings = DefaultPaintSettings;
};

int Bad(const std::string& what) {
  std::fprintf(stderr, "tuvalind-cli render: %s\n", what.c_str());
  return CliUsage();
}

bool ParseDouble(std::string_view s, double& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v);
}

bool ParseInt(std::string_view s, int& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

// Sets the display switch of that name (any case of A-Z); false for no such switch.
bool SetSwitch(std::string_view name, bool on, TTuvaPaintSettings& s) {
  const struct {
    const char* Name;
    bool TTuvaPaintSettings::*Field;
  } switches[] = {
      {"Kvadr", &TTuvaPaintSettings::Kvadr},
      {"SourSystem", &TTuvaPaintSettings::SourSystem},
      {"Sit", &TTuvaPaintSettings::Sit},
      {"Prumet", &TTuvaPaintSettings::Prumet},
      {"Body", &TTuvaPaintSettings::Body},
      {"Oblasti", &TTuvaPaintSettings::Oblasti},
      {"JmenaBodu", &TTuvaPaintSettings::JmenaBodu},
      {"PopiskyBodu", &TTuvaPaintSettings::PopiskyBodu},
      {"Povrch", &TTuvaPaintSettings::Povrch},
      {"Meritko", &TTuvaPaintSettings::Meritko},
      {"Ruzice", &TTuvaPaintSettings::Ruzice},
      {"BezPrekryvu", &TTuvaPaintSettings::BezPrekryvu},
      {"Vyskove", &TTuvaPaintSettings::Vyskove},
      {"AutoSit", &TTuvaPaintSettings::AutoSit},
  };
  for (const auto& sw : switches)
    if (SameTextAZ(name, sw.Name)) {
      s.*sw.Field = on;
      return true;
    }
  return false;
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Returns kExitOk or the usage status after saying what is wrong.
int ParseArgs(const std::vector<std::string>& args, TRenderArgs& r) {
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string opt = args[i];
    if (opt.size() < 3 || opt.compare(0, 2, "--") != 0) {
      positional.push_back(opt);
      continue;
    }
    std::string value;
    if (const size_t eq = opt.find('='); eq != std::string::npos) {
      value = opt.substr(eq + 1);
      opt.resize(eq);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Bad(opt + " needs a value");
    }
    if (opt == "--size") {
      const size_t x = value.find_first_of("xX");
      if (x == std::string::npos || !ParseInt(std::string_view(value).substr(0, x), r.Width) ||
          !ParseInt(std::string_view(value).substr(x + 1), r.Height) || r.Width < 1 ||
          r.Height < 1 || r.Width > 16384 || r.Height > 16384)
        return Bad("bad size (WxH, 1 to 16384 pixels each): " + value);
    } else if (opt == "--hor") {
      if (!ParseDouble(value, r.Hor)) return Bad("bad angle: " + value);
      r.HasHor = true;
    } else if (opt == "--vert") {
      if (!ParseDouble(value, r.Vert) || r.Vert < -90 || r.Vert > 90)
        return Bad("bad angle (-90 to 90): " + value);
      r.HasVert = true;
    } else if (opt == "--zoom") {
      if (!ParseDouble(value, r.Zoom) || !(r.Zoom > 0))
        return Bad("bad zoom (pixels per metre above 0): " + value);
      r.HasZoom = true;
    } else if (opt == "--center") {
      const auto parts = Split(value, ',');
      if (parts.size() != 3 || !ParseDouble(parts[0], r.Center.Y) ||
          !ParseDouble(parts[1], r.Center.X) || !ParseDouble(parts[2], r.Center.H))
        return Bad("bad centre (Y,X,H): " + value);
      r.HasCenter = true;
    } else if (opt == "--section") {
      r.Section = value;
      r.HasSection = true;
    } else if (opt == "--off" || opt == "--on") {
      for (std::string_view name : Split(value, ','))
        if (!SetSwitch(name, opt == "--on", r.Settings))
          return Bad("unknown switch: " + std::string(name));
    } else {
      return Bad("unknown option: " + opt);
    }
  }
  if (positional.size() != 2) return Bad("needs FILE and OUT");
  r.In = positional[0];
  r.Out = positional[1];
  if (RenderFormatOf(r.Out) == TRenderFormat::Unknown)
    return Bad("OUT must end in .png or .svg: " + r.Out);
  return kExitOk;
}

int RunRender(const std::vector<std::string>& args) {
  TRenderArgs r;
  if (const int status = ParseArgs(args, r); status != kExitOk) return status;
  TCliModel model;
  if (const int status = LoadCliModel(r.In, model); status != kExitOk) return status;

  TTuvaProjection proj = FreshViewAnimated(model.File.Bounds, r.Width, r.Height);
  if (r.HasSection) {
    const std::vector<TMainSection>& sections = model.File.MainSections;
    int found = -1;
    for (size_t i = 0; i < sections.size() && found < 0; ++i)
      if (SameTextAZ(sections[i].Name, r.Section)) found = static_cast<int>(i);
    if (found < 0) return Bad("no section named " + r.Section);
    r.Settings.SelSection = found;
    proj.Center = sections[found].Coord;
  }
  if (r.HasCenter) proj.Center = r.Center;
  if (r.HasHor) proj.Hor = r.Hor;
  if (r.HasVert) proj.Vert = r.Vert;
  if (r.HasZoom) proj.Zoom = r.Zoom;

  const std::string error =
      RenderToFile(r.Out, r.Width, r.Height, model.Elements, model.File.Bounds, proj, r.Settings);
  if (!error.empty()) {
    std::fprintf(stderr, "tuvalind-cli render: %s: %s\n", r.Out.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kRender("render",
                       "FILE OUT.png|OUT.svg [--size WxH] [--hor DEG] [--vert DEG] "
                       "[--zoom PX_PER_M] [--center Y,X,H] [--section NAME] "
                       "[--off SWITCH[,SWITCH...]] [--on SWITCH[,SWITCH...]]",
                       RunRender);

}  // namespace
