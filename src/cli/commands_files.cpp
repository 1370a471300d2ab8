#include <cstdio>
#include <fstream>
#include <iterator>

#include "cli/script_runner.h"
#include "core/io/picture_files.h"

namespace lumetta::cli {
namespace {

void Open(ScriptRunner& r, const Words& args) {
  TMainForm& main = r.MainToAct();
  r.services().QueueOpen(args[0]);
  main.mnFileOpenClick();
}

// A file dropped on the window, as a file manager drops it.
void Drop(ScriptRunner& r, const Words& args) { r.MainToAct().OpenDroppedFile(args[0]); }

void WriteMain(ScriptRunner& r, const Words& args) {
  SaveBmp32(r.app().main_form().MainPicture(), args[0]);
}

void Clip(ScriptRunner& r, const Words& args) { r.services().clipboard = LoadFromFile(args[0]); }

void WriteClip(ScriptRunner& r, const Words& args) {
  if (!r.services().clipboard) throw Error("The clipboard holds no picture.");
  SaveBmp32(*r.services().clipboard, args[0]);
}

// Settings and other small files, so that scripts can check what was
// written: line ends and other control bytes are shown escaped ("\r",
// "\n" followed by a real line end, "\xHH").
void PrintFile(ScriptRunner& r, const Words& args) {
  std::ifstream in(args[0], std::ios::binary);
  if (!in) throw Error("Cannot open the file \"" + args[0] + "\".");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      text += "\\r";
    } else if (c == '\n') {
      text += "\\n\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    } else {
      text += c;
    }
  }
  r.out() << text;
  if (text.empty() || text.back() != '\n') r.out() << "\n";
}

}  // namespace

void AddFileCommands(CommandTable& runner) {
  runner.Add({"open PATH", 1, 1}, Open);
  runner.Add({"drop PATH", 1, 1}, Drop);
  runner.Add({"write-main PATH", 1, 1}, WriteMain);
  runner.Add({"clip PATH", 1, 1}, Clip);
  runner.Add({"write-clip PATH", 1, 1}, WriteClip);
  runner.Add({"print-file PATH", 1, 1}, PrintFile);
}

}  // namespace lumetta::cli
