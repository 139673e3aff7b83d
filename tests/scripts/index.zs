# The index and glossary page on the demo atlas, in German. "Hormondrüsen"
# typed letter by letter (a capital and an umlaut) selects its row at each
# step: the row under the top row is highlighted (the list keeps the row
# before it above); its three hit thumbnails (the first framed blue) and
# three see-also items show, and the first hit's legend. A double click on
# the second thumbnail opens its figure on the illustration page; back on
# the index, the second see-also item is followed; "A. coronaria" is
# written out before it is searched; a glossary entry shows its text.
#@ ini [Zafi21]
#@ ini Sicherheitsfrage=0
#@ expect-pixel h.png 500 252 000080
#@ expect-pixel ho.png 500 252 000080
#@ expect-pixel hormondrue.png 500 252 000080
#@ expect-pixel hormondrue.png 248 500 0000FF
#@ expect-pixel hormondrue.png 286 474 0000FF
#@ expect-pixel hormondrue.png 500 446 000080
#@ expect-file hormondrue.json "caption": "Hormondrü"
#@ expect-pixel hit.png 345 400 A0522D
#@ expect-file seealso.json "caption": "Glandula suprarenalis"
#@ expect-pixel seealso.png 500 252 000080
#@ expect-file abbreviation.json "caption": "Arteria coronaria"
#@ expect-file glossary.json "caption": "Spitze, z. B. Herzspitze, Lungenspitze."
#@ expect-pixel glossary.png 600 249 000080
idle
click pbLaeufer 12 260
idle
click edReg 10 10
type H
idle
shot h.png
type o
idle
shot ho.png
type rmondrü
idle
shot hormondrue.png
dump hormondrue.json
dblclick dgIconReg 100 30
idle
shot hit.png
dump hit.json
click pbLaeufer 12 260
idle
click lbSiehe 50 24
dblclick lbSiehe 50 24
idle
shot seealso.png
dump seealso.json
click edReg 10 10
key End
key shift+Home
type A. coronaria
idle
shot abbreviation.png
dump abbreviation.json
click edGlos 10 10
type Ap
idle
shot glossary.png
dump glossary.json
quit
