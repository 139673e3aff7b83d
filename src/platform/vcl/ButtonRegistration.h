#pragma once
// The layout classes of the buttons, labels, panels, shapes, bevels, check
// and radio boxes, group boxes, images, notebooks and tab sets, with their
// properties and enumerators. A notebook's children go on its pages
// ("in nbZafirel[1]"); Pages and Tabs take a list of strings.

namespace vcl {

void RegisterButtonLayoutClasses();

} // namespace vcl
