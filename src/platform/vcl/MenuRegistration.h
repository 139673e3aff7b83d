#pragma once
// Makes the popup menus, their items and the print dialog known to form
// layouts (RegisterStandardLayoutClasses calls it). Items go "in" their
// menu or parent item, in the order of the file:
//
//   pmMenu: TPopupMenu
//       OnPopup = pmMenuPopup
//   pmInhalt: TMenuItem in pmMenu
//       Caption = "&Inhalt"
//       ShortCut = "Strg+I"
//   pmNotiz: TMenuItem in pmMenu
//   pmNotizBearbeiten: TMenuItem in pmNotiz

namespace vcl {

void RegisterMenuLayoutClasses();

} // namespace vcl
