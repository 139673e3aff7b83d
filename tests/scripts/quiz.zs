# The quiz on the demo atlas (its questions follow the headless clock, so
# every run asks the same). Started from the menu on figure 0, which draws
# the second kind (name the marker's label): the page bar offers only the
# quiz page, the menu hides the page items, the view menu and the options.
# Question 1 wrong twice (the answer's row is shown) and then given;
# question 2 right; question 3 wrong, then right in the second try; the rest
# skipped, which gives the result line. The next figure draws the first
# kind (click the named structure's marker): wrong, then right; right at
# once; wrong twice; the quiz ended shows the summary of the questions
# closed on that figure.
# Key pixels: the quiz panel's yellow; the verdict panel over the picture
# while it shows, and gone a second later.
#@ expect-file q1.json Bitte klicken Sie rechts die entsprechende Beschriftung
#@ expect-file q1.json 1 / 8
#@ expect-file a1.json Leider war das nicht die richtige Beschriftung.
#@ expect-file a2.json Falsche Beschriftung - Mauszeiger wird positioniert.
#@ expect-file a3.json 2 / 8
#@ expect-file b1.json 3 / 8
#@ expect-file c1.json Richtig im 2. Versuch!
#@ expect-file fin.json Sie haben alle 8 Fragen zum aktuellen Abbildungs-Quiz beantwortet:
#@ expect-file fin.json "1\" richtig  /  \"1\" im 2. Versuch richtig  /  \"6\" falsch.
#@ expect-file k0.json Splen (Lien) [Milz]
#@ expect-file d1.json Leider war das nicht der richtige Markierung.
#@ expect-file d2.json 2 / 10
#@ expect-file e0.json Encephalon [Gehirn]
#@ expect-file e1.json 3 / 10
#@ expect-file f2.json Falsche Markierung - Mauszeiger wird auf der richtigen Markierung positioniert.
#@ expect-file summary.json Sie haben 2 Frage(n) beantwortet:
#@ expect-file summary.json "1\" richtig  /  \"1\" im 2. Versuch richtig  /  \"0\" falsch.
#@ expect-pixel q1.png 300 610 FFFFC0
#@ expect-pixel a1.png 390 350 FFFFFF
#@ expect-pixel a2.png 390 350 FFFFC0
#@ expect-pixel a2.png 820 262 FFFFC0
#@ expect-pixel a3.png 390 350 FFFFFF
#@ expect-pixel b1.png 390 350 FFFFC0
#@ expect-pixel c1.png 390 350 FFFFC0
#@ expect-pixel d2.png 390 350 FFFFC0
#@ expect-pixel ended.png 300 610 FFFFFF
idle
click pbLaeufer 12 150
idle
click 232 440 right
idle
key q
idle
shot q1.png
dump q1.json
click 232 440 right
idle
shot menu.png
# One Escape closes the menu; another would end the quiz.
key Escape
idle
dblclick dgRundum 20 8
idle
shot a1.png
dump a1.json
dblclick dgRundum 20 8
idle
wait 10
shot a2.png
dump a2.json
wait 1100
dblclick dgRundum 20 94
idle
wait 1100
shot a3.png
dump a3.json
dblclick dgRundum 20 158
idle
shot b1.png
dump b1.json
wait 1100
dblclick dgRundum 20 8
idle
dblclick dgRundum 20 186
idle
shot c1.png
dump c1.json
wait 1100
click sbQuizNext 20 10
click sbQuizNext 20 10
click sbQuizNext 20 10
click sbQuizNext 20 10
click sbQuizNext 20 10
idle
shot fin.png
dump fin.json
click sbQuizNext 20 10
idle
wait 1100
shot k0.png
dump k0.json
click pbBild 200 228
idle
shot d1.png
dump d1.json
click pbBild 266 230
idle
shot d2.png
dump d2.json
wait 1100
idle
shot e0.png
dump e0.json
click pbBild 215 28
idle
shot e1.png
dump e1.json
wait 1100
click pbBild 200 228
idle
wait 600
click pbBild 200 228
idle
shot f2.png
dump f2.json
wait 1100
click sbQuizBeenden 20 10
idle
shot summary.png
dump summary.json
key Return
idle
shot ended.png
quit
