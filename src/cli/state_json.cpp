/*
 * Builds the one-line JSON text that describes the editor's state: the caption, main picture size,
 * every layer, the selected index, the undo and redo slots, the modified flag, zoom, status
 * panels, recent files and the open and save names. Helpers write a layer, a rectangle and a
 * history slot into the shared JsonWriter, always in a fixed key order.
 */
#include "cli/state_json.h"

#include "cli/json_writer.h"

namespace lumetta::cli {
namespace {

// kTool and any value not listed fall out of the switch to "tool".
const char* KindName(LayerKind kind) {
  switch (kind) {
    case LayerKind::kBitmap:
      return "bitmap";
    case LayerKind::kRubberband:
      return "rubberband";
    case LayerKind::kTool:
      break;
  }
  return "tool";
}

void Location(JsonWriter& json, const FloatRect& r) {
  // Written as [left, top, right, bottom].
  json.BeginArray().Number(r.left).Number(r.top).Number(r.right).Number(r.bottom).EndArray();
}

// Size, opacity and filter belong to picture layers; other layers show null.
void Layer(JsonWriter& json, const PositionedLayer& layer) {
  json.BeginObject();
  json.Key("kind").String(KindName(layer.Kind()));
  json.Key("tag").Int(layer.tag);
  json.Key("location");
  Location(json, layer.location);
  // Only picture layers come back non-null; the checks below use that to choose between values and
  // nulls.
  const BitmapLayer* picture = AsBitmapLayer(&layer);
  if (picture) {
    json.Key("size").Ints({picture->bitmap.Width(), picture->bitmap.Height()});
    json.Key("opacity").Int(picture->bitmap.master_alpha);
    json.Key("filter").String(
        picture->bitmap.stretch_filter == StretchFilter::sfLinear ? "linear" : "nearest");
  } else {
    json.Key("size").Null();
    json.Key("opacity").Null();
    json.Key("filter").Null();
  }
  json.Key("visible").Bool(layer.visible);
  // A layer that is not a picture is never reported as cropped.
  json.Key("cropped").Bool(picture && picture->cropped);
  json.EndObject();
}

void Slot(JsonWriter& json, const Glop& slot) {
  json.BeginObject();
  json.Key("kind").String(HistoryKindName(slot.kind));
  json.Key("index").Int(slot.layer_index);
  json.Key("location");
  Location(json, slot.location);
  // The offset is written as [dx, dy].
  json.Key("offset").Ints({slot.dx, slot.dy});
  json.EndObject();
}

}  // namespace

std::string StateJson(Application& app) {
  TMainForm& main = app.main_form();
  const Document& doc = main.document();
  JsonWriter json;
  json.BeginObject();
  json.Key("caption").String(main.caption);
  json.Key("main").Ints({main.MainPicture().Width(), main.MainPicture().Height()});
  json.Key("layers").BeginArray();
  // Layers appear in the order the document lists them.
  for (const auto& layer : doc.Layers()) Layer(json, *layer);
  json.EndArray();
  json.Key("selected");
  // With no selected layer the value is null, not an index.
  if (doc.Selected())
    json.Int(doc.SelectedIndex());
  else
    json.Null();
  json.Key("undo");
  Slot(json, main.history().undo_slot);
  json.Key("redo");
  Slot(json, main.history().redo_slot);
  json.Key("modified").Bool(main.DocumentModified());
  json.Key("previewPending").Int(main.history().preview_pending);
  // Only while the view shows the picture before the preview.
  if (doc.before_comparison.Shown()) json.Key("shown").String("before");
  json.Key("zoom").Number(doc.View().Scale());
  json.Key("status").BeginArray();
  for (const std::string& panel : main.status_panels) json.String(panel);
  json.EndArray();
  // The list's captions; a lone placeholder names no file.
  json.Key("recent").BeginArray();
  const RecentFiles& recent = main.recent_files();
  // The placeholder is only dropped when it is the sole entry; otherwise every line is written.
  if (!(recent.Count() == 1 && RecentFiles::IsPlaceholder(recent.Caption(0))))
    for (const std::string& caption : recent.Lines()) json.String(caption);
  json.EndArray();
  json.Key("openName").String(main.open_file_name);
  json.Key("saveName").String(main.save_file_name);
  json.EndObject();
  return json.Text();
}

}  // namespace lumetta::cli
