# The label list and the markers on the demo atlas: figure 13 (the heart in
# situ) with its label rows; typing "p" selects the lungs' row (Pulmo); the
# pointer resting on the aorta's marker highlights it and pops its name up
# above it; pressing the row of the lungs shows their markers selected; on
# the airways' sequence (figure 10) pressing the first label plays to its
# frame, the last, where the lungs are full.
# Key pixels: the first row selected (light yellow), the bronchus's row
# after "p"; the heart's marker red with the light yellow hint above it;
# a lung marker red while its row is held and green again after; the
# sequence's lungs pale at rest, full while its label is held, pale again.
#@ expect-pixel list.png 820 172 FFFFC0
#@ expect-pixel typed.png 820 230 FFFFC0
#@ expect-pixel typed.png 820 172 FFFFFF
#@ expect-pixel hover.png 473 402 FF0000
#@ expect-pixel hover.png 480 388 FFFFC0
#@ expect-pixel pressed.png 337 497 FF0000
#@ expect-pixel released.png 337 497 00FF00
#@ expect-pixel sequence.png 400 480 F6D7D7
#@ expect-pixel played.png 400 480 E89A9A
#@ expect-pixel played.png 465 238 FF0000
#@ expect-pixel sequence-released.png 400 480 F6D7D7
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
shot list.png
type p
idle
shot typed.png
# The heart's point marker, at (206, 234) of the picture, which sits 20
# pixels right of the box's left and 1 below its top.
move pbBild 226 235
move pbBild 227 235
wait 100
idle
shot hover.png
move pbBild 5 5
idle
move dgRundum 40 66
down
shot pressed.png
up
idle
shot released.png
# Back to figure 10, the sequence.
click ubAbbPrev 8 8
idle
click ubAbbPrev 8 8
idle
click ubAbbPrev 8 8
idle
click ubAbbPrev 8 8
idle
shot sequence.png
move dgRundum 40 10
down
shot played.png
up
idle
shot sequence-released.png
quit
