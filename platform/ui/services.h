// The services a screen reaches through its host: message boxes, program
// start and end, sound and the printer. A program runs with the real ones;
// a test with the scripted ones, and reads what the screens did.
#pragma once

#include "platform/system/program_end.h"
#include "platform/system/program_starter.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/screen_printer.h"
#include "platform/ui/sound_player.h"

namespace zuv::ui {

struct Services {
  MessageBoxes& messages;
  sys::ProgramStarter& starter;
  sys::ProgramEnd& end;
  SoundPlayer& sound;
  ScreenPrinter& printer;
};

// What a program runs with. A program none of whose windows plays a sound
// runs with a silent player: it then does not load the audio libraries, a
// good part of its start, at all.
template <class Sound>
class RealServicesWith {
 public:
  Services services() { return {messages, starter, end, sound, printer}; }

  DialogMessageBoxes messages;
  sys::DetachedProgramStarter starter;
  sys::ImmediateProgramEnd end;
  Sound sound;
  DialogScreenPrinter printer;
};
using RealServices = RealServicesWith<WaveSoundPlayer>;
using SilentServices = RealServicesWith<SilentSoundPlayer>;

// What a test runs with; printing goes to the PDF file given.
class ScriptedServices {
 public:
  explicit ScriptedServices(QString pdfFile = QStringLiteral("/dev/null")) : printer(std::move(pdfFile)) {}
  Services services() { return {messages, starter, end, sound, printer}; }

  ScriptedMessageBoxes messages;
  sys::ScriptedProgramStarter starter;
  sys::ScriptedProgramEnd end;
  ScriptedSoundPlayer sound;
  PdfScreenPrinter printer;
};

}  // namespace zuv::ui
