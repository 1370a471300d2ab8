#pragma once

#include "core/document/document.h"
#include "core/history/history.h"

namespace lumetta {

// The layer menu's turns and flips of the selected picture layer. Each is
// undoable and throws lumetta::Error, changing nothing, without one.

// A quarter turn ("geom" undo): the bitmap turns, the location keeps its
// top-left corner and swaps its width and height.
void TurnSelectedLayer(Document& doc, History& history, bool clockwise);
// A flip ("effect" undo) in place: rows reversed when `rows`, else columns.
void FlipSelectedLayer(Document& doc, History& history, bool rows);

}  // namespace lumetta
