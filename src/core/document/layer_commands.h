#pragma once

#include "core/document/document.h"

namespace lumetta {

// The moves of the layer menu's order entries; the value is the entry's Tag.
enum class ReorderMove {
  kBringToFront = 1,  // "Поместить вперёд": just under the rubber band
  kSendToBack = 2,    // "Поместить назад": the bottom
  kOneLevelUp = 3,    // "Вверх на один уровень"
  kOneLevelDown = 4,  // "Вниз на один уровень"
};

// Each command does nothing without a selected layer.
void ReorderSelectedLayer(Document& doc, ReorderMove move);
// A copy 30 pixels right and down, on top and selected.
void CloneSelectedLayer(Document& doc);
// Deselects the layer and destroys it.
void DeleteSelectedLayer(Document& doc);

// Merges every layer into the main picture and removes them all.
void FlattenLayers(Document& doc);
// Turns the main picture into a picture layer over a transparent white
// canvas of the same size, and selects it.
void ConvertPictureToLayer(Document& doc);

}  // namespace lumetta
