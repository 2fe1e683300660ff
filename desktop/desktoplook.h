#pragma once

class QApplication;

// Gives the application the look both programs share, whatever the machine's locale: Qt's own
// texts (standard buttons, print and file dialogs) in Russian from Qt's translations folder,
// and the Cleanlooks style, or Fusion, the nearest built-in look, without the style plugins.
// Called once, before the first window.
void applyDesktopLook(QApplication& application);
