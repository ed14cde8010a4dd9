// The windows of the main window's "Informace" menu: field book, statistics,
// direction analysis, file information and about. Each opens modally through
// its class-level Execute with the open model and the selected section.
#pragma once

#include "About_Dlg.h"
#include "FileInfo_Dlg.h"
#include "Statistika_Dlg.h"
#include "TektonickaAnalyza_Dlg.h"
#include "Zapisnik_Dlg.h"
