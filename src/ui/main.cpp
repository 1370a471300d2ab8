#include <QApplication>
#include <optional>

#include "core/shell/application.h"
#include "core/shell/data_folder.h"
#include "platform/metafile/qt_metafile_renderer.h"
#include "platform/print/qt_printer_backend.h"
#include "platform/text/qt_text_rasterizer.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/main_window.h"
#include "ui/qt_services.h"

namespace {

// Commands do not catch: whatever a command raises reaches this one handler,
// which shows its text, and the program goes on with the state it left.
class LumettaApplication : public QApplication {
 public:
  using QApplication::QApplication;
  lumetta::Services* services = nullptr;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      if (services) services->ShowError(e.what());
    }
    return false;
  }
};

struct Arguments {
  std::optional<std::string> data;
  std::vector<std::string> files;
};

Arguments ParseArguments(const QStringList& args) {
  Arguments a;
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size())
      a.data = args[++i].toStdString();
    else
      a.files.push_back(args[i].toStdString());
  }
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  LumettaApplication qt(argc, argv);
  lumetta::InstallQtMetafileRenderer();
  lumetta::InstallQtTextRasterizer();
  lumetta::InstallQtPrinterBackend();
  QApplication::setApplicationName("Lumetta");
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName("io.lumetta.Lumetta");
  const Arguments args = ParseArguments(QApplication::arguments());

  lumetta::QtServices services;
  qt.services = &services;
  lumetta::Application app(services, lumetta::ResolveDataFolder(args.data));
  lumetta::MainWindow window(app.main_form());
  services.SetMainWindow(&window);
  for (const lumetta::DialogView& view : lumetta::DialogViews())
    services.AddView(view.form_name, view.make);
  window.PlaceInitially();
  window.show();
  // As a command: opening a large picture named here shows its progress.
  window.Act([&app, &args] { app.Start(args.files); });
  return QApplication::exec();
}
