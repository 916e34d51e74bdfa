// The state the main window shares with every other window of the program. One object, made by
// the composition root and passed by reference; there are no hidden globals behind it.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

#include "shell/ui/media.h"

class QWidget;

namespace brix {

struct Settings;
class Prompts;
class SoundPlayer;

struct AppContext {
  AppContext(Settings& settingsRef, Prompts& promptsRef, SoundPlayer& soundRef)
      : settings(settingsRef), prompts(promptsRef), sound(soundRef) {}

  Settings& settings;
  // The folder the program runs from and keeps Brix.ini and Brix.clb in; ends with "/".
  QString programFolder;
  // The shared background every small window paints stretched (resource "BGB", 800 x 550).
  QImage background;
  // The colour of the main window's panels.
  QColor panelColour = QColor(0xFF, 0xC8, 0xB4);
  Prompts& prompts;
  // Where "WClick" and the other sounds go; the windows play through it.
  SoundPlayer& sound;

  // Filled in by the main window. Any of them may be empty (tests, a dialog shown alone); callers
  // check before calling.
  std::function<void()> applyLanguage;  // re-captions every open window in settings.Language
  std::function<void()> redrawBoard;    // repaints the board picture (colours changed)
  std::function<void()> refreshPanels;  // repaints the main window's panels
  std::function<bool()> gameOnBoard;    // true while the main window's GIF is hidden
  // The window dialogs are centred over; nullptr centres them on the screen.
  QWidget* mainWindow = nullptr;

  // Plays a sound by resource name through `sound`, in the background.
  void playSound(const QString& name) { PlayResourceSound(sound, name); }
};

}  // namespace brix
