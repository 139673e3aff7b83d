# Figure navigation on the demo atlas: the illustration page opens on
# figure 0; next, previous, back (the right button on the back button) and
# the history chooser (the left button), whose OK shows the chosen figure.
# Key pixels: the back button's arrow grey while there is one figure in the
# history, blue after; figure 0 white where figures 1 (2a) and 2 (2b) have
# the liver; the bladder, yellow on 2a and olive on 2b; in the chooser the
# blue frame on the third thumbnail (2a, the newest figure other than 2b).
#@ expect-pixel figure0.png 233 556 808080
#@ expect-pixel figure0.png 440 400 FFFFFF
#@ expect-pixel next.png 440 400 9C3D2E
#@ expect-pixel next.png 465 500 E6C35C
#@ expect-pixel previous.png 233 556 0000FF
#@ expect-pixel previous.png 465 500 E6C35C
#@ expect-pixel back.png 465 500 C2AB3C
#@ expect-pixel history.png 165 60 0000FF
#@ expect-pixel history.png 89 60 FFFFFF
#@ expect-pixel chosen.png 465 500 E6C35C
#@ expect-file history.json "caption": "Chronik"
idle
click pbLaeufer 12 150
idle
shot figure0.png
dump figure0.json
click ubAbbNext 8 8
idle
shot next.png
dump next.json
click ubAbbNext 8 8
idle
click ubAbbPrev 8 8
idle
shot previous.png
dump previous.json
keydown shift
click ubBack 8 8
keyup shift
idle
shot back.png
dump back.json
click ubBack 8 8
idle
shot history.png Chronik
dump history.json
click bbOK 10 10
idle
shot chosen.png
dump chosen.json
quit
