# The index page on the demo atlas in English ("Sprache" 2: the glossary is
# not offered, the abbreviation tables take its place). "Régions" typed
# letter by letter (a capital and an accent that folds to E) selects its
# row "Regions of the body" at each step; "Endocrine glands" shows its three
# hits (the first framed blue) and three see-also items; a double click on
# the second hit opens its figure; back on the index, the second see-also
# item is followed; "A. coronaria" is written out in Latin.
#@ ini [Zafi21]
#@ ini Sprache=2
#@ ini Sicherheitsfrage=0
#@ expect-file regions.json "caption": "Régions"
#@ expect-pixel r.png 500 252 000080
#@ expect-pixel regions.png 500 252 000080
#@ expect-pixel endocrine.png 500 252 000080
#@ expect-pixel endocrine.png 248 500 0000FF
#@ expect-pixel endocrine.png 500 446 000080
#@ expect-pixel hit.png 345 400 A0522D
#@ expect-file seealso.json "caption": "Glandula suprarenalis"
#@ expect-pixel seealso.png 500 252 000080
#@ expect-file abbreviation.json "caption": "Arteria coronaria"
#@ expect-file abbreviation.json "name": "edGlos", "caption": "", "rect": [568, 196, 817, 219], "client": [570, 198, 815, 217], "visible": false
idle
click pbLaeufer 12 260
idle
click edReg 10 10
type R
idle
shot r.png
type é
idle
shot re.png
type gions
idle
shot regions.png
dump regions.json
key End
key shift+Home
type Endocrine g
idle
shot endocrine.png
dblclick dgIconReg 100 30
idle
shot hit.png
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
quit
