// lumetta-cli [--data DIR] [SCRIPT | -] [-- ARG...]
// Runs the editor without a window: the forms' models, the real file readers
// and writers, and services answered by the script.
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli/recording_printer.h"
#include "cli/script_runner.h"
#include "core/shell/data_folder.h"
#include "platform/metafile/qt_metafile_renderer.h"
#include "platform/print/qt_printer_backend.h"
#include "platform/text/qt_text_rasterizer.h"

namespace {

constexpr const char* kUsage = "usage: lumetta-cli [--data DIR] [SCRIPT | -] [-- ARG...]\n";

// The script "-" means standard input.
struct Arguments {
  bool help = false;
  std::optional<std::string> data;
  std::string script = "-";
  std::vector<std::string> program_args;
};

// Everything after "--" becomes program_args. The first other word not starting with "--" is the
// script, and "-h" also asks for help. A second script word, an unknown "--" option, or "--data"
// with no value after it gives nullopt; "a.txt b.txt" fails, while "-x" is taken as a script name.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments a;
  bool have_script = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      a.program_args.assign(argv + i + 1, argv + argc);
      break;
    }
    if (arg == "--help" || arg == "-h") {
      a.help = true;
    } else if (arg == "--data" && i + 1 < argc) {
      a.data = argv[++i];
    } else if (!have_script && (arg == "-" || arg.rfind("--", 0) != 0)) {
      a.script = arg;
      have_script = true;
    } else {
      return std::nullopt;
    }
  }
  return a;
}

lumetta::cli::CommandTable Commands() {
  lumetta::cli::CommandTable commands;
  lumetta::cli::AddBasicCommands(commands);
  lumetta::cli::AddFileCommands(commands);
  lumetta::cli::AddViewCommands(commands);
  return commands;
}

void PrintHelp(const lumetta::cli::CommandTable& commands) {
  std::cout << kUsage
            << "Runs the editor without a window, one command a line from SCRIPT (or standard\n"
               "input). The ARGs after -- are the program's command line (a picture to open)\n"
               "and stand for $1, $2... in the script ($1:r: without the extension).\n\n"
               "Commands:\n";
  commands.PrintUsage(std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> args = ParseArguments(argc, argv);
  if (!args) {
    std::cout << kUsage;
    return 2;
  }
  const lumetta::cli::CommandTable commands = Commands();
  if (args->help) {
    PrintHelp(commands);
    return 0;
  }
  // The stream lives at function scope because script may refer to it for the rest of main.
  std::ifstream file;
  if (args->script != "-") {
    file.open(args->script);
    if (!file) {
      std::cout << "cannot read the script \"" << args->script << "\"\n";
      return 2;
    }
  }
  std::istream& script = args->script == "-" ? std::cin : file;

  // Text, metafiles and printing go through Qt's painters; the offscreen
  // platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;  // the program's own arguments are not for Qt
  QGuiApplication qt(qt_argc, argv);
  lumetta::InstallQtMetafileRenderer();
  lumetta::InstallQtTextRasterizer();
  // The recording backend wraps the Qt one and reports to standard output; write-printed later
  // finds it by dynamic_cast.
  lumetta::InstallPrinterBackend(std::make_unique<lumetta::cli::RecordingPrinter>(
      std::make_unique<lumetta::QtPrinterBackend>(), std::cout));

  lumetta::ScriptedServices services(std::cout);
  lumetta::Application app(services, lumetta::ResolveDataFolder(args->data));
  lumetta::cli::ScriptRunner runner(commands, script, std::cout, app, services, args->program_args);
  // Leading answers run before app.Start, so whatever they queue is waiting for dialogs that Start
  // raises; a nonzero status ends the program.
  if (const int status = runner.RunLeadingAnswers(); status != 0) return status;
  try {
    app.Start(args->program_args);
  } catch (const std::exception& e) {
    services.ShowError(e.what());
  }
  // Timers fire once before the first command.
  services.FireTimers();
  return runner.Run();
}
