# The contents, abbreviation and tables pages and the go-to dialog with the
# English texts ("Sprache" 2, the EL\ files): the hint and the chapter of
# the urinary organs; a thumbnail opening its figure, captioned with its
# English chapter; the abbreviation tables in the glossary's place with
# their English tabs and headings; the tables page with its English titles,
# a table's figure opened with the table text; the go-to dialog's English
# caption, type-ahead and preview, and the figure it opens.
# Key pixels: the hint, white, over the kidney above the region's anchor; the selected sub-chapter row framed blue
# and the selected thumbnail framed blue with the kidneys; the kidney of the
# opened figure; a term's navy, its explanation's black and a sub-heading's navy; the chosen
# table row's highlight and the table's rule; the go-to list's highlight on
# "11a" and the lungs in its preview.
#@ ini [Zafi21]
#@ ini Sprache=2
#@ ini Sicherheitsfrage=0
#@ expect-pixel hint.png 436 264 FFFFFF
#@ expect-pixel chapter.png 528 217 0000FF
#@ expect-pixel chapter.png 547 500 0000FF
#@ expect-pixel opened.png 345 420 A0522D
#@ expect-pixel abbreviations.png 576 198 000080
#@ expect-pixel abbreviations.png 611 198 000000
#@ expect-pixel abbreviations.png 607 537 000080
#@ expect-pixel tables.png 400 225 000080
#@ expect-pixel tables.png 600 451 000000
#@ expect-pixel table-opened.png 600 599 000000
#@ expect-pixel goto.png 40 190 000080
#@ expect-pixel goto.png 155 45 4370A8
#@ expect-file start.json "caption": "General anatomy"
#@ expect-file chapter.json "caption": "Urinary organs"
#@ expect-file opened.json "caption": "Zafirel  [Urinary organs  -  Kidney and suprarenal gland]"
#@ expect-file abbreviations.json "caption": "Abbreviations of anatomical terms"
#@ expect-file goto.json "caption": "Go to illustration"
#@ expect-file lungs.json "caption": "Zafirel  [Thorax and lungs  -  Lungs and bronchial tree]"
idle
dump start.json
move pbInh 158 75
move pbInh 160 76
wait 1200
idle
shot hint.png
click pbInh 160 76
idle
shot chapter.png
dump chapter.json
dblclick dgIconInh 30 30
idle
shot opened.png
dump opened.json
click pbLaeufer 12 260
idle
shot abbreviations.png
dump abbreviations.json
click tsAPS 100 10
idle
shot prefixes.png
click pbLaeufer 12 380
idle
click dgTab 20 40
idle
shot tables.png
dblclick dgIconTab 30 30
idle
shot table-opened.png
click nbZafirel 300 440 right
idle
click pmGeheZu 5 5
idle
type 11
idle
shot goto.png Go
dump goto.json
click bbOK 10 10
idle
shot lungs.png
dump lungs.json
quit
