# The index and glossary page on the demo atlas, in German. "Hormondrüsen"
# typed letter by letter (a capital and an umlaut) selects its row at each
# step: the row under the top row is highlighted (the list keeps the row
# before it above); its three hit thumbnails (the first framed blue) and
# three see-also items show, and the first hit's legend. A double click on
# the second thumbnail opens its figure on the illustration page, where a
# right click on the first label row looks "Ren" up in the index, the hit
# on that figure (the second thumbnail) chosen; back on "Hormondrüsen", its
# second see-also item is followed; "A. coronaria" is
# written out before it is searched; a glossary entry shows its text. The
# right button on the index box offers the edit menu (its whole text
# selected as the box takes the focus, nothing to paste), whose copy puts
# the text on the clipboard.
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
#@ expect-file lookup.json "name": "edReg", "caption": "Ren "
#@ expect-pixel lookup.png 324 500 0000FF
#@ expect-pixel lookup.png 248 500 FFFFFF
#@ expect-pixel lookup.png 500 252 000080
#@ expect-file seealso.json "caption": "Glandula suprarenalis"
#@ expect-pixel seealso.png 500 252 000080
#@ expect-file abbreviation.json "caption": "Arteria coronaria"
#@ expect-file glossary.json "caption": "Spitze, z. B. Herzspitze, Lungenspitze."
#@ expect-pixel glossary.png 600 249 000080
#@ expect-pixel edit-menu.png 300 236 C0C0C0
#@ expect-file copied.txt Arteria coronaria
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
click dgRundum 50 8 right
idle
shot lookup.png
dump lookup.json
click edReg 10 10
key End
key shift+Home
type Hormondrü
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
click edReg 10 10 right
idle
shot edit-menu.png
click 285 236
idle
clip copied
quit
