// The display switches in one table: the name the command line knows, the
// field of TTuvaPaintSettings, the caption of the "Zobrazení" item and the key
// in the settings file. The menu, the settings file and the command line all
// walk this table, so a new switch is one more row here.
#pragma once

#include <string_view>

#include "R_TextCase.h"
#include "T_Transformation3d.h"

struct TTuvaSwitch {
  const char* Name;
  bool TTuvaPaintSettings::*Field;
  const char* Caption;
  const char* Key;
};

// In the order of the "Zobrazení" menu.
inline constexpr TTuvaSwitch kTuvaSwitches[] = {
    {"Kvadr", &TTuvaPaintSettings::Kvadr, "Obalový kvádr", "Kvadr"},
    {"SourSystem", &TTuvaPaintSettings::SourSystem, "Souřadnicový systém", "SourSystem"},
    {"Sit", &TTuvaPaintSettings::Sit, "Souřadnicová síť ve stínu", "Sit"},
    {"Prumet", &TTuvaPaintSettings::Prumet, "Průmět spojnic do stínu", "Prumet"},
    {"Oblasti", &TTuvaPaintSettings::Oblasti, "Popisky oblastí", "Oblasti"},
    {"Body", &TTuvaPaintSettings::Body, "Zvýraznit body", "Body"},
    {"JmenaBodu", &TTuvaPaintSettings::JmenaBodu, "Čísla bodů", "JmenaBodu"},
    {"PopiskyBodu", &TTuvaPaintSettings::PopiskyBodu, "Popisky bodů", "PopiskyBodu"},
    {"Povrch", &TTuvaPaintSettings::Povrch, "Vrstevnice a detaily povrchu", "Povrch"},
    {"Meritko", &TTuvaPaintSettings::Meritko, "Měřítko", "Meritko"},
    {"Ruzice", &TTuvaPaintSettings::Ruzice, "Mapová růžice", "Ruzice"},
};

// The switch of that name, A–Z compared without case; nullptr for none.
inline const TTuvaSwitch* FindSwitch(std::string_view name) {
  for (const TTuvaSwitch& s : kTuvaSwitches)
    if (SameTextAZ(name, s.Name)) return &s;
  return nullptr;
}
