// The key text under which every model file of the library is enciphered;
// the viewer and the command line pass it to every Load and Save.
#pragma once

inline constexpr char kTuvaFileKey[] = "{5D7A3C1E-8B46-4F0A-A2C7-61E9B0D4F38C}";
