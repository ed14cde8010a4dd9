// The program's own pictures, drawn at run time: the about window's background
// (a cave passage with a survey traverse) and the program icon.
#pragma once

#include <QImage>

// 640 × 480.
QImage AboutBackground();
// 81 × 73, transparent around the mark.
QImage TuvalindIcon();
