# The tables page on the demo atlas: the list of tables with the first one
# chosen, its figures' thumbnails and its text; the second table chosen by
# a click; a double click on its first thumbnail opens that figure with the
# table text shown below the picture.
# Key pixels: the chosen row's highlight; the first thumbnail framed blue;
# the table text's rule in the pane; on the opened figure the table's rule
# in the taller legend area and the small intestine of the picture.
#@ expect-file first.json "caption": "Zafirel 21 - Atlas der Anatomie des Menschen"
#@ expect-pixel first.png 400 193 000080
#@ expect-pixel first.png 400 225 FFFFFF
#@ expect-pixel chosen.png 400 225 000080
#@ expect-pixel chosen.png 729 210 0000FF
#@ expect-pixel chosen.png 600 451 000000
#@ expect-pixel opened.png 600 599 000000
#@ expect-pixel opened.png 480 460 F6DCD3
#@ expect-file opened.json "caption": "Zafirel  [Darm  -  Verdauungskanal]"
idle
click pbLaeufer 12 380
idle
shot first.png
dump first.json
click dgTab 20 40
idle
shot chosen.png
dblclick dgIconTab 30 30
idle
shot opened.png
dump opened.json
quit
