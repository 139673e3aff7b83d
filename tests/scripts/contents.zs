# The contents page on the demo atlas: the first chapter at start with its
# legend in the contents style; the pointer on the region of chapter 8
# (Harnorgane): no hint at the first move, the title as a hint from the
# second; a click shows the chapter's sub-chapters and thumbnails; Page Down
# and Page Up step through the chapters (11 follows 1 backwards); the
# chapter menu chooses chapter 4; a double click on a thumbnail opens its
# figure, and the caption names its chapter.
# Key pixels: the hint, white, over the kidney above the region's anchor
# only after the second move; the selected sub-chapter row framed blue; the
# selected thumbnail framed blue with the kidneys in it; the kidney of the opened figure.
#@ expect-pixel first-move.png 436 264 A0522D
#@ expect-pixel hint.png 436 264 FFFFFF
#@ expect-pixel chapter.png 528 217 0000FF
#@ expect-pixel chapter.png 547 500 0000FF
#@ expect-pixel chapter.png 566 505 A0522D
#@ expect-pixel opened.png 345 420 A0522D
#@ expect-file start.json "caption": "Allgemeine Anatomie"
#@ expect-file chapter.json "caption": "Harnorgane"
#@ expect-file next.json "caption": "Männliche Geschlechtsorgane"
#@ expect-file wrapped.json "caption": "Zentralnervensystem"
#@ expect-file menu.json "caption": "Brustkorb und Lunge"
#@ expect-file opened.json "caption": "Zafirel  [Harnorgane  -  Niere und Nebenniere]"
idle
shot start.png
dump start.json
move pbInh 158 75
wait 1200
idle
shot first-move.png
move pbInh 160 76
wait 1200
idle
shot hint.png
click pbInh 160 76
idle
shot chapter.png
dump chapter.json
key Next
idle
dump next.json
key Prior
key Prior
key Prior
key Prior
key Prior
key Prior
key Prior
key Prior
key Prior
idle
dump wrapped.json
click ubHauptKapitel 5 5
idle
shot menu-open.png
click pmHK4 5 5
idle
shot menu.png
dump menu.json
click pbInh 160 76
idle
dblclick dgIconInh 30 30
idle
shot opened.png
dump opened.json
quit
