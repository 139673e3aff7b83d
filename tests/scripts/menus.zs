# The menus opened by their keys, German: F10 opens the main menu on the
# contents page (the chapter item there, the picture's items hidden), Strg+P
# the chapter menu; Strg+A shows the illustration page, where F10 opens the
# menu with the picture's items; Strg+T the tables page.
# Key pixels: the open menus' grey.
#@ expect-pixel menu-illustration.png 300 180 C0C0C0
#@ expect-pixel chapters.png 440 300 C0C0C0
idle
key F10
idle
shot menu-contents.png
key Escape
idle
key ctrl+p
idle
shot chapters.png
key Escape
idle
key ctrl+a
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
