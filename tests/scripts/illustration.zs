# The illustration page: opened from the page bar on figure 0, zoomed by
# dragging the knob, by a click on the track and by "+" and "-" with the
# point under the pointer kept, panned with the mouse; a shot of each step.
#@ expect-file knob.json "caption": "150%"
#@ expect-file track.json "caption": "50%"
#@ expect-file plus.json "caption": "200%"
#@ expect-file minus.json "caption": "100%"
idle
click pbLaeufer 12 150
idle
shot page.png
# The knob sits 42 pixels below the track's top at 100 %; 21 up is 150 %.
move ubZoom 7 48
down
move ubZoom 7 27
up
idle
dump knob.json
shot knob150.png
# The bottom zone of the track.
click ubZoom 7 72
idle
dump track.json
shot track50.png
move pbBild 100 50
type +
idle
dump plus.json
shot plus200.png
# Grab the picture and pull it up and to the left.
move pbBild 300 300
down
move pbBild 200 250
up
idle
shot panned.png
type -
idle
dump minus.json
shot minus100.png
quit
