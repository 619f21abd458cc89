#pragma once

// The program speaks German whatever the system's locale: Qt's own texts (standard buttons,
// context menus) from Qt's German translation, and German month and day names and formats
// from the default locale. Safe to call more than once.
void useGermanLanguage();
