#pragma once
// The text of a form layout, read into objects and their properties.
//
//   # The main window
//   form _Main: T_Main
//       ClientWidth = 632
//       Color = clWhite
//       OnCreate = FormCreate
//   ubMenu: TKSButton at 0, 0, 25, 32
//       Hint = "Menü"
//       OnClick = ubMenuClick
//   pbInh: TPaintBox in nbZafirel[0] at 51, 20, 210, 402
//
// The first line names the form and its class. Every other line that
// starts in the first column declares a component of the form: its name,
// its class, "in PARENT" (a control's parent, the form when left out;
// PARENT[N] is page N of a parent with pages) and "at LEFT, TOP, WIDTH,
// HEIGHT". Indented lines set properties of the component above them:
// NAME = VALUE, where NAME may go into a part (Font.Color) and an event's
// value is the name of the form's handler. '#' starts a comment line.

#include "platform/vcl/LayoutValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

struct TLayoutProperty {
    std::string name;
    TLayoutValue value;
    int line = 0;
};

struct TLayoutObject {
    std::string name;
    std::string className;
    std::string parent;  // "" for the form (or none, for a component without a parent)
    int parentIndex = -1; // PARENT[N]
    bool hasBounds = false;
    int bounds[4] = {0, 0, 0, 0};
    int line = 0;
    std::vector<TLayoutProperty> properties;
};

struct TLayoutDocument {
    std::string source; // names the layout in error messages
    TLayoutObject form;
    std::vector<TLayoutObject> objects; // in the order of the file
};

// ELayoutError for text that does not follow the format.
TLayoutDocument ParseLayout(std::string_view text, const std::string& source);

} // namespace vcl
