# The language switch: "Sprache" 3 gives English texts on the German data
# (DL); confirming the options dialog stores 2 and switches every language
# file to EL without a restart. A shot of each page before and after; the
# illustration page's copy shows the legend and the label names in German
# before and in English after.
#@ ini [Zafi21]
#@ ini Sicherheitsfrage=0
#@ ini Sprache=3
#@ expect-ini ^Sprache=2$
#@ expect-file before.txt Caput [Kopf]
#@ expect-file before.txt Körperregionen
#@ expect-file after.txt Caput [head]
#@ expect-file after.txt Regions of the body
idle
click pbLaeufer 12 50
idle
shot before-0.png
click pbLaeufer 12 260
idle
shot before-2.png
click pbLaeufer 12 370
idle
shot before-3.png
click pbLaeufer 12 150
idle
shot before-1.png
click _Main 5 200 right
idle
key c
idle
clip before
click _Main 5 200 right
idle
key o
idle
key Return
idle
shot after-1.png
click _Main 5 200 right
idle
key c
idle
clip after
click pbLaeufer 12 50
idle
shot after-0.png
click pbLaeufer 12 260
idle
shot after-2.png
click pbLaeufer 12 370
idle
shot after-3.png
quit
