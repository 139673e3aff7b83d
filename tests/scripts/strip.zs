# The overview strip and the windrose icon on the demo atlas: figure 30
# (the brain, lateral) shows its strip with three blue section lines and
# the windrose arrows of its neighbours (right, down, up-right); the pointer
# on the blue median line, then a click on it opens figure 31 (the median
# section), whose own line is now red and whose arrows are left, right and
# down-left.
# Key pixels: the median line blue, then red; the curved line blue in both;
# the icon's right, down and up-right tips blue and its left tip grey on
# figure 30; its left and down-left tips blue and its up-right tip grey on 31.
#@ expect-pixel strip.png 755 250 0000FF
#@ expect-pixel strip.png 739 250 0000FF
#@ expect-pixel strip.png 242 531 0000FF
#@ expect-pixel strip.png 233 540 0000FF
#@ expect-pixel strip.png 240 524 0000FF
#@ expect-pixel strip.png 224 531 808080
#@ expect-pixel opened.png 755 250 FF0000
#@ expect-pixel opened.png 739 250 0000FF
#@ expect-pixel opened.png 224 531 0000FF
#@ expect-pixel opened.png 226 538 0000FF
#@ expect-pixel opened.png 240 524 808080
#@ expect-file opened.json "caption": "Zafirel  [Zentralnervensystem  -  Gehirn]"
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
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
click ubAbbNext 8 8
idle
shot strip.png
# The median line runs down x = 66 of the strip.
move pbStrich 66 83
idle
click pbStrich 66 83
idle
shot opened.png
dump opened.json
quit
