# The menus opened by their keys, English: F10 opens the main menu on the
# contents page, Ctrl+C the chapter menu; Ctrl+I (Illustrations) shows the
# illustration page, where F10 opens the menu with the picture's items;
# Ctrl+T the tables page. The captions and shortcut texts are English.
# Key pixels: the open menus' grey.
#@ ini [Zafi21]
#@ ini Sprache=2
#@ expect-pixel menu-illustration.png 300 180 C0C0C0
#@ expect-pixel chapters.png 440 300 C0C0C0
#@ expect-file menu-contents.json Content&s
#@ expect-file tables.json "name": "nbZafirel"
idle
key F10
idle
shot menu-contents.png
dump menu-contents.json
key Escape
idle
key ctrl+c
idle
shot chapters.png
key Escape
idle
key ctrl+i
idle
key F10
idle
shot menu-illustration.png
key Escape
idle
key ctrl+t
idle
dump tables.json
quit
