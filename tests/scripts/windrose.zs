# The windrose dialog on the demo atlas: figure 18 (the upper abdomen, an
# overview) has five neighbours: 13 above, 22 below, 19 to the left, 20 to
# the right and 24 in no direction of the compass. Opened from the menu, the
# dialog stands with its bottom-left corner on the notebook's bottom edge
# below the picture's left edge, five rows high with no scroll bar; each row
# shows the neighbour's compass (its arrow blue, the others silver) and its
# thumbnail. Two steps down and Enter open figure 19 (the liver), which has
# no neighbours: the side-bar icon turns grey. Back on figure 18 a click on
# the icon opens the dialog again, and its caption bar's close button opens
# nothing.
# Key pixels: the compass centre and the blue arrow of each row, silver
# arrows without a neighbour, a thumbnail's liver, the selection's frame on
# row 0 and then on row 2; the side-bar icon's up arrow blue on figure 18
# and grey on figure 19.
#@ expect-pixel figure.png 233 523 0000FF
#@ expect-pixel dialog.png 259 270 808080
#@ expect-pixel dialog.png 259 261 0000FF
#@ expect-pixel dialog.png 268 270 C0C0C0
#@ expect-pixel dialog.png 259 347 0000FF
#@ expect-pixel dialog.png 250 406 0000FF
#@ expect-pixel dialog.png 268 474 0000FF
#@ expect-pixel dialog.png 259 533 C0C0C0
#@ expect-pixel dialog.png 310 290 9C3D2E
#@ expect-pixel dialog.png 300 259 0000FF
#@ expect-pixel selected.png 300 259 FFFFFF
#@ expect-pixel selected.png 300 395 0000FF
#@ expect-pixel chosen.png 233 523 808080
#@ expect-pixel again.png 259 261 0000FF
#@ expect-pixel closed.png 259 261 FFFFFF
#@ expect-file dialog.json "name": "_Windrose", "caption": "Windrose", "rect": [247, 244, 343, 620], "client": [248, 259, 342, 619]
#@ expect-file dialog.json "name": "dgWindrose", "caption": "", "rect": [248, 259, 342, 599], "client": [248, 259, 342, 599]
#@ expect-file chosen.json "caption": "Zafirel  [Oberbauch  -  Leber und Gallenblase]"
#@ expect-file closed.json "caption": "Zafirel  [Oberbauch  -  Übersicht]"
idle
click pbLaeufer 12 150
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
shot figure.png
click nbZafirel 300 440 right
idle
click pmWindrose 5 5
idle
shot dialog.png
dump dialog.json
key Down
key Down
idle
shot selected.png
key Return
idle
shot chosen.png
dump chosen.json
click ubAbbPrev 8 8
idle
click pbWindrose 11 11
idle
shot again.png
# The caption bar's close button.
click 336 251
idle
shot closed.png
dump closed.json
quit
