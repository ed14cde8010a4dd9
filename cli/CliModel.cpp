// Loading the verbs' survey by the kind of file its extension names, and
// finding the section the command line names in it.
#include "CliModel.h"

#include <cstdio>

#include "CliProgress.h"
#include "CliVerbs.h"
#include "R_TextCase.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_Survex3d.h"
#include "Tuvalind_SurveyFileKind.h"

int LoadCliModel(const TCliArgs& args, TCliModel& model) {
  // The first positional argument names the survey file; at() throws on an empty list instead of
  // reading past it.
  const std::string& fileName = args.Positional().at(0);
  // The model is cleared first, so data from an earlier load does not remain.
  model.File.Clear();
  switch (SurveyFileKindOf(fileName)) {
    case TSurveyFileKind::RotatedTraverse: {
      int errorLine = 0;
      const std::string error = model.File.ImportRot(fileName, errorLine);
      if (!error.empty()) {
        // A rotated-traverse error is printed as "FILE:LINE: MESSAGE", with the line the reader
        // reported.
        std::fprintf(stderr, "%s:%d: %s\n", fileName.c_str(), errorLine, error.c_str());
        return kExitFailure;
      }
      break;
    }
    case TSurveyFileKind::ModelFile: {
      const std::string error =
          model.File.Load(fileName, kTuvaFileKey, CliProgress("Loading", fileName));
      if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", fileName.c_str(), error.c_str());
        return kExitFailure;
      }
      break;
    }
    case TSurveyFileKind::Survex3d: {
      // The reader's errors name the file already: "FILE: MESSAGE".
      const std::string error = ImportSurvex3d(model.File, fileName);
      if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kExitFailure;
      }
      break;
    }
    case TSurveyFileKind::Unknown:
      std::fprintf(stderr, "tuvalind-cli: %s: not a survey file (.rot, .pol, .3d, .3rk)\n",
                   fileName.c_str());
      // An unrecognised extension is a usage error, and the usage text follows the message.
      return CliUsage();
  }
  // Every kind of file gets the same derived data and elements once it has loaded.
  model.File.Recalc();
  model.Elements = model.File.MakeElements();
  // −1 means no section, and it stays so when --section is absent.
  model.Section = -1;
  const std::string* section = args.Value("--section");
  if (!section) return kExitOk;
  const std::vector<TMainSection>& sections = model.File.MainSections;
  for (size_t i = 0; i < sections.size(); ++i)
    if (SameTextAZ(sections[i].Name, *section)) {
      model.Section = static_cast<int>(i);
      return kExitOk;
    }
  // A name that matches no section prints only the message, without the usage text, and returns
  // the usage status.
  return args.Wrong("no section named " + *section);
}
