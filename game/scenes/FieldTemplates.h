#pragma once
// The sea field's object templates: "GridField" (a field with its box collider, building
// its cells from "Cell") and "Cell" (a cell on the cell layer with its looks: a water tile
// that shows when the cell is targeted, the fog cover with its animator, the target marker,
// and the empty / miss / hit looks). Materials are the names the material library colours.

class FieldTemplates {
 public:
  static void Register();
};
