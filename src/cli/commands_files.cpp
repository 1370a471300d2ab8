#include "cli/script_runner.h"
#include "core/io/picture_files.h"

namespace lumetta::cli {
namespace {

void Open(ScriptRunner& r, const Words& args) {
  ScriptRunner::ExpectArgs(args, 1, 1, "open PATH");
  r.services().QueueOpen(args[0]);
  r.app().main_form().mnFileOpenClick();
}

void WriteMain(ScriptRunner& r, const Words& args) {
  ScriptRunner::ExpectArgs(args, 1, 1, "write-main PATH");
  SaveBmp32(r.app().main_form().MainPicture(), args[0]);
}

void Clip(ScriptRunner& r, const Words& args) {
  ScriptRunner::ExpectArgs(args, 1, 1, "clip PATH");
  r.services().clipboard = LoadFromFile(args[0]);
}

void WriteClip(ScriptRunner& r, const Words& args) {
  ScriptRunner::ExpectArgs(args, 1, 1, "write-clip PATH");
  if (!r.services().clipboard) throw Error("The clipboard holds no picture.");
  SaveBmp32(*r.services().clipboard, args[0]);
}

}  // namespace

void AddFileCommands(ScriptRunner& runner) {
  runner.Add("open", Open);
  runner.Add("write-main", WriteMain);
  runner.Add("clip", Clip);
  runner.Add("write-clip", WriteClip);
}

}  // namespace lumetta::cli
