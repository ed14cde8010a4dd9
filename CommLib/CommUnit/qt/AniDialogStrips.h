// The animation strips of the message dialog, drawn at run time: for each
// symbol (error, warning, information, attention, question) a horizontal
// strip of 32 × 32 frames that loops smoothly.
#pragma once

#include <QImage>
#include <string_view>

inline constexpr int kAniFrameWidth = 32;

// The strip of the named symbol ("ANIDLG_ERR", "ANIDLG_WRN", "ANIDLG_INF",
// "ANIDLG_ATT", "ANIDLG_QST"); a null image for any other name.
QImage AniDialogStrip(std::string_view name);
