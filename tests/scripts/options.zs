# The options dialog from the main menu: "Maximale Größe" switched on and
# the left print margin set to 35 mm, then OK. The settings file holds the
# options at once and the window is maximised; a second look at the dialog
# shows what was stored. The stored language stays 1: the switch runs only
# for a language other than 1 and 2.
#@ ini [Zafi21]
#@ ini Sicherheitsfrage=0
#@ expect-ini ^Maximale Größe=1$
#@ expect-ini ^Druckerrand \(links\)=35$
#@ expect-ini ^Druckerrand \(oben\)=20$
#@ expect-ini ^Transparent=0$
#@ expect-ini ^Sprache=1$
#@ expect-file again.json "caption": "35"
#@ expect-file maximised.json "rect": [-4, -4, 1028, 772]
idle
click _Main 5 200 right
idle
key o
idle
click cbMax 5 8
click meDLeft 2 5
key End
key BackSpace
key BackSpace
type 35
idle
shot changed.png
key Return
idle
dump maximised.json
shot maximised.png
click _Main 5 200 right
idle
key o
idle
dump again.json
shot again.png
key Escape
idle
quit
