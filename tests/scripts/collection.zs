# The collection window on the demo atlas: opened from the main menu, three
# figures added from three pages (the contents page's thumbnail, figure 1;
# the tables page's first table, figure 10; the illustration page's figure
# 2a), the first dragged onto the third (order 10, 2a, 1), the middle one
# shown, the selected one deleted, the window rolled up to its bar and down
# again, then the program started again with the same collection.
# Key pixels: the selection's blue frame on the row the drag dropped on; the
# bar alone after the roll-up, the desktop below it; after the restart the
# two figures left, and the third row empty.
#@ expect-pixel added.png 933 518 0000FF
#@ expect-pixel dragged.png 933 518 0000FF
#@ expect-pixel rolledup.png 960 420 008080
#@ expect-pixel restarted.png 975 550 FFFFFF
#@ expect-pixel restarted.png 933 450 0000FF
#@ expect-file restarted.json "caption": "Sammlung"
idle
click pbLaeufer 12 150
idle
click pbWindrose 5 5 right
idle
key s
key Return
idle
# The contents page adds its selected thumbnail's figure.
click pbLaeufer 12 60
idle
click sbHinzu 20 10
idle
# The tables page adds the selected table's figure.
click pbLaeufer 12 380
idle
click sbHinzu 20 10
idle
# The illustration page adds the figure shown.
click pbLaeufer 12 150
idle
click ubAbbNext 8 8
idle
click sbHinzu 20 10
idle
shot added.png
# The first entry dragged onto the third.
move dgSammlung 30 30
down
move dgSammlung 30 80
move dgSammlung 30 166
up
idle
shot dragged.png
# The middle entry (2b) shown.
dblclick dgSammlung 30 100
idle
shot shown.png
# The selected entry deleted.
click sbLoeschen 20 10
idle
shot deleted.png
click 1007 366
idle
shot rolledup.png
dump rolledup.json
click 1007 366
idle
shot rolleddown.png
quit
#@ restart
idle
click pbLaeufer 12 150
idle
click pbWindrose 5 5 right
idle
key s
key Return
idle
shot restarted.png
dump restarted.json
quit
