# The main window laid out for its size: made larger by its bottom right
# corner, then smaller than it may be (held at 640 x 480), each page shown
# at that size, then maximised to the screen with the illustration page
# shown; the size and state written to KD.INI on the way.
#@ ini [Zafi21]
#@ ini Sicherheitsfrage=0
#@ expect-file larger.json "rect": [192, 144, 932, 684]
#@ expect-file smallest.json "rect": [192, 144, 832, 624]
#@ expect-file smallest.json "name": "nbZafirel", "caption": "", "rect": [221, 167, 828, 620]
#@ expect-file screen.json "name": "nbZafirel", "caption": "", "rect": [25, 19, 1024, 768]
# The current page's tab is the bright one; the side bar green, its edge
# black, the lines before the label list and above the legend green.
#@ expect-pixel contents.png 200 250 f9b786
#@ expect-pixel illustration.png 231 267 8ac18e
#@ expect-pixel illustration.png 246 300 000000
#@ expect-pixel illustration.png 688 300 008000
#@ expect-pixel index.png 200 460 71c0ec
#@ expect-pixel tables.png 200 560 c9a0c1
#@ expect-pixel screen.png 30 400 8ac18e
#@ expect-pixel screen.png 884 300 008000
#@ expect-pixel screen.png 300 684 008000
#@ expect-ini ^Maximale Größe=1$
#@ expect-ini ^Breite=640$
#@ expect-ini ^Höhe=480$
idle
# Larger: 740 x 540.
move 831 623
down
move 931 683
up
idle
dump larger.json
shot larger.png
# Smaller than the smallest window: 640 x 480.
move 931 683
down
move 500 400
up
idle
dump smallest.json
shot contents.png
click pbLaeufer 12 150
idle
shot illustration.png
click pbLaeufer 12 260
idle
shot index.png
click pbLaeufer 12 370
idle
shot tables.png
click pbLaeufer 12 150
idle
# A double click on the caption maximises the window.
dblclick 400 154
idle
dump screen.json
shot screen.png
quit
