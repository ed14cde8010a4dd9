// The verb "export": a survey written as KML, GeoJSON or GPX (maps, WGS 84),
// DXF (CAD, national grid) or PDF (the printed view), chosen by OUT's extension.
#include <cstdio>
#include <string>
#include <vector>

#include "CliModel.h"
#include "CliReportArgs.h"
#include "CliVerbs.h"
#include "CliViewOptions.h"
#include "R_TextCase.h"
#include "Tuvalind_Export.h"

namespace {

struct TExportArgs {
  std::string In, Out;
  TReportArgs Section;  // only its section fields are used
  TExportRequest Request;
  bool PageOptions = false;  // an option that only a PDF takes was given
  bool HasScale = false, HasPaper = false;
};

int Bad(const std::string& what) {
  std::fprintf(stderr, "tuvalind-cli export: %s\n", what.c_str());
  return CliUsage();
}

// Returns kExitOk or the usage status after saying what is wrong.
int ParseArgs(const std::vector<std::string>& args, TExportArgs& e) {
  std::vector<std::string> positional;
  TExportRequest& r = e.Request;
  // A printed survey is a plan unless told otherwise: a scale holds on paper
  // only for a plan or a profile.
  r.Camera.Hor = 0;
  r.Camera.Vert = 90;
  std::vector<TCliOption> options;
  if (const std::string lacking = SplitArgs(args, positional, options); !lacking.empty())
    return Bad(lacking + " needs a value");
  for (const auto& [opt, value] : options) {
    if (opt == "--section") {
      e.Section.HasSection = true;
      e.Section.Section = value;
      continue;
    }
    e.PageOptions = true;
    if (opt == "--scale") {
      if (!ParseDouble(value, r.Print.Scale) || !(r.Print.Scale >= 1))
        return Bad("bad scale (the N of 1 : N, at least 1): " + value);
      e.HasScale = true;
    } else if (opt == "--paper") {
      if (SameTextAZ(value, "A4"))
        r.Print.Paper = TPaper::A4;
      else if (SameTextAZ(value, "A3"))
        r.Print.Paper = TPaper::A3;
      else
        return Bad("bad paper (A4 or A3): " + value);
      e.HasPaper = true;
    } else if (opt == "--hor") {
      if (!ParseDouble(value, r.Camera.Hor)) return Bad("bad angle: " + value);
    } else if (opt == "--vert") {
      if (!ParseDouble(value, r.Camera.Vert) || r.Camera.Vert < -90 || r.Camera.Vert > 90)
        return Bad("bad angle (-90 to 90): " + value);
    } else if (opt == "--off") {
      for (std::string_view name : Split(value, ','))
        if (!SwitchOff(name, r.Settings)) return Bad("unknown switch: " + std::string(name));
    } else {
      return Bad("unknown option: " + opt);
    }
  }
  if (positional.size() != 2) return Bad("needs FILE and OUT");
  e.In = positional[0];
  e.Out = positional[1];
  const TExportFormat format = ExportFormatOf(e.Out);
  if (format == TExportFormat::Unknown)
    return Bad("OUT must end in .kml, .geojson, .gpx, .dxf or .pdf: " + e.Out);
  if (e.PageOptions && format != TExportFormat::Pdf)
    return Bad("--scale, --paper, --hor, --vert and --off apply to .pdf only");
  if (e.HasScale && e.HasPaper) return Bad("give either --scale or --paper, not both");
  return kExitOk;
}

int RunExport(const std::vector<std::string>& args) {
  TExportArgs e;
  if (const int status = ParseArgs(args, e); status != kExitOk) return status;
  TCliModel model;
  if (const int status = LoadCliModel(e.In, model); status != kExitOk) return status;
  if (!SelectedSection(model.File, e.Section, e.Request.Section)) return kExitUsage;
  e.Request.Title = SurveyTitle(e.In);
  const std::string error = ExportToFile(e.Out, model.File, model.Elements, e.Request);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", e.Out.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kExport("export",
                       "FILE OUT.kml|OUT.geojson|OUT.gpx|OUT.dxf|OUT.pdf [--section NAME] "
                       "[--scale N | --paper A4|A3] [--hor DEG] [--vert DEG] "
                       "[--off SWITCH[,SWITCH...]]",
                       RunExport);

}  // namespace
