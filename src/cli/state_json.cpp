#include "cli/state_json.h"

#include "cli/json_writer.h"

namespace lumetta::cli {

std::string StateJson(Application& app) {
  TMainForm& main = app.main_form();
  JsonWriter json;
  json.BeginObject();
  json.Key("caption").String(main.caption);
  json.Key("main").Ints({main.MainPicture().Width(), main.MainPicture().Height()});
  json.Key("openName").String(main.open_file_name);
  json.EndObject();
  return json.Text();
}

}  // namespace lumetta::cli
