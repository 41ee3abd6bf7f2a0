#pragma once

class QLocale;

namespace velurio {

// Qt's own translation for the locale, so that standard buttons speak the desktop's language.
void loadDesktopLanguage(const QLocale& locale);

// What the program sets up before its first screen: the desktop's own words on standard
// buttons, stand-ins for the fonts the screens name, and which screen each id is.
void startUp();

}  // namespace velurio
